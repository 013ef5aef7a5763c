import { methodNames, type Args, type EventName, type Events, type MethodName, type ResultOf } from './methods';
import { pickTransport, type PageGlobals } from './pick';
import type { Transport } from './transport';

export type * from './records';
export type { MethodName, Methods, EventName, Events } from './methods';
export { meetingPalette } from './generated/api';

let transport: Transport | null = null;
function current(): Transport {
  transport ??= pickTransport(globalThis as unknown as PageGlobals);
  return transport;
}

// One bound call; rejects with the backend's text as Error.message.
export function call<M extends MethodName>(method: M, ...args: Args<M>): Promise<ResultOf<M>> {
  return current().call(method, args) as Promise<ResultOf<M>>;
}

export function onEvent<E extends EventName>(name: E, cb: (data: Events[E]) => void): () => void {
  return current().onEvent(name, cb as (data: unknown) => void);
}

export type Api = { [M in MethodName]: (...args: Args<M>) => Promise<ResultOf<M>> };

// One typed function per bound method: `api.GetMonthGrid(5787, 4)`. A plain
// object, not a Proxy: a Proxy answers `then` too, and `await api` would hang.
export const api = Object.fromEntries(
  methodNames.map((method) => [method, (...args: unknown[]) => current().call(method, args)]),
) as Api;

// The bridge on `window.tamrivo`, for the developer console and browser tests.
export function exposeForConsole(): void {
  (globalThis as Record<string, unknown>).tamrivo = {
    call: (method: string, ...args: unknown[]) => current().call(method, args),
    onEvent: (name: string, cb: (data: unknown) => void) => current().onEvent(name, cb),
  };
}
