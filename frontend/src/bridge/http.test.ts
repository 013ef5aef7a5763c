import { describe, expect, it, vi } from 'vitest';
import { createHttpTransport, type EventSourceLike } from './http';

function fakeEvents() {
  const listeners = new Map<string, (ev: MessageEvent) => void>();
  const opened: string[] = [];
  const source: EventSourceLike = { addEventListener: (type, l) => void listeners.set(type, l) };
  return {
    opened,
    listeners,
    openEvents: (url: string) => {
      opened.push(url);
      return source;
    },
    send: (type: string, data: string) => listeners.get(type)?.({ data } as MessageEvent),
  };
}

const jsonResponse = (body: unknown, status = 200) =>
  new Response(JSON.stringify(body), { status, headers: { 'Content-Type': 'application/json' } });

describe('http transport', () => {
  it('posts the call as JSON to /api/call and resolves the result', async () => {
    const fetch = vi.fn(async () => jsonResponse({ result: { cityId: 'haifa' } }));
    const t = createHttpTransport({ fetch, openEvents: fakeEvents().openEvents });
    await expect(t.call('GetSettings', [])).resolves.toEqual({ cityId: 'haifa' });
    const [url, init] = fetch.mock.calls[0] as unknown as [string, RequestInit];
    expect(url).toBe('/api/call');
    expect(init.method).toBe('POST');
    expect(new Headers(init.headers).get('Content-Type')).toBe('application/json');
    expect(JSON.parse(init.body as string)).toEqual({ method: 'GetSettings', args: [] });
  });

  it("rejects with the backend's text, and with a clear message when the answer is no JSON", async () => {
    const replies = [jsonResponse({ error: 'unknown city' }), new Response('oops', { status: 502 })];
    const t = createHttpTransport({ fetch: async () => replies.shift()!, openEvents: fakeEvents().openEvents });
    await expect(t.call('SaveSettings', [{}])).rejects.toThrowError(/^unknown city$/);
    await expect(t.call('GetSettings', [])).rejects.toThrowError('devserver answered 502 without JSON');
  });

  it('opens one event stream on first subscription and parses event data', () => {
    const events = fakeEvents();
    const t = createHttpTransport({ fetch: vi.fn(), openEvents: events.openEvents });
    expect(events.opened).toEqual([]);
    const seen: unknown[] = [];
    t.onEvent('reminder', (d) => seen.push(d));
    t.onEvent('reminder', (d) => seen.push(d));
    expect(events.opened).toEqual(['/api/events']);
    events.send('reminder', '{"id":7,"title":"t","sound":true}');
    expect(seen).toEqual([
      { id: 7, title: 't', sound: true },
      { id: 7, title: 't', sound: true },
    ]);
  });
});
