/// <reference types="vitest/config" />
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { defineConfig, type Plugin } from 'vite';
import react from '@vitejs/plugin-react';
import tailwindcss from '@tailwindcss/vite';

// Scripts only from the page's own files. Styles allow inline values because
// components set style properties; nothing else is loaded from outside. The
// program sends the same policy as a header, from the same file.
// frame-ancestors only counts in a header, so the page's own copy leaves it out.
// A browser applies both copies, so the page's own also lets images come from
// loopback, where the development feed serves them: the window's header
// leaves loopback out, and only the development server's header lets it in.
const csp = readFileSync(fileURLToPath(new URL('./content-security-policy.txt', import.meta.url)), 'utf8')
  .split('\n')
  .map((line) => line.trim())
  .filter((line) => line !== '' && !line.startsWith('frame-ancestors'))
  .map((line) => (line.startsWith('img-src') ? `${line} http://127.0.0.1:* http://localhost:*` : line))
  .join('; ');

// The development server's hot reload injects inline scripts, so the policy
// goes only into the built page.
function contentSecurityPolicy(): Plugin {
  return {
    name: 'tamrivo-csp',
    apply: 'build',
    transformIndexHtml: (html) =>
      html.replace(
        '<meta charset="UTF-8" />',
        `<meta charset="UTF-8" />\n    <meta http-equiv="Content-Security-Policy" content="${csp}" />`,
      ),
  };
}

// The About and License wording names whoever ships the program, so it is a
// build input rather than part of the catalogues. TAMRIVO_PUBLISHER_TEXTS
// names a replacement for the neutral publisher/texts.json; the page imports
// the checked texts as `virtual:publisher-texts`.
export function publisherTexts(
  file = process.env.TAMRIVO_PUBLISHER_TEXTS || fileURLToPath(new URL('./publisher/texts.json', import.meta.url)),
): Plugin {
  const id = 'virtual:publisher-texts';
  const keys = [
    'about.built_by',
    'about.pitch',
    ...[1, 2, 3, 4].map((n) => `about.bullet${n}`),
    ...[1, 2, 3, 4, 5, 6].map((n) => `license.p${n}`),
  ];
  const isRecord = (v: unknown): v is Record<string, unknown> =>
    typeof v === 'object' && v !== null && !Array.isArray(v);

  // Every problem at once, so one build tells the packager all that is wrong.
  const read = () => {
    let texts: unknown;
    try {
      texts = JSON.parse(readFileSync(file, 'utf8'));
    } catch (err) {
      throw new Error(`publisher texts ${file}: ${(err as Error).message}`, { cause: err });
    }
    const problems: string[] = [];
    if (!isRecord(texts)) {
      problems.push('expected an object with "he" and "en"');
    } else {
      for (const lang of Object.keys(texts))
        if (lang !== 'he' && lang !== 'en') problems.push(`unexpected language "${lang}"`);
      for (const lang of ['he', 'en']) {
        const messages = texts[lang];
        if (!isRecord(messages)) {
          problems.push(`"${lang}" missing`);
          continue;
        }
        for (const key of keys) {
          const text = messages[key];
          if (typeof text !== 'string' || text.trim() === '') problems.push(`${lang}: "${key}" missing or empty`);
        }
        for (const key of Object.keys(messages))
          if (!keys.includes(key)) problems.push(`${lang}: unexpected key "${key}"`);
      }
    }
    if (problems.length > 0) throw new Error(`publisher texts ${file}: ${problems.join('; ')}`);
    return texts;
  };

  return {
    name: 'tamrivo-publisher-texts',
    // Checked at the start as well, so a bad file fails the build even
    // before any page module imports the texts.
    buildStart: () => void read(),
    resolveId: (source) => (source === id ? `\0${id}` : undefined),
    load(loaded) {
      if (loaded !== `\0${id}`) return undefined;
      this.addWatchFile(file);
      return `export default ${JSON.stringify(read())};`;
    },
  };
}

// How to reach the publisher (site, downloads page, phone, e-mail), whether the
// feed is shown at all, and the program's version: build inputs, read from the
// JSON file named by TAMRIVO_PUBLISHER_INFO. Without it (tests, `npm run dev`)
// a neutral publisher stands in. The page imports them as `virtual:publisher-info`.
export const defaultPublisherInfo = {
  siteName: 'publisher.example',
  siteUrl: 'https://publisher.example/',
  downloadsUrl: 'https://publisher.example/he/downloads.php',
  phone: '',
  email: '',
  feedEnabled: true,
  version: '1.0.4',
};

export function publisherInfo(file = process.env.TAMRIVO_PUBLISHER_INFO || ''): Plugin {
  const id = 'virtual:publisher-info';
  const kinds: Record<keyof typeof defaultPublisherInfo, 'text' | 'url' | 'flag'> = {
    siteName: 'text',
    siteUrl: 'url',
    downloadsUrl: 'url',
    phone: 'text',
    email: 'text',
    feedEnabled: 'flag',
    version: 'text',
  };
  const isRecord = (v: unknown): v is Record<string, unknown> =>
    typeof v === 'object' && v !== null && !Array.isArray(v);
  const isWebUrl = (text: string) => {
    try {
      return ['http:', 'https:'].includes(new URL(text).protocol);
    } catch {
      return false;
    }
  };

  // Every problem at once, like the publisher texts. Empty texts are allowed:
  // the page hides what the build leaves unset.
  const read = () => {
    if (file === '') return defaultPublisherInfo;
    let info: unknown;
    try {
      info = JSON.parse(readFileSync(file, 'utf8'));
    } catch (err) {
      throw new Error(`publisher info ${file}: ${(err as Error).message}`, { cause: err });
    }
    const problems: string[] = [];
    if (!isRecord(info)) {
      problems.push('expected an object');
    } else {
      for (const [key, kind] of Object.entries(kinds)) {
        const value = info[key];
        if (kind === 'flag' ? typeof value !== 'boolean' : typeof value !== 'string') {
          problems.push(`"${key}" missing or not ${kind === 'flag' ? 'true or false' : 'text'}`);
        } else if (kind === 'url' && value !== '' && !isWebUrl(value as string)) {
          problems.push(`"${key}" is not an http(s) address`);
        }
      }
      if (typeof info.version === 'string' && info.version.trim() === '') problems.push('"version" empty');
      for (const key of Object.keys(info)) if (!(key in kinds)) problems.push(`unexpected key "${key}"`);
    }
    if (problems.length > 0) throw new Error(`publisher info ${file}: ${problems.join('; ')}`);
    return info as typeof defaultPublisherInfo;
  };

  return {
    name: 'tamrivo-publisher-info',
    buildStart: () => void read(),
    resolveId: (source) => (source === id ? `\0${id}` : undefined),
    load(loaded) {
      if (loaded !== `\0${id}`) return undefined;
      if (file !== '') this.addWatchFile(file);
      return `export default ${JSON.stringify(read())};`;
    },
  };
}

// `npm run dev` sends bound calls and events to a running tamrivo-devserver.
const backend = process.env.TAMRIVO_DEVSERVER ?? 'http://127.0.0.1:34115';

export default defineConfig({
  plugins: [react(), tailwindcss(), contentSecurityPolicy(), publisherTexts(), publisherInfo()],
  base: '/',
  build: { assetsInlineLimit: 0, modulePreload: { polyfill: false } },
  server: {
    proxy: {
      '/api': { target: backend, changeOrigin: true },
      '/appicon.png': { target: backend, changeOrigin: true },
    },
  },
  test: { environment: 'node', include: ['src/**/*.test.{ts,tsx}'] },
});
