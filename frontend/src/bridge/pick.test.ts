import { describe, expect, it, vi } from 'vitest';
import { pickTransport, type PageGlobals } from './pick';

describe('pickTransport', () => {
  it('uses the window message handler when it exists', async () => {
    const postMessage = vi.fn(async () => '{"result":1}');
    const g: PageGlobals = { webkit: { messageHandlers: { tamrivo: { postMessage } } } };
    const t = pickTransport(g);
    await expect(t.call('GetSettings', [])).resolves.toBe(1);
    expect(postMessage).toHaveBeenCalledOnce();
    expect(typeof g.__tamrivoEmit).toBe('function');
  });

  it('falls back to the devserver over HTTP', async () => {
    const fetch = vi.spyOn(globalThis, 'fetch').mockResolvedValue(new Response('{"result":2}'));
    const t = pickTransport({ webkit: { messageHandlers: {} } });
    await expect(t.call('GetSettings', [])).resolves.toBe(2);
    expect(fetch).toHaveBeenCalledWith('/api/call', expect.anything());
    fetch.mockRestore();
  });
});
