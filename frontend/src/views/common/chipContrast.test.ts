import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { describe, expect, it } from 'vitest';

// The chip colours of both themes as the stylesheet sets them: each chip's
// text stands on a 12% tint of itself over the panel.
const css = readFileSync(resolve(__dirname, '../../index.css'), 'utf8');

function tokens(selector: string): Map<string, string> {
  const start = css.indexOf(`${selector} {`);
  const block = css.slice(start, css.indexOf('}', start));
  return new Map([...block.matchAll(/(--[\w-]+):\s*#([0-9a-f]{6}|[0-9a-f]{3})\b/gi)].map((m) => [m[1], m[2]]));
}

// "fff" or "ffffff" to [255, 255, 255].
function rgb(hex: string): number[] {
  const six = hex.length === 3 ? [...hex].map((c) => c + c).join('') : hex;
  return [0, 2, 4].map((i) => parseInt(six.slice(i, i + 2), 16));
}

// Relative luminance and contrast ratio as WCAG 2 defines them.
function luminance([r, g, b]: number[]): number {
  const lin = (c: number) => (c / 255 <= 0.04045 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}
function contrast(a: number[], b: number[]): number {
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}
const tint = (fg: number[], bg: number[], share: number) => fg.map((c, i) => c * share + bg[i] * (1 - share));

describe('holiday and fast chips', () => {
  const themes = { dark: tokens(':root'), light: tokens(':root.light') };
  const kinds = ['--chip-chag', '--chip-tzom', '--chip-omer', '--chip-other'];

  it.each(Object.entries(themes).flatMap(([theme, t]) => kinds.map((kind) => [theme, kind, t] as const)))(
    'in the %s theme, %s reads at 4.5:1 or more',
    (_theme, kind, t) => {
      const panel = rgb(t.get('--panel') ?? '');
      const fg = rgb(t.get(kind) ?? '');
      expect(fg.every(Number.isFinite) && panel.every(Number.isFinite)).toBe(true);
      expect(contrast(fg, tint(fg, panel, 0.12))).toBeGreaterThanOrEqual(4.5);
    },
  );
});
