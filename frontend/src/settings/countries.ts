// The names of the cities' countries, Hebrew and English, with the short
// forms people type ("ארה״ב", "USA"), by the city's country code.
export const countryNames: Record<string, readonly string[]> = {
  AE: ['איחוד האמירויות', 'האמירויות', 'United Arab Emirates', 'UAE', 'Emirates'],
  AR: ['ארגנטינה', 'Argentina'],
  AT: ['אוסטריה', 'Austria'],
  AU: ['אוסטרליה', 'Australia'],
  BE: ['בלגיה', 'Belgium'],
  BR: ['ברזיל', 'Brazil'],
  CA: ['קנדה', 'Canada'],
  DE: ['גרמניה', 'Germany'],
  FR: ['צרפת', 'France'],
  GB: ['בריטניה', 'אנגליה', 'הממלכה המאוחדת', 'United Kingdom', 'UK', 'Great Britain', 'Britain', 'England'],
  HK: ['הונג קונג', 'Hong Kong'],
  HU: ['הונגריה', 'Hungary'],
  IL: ['ישראל', 'Israel'],
  MX: ['מקסיקו', 'Mexico'],
  NL: ['הולנד', 'Netherlands', 'Holland'],
  RU: ['רוסיה', 'Russia'],
  TH: ['תאילנד', 'Thailand'],
  TR: ['טורקיה', 'Turkey', 'Türkiye'],
  US: ['ארה״ב', 'ארצות הברית', 'USA', 'United States', 'America', 'US'],
  ZA: ['דרום אפריקה', 'South Africa'],
};

// Compared without case and without the quote marks of an abbreviation, so
// that ארה"ב typed with ASCII quotes finds ארה״ב.
export const countryForm = (text: string) => text.toLowerCase().replace(/["'״׳`]/g, '');

// The country's names hold the typed text.
export function countryMatches(code: string, typed: string): boolean {
  const form = countryForm(typed);
  if (form === '') return false;
  return (countryNames[code] ?? []).some((name) => countryForm(name).includes(form));
}
