import { settleReply } from './reply';
import { Subscribers, type Transport } from './transport';

export interface EventSourceLike {
  addEventListener(type: string, listener: (ev: MessageEvent) => void): void;
}

export interface HttpDeps {
  fetch: typeof fetch;
  openEvents: (url: string) => EventSourceLike;
  base?: string;
}

// The devserver: POST /api/call answers the same JSON as the window; events
// arrive as a server-sent event stream, opened with the first subscription.
export function createHttpTransport(deps: HttpDeps): Transport {
  const base = deps.base ?? '';
  const subscribers = new Subscribers();
  let source: EventSourceLike | null = null;
  const listening = new Set<string>();

  function listen(name: string) {
    source ??= deps.openEvents(`${base}/api/events`);
    if (listening.has(name)) return;
    listening.add(name);
    source.addEventListener(name, (ev) => {
      let data: unknown;
      try {
        data = JSON.parse(ev.data);
      } catch {
        console.error(`event ${name}: data is not JSON`);
        return;
      }
      subscribers.emit(name, data);
    });
  }

  return {
    async call(method, args) {
      const res = await deps.fetch(`${base}/api/call`, {
        method: 'POST',
        headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify({ method, args }),
      });
      let body: unknown;
      try {
        body = await res.json();
      } catch {
        throw new Error(`devserver answered ${res.status} without JSON`);
      }
      return settleReply(body);
    },
    onEvent(name, cb) {
      listen(name);
      return subscribers.add(name, cb);
    },
  };
}
