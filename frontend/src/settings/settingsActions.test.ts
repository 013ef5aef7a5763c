// @vitest-environment jsdom
import { describe, expect, it, vi } from 'vitest';
import type { JewishDate, Settings } from '../bridge';
import { controllerOn, recordingApi, type RecordedCall } from '../test/recordingApi';

const today: JewishDate = { year: 5786, month: 7, day: 1 };
const saved: Settings = {
  language: 'he',
  theme: 'dark',
  inIsrael: true,
  cityId: 'jerusalem',
  candleMin: 40,
  soundOn: true,
  shabbatAlert: true,
  defaultView: 'month',
  startAtLogin: true,
  useElevation: false,
  location: null,
};

// A backend keeping the settings in memory; unknown cities and a full disk fail
// the way the real one answers them.
function setup({ prefersDark = true, diskFull = false } = {}) {
  let stored = { ...saved };
  const calls: RecordedCall[] = [];
  const fns: Record<string, (...a: never[]) => unknown> = {
    GetSettings: () => stored,
    SaveSettings: (s: Settings) => {
      if (diskFull) throw new Error('database or disk is full');
      stored = s;
    },
    SetCity: (id: string) => {
      if (id !== 'paris') throw new Error(`unknown city: ${id}`);
      stored = { ...stored, cityId: id };
    },
    Today: () => today,
    GetDayInfo: (year: number, month: number, day: number) => ({ jewish: { year, month, day }, daysInMonth: 30 }),
    GetMonthGrid: () => ({ weeks: [] }),
  };
  const api = recordingApi(fns, calls);
  const alert = vi.fn();
  const applyLanguage = vi.fn((code: string) => code);
  const root = document.createElement('html');
  const { c, store } = controllerOn(api, { applyLanguage, alert, prefersDark: () => prefersDark, root });
  const started = async () => {
    await c.start();
    store.dispatch({ type: 'settingsDialogSet', open: true });
    applyLanguage.mockClear();
    calls.length = 0;
  };
  const names = () => calls.map(([name]) => name);
  return { c, store, alert, applyLanguage, root, names, started, stored: () => stored };
}

describe('saving the settings dialog', () => {
  it('stores the copy, applies it with the platform colours of this moment, closes and loads', async () => {
    const p = setup({ prefersDark: false });
    await p.started();
    const revision = p.store.getState().langRevision;
    const draft: Settings = { ...saved, theme: 'system', language: 'en', inIsrael: false };
    await p.c.saveSettings(draft);
    expect(p.stored()).toEqual(draft);
    expect(p.applyLanguage).toHaveBeenCalledWith('en');
    expect(p.root.classList.contains('light')).toBe(true);
    const s = p.store.getState();
    expect(s.settings).toEqual(draft);
    expect(s.langRevision).toBe(revision + 1);
    expect(s.settingsOpen).toBe(false);
    expect(p.names()).toEqual(expect.arrayContaining(['WindowSetSystemDefaultTheme', 'GetDayInfo']));
  });

  it('a failing save rejects with its message and applies nothing', async () => {
    const p = setup({ diskFull: true });
    await p.started();
    const before = p.store.getState();
    await expect(p.c.saveSettings({ ...saved, theme: 'light', language: 'en' })).rejects.toThrow(
      'database or disk is full',
    );
    const s = p.store.getState();
    expect(s.settings).toEqual(before.settings);
    expect(s.langRevision).toBe(before.langRevision);
    expect(s.settingsOpen).toBe(true);
    expect(p.applyLanguage).not.toHaveBeenCalled();
    expect(p.root.classList.contains('light')).toBe(false);
    expect(p.names()).toEqual(['SaveSettings']);
  });
});

describe("the header's city picker", () => {
  it('stores the city, shows it and loads the times for it', async () => {
    const p = setup();
    await p.started();
    await p.c.selectCity('paris');
    expect(p.store.getState().settings.cityId).toBe('paris');
    expect(p.names()).toEqual(expect.arrayContaining(['SetCity', 'GetDayInfo']));
    expect(p.alert).not.toHaveBeenCalled();
  });

  it('a refused city is reported and the header keeps the city in effect', async () => {
    const p = setup();
    await p.started();
    await p.c.selectCity('atlantis');
    expect(p.alert).toHaveBeenCalledExactlyOnceWith('error.unknown (unknown city: atlantis)');
    expect(p.store.getState().settings.cityId).toBe('jerusalem');
    expect(p.names()).toEqual(['SetCity']);
  });
});
