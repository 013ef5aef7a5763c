// @vitest-environment jsdom
import { afterEach, describe, expect, it } from 'vitest';
import { useState } from 'react';
import { cleanup, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { BackendError } from '../bridge/message';
import { DOMAIN, loadCatalog, pageCatalogs } from '../i18n';
import { FAILURE_TEXTS, failureText } from './failureText';
import { PageAlert } from './PageAlert';

afterEach(cleanup);

describe('the user’s wording of a backend failure', () => {
  const catalogues = { he: loadCatalog(pageCatalogs.he, DOMAIN), en: loadCatalog(pageCatalogs.en, DOMAIN) };

  it.each(Object.entries(catalogues))('has a %s text for every code, none of them the raw key', (_lang, texts) => {
    const missing = Object.values(FAILURE_TEXTS).filter((key) => !texts.get(key) || texts.get(key) === key);
    expect(missing).toEqual([]);
  });

  it.each([
    ['a known code', new BackendError('database is locked', 'store-busy'), '«error.store-busy»'],
    ['an unknown code', new BackendError('disk on fire', 'disk-fire'), '«error.unknown» (disk on fire)'],
    ['no code', new Error('unrecognized date: 1/1/x'), '«error.unknown» (unrecognized date: 1/1/x)'],
    ['a code naming an Object property', new BackendError('x', 'constructor'), '«error.unknown» (x)'],
    ['nothing at all', new Error(''), '«error.unknown»'],
  ])('%s', (_name, err, text) => {
    expect(failureText(err, (k) => `«${k}»`)).toBe(text);
  });
});

function Page() {
  const [text, setText] = useState('');
  return (
    <>
      <button type="button" onClick={() => setText('The end must be after the start.')}>
        Save
      </button>
      <PageAlert text={text} t={(k) => k} onDismiss={() => setText('')} />
    </>
  );
}

describe('the page alert', () => {
  it('takes the focus, is dismissed by its button or Escape, and gives the focus back', async () => {
    const user = userEvent.setup();
    render(<Page />);
    const save = screen.getByRole('button', { name: 'Save' });
    await user.click(save);
    expect(screen.getByRole('alert').textContent).toBe('The end must be after the start.');
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Dismiss' }));
    expect(screen.getByRole('button', { name: 'Dismiss' }).title).toBe('Dismiss');
    await user.keyboard('{Escape}');
    expect(screen.queryByRole('alert')).toBeNull();
    expect(document.activeElement).toBe(save);
    await user.click(save);
    await user.click(screen.getByRole('button', { name: 'Dismiss' }));
    expect(screen.queryByRole('alert')).toBeNull();
    expect(document.activeElement).toBe(save);
  });
});
