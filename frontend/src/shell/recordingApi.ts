import type { Api } from '../bridge';

export type RecordedCall = [method: string, args: unknown[]];

// A backend for the page's unit tests: every bound call is recorded in
// `calls` and answered by the function given for its method, or with null.
export function recordingApi(methods: Record<string, unknown>, calls: RecordedCall[] = []): Api {
  return new Proxy({} as Api, {
    get: (_t, name: string) =>
      async (...args: unknown[]) => {
        calls.push([name, args]);
        const fn = methods[name] as ((...a: unknown[]) => unknown) | undefined;
        return fn ? fn(...args) : null;
      },
  });
}
