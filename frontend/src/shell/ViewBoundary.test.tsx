// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { cleanup, render, screen } from '@testing-library/react';
import { ViewBoundary } from './ViewBoundary';

afterEach(cleanup);

const t = (key: string) => `«${key}»`;

function View({ fail }: { fail: boolean }) {
  if (fail) throw new RangeError('Invalid time value');
  return <p>the month</p>;
}

function Page({ fail, resetKey }: { fail: boolean; resetKey: string }) {
  return (
    <>
      <button type="button">Today</button>
      <ViewBoundary resetKey={resetKey} t={t} log={() => {}}>
        <View fail={fail} />
      </ViewBoundary>
    </>
  );
}

describe('a view that fails to draw', () => {
  it('is replaced by a translated message while the rest of the page stays', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    render(<Page fail resetKey="month 300000" />);
    expect(screen.getByRole('alert').textContent).toContain('«This view cannot be shown»');
    expect(screen.getByRole('alert').textContent).toContain('Invalid time value');
    expect(screen.getByRole('button', { name: 'Today' })).toBeTruthy();
  });

  it('is tried again once the date or view changes', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const { rerender } = render(<Page fail resetKey="month 300000" />);
    rerender(<Page fail={false} resetKey="month 300000" />);
    expect(screen.queryByRole('alert')).not.toBeNull();
    rerender(<Page fail={false} resetKey="month 5787" />);
    expect(screen.queryByRole('alert')).toBeNull();
    expect(screen.getByText('the month')).toBeTruthy();
  });
});
