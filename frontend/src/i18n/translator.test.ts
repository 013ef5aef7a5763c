// @vitest-environment jsdom
import { beforeEach, describe, expect, it } from 'vitest';
import publisherTexts from 'virtual:publisher-texts';
import { createPageTranslator, createTranslator, loadCatalog } from '.';

function resetDocument() {
  const root = document.documentElement;
  root.lang = 'en';
  root.dir = 'ltr';
  root.className = 'ltr light';
  delete root.dataset.dir;
  document.body.dir = 'ltr';
}

function directionOf(doc: Document) {
  const root = doc.documentElement;
  return {
    lang: root.lang,
    dir: root.dir,
    dataDir: root.dataset.dir,
    classes: [...root.classList].filter((c) => c === 'rtl' || c === 'ltr'),
    bodyDir: doc.body.dir,
  };
}

describe('page translator', () => {
  beforeEach(resetDocument);

  it.each([
    ['en', 'Today', 'Today'],
    ['he', 'Today', 'היום'],
    ['en', 'update.available', 'A new version is available'],
    ['he', 'update.available', 'גרסה חדשה זמינה'],
    ['en', 'Drag to create meeting', 'Drag to create a meeting'],
    ['he', 'help.s5.title', 'עיר, ישראל וחו״ל'],
    ['he', 'about.built_by', publisherTexts.he['about.built_by']],
    ['en', 'license.p6', publisherTexts.en['license.p6']],
  ])('in %s, %s reads %s', (lang, key, text) => {
    const i18n = createPageTranslator();
    i18n.applyLanguage(lang);
    expect(i18n.t(key)).toBe(text);
  });

  it('shows a key that no catalogue holds as the key itself, in both languages', () => {
    const i18n = createPageTranslator();
    for (const lang of ['he', 'en']) {
      i18n.applyLanguage(lang);
      expect(i18n.t('No such message')).toBe('No such message');
      expect(i18n.t('no.such.key')).toBe('no.such.key');
    }
  });

  it('starts in Hebrew, right to left, before any language is applied', () => {
    const i18n = createPageTranslator();
    expect(i18n.getLang()).toBe('he');
    expect(directionOf(document)).toEqual({ lang: 'he', dir: 'rtl', dataDir: 'rtl', classes: ['rtl'], bodyDir: 'rtl' });
    expect(document.documentElement.classList.contains('light')).toBe(true);
  });

  it('falls back to Hebrew for a language without a catalogue', () => {
    const i18n = createPageTranslator();
    i18n.applyLanguage('en');
    expect(i18n.applyLanguage('fr')).toBe('he');
    expect(i18n.getLang()).toBe('he');
    expect(i18n.t('Today')).toBe('היום');
    expect(directionOf(document)).toMatchObject({ lang: 'he', dir: 'rtl', classes: ['rtl'], bodyDir: 'rtl' });
  });

  it('turns the document left to right for English and back for Hebrew', () => {
    const i18n = createPageTranslator();
    expect(i18n.applyLanguage('en')).toBe('en');
    expect(directionOf(document)).toEqual({ lang: 'en', dir: 'ltr', dataDir: 'ltr', classes: ['ltr'], bodyDir: 'ltr' });
    i18n.applyLanguage('he');
    expect(directionOf(document)).toEqual({ lang: 'he', dir: 'rtl', dataDir: 'rtl', classes: ['rtl'], bodyDir: 'rtl' });
  });

  it('picks the singular only for exactly one, and ignores a context', () => {
    const i18n = createPageTranslator();
    expect([1, 0, 2].map((n) => i18n.tn('Note', 'Notes', n))).toEqual(['פתק', 'פתקים', 'פתקים']);
    expect(i18n.tx('Close', 'dialog button')).toBe('סגור');
  });
});

describe('translator', () => {
  beforeEach(resetDocument);

  const catalogs = {
    he: { Save: ['שמירה'], Delete: ['מחיקה'] },
    en: { Save: ['Save'] },
    ar: {},
  };

  it('falls back to the default language, then to the key', () => {
    const i18n = createTranslator({ domain: 'tamrivo', catalogs, defaultLang: 'he' });
    i18n.applyLanguage('en');
    expect([i18n.t('Save'), i18n.t('Delete'), i18n.t('Cancel')]).toEqual(['Save', 'מחיקה', 'Cancel']);
  });

  it('turns a missing key into empty text', () => {
    const i18n = createTranslator({ domain: 'tamrivo', catalogs, defaultLang: 'he' });
    expect([i18n.t(undefined), i18n.t(null)]).toEqual(['', '']);
  });

  it('sets right to left for Arabic and Persian as for Hebrew', () => {
    const i18n = createTranslator({ domain: 'tamrivo', catalogs: { ...catalogs, fa: {} }, defaultLang: 'en' });
    expect(directionOf(document).dir).toBe('ltr');
    for (const lang of ['ar', 'fa']) {
      i18n.applyLanguage(lang);
      expect(directionOf(document)).toMatchObject({ lang, dir: 'rtl', classes: ['rtl'] });
    }
  });

  it('works on the document it is given', () => {
    const other = document.implementation.createHTMLDocument('other');
    createTranslator({ domain: 'tamrivo', catalogs, defaultLang: 'he', document: other });
    expect(directionOf(other)).toMatchObject({ lang: 'he', dir: 'rtl' });
    expect(document.documentElement.dir).toBe('ltr');
  });
});

describe('loading a catalogue', () => {
  const texts = (catalog: unknown, domain = 'tamrivo') => Object.fromEntries(loadCatalog(catalog, domain));

  it.each([
    [
      'under the requested domain first',
      {
        domain: 'own',
        locale_data: { tamrivo: { A: ['requested'] }, own: { A: ['own'] }, messages: { A: ['messages'] } },
      },
      { A: 'requested' },
    ],
    [
      "under the catalogue's own domain next",
      { domain: 'own', locale_data: { own: { A: ['own'] }, messages: { A: ['messages'] } } },
      { A: 'own' },
    ],
    ['under "messages" next', { domain: 'own', locale_data: { messages: { A: ['messages'] } } }, { A: 'messages' }],
    ['in the record itself last', { A: ['flat'], B: 'plain' }, { A: 'flat', B: 'plain' }],
    [
      'in the record itself when locale_data holds no messages map',
      { domain: 'own', locale_data: { other: { A: ['x'] } } },
      { domain: 'own' },
    ],
  ])('finds the messages %s', (_, catalog, expected) => {
    expect(texts(catalog)).toEqual(expected);
  });

  it('reads each kind of entry by its own rule', () => {
    const catalog = {
      locale_data: {
        tamrivo: {
          '': { domain: 'tamrivo', lang: 'he' },
          first: ['one', 'ones'],
          empty: [],
          plain: 'as is',
          number: 3,
          object: { text: 'x' },
          nothing: null,
        },
      },
    };
    expect(texts(catalog)).toEqual({ first: 'one', empty: 'empty', plain: 'as is' });
  });

  it('reads nothing from a value that is no record', () => {
    expect([texts(null), texts('he'), texts([['A', 'a']])]).toEqual([{}, {}, {}]);
  });
});
