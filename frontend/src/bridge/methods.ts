import type { ReminderEvent, Settings } from './records';

// Every bound method: its arguments and its result. The closed union of names
// keeps a misspelt call from compiling.
export interface Methods {
  GetSettings: { args: []; result: Settings };
  SaveSettings: { args: [settings: Settings]; result: null };
}

export type MethodName = keyof Methods;
export type Args<M extends MethodName> = Methods[M]['args'];
export type ResultOf<M extends MethodName> = Methods[M]['result'];

// Every event the backend sends, with its data.
export interface Events {
  reminder: ReminderEvent;
}

export type EventName = keyof Events;
