// The backend answers every call with {"result": ...} or {"error": "..."}
// (with a "code" where the page translates the failure). An error becomes a
// rejection whose Error.message is exactly the backend's text, and whose
// code, when there is one, rides beside it.
export function settleReply(reply: unknown): unknown {
  if (reply === null || typeof reply !== 'object') {
    throw new Error('invalid reply from the backend');
  }
  if ('error' in reply) {
    const { error: message, code } = reply as { error: unknown; code?: unknown };
    const err = new Error(typeof message === 'string' ? message : String(message));
    if (typeof code === 'string') throw Object.assign(err, { code });
    throw err;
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
