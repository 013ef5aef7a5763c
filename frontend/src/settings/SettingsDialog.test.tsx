// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { BackendError } from '../bridge/message';
import { cleanup, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import type { City, Settings } from '../bridge';
import { SettingsDialog, type SettingsDialogProps } from './SettingsDialog';

afterEach(cleanup);

const t = (k: string) => k;

const settings: Settings = {
  language: 'he',
  theme: 'dark',
  inIsrael: true,
  cityId: 'jerusalem',
  candleMin: 40,
  soundOn: false,
  shabbatAlert: true,
  defaultView: 'week',
  startAtLogin: false,
  useElevation: false,
  location: null,
};

const cities: City[] = [
  {
    id: 'jerusalem',
    nameHe: 'ירושלים',
    nameEn: 'Jerusalem',
    region: 'israel',
    country: 'IL',
    lat: 0,
    lon: 0,
    timezone: 'Asia/Jerusalem',
  },
  {
    id: 'paris',
    nameHe: 'פריז',
    nameEn: 'Paris',
    region: 'europe',
    country: 'FR',
    lat: 0,
    lon: 0,
    timezone: 'Europe/Paris',
  },
];

function setup(overrides: Partial<SettingsDialogProps> = {}) {
  const props: SettingsDialogProps = {
    open: true,
    settings,
    cities,
    t,
    onSave: vi.fn(async () => {}),
    onClose: vi.fn(),
    ...overrides,
  };
  const user = userEvent.setup();
  const { rerender } = render(<SettingsDialog {...props} />);
  return { user, props, rerender };
}

type User = ReturnType<typeof userEvent.setup>;

async function pickCity(user: User, from: string, to: string) {
  await user.click(screen.getByRole('button', { name: from }));
  await user.click(screen.getByRole('option', { name: to }));
}

const optionValues = (label: string) =>
  Array.from((screen.getByLabelText(label) as HTMLSelectElement).options).map((o) => [o.value, o.text]);

describe('SettingsDialog', () => {
  it('is a dialog named Settings showing the record', () => {
    setup();
    expect(screen.getByRole('dialog', { name: 'Settings' })).toBeTruthy();
    expect((screen.getByLabelText('Theme') as HTMLSelectElement).value).toBe('dark');
    expect((screen.getByLabelText('Default view') as HTMLSelectElement).value).toBe('week');
    expect((screen.getByLabelText('Israel calendar') as HTMLInputElement).checked).toBe(true);
    expect((screen.getByLabelText('Sound alerts') as HTMLInputElement).checked).toBe(false);
    expect(screen.getByRole('group', { name: 'City' }).textContent).toContain('ירושלים');
  });

  it('renders nothing while closed', () => {
    setup({ open: false });
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('offers the start views without the item list, and names each language in its own words', () => {
    setup({ t: (k) => `[${k}]` });
    expect(optionValues('[Default view]')).toEqual([
      ['day', '[Day]'],
      ['week', '[Week]'],
      ['month', '[Month]'],
      ['year', '[Year]'],
    ]);
    expect(optionValues('[Language]')).toEqual([
      ['he', 'עברית'],
      ['en', 'English'],
    ]);
  });

  it('shows the page defaults for empty settings', () => {
    setup({ settings: { ...settings, theme: '', language: '', defaultView: 'items' } });
    expect((screen.getByLabelText('Theme') as HTMLSelectElement).value).toBe('dark');
    expect((screen.getByLabelText('Language') as HTMLSelectElement).value).toBe('he');
    expect((screen.getByLabelText('Default view') as HTMLSelectElement).value).toBe('month');
  });

  it.each<[string, (user: ReturnType<typeof userEvent.setup>) => Promise<void>, Partial<Settings>]>([
    ['language', (user) => user.selectOptions(screen.getByLabelText('Language'), 'en'), { language: 'en' }],
    ['theme', (user) => user.selectOptions(screen.getByLabelText('Theme'), 'system'), { theme: 'system' }],
    [
      'default view',
      (user) => user.selectOptions(screen.getByLabelText('Default view'), 'year'),
      { defaultView: 'year' },
    ],
    ['Israel calendar', (user) => user.click(screen.getByLabelText('Israel calendar')), { inIsrael: false }],
    ['sound alerts', (user) => user.click(screen.getByLabelText('Sound alerts')), { soundOn: true }],
    ['start at login', (user) => user.click(screen.getByLabelText('Start at login')), { startAtLogin: true }],
    ['city', (user) => pickCity(user, 'ירושלים', 'פריז'), { cityId: 'paris' }],
  ])('changing %s edits only the copy, which Save hands over whole', async (_name, act, change) => {
    const { user, props } = setup();
    const saved = structuredClone(settings);
    await act(user);
    expect(props.onSave).not.toHaveBeenCalled();
    expect(settings).toEqual(saved);
    await user.click(screen.getByRole('button', { name: 'Save' }));
    expect(props.onSave).toHaveBeenCalledExactlyOnceWith({ ...settings, ...change });
  });

  it.each([
    ['Cancel', (user: User) => user.click(screen.getByRole('button', { name: 'Cancel' }))],
    ['the cross', (user: User) => user.click(screen.getByRole('button', { name: 'Close' }))],
    ['Escape', (user: User) => user.keyboard('{Escape}')],
    ['the backdrop', (user: User) => user.click(screen.getByRole('dialog').parentElement!)],
  ])('%s drops the copy: reopened, the dialog shows the saved settings', async (_name, close) => {
    const { user, props, rerender } = setup();
    await user.selectOptions(screen.getByLabelText('Theme'), 'light');
    await user.click(screen.getByLabelText('Israel calendar'));
    await pickCity(user, 'ירושלים', 'פריז');
    await close(user);
    expect(props.onClose).toHaveBeenCalledOnce();
    expect(props.onSave).not.toHaveBeenCalled();
    rerender(<SettingsDialog {...props} open={false} />);
    rerender(<SettingsDialog {...props} open />);
    expect((screen.getByLabelText('Theme') as HTMLSelectElement).value).toBe('dark');
    expect((screen.getByLabelText('Israel calendar') as HTMLInputElement).checked).toBe(true);
    expect(screen.getByRole('group', { name: 'City' }).textContent).toContain('ירושלים');
  });

  it('names the cities in the language the page speaks, not the one chosen but unsaved', async () => {
    const { user } = setup({ settings: { ...settings, language: 'en' } });
    await user.selectOptions(screen.getByLabelText('Language'), 'he');
    expect(screen.getByRole('group', { name: 'City' }).textContent).toContain('Jerusalem');
  });

  it('Escape in the city list closes the list, not the dialog', async () => {
    const { user, props } = setup();
    await user.click(screen.getByRole('button', { name: 'ירושלים' }));
    await user.keyboard('{Escape}');
    expect(screen.queryByRole('listbox')).toBeNull();
    expect(props.onClose).not.toHaveBeenCalled();
  });

  it('Save is disabled while the save runs', async () => {
    let finish = () => {};
    const onSave = vi.fn(() => new Promise<void>((resolve) => (finish = resolve)));
    const { user } = setup({ onSave });
    const save = screen.getByRole('button', { name: 'Save' }) as HTMLButtonElement;
    await user.click(save);
    expect(onSave).toHaveBeenCalledOnce();
    expect(save.disabled).toBe(true);
    await user.click(save);
    expect(onSave).toHaveBeenCalledOnce();
    finish();
    await vi.waitFor(() => expect(save.disabled).toBe(false));
  });

  it('settings that arrive while the dialog is open are kept by Save beside the edits', async () => {
    // The dialog opened on the page's defaults, before GetSettings answered.
    const defaults: Settings = { ...settings, candleMin: 0, shabbatAlert: false, soundOn: true };
    const { user, props, rerender } = setup({ settings: defaults });
    await user.selectOptions(screen.getByLabelText('Theme'), 'light');
    rerender(<SettingsDialog {...props} settings={settings} />);
    expect((screen.getByLabelText('Sound alerts') as HTMLInputElement).checked).toBe(false);
    await user.click(screen.getByRole('button', { name: 'Save' }));
    expect(props.onSave).toHaveBeenCalledExactlyOnceWith({ ...settings, theme: 'light' });
  });

  it.each([
    ['Cancel', (user: User) => user.click(screen.getByRole('button', { name: 'Cancel' }))],
    ['Escape', (user: User) => user.keyboard('{Escape}')],
    ['the backdrop', (user: User) => user.click(screen.getByRole('dialog').parentElement!)],
  ])('%s does nothing while a save runs', async (_name, close) => {
    const { user, props } = setup({ onSave: vi.fn(() => new Promise<void>(() => {})) });
    await user.click(screen.getByRole('button', { name: 'Save' }));
    await close(user);
    expect(props.onClose).not.toHaveBeenCalled();
  });

  it('a failed save shows its message and keeps the dialog and the copy for another try', async () => {
    const onSave = vi
      .fn()
      .mockRejectedValueOnce(new BackendError('store not ready', 'store-unavailable'))
      .mockResolvedValueOnce(undefined);
    const { user, props } = setup({ onSave });
    await user.selectOptions(screen.getByLabelText('Default view'), 'day');
    await user.click(screen.getByRole('button', { name: 'Save' }));
    expect((await screen.findByRole('alert')).textContent).toBe('error.store-unavailable');
    expect(screen.getByRole('dialog', { name: 'Settings' })).toBeTruthy();
    expect((screen.getByLabelText('Default view') as HTMLSelectElement).value).toBe('day');
    expect(props.onClose).not.toHaveBeenCalled();
    await user.click(screen.getByRole('button', { name: 'Save' }));
    expect(onSave).toHaveBeenLastCalledWith({ ...settings, defaultView: 'day' });
    await vi.waitFor(() => expect(screen.queryByRole('alert')).toBeNull());
  });
});
