// The text the backend rejected a call with ("note not found: 7"), for an
// alert or an editor's error line.
export const messageOf = (err: unknown) => (err instanceof Error ? err.message : '') || String(err);

// The code the backend gave the failure ("jump.noSuchDay"), or ''.
export function codeOf(err: unknown): string {
  const code: unknown = err instanceof Error ? (err as Error & { code?: unknown }).code : undefined;
  return typeof code === 'string' ? code : '';
}
