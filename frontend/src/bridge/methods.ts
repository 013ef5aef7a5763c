import { methodNames as boundNames, type Events as BoundEvents, type Methods as BoundMethods } from './generated/api';

// Methods the page calls before they join the backend's table. Each entry goes
// once the generated types carry it (until then the generated one wins).
type NotYetBound = Record<never, never>;
const notYetBound = [] as const satisfies readonly (keyof NotYetBound)[];

// Every bound method: its arguments and its result. The closed union of names
// keeps a misspelt call from compiling.
export interface Methods extends BoundMethods, Omit<NotYetBound, keyof BoundMethods> {}

export type MethodName = keyof Methods;
export type Args<M extends MethodName> = Methods[M]['args'];
export type ResultOf<M extends MethodName> = Methods[M]['result'];

export const methodNames: readonly MethodName[] = [...new Set<MethodName>([...boundNames, ...notYetBound])];

// Every event the backend sends, with its data.
export type Events = BoundEvents;
export type EventName = keyof Events;
