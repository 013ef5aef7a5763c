// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import type { City } from '../bridge';
import { CityPicker } from './CityPicker';

afterEach(cleanup);

function city(id: string, nameHe: string, nameEn: string, region: string): City {
  // Any text, so that a region the picker does not know can be shown to be left out.
  return { id, nameHe, nameEn, region: region as City['region'], country: '', lat: 0, lon: 0, timezone: 'UTC' };
}

const cities = [
  city('haifa', 'חיפה', 'Haifa', 'israel'),
  city('london', 'לונדון', 'London', 'europe'),
  city('jerusalem', 'ירושלים', 'Jerusalem', 'israel'),
];

const t = (k: string) => k;

function setup(props: { cityId?: string; lang?: string } = {}) {
  const onSelect = vi.fn();
  const user = userEvent.setup();
  render(
    <CityPicker
      cities={cities}
      cityId={props.cityId ?? 'jerusalem'}
      lang={props.lang ?? 'he'}
      onSelect={onSelect}
      t={t}
    />,
  );
  const button = screen.getByRole('button', { expanded: false });
  return { user, onSelect, button };
}

const optionNames = () => screen.getAllByRole('option').map((o) => o.textContent);

describe('CityPicker', () => {
  it('names the current city on the button and marks it in the list', async () => {
    const { user, button } = setup({ cityId: 'london' });
    expect(button.textContent).toBe('לונדון');
    await user.click(button);
    expect(button.getAttribute('aria-expanded')).toBe('true');
    // Groups in region order, cities in list order within a group.
    expect(optionNames()).toEqual(['חיפה', 'ירושלים', 'לונדון']);
    const selected = screen.getAllByRole('option', { selected: true });
    expect(selected.map((o) => o.textContent)).toEqual(['לונדון']);
    expect(screen.getByPlaceholderText('חיפוש עיר…')).toBe(document.activeElement);
  });

  it('shows the first city for an unknown id, with no mark', async () => {
    const { user, button } = setup({ cityId: 'atlantis', lang: 'en' });
    expect(button.textContent).toBe('Haifa');
    await user.click(button);
    expect(screen.getByPlaceholderText('Search city…')).toBeTruthy();
    expect(screen.queryAllByRole('option', { selected: true })).toEqual([]);
  });

  it('choosing a city closes the list, clears the filter and reports the id', async () => {
    const { user, onSelect, button } = setup();
    await user.click(button);
    await user.type(screen.getByRole('combobox'), 'lon');
    expect(optionNames()).toEqual(['לונדון']);
    await user.click(screen.getByRole('option', { name: 'לונדון' }));
    expect(onSelect).toHaveBeenCalledExactlyOnceWith('london');
    expect(screen.queryByRole('listbox')).toBeNull();
    expect(button.getAttribute('aria-expanded')).toBe('false');
    await user.click(button);
    expect((screen.getByRole('combobox') as HTMLInputElement).value).toBe('');
  });

  it('closes only by the button or Escape; clicks elsewhere leave it open', async () => {
    const { user, onSelect, button } = setup();
    const outside = vi.fn();
    window.addEventListener('keydown', outside);
    try {
      await user.click(button);
      await user.click(document.body);
      expect(screen.getByRole('listbox')).toBeTruthy();
      await user.click(button);
      expect(screen.queryByRole('listbox')).toBeNull();
      await user.click(button);
      await user.keyboard('{Escape}');
      expect(screen.queryByRole('listbox')).toBeNull();
      expect(outside).not.toHaveBeenCalledWith(expect.objectContaining({ key: 'Escape' }));
      expect(onSelect).not.toHaveBeenCalled();
    } finally {
      window.removeEventListener('keydown', outside);
    }
  });

  it.each([
    ['Enter picks the first city shown', 'ח{Enter}', 'haifa'],
    ['arrows move between the cities shown', '{ArrowDown}{ArrowDown}{ArrowDown}{ArrowUp}{Enter}', 'jerusalem'],
    ['ArrowUp from the filter wraps to the last city', '{ArrowUp}{Enter}', 'london'],
  ])('%s', async (_name, keys, chosen) => {
    const { user, onSelect, button } = setup();
    await user.click(button);
    await user.keyboard(keys);
    expect(onSelect).toHaveBeenCalledExactlyOnceWith(chosen);
  });

  it('points the filter at the highlighted city', async () => {
    const { user, button } = setup();
    await user.click(button);
    await user.keyboard('{ArrowDown}');
    const input = screen.getByRole('combobox');
    const listbox = screen.getByRole('listbox');
    const highlighted = document.getElementById(input.getAttribute('aria-activedescendant')!);
    expect(highlighted).toBe(within(listbox).getByRole('option', { name: 'חיפה' }));
  });
});
