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
const csp = readFileSync(fileURLToPath(new URL('./content-security-policy.txt', import.meta.url)), 'utf8')
  .split('\n')
  .map((line) => line.trim())
  .filter((line) => line !== '' && !line.startsWith('frame-ancestors'))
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

// `npm run dev` sends bound calls and events to a running tamrivo-devserver.
const backend = process.env.TAMRIVO_DEVSERVER ?? 'http://127.0.0.1:34115';

export default defineConfig({
  plugins: [react(), tailwindcss(), contentSecurityPolicy()],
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
