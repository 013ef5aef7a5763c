import publisherTexts from 'virtual:publisher-texts';
import en from './catalog/en.json';
import he from './catalog/he.json';
import { createTranslator, type Translator } from './translator';

export { createTranslator, loadCatalog, type T, type Translator, type TranslatorOptions } from './translator';

export const DOMAIN = 'tamrivo';

// The publisher's About and License wording joins the catalogue's own
// messages; it is kept out of the JSON files so that a build can replace it.
function withPublisherTexts(catalog: typeof he | typeof en, texts: Record<string, string>) {
  const extra = Object.fromEntries(Object.entries(texts).map(([key, text]) => [key, [text]]));
  return {
    ...catalog,
    locale_data: { [DOMAIN]: { ...catalog.locale_data.tamrivo, ...extra } },
  };
}

/** The page's two catalogues, publisher texts included. */
export const pageCatalogs = {
  he: withPublisherTexts(he, publisherTexts.he),
  en: withPublisherTexts(en, publisherTexts.en),
};

/** The page's translator: Hebrew unless the settings ask for English. */
export function createPageTranslator(doc: Document = document): Translator {
  return createTranslator({ domain: DOMAIN, catalogs: pageCatalogs, defaultLang: 'he', document: doc });
}
