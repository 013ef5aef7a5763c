/// <reference types="vitest/config" />
import { defineConfig, type Plugin } from 'vite';
import react from '@vitejs/plugin-react';
import tailwindcss from '@tailwindcss/vite';

// Scripts only from the page's own files. Styles allow inline values because
// components set style properties; nothing else is loaded from outside.
const csp = [
  "default-src 'self'",
  "script-src 'self'",
  "style-src 'self' 'unsafe-inline'",
  "img-src 'self' data:",
  "connect-src 'self'",
  "object-src 'none'",
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');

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
  test: { environment: 'node', include: ['src/**/*.test.ts'] },
});
