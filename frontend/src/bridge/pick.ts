import { createHttpTransport } from './http';
import { createNativeTransport, type EmitHost, type NativeHandler } from './native';
import type { Transport } from './transport';

export interface PageGlobals extends EmitHost {
  webkit?: { messageHandlers?: { tamrivo?: NativeHandler } };
}

// Inside the window the script message handler exists; anywhere else the page
// talks to the devserver that served it.
export function pickTransport(g: PageGlobals): Transport {
  const handler = g.webkit?.messageHandlers?.tamrivo;
  if (handler) return createNativeTransport(handler, g);
  return createHttpTransport({
    fetch: (...a) => fetch(...a),
    openEvents: (url) => new EventSource(url),
  });
}
