// The backend answers every call with {"result": ...} or {"error": "..."}.
// An error becomes a rejection whose Error.message is exactly the backend's text.
export function settleReply(reply: unknown): unknown {
  if (reply === null || typeof reply !== 'object') {
    throw new Error('invalid reply from the backend');
  }
  if ('error' in reply) {
    const message = (reply as { error: unknown }).error;
    throw new Error(typeof message === 'string' ? message : String(message));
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
