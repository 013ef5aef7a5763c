import { describe, expect, it } from 'vitest';
import { latest } from './latest';

describe('latest', () => {
  it('a ticket is the latest until the next one is taken', () => {
    const requests = latest();
    const first = requests.take();
    expect(first.isLatest()).toBe(true);
    const second = requests.take();
    expect([first.isLatest(), second.isLatest()]).toEqual([false, true]);
  });

  it('the current ticket stays the latest until another is taken', () => {
    const requests = latest();
    requests.take();
    const saving = requests.current();
    expect(saving.isLatest()).toBe(true);
    requests.take();
    expect(saving.isLatest()).toBe(false);
  });

  it('keeps each sequence apart', () => {
    const loads = latest();
    const days = latest();
    const load = loads.take();
    days.take();
    expect(load.isLatest()).toBe(true);
  });

  it('drops the older answer when answers arrive out of order', async () => {
    const requests = latest();
    const shown: string[] = [];
    const ask = async (answer: Promise<string>) => {
      const mine = requests.take();
      const text = await answer;
      if (mine.isLatest()) shown.push(text);
    };
    let slow: (v: string) => void = () => {};
    const older = ask(new Promise((r) => (slow = r)));
    const newer = ask(Promise.resolve('new'));
    await newer;
    slow('old');
    await older;
    expect(shown).toEqual(['new']);
  });
});
