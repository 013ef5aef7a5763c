import { codeOf } from '../bridge/message';
import type { Failure } from '../state/types';

// The catalogue text of each failure the backend answers, by its code: the
// one table to add a row to when the backend gains a code. A failure with a
// code missing here (or none) reads as the general lead with the backend's
// own text after it.
export const FAILURE_TEXTS: Readonly<Record<string, string>> = {
  'store-unavailable': 'error.store-unavailable',
  'store-busy': 'error.store-busy',
  'store-failed': 'error.store-failed',
  'store-newer': 'error.store-newer',
  'not-found': 'error.not-found',
  'title-required': 'error.title-required',
  'invalid-time': 'error.invalid-time',
  'end-before-start': 'error.end-before-start',
  'invalid-color': 'error.invalid-color',
  'unknown-city': 'error.unknown-city',
  'invalid-setting': 'error.invalid-setting',
  'not-ready': 'error.not-ready',
  'export-busy': 'error.export-busy',
  'file-exists': 'error.file-exists',
  'bad-request': 'error.bad-request',
};

// `lead` is what the user reads for a failure without a known code, before its detail.
export function failureTextOf(failure: Failure, t: (key: string) => string, lead = 'error.unknown'): string {
  const key = Object.hasOwn(FAILURE_TEXTS, failure.code) ? FAILURE_TEXTS[failure.code] : '';
  if (key) return t(key);
  return failure.message ? `${t(lead)} (${failure.message})` : t(lead);
}

const detailOf = (err: unknown) => (err instanceof Error ? err.message : typeof err === 'string' ? err : '');

// The user's wording of a rejected call.
export const failureText = (err: unknown, t: (key: string) => string, lead?: string) =>
  failureTextOf({ code: codeOf(err), message: detailOf(err) }, t, lead);
