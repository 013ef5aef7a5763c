// Translation of interface texts and the document's language and direction.
// A message key is the English wording of a text (or a dotted identifier for
// the long ones); a component asks for the key and gets the current language's
// text.

/** What components receive to translate a key. */
export type T = (key: string) => string;

export interface Translator {
  /** Switches to `code` (the default language when there is no catalogue for
   *  it), sets the document's language and direction, and returns the
   *  language used. */
  applyLanguage(code: string): string;
  t(key: string | null | undefined): string;
  tn(singular: string, plural: string, n: number): string;
  tx(key: string, context?: string): string;
  getLang(): string;
}

export interface TranslatorOptions {
  domain: string;
  /** Language code to catalogue in the gettext-style JSON layout. */
  catalogs: Record<string, unknown>;
  defaultLang: string;
  /** The document whose language and direction follow the translator. */
  document?: Document;
}

const RIGHT_TO_LEFT = new Set(['he', 'ar', 'fa']);

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

// Catalogues come from different tools: some nest the messages under
// locale_data by the domain the page asks for, some only under their own
// domain or gettext's "messages", and some are a flat key → text map.
function messagesOf(catalog: unknown, domain: string): Record<string, unknown> {
  if (!isRecord(catalog)) return {};
  const localeData = catalog.locale_data;
  if (isRecord(localeData)) {
    const names = [domain, typeof catalog.domain === 'string' ? catalog.domain : undefined, 'messages'];
    for (const name of names) {
      if (name !== undefined && isRecord(localeData[name])) return localeData[name];
    }
  }
  return catalog;
}

/** A catalogue's key → text map. The empty key is the gettext header, not a
 *  message; a list holds the text first (plural forms after it). */
export function loadCatalog(catalog: unknown, domain: string): Map<string, string> {
  const texts = new Map<string, string>();
  for (const [key, value] of Object.entries(messagesOf(catalog, domain))) {
    if (key === '') continue;
    if (Array.isArray(value)) texts.set(key, value.length > 0 ? String(value[0]) : key);
    else if (typeof value === 'string') texts.set(key, value);
  }
  return texts;
}

export function createTranslator({
  domain,
  catalogs,
  defaultLang,
  document: doc = document,
}: TranslatorOptions): Translator {
  const loaded = new Map<string, Map<string, string>>();
  for (const [code, catalog] of Object.entries(catalogs)) {
    if (catalog != null) loaded.set(code, loadCatalog(catalog, domain));
  }
  let lang = defaultLang;

  const t = (key: string | null | undefined): string => {
    const k = key == null ? '' : String(key);
    return loaded.get(lang)?.get(k) ?? loaded.get(defaultLang)?.get(k) ?? k;
  };

  const applyLanguage = (code: string): string => {
    lang = loaded.has(code) ? code : defaultLang;
    const dir = RIGHT_TO_LEFT.has(lang) ? 'rtl' : 'ltr';
    const root = doc.documentElement;
    root.lang = lang;
    root.dir = dir;
    root.dataset.dir = dir;
    root.classList.remove(dir === 'rtl' ? 'ltr' : 'rtl');
    root.classList.add(dir);
    // The body may not exist yet when a script in the head switches language.
    if (doc.body) doc.body.dir = dir;
    return lang;
  };

  applyLanguage(defaultLang);

  return {
    applyLanguage,
    t,
    tn: (singular, plural, n) => t(n === 1 ? singular : plural),
    tx: (key) => t(key),
    getLang: () => lang,
  };
}
