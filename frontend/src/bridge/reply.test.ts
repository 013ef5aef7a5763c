import { describe, expect, it } from 'vitest';
import { codeOf, messageOf } from './message';
import { parseReply, settleReply } from './reply';

describe('settleReply', () => {
  it.each([
    ['an object result', { result: { a: 1 } }, { a: 1 }],
    ['a null result (methods with no value)', { result: null }, null],
    ['a list', { result: [1, 2] }, [1, 2]],
  ])('resolves %s', (_name, reply, expected) => {
    expect(settleReply(reply)).toEqual(expected);
  });

  it("rejects with exactly the backend's text, and its code beside it", () => {
    expect(() => settleReply({ error: 'store not ready' })).toThrowError(/^store not ready$/);
    const err = (() => {
      try {
        settleReply({ error: 'database is locked', code: 'store-busy' });
      } catch (e) {
        return e;
      }
    })();
    expect({ message: messageOf(err), code: codeOf(err) }).toEqual({
      message: 'database is locked',
      code: 'store-busy',
    });
  });

  it('keeps the failure code beside the text, and none where there is none', () => {
    const caught = (reply: unknown) => {
      try {
        settleReply(reply);
      } catch (err) {
        return [String((err as Error).message), codeOf(err)];
      }
    };
    expect(caught({ error: 'no day 31 in April 2025', code: 'jump.noSuchDay' })).toEqual([
      'no day 31 in April 2025',
      'jump.noSuchDay',
    ]);
    expect(caught({ error: 'store not ready' })).toEqual(['store not ready', '']);
  });

  it.each([
    ['null', null],
    ['a number', 4],
    ['an object without result or error', { ok: true }],
  ])('rejects a malformed reply: %s', (_name, reply) => {
    expect(() => settleReply(reply)).toThrowError('invalid reply from the backend');
  });
});

describe('parseReply', () => {
  it('reads the JSON text the window answers', () => {
    expect(parseReply('{"result":{"theme":"dark"}}')).toEqual({ theme: 'dark' });
    expect(() => parseReply('{"error":"unknown city"}')).toThrowError('unknown city');
  });

  it('rejects text that is no JSON', () => {
    expect(() => parseReply('<html>')).toThrowError('invalid reply from the backend');
  });
});
