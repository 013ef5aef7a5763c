import type { City } from '../bridge';
import { countryMatches } from './countries';

// Display order of the regions; the labels stay Hebrew in both languages.
export const regions = [
  { id: 'israel', label: 'ישראל' },
  { id: 'americas', label: 'אמריקה' },
  { id: 'europe', label: 'אירופה' },
  { id: 'asia', label: 'אסיה' },
  { id: 'oceania', label: 'אוקיאניה' },
  { id: 'africa', label: 'אפריקה' },
] as const;

export interface CityGroup {
  region: string;
  label: string;
  cities: City[];
}

// The cities the filter text lets through, grouped by region in display order.
// Hebrew names match as typed; English names and region ids ignore case, so
// typing a region id lists the whole region, and a country's name in either
// language ("ישראל", "USA") lists its cities. Cities of unknown regions never show.
export function filterCities(cities: City[], text: string): CityGroup[] {
  const typed = text.trim();
  const lower = typed.toLowerCase();
  const shown =
    typed === ''
      ? cities
      : cities.filter(
          (c) =>
            c.nameHe.includes(typed) ||
            c.nameEn.toLowerCase().includes(lower) ||
            c.region.includes(lower) ||
            countryMatches(c.country, typed),
        );
  return regions
    .map((r) => ({ region: r.id, label: r.label, cities: shown.filter((c) => c.region === r.id) }))
    .filter((g) => g.cities.length > 0);
}
