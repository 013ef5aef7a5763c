// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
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
};

const cities: City[] = [
  { id: 'jerusalem', nameHe: 'ירושלים', nameEn: 'Jerusalem', region: 'israel', country: 'IL', lat: 0, lon: 0, timezone: 'Asia/Jerusalem' },
  { id: 'paris', nameHe: 'פריז', nameEn: 'Paris', region: 'europe', country: 'FR', lat: 0, lon: 0, timezone: 'Europe/Paris' },
];

function setup(overrides: Partial<SettingsDialogProps> = {}) {
  const props: SettingsDialogProps = {
    open: true,
    settings,
    cities,
    t,
    onChange: vi.fn(),
    onSave: vi.fn(async () => {}),
    onClose: vi.fn(),
    ...overrides,
  };
  const user = userEvent.setup();
  render(<SettingsDialog {...props} />);
  return { user, props };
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
    ['default view', (user) => user.selectOptions(screen.getByLabelText('Default view'), 'year'), { defaultView: 'year' }],
    ['Israel calendar', (user) => user.click(screen.getByLabelText('Israel calendar')), { inIsrael: false }],
    ['sound alerts', (user) => user.click(screen.getByLabelText('Sound alerts')), { soundOn: true }],
    [
      'city',
      async (user) => {
        await user.click(screen.getByRole('button', { name: 'ירושלים' }));
        await user.click(screen.getByRole('option', { name: 'פריז' }));
      },
      { cityId: 'paris' },
    ],
  ])('changing %s writes the whole record with that field changed', async (_name, act, change) => {
    const { user, props } = setup();
    await act(user);
    expect(props.onChange).toHaveBeenCalledExactlyOnceWith({ ...settings, ...change });
    expect(props.onSave).not.toHaveBeenCalled();
  });

  it('Escape in the city list closes the list, not the dialog', async () => {
    const { user, props } = setup();
    await user.click(screen.getByRole('button', { name: 'ירושלים' }));
    await user.keyboard('{Escape}');
    expect(screen.queryByRole('listbox')).toBeNull();
    expect(props.onClose).not.toHaveBeenCalled();
  });

  it.each([
    ['Cancel', () => screen.getByRole('button', { name: 'Cancel' })],
    ['the cross', () => screen.getByRole('button', { name: 'Close' })],
  ])('%s closes without saving', async (_name, target) => {
    const { user, props } = setup();
    await user.click(target());
    expect(props.onClose).toHaveBeenCalledOnce();
    expect(props.onSave).not.toHaveBeenCalled();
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

  it('a failed save leaves the dialog open, quietly, for another try', async () => {
    const onSave = vi.fn(async () => {
      throw new Error('store not ready');
    });
    const { user, props } = setup({ onSave });
    const save = screen.getByRole('button', { name: 'Save' }) as HTMLButtonElement;
    await user.click(save);
    await vi.waitFor(() => expect(save.disabled).toBe(false));
    expect(screen.getByRole('dialog', { name: 'Settings' })).toBeTruthy();
    expect(screen.queryByText(/store not ready/)).toBeNull();
    expect(props.onClose).not.toHaveBeenCalled();
  });
});
