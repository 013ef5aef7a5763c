// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import type { ViewName } from '../bridge';
import { commandFor, type KeyActions, type KeyContext, type KeyInput } from './keymap';

function key(k: string, opts: Partial<KeyInput> = {}): KeyInput {
  return {
    key: k,
    ctrlKey: false,
    metaKey: false,
    altKey: false,
    defaultPrevented: false,
    target: document.body,
    ...opts,
  };
}

const nameOf = (input: KeyInput, c: KeyContext) => commandFor(input, c)?.name ?? null;

const el = (html: string) => {
  document.body.innerHTML = html;
  return document.body.querySelector('[data-target]') as HTMLElement;
};

describe('window keys', () => {
  it.each<[string, KeyInput, ViewName, string | null]>([
    ['ArrowRight goes a day back', key('ArrowRight'), 'month', 'dayBack'],
    ['ArrowLeft goes a day forward', key('ArrowLeft'), 'week', 'dayForward'],
    ['ArrowUp is a week back', key('ArrowUp'), 'day', 'weekBack'],
    ['ArrowUp in the year view is four months back', key('ArrowUp'), 'year', 'fourMonthsBack'],
    ['ArrowDown in the year view is four months on', key('ArrowDown'), 'year', 'fourMonthsForward'],
    ['Enter opens the cursor', key('Enter'), 'month', 'openCursor'],
    ['Enter in the day view does nothing', key('Enter'), 'day', null],
    ['arrows do nothing in the item list', key('ArrowRight'), 'items', null],
    ['Ctrl+K opens search, also in the item list', key('K', { ctrlKey: true }), 'items', 'openSearch'],
    ['Meta+p exports', key('p', { metaKey: true }), 'year', 'exportPdf'],
    ['Ctrl+P in the item list is left to the page', key('p', { ctrlKey: true }), 'items', null],
    ['a key already handled is left alone', key('ArrowLeft', { defaultPrevented: true }), 'month', null],
    ['a modified arrow is left alone', key('ArrowLeft', { altKey: true }), 'month', null],
  ])('%s', (_name, input, view, expected) => {
    expect(nameOf(input, { view, overlayOpen: false })).toBe(expected);
  });

  it.each([
    ['a text input', '<input data-target>', 'ArrowLeft'],
    ['a text area', '<textarea data-target></textarea>', 'k'],
    ['a select', '<select data-target></select>', 'ArrowDown'],
    ['a focused button (Enter saves, not opens)', '<button data-target>Save</button>', 'Enter'],
    ['a link', '<a href="#" data-target>x</a>', 'Enter'],
    ['an element with role button', '<div role="button" tabindex="0"><span data-target></span></div>', 'Enter'],
    ['inside a dialog', '<div role="dialog"><span data-target tabindex="0"></span></div>', 'ArrowRight'],
  ])('leaves keys alone on %s', (_name, html, k) => {
    const target = el(html);
    expect(nameOf(key(k, { target, ctrlKey: k === 'k' }), { view: 'month', overlayOpen: false })).toBeNull();
  });

  it('arrows still move while a grid cell has the focus', () => {
    const target = el('<button data-target>ה׳</button>');
    expect(nameOf(key('ArrowLeft', { target }), { view: 'month', overlayOpen: false })).toBe('dayForward');
  });

  it('leaves every key alone while a dialog or menu is open', () => {
    expect(nameOf(key('ArrowLeft'), { view: 'month', overlayOpen: true })).toBeNull();
    expect(nameOf(key('Enter'), { view: 'month', overlayOpen: true })).toBeNull();
  });

  // Where the desktop has no tray, Ctrl+Q is the keyboard's way out, so no
  // field, dialog or view keeps it; a Q without Ctrl is only typed.
  it.each<[string, string, KeyContext, Partial<KeyInput>]>([
    ['the item list', '<span data-target></span>', { view: 'items', overlayOpen: false }, {}],
    ['a text field', '<input data-target>', { view: 'month', overlayOpen: false }, {}],
    ['an open dialog', '<div role="dialog"><input data-target></div>', { view: 'day', overlayOpen: true }, {}],
    ['Meta+Q', '<span data-target></span>', { view: 'year', overlayOpen: false }, { metaKey: true, ctrlKey: false }],
  ])('Ctrl+Q quits from %s', (_name, html, c, opts) => {
    const target = el(html);
    expect(nameOf(key('q', { ctrlKey: true, target, ...opts }), c)).toBe('quit');
    expect(nameOf(key('q', { target }), c)).toBeNull();
  });
});

describe('what a key runs', () => {
  it.each<[string, KeyInput, ViewName, string]>([
    ['Ctrl+K opens the last search', key('k', { ctrlKey: true }), 'month', 'openSearch true'],
    ['Ctrl+P exports', key('p', { ctrlKey: true }), 'month', 'exportPdf'],
    ['ArrowRight is a day back', key('ArrowRight'), 'month', 'shiftDays -1'],
    ['ArrowLeft is a day on', key('ArrowLeft'), 'day', 'shiftDays 1'],
    ['ArrowUp is a week back', key('ArrowUp'), 'week', 'shiftDays -7'],
    ['ArrowDown is a week on', key('ArrowDown'), 'month', 'shiftDays 7'],
    ['ArrowUp in the year view is four months back', key('ArrowUp'), 'year', 'stepMonth -4'],
    ['ArrowDown in the year view is four months on', key('ArrowDown'), 'year', 'stepMonth 4'],
    ['Enter opens the cursor', key('Enter'), 'year', 'openCursor'],
    ['Ctrl+Q quits', key('Q', { ctrlKey: true }), 'items', 'quit'],
  ])('%s', (_name, input, view, expected) => {
    const ran: string[] = [];
    const record =
      (name: string) =>
      async (...args: unknown[]) =>
        void ran.push([name, ...args].join(' '));
    const actions: KeyActions = {
      openSearch: (keep) => void ran.push(`openSearch ${keep}`),
      exportPdf: record('exportPdf'),
      shiftDays: record('shiftDays'),
      stepMonth: record('stepMonth'),
      openCursor: record('openCursor'),
      quit: record('quit'),
    };
    commandFor(input, { view, overlayOpen: false })?.run(actions);
    expect(ran).toEqual([expected]);
  });
});
