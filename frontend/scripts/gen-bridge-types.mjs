#!/usr/bin/env node
// Turns the backend's description of its bound methods (`tamrivo-rpc
// --describe`) into the page's bridge types.
// Usage: gen-bridge-types.mjs DESCRIPTION.json OUT.ts
// The build runs it after tamrivo-rpc; the output is not kept in git.
import { readFileSync, writeFileSync } from 'node:fs';

const [input, output] = process.argv.slice(2);
if (!input || !output) {
  console.error('usage: gen-bridge-types.mjs DESCRIPTION.json OUT.ts');
  process.exit(2);
}
const d = JSON.parse(readFileSync(input, 'utf8'));

const scalars = { number: 'number', boolean: 'boolean', string: 'string', null: 'null' };
const names = new Set([...d.records.map((r) => r.name), ...d.unions.map((u) => u.name)]);

function render(type) {
  if (typeof type === 'string') {
    if (!(type in scalars)) throw new Error(`unknown type ${type}`);
    return scalars[type];
  }
  if (type.list) {
    const of = render(type.list);
    return of.includes(' ') ? `(${of})[]` : `${of}[]`;
  }
  if (type.nullable) return `${render(type.nullable)} | null`;
  const name = type.record ?? type.union;
  if (!names.has(name)) throw new Error(`undescribed type ${JSON.stringify(type)}`);
  return name;
}

// Records sent to the backend: a missing key gets its zero value there.
const renderArg = (type) => (type.record ? `Partial<${type.record}>` : render(type));
const quote = (s) => `'${s.replace(/\\/g, '\\\\').replace(/'/g, "\\'")}'`;
const constant = (v) => {
  if (typeof v === 'string') return quote(v);
  if (typeof v === 'number' || typeof v === 'boolean') return String(v);
  throw new Error(`unsupported constant ${JSON.stringify(v)}`);
};

const out = [
  '// Generated from `tamrivo-rpc --describe` by frontend/scripts/gen-bridge-types.mjs',
  '// at build time; do not edit. Keys are exactly as the backend sends them.',
  '',
];
for (const u of d.unions) out.push(`export type ${u.name} = ${u.values.map(quote).join(' | ')};`);
for (const r of d.records) {
  out.push('', `export interface ${r.name} {`);
  for (const f of r.fields) out.push(`  ${f.name}${f.optional ? '?' : ''}: ${render(f.type)};`);
  out.push('}');
}
out.push('', '// Every bound method: its arguments, in order, and its result.', 'export interface Methods {');
for (const m of d.methods) {
  const args = m.args.map((a) => `${a.name}: ${renderArg(a.type)}`).join(', ');
  out.push(`  ${m.name}: { args: [${args}]; result: ${render(m.result)} };`);
}
out.push('}', '', 'export const methodNames = [');
for (const m of d.methods) out.push(`  ${quote(m.name)},`);
out.push('] as const satisfies readonly (keyof Methods)[];', '');
out.push('// Every event the backend sends, with its data.', 'export interface Events {');
for (const e of d.events) out.push(`  ${e.name}: ${render(e.data)};`);
out.push('}', '');
// Values the backend shares with the page (the meeting palette), so the page
// keeps no copy of its own.
for (const [name, value] of Object.entries(d.constants ?? {})) {
  const literal = Array.isArray(value) ? `[${value.map(constant).join(', ')}]` : constant(value);
  out.push(`export const ${name} = ${literal} as const;`);
}
if (d.constants) out.push('');

writeFileSync(output, out.join('\n'));
