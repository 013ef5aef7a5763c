import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, describe, expect, it } from 'vitest';
import { meetingColor } from '../views/common/palette';
import { meetingPalette } from './index';

const generator = fileURLToPath(new URL('../../scripts/gen-bridge-types.mjs', import.meta.url));
const dir = mkdtempSync(join(tmpdir(), 'gen-bridge-'));
afterAll(() => rmSync(dir, { recursive: true, force: true }));

function generate(description: object): string {
  const input = join(dir, 'describe.json');
  const output = join(dir, 'api.ts');
  writeFileSync(input, JSON.stringify(description));
  execFileSync(process.execPath, [generator, input, output], { stdio: 'pipe' });
  return readFileSync(output, 'utf8');
}

const empty = { methods: [], records: [], unions: [], events: [] };

describe('gen-bridge-types constants', () => {
  it('writes each constant of the description as a literal, quotes escaped', () => {
    const text = generate({ ...empty, constants: { meetingPalette: ['#3b82f6', "it's"], limit: 2 } });
    expect(text).toContain("export const meetingPalette = ['#3b82f6', 'it\\'s'] as const;");
    expect(text).toContain('export const limit = 2 as const;');
  });

  it('writes none for a description without constants', () => {
    expect(generate(empty)).not.toContain('export const meetingPalette');
  });

  it('refuses a constant it cannot write as a literal', () => {
    expect(() => generate({ ...empty, constants: { nested: [{ a: 1 }] } })).toThrow();
  });
});

// The page's palette is the backend's own table, generated; a meeting without
// a colour takes it by id as the printed pages do.
describe('meetingPalette', () => {
  it('is the seven colours, one picked per id modulo 7', () => {
    expect(meetingPalette).toHaveLength(7);
    expect(new Set(meetingPalette).size).toBe(7);
    for (const id of [-8, -1, 0, 1, 6, 7, 13, 14])
      expect(meetingColor({ id, color: '' })).toBe(meetingPalette[((id % 7) + 7) % 7]);
  });
});
