import { Component, type ErrorInfo, type ReactNode } from 'react';
import { TriangleAlert } from 'lucide-react';

export interface ViewBoundaryProps {
  // A new view or date is a fresh try: the message gives way to it.
  resetKey: string;
  t: (key: string) => string;
  log(...args: unknown[]): void;
  children: ReactNode;
}

interface ViewBoundaryState {
  key: string;
  failed: boolean;
  detail: string;
}

// A view that fails to draw is replaced by a message in its place, so the
// header and toolbar stay and Today can bring the user back; without it React
// unmounts the whole page.
export class ViewBoundary extends Component<ViewBoundaryProps, ViewBoundaryState> {
  state: ViewBoundaryState = { key: this.props.resetKey, failed: false, detail: '' };

  static getDerivedStateFromProps(
    props: ViewBoundaryProps,
    state: ViewBoundaryState,
  ): Partial<ViewBoundaryState> | null {
    return props.resetKey === state.key ? null : { key: props.resetKey, failed: false, detail: '' };
  }

  static getDerivedStateFromError(err: unknown): Partial<ViewBoundaryState> {
    return { failed: true, detail: err instanceof Error ? err.message : String(err) };
  }

  componentDidCatch(err: unknown, info: ErrorInfo): void {
    this.props.log('view failed to draw:', err, info.componentStack);
  }

  render() {
    const { failed, detail } = this.state;
    const { t, children } = this.props;
    if (!failed) return children;
    return (
      <div role="alert" className="view-failed grid h-full place-items-center p-6 text-center">
        <div className="max-w-md">
          <TriangleAlert size={28} className="mx-auto mb-3 text-[var(--chip-tzom)]" aria-hidden="true" />
          <p className="text-lg font-semibold">{t('This view cannot be shown')}</p>
          <p className="mt-2 text-sm text-muted">{t('view.failed.hint')}</p>
          {detail && (
            <p className="mt-3 text-xs text-muted [overflow-wrap:anywhere]" dir="ltr">
              {detail}
            </p>
          )}
        </div>
      </div>
    );
  }
}
