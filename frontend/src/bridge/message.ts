// The text the backend rejected a call with ("note not found: 7"), for an
// alert or an editor's error line.
export const messageOf = (err: unknown) => (err instanceof Error ? err.message : '') || String(err);
