import type { Args, EventName, Events, MethodName, ResultOf } from './methods';
import { pickTransport, type PageGlobals } from './pick';
import type { Transport } from './transport';

export type { Settings, ReminderEvent } from './records';
export type { MethodName, Methods, EventName, Events } from './methods';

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

export const GetSettings = () => call('GetSettings');
export const SaveSettings = (...a: Args<'SaveSettings'>) => call('SaveSettings', ...a);

// The bridge on `window.tamrivo`, for the developer console and browser tests.
export function exposeForConsole(): void {
  (globalThis as Record<string, unknown>).tamrivo = {
    call: (method: string, ...args: unknown[]) => current().call(method, args),
    onEvent: (name: string, cb: (data: unknown) => void) => current().onEvent(name, cb),
  };
}
