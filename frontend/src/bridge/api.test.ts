import { describe, expect, it } from 'vitest';
import { api } from './index';
import { methodNames } from './methods';

describe('api', () => {
  it('is a plain object that await does not take for a promise', async () => {
    // A Proxy answers every name, `then` too, and `await api` never settles.
    expect('then' in api).toBe(false);
    await expect(Promise.resolve(api).then((a) => a === api)).resolves.toBe(true);
  });

  it('has one function for every bound method and the ones still to be bound', () => {
    for (const name of ['GetMonthGrid', 'WindowSetSystemDefaultTheme', 'ReportPageDrawn', 'ExportCalendarPDF'] as const)
      expect(methodNames).toContain(name);
    for (const name of methodNames) expect(typeof api[name]).toBe('function');
    expect(Object.keys(api).sort()).toEqual([...methodNames].sort());
  });
});
