import { BackendError } from './message';

// The backend answers every call with {"result": ...} or {"error": "...",
// "code": "..."}. An error becomes a rejection whose message is exactly the
// backend's text and whose code says which failure it is.
export function settleReply(reply: unknown): unknown {
  if (reply === null || typeof reply !== 'object') {
    throw new Error('invalid reply from the backend');
  }
  if ('error' in reply) {
    const { error, code } = reply as { error: unknown; code?: unknown };
    throw new BackendError(typeof error === 'string' ? error : String(error), typeof code === 'string' ? code : '');
  }
  if (!('result' in reply)) {
    throw new Error('invalid reply from the backend');
  }
  return (reply as { result: unknown }).result;
}

export function parseReply(text: unknown): unknown {
  if (typeof text !== 'string') return settleReply(text);
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    throw new Error('invalid reply from the backend');
  }
  return settleReply(parsed);
}
