// The text the backend rejected a call with ("note not found: 7"), for an
// alert or an editor's error line.
export const messageOf = (err: unknown) => (err instanceof Error ? err.message : '') || String(err);

// A failure the backend answered: its text, and the stable code the page
// chooses the user's wording by ('' from a backend that sent none).
export class BackendError extends Error {
  constructor(
    message: string,
    readonly code: string,
  ) {
    super(message);
  }
}

export const codeOf = (err: unknown) => (err instanceof BackendError ? err.code : '');
