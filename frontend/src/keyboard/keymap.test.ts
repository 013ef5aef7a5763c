// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import type { ViewName } from '../bridge';
import { commandFor, type KeyInput } from './keymap';

function key(k: string, opts: Partial<KeyInput> = {}): KeyInput {
  return { key: k, ctrlKey: false, metaKey: false, altKey: false, defaultPrevented: false, target: document.body, ...opts };
}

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
    expect(commandFor(input, { view, overlayOpen: false })).toBe(expected);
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
    expect(commandFor(key(k, { target, ctrlKey: k === 'k' }), { view: 'month', overlayOpen: false })).toBeNull();
  });

  it('arrows still move while a grid cell has the focus', () => {
    const target = el('<button data-target>ה׳</button>');
    expect(commandFor(key('ArrowLeft', { target }), { view: 'month', overlayOpen: false })).toBe('dayForward');
  });

  it('leaves every key alone while a dialog or menu is open', () => {
    expect(commandFor(key('ArrowLeft'), { view: 'month', overlayOpen: true })).toBeNull();
    expect(commandFor(key('Enter'), { view: 'month', overlayOpen: true })).toBeNull();
  });
});
