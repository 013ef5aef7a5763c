import { parseReply } from './reply';
import { Subscribers, type Transport } from './transport';

// The window's script message handler: postMessage answers with the backend's
// reply as JSON text.
export interface NativeHandler {
  postMessage(message: string): Promise<unknown>;
}

// Where the window delivers events: it evaluates `__tamrivoEmit(name, data)`.
export interface EmitHost {
  __tamrivoEmit?: (name: string, data: unknown) => void;
}

export function createNativeTransport(handler: NativeHandler, host: EmitHost): Transport {
  const subscribers = new Subscribers();
  host.__tamrivoEmit = (name, data) => subscribers.emit(name, data);
  return {
    async call(method, args) {
      const reply = await handler.postMessage(JSON.stringify({ method, args }));
      return parseReply(reply);
    },
    onEvent: (name, cb) => subscribers.add(name, cb),
  };
}
