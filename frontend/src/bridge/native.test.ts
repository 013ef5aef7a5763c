import { describe, expect, it, vi } from 'vitest';
import { createNativeTransport, type EmitHost, type NativeHandler } from './native';

// A handler whose replies the test settles in any order, as worker threads do.
function deferredHandler() {
  const pending: { message: string; resolve: (v: string) => void }[] = [];
  const handler: NativeHandler = {
    postMessage: (message) => new Promise<unknown>((resolve) => pending.push({ message, resolve })),
  };
  return { handler, pending };
}

describe('native transport', () => {
  it('sends method and arguments as one JSON message', async () => {
    const postMessage = vi.fn(async (_message: string): Promise<unknown> => '{"result":null}');
    const t = createNativeTransport({ postMessage }, {});
    await t.call('SaveSettings', [{ theme: 'light' }]);
    expect(JSON.parse(postMessage.mock.calls[0][0])).toEqual({
      method: 'SaveSettings',
      args: [{ theme: 'light' }],
    });
  });

  it('settles overlapping calls by their own replies, in any order', async () => {
    const { handler, pending } = deferredHandler();
    const t = createNativeTransport(handler, {});
    const first = t.call('GetSettings', []);
    const second = t.call('SaveSettings', [{}]);
    pending[1].resolve('{"error":"store not ready"}');
    pending[0].resolve('{"result":{"theme":"dark"}}');
    await expect(second).rejects.toThrowError('store not ready');
    await expect(first).resolves.toEqual({ theme: 'dark' });
  });

  it('delivers emitted events to every subscriber of that name until it unsubscribes', () => {
    const host: EmitHost = {};
    const t = createNativeTransport({ postMessage: async () => '' }, host);
    const a = vi.fn();
    const b = vi.fn();
    const other = vi.fn();
    const offA = t.onEvent('reminder', a);
    t.onEvent('reminder', b);
    t.onEvent('other', other);
    host.__tamrivoEmit!('reminder', { id: 1, title: 'x', sound: true });
    offA();
    host.__tamrivoEmit!('reminder', { id: 2, title: 'y', sound: false });
    expect(a).toHaveBeenCalledTimes(1);
    expect(b.mock.calls.map((c) => c[0].id)).toEqual([1, 2]);
    expect(other).not.toHaveBeenCalled();
  });

  it('keeps delivering when one subscriber throws', () => {
    const host: EmitHost = {};
    const t = createNativeTransport({ postMessage: async () => '' }, host);
    const after = vi.fn();
    vi.spyOn(console, 'error').mockImplementation(() => {});
    t.onEvent('reminder', () => {
      throw new Error('boom');
    });
    t.onEvent('reminder', after);
    host.__tamrivoEmit!('reminder', {});
    expect(after).toHaveBeenCalledOnce();
  });
});
