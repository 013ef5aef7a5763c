import { ExternalLink } from 'lucide-react';
import { Dialog } from '../shell/Dialog';
import { buttonClass } from '../shell/buttons';
import type { CheckResult } from './types';

export interface UpdateDialogProps {
  t: (key: string) => string;
  checking: boolean;
  result: CheckResult | null;
  onOpen(url: string): void;
  onClose(): void;
}

// The answer of the help menu's update check.
export function UpdateDialog({ t, checking, result, onOpen, onClose }: UpdateDialogProps) {
  const close = (variant: 'primary' | 'ghost') => (
    <button type="button" className={buttonClass(variant)} onClick={onClose}>
      {t('Close')}
    </button>
  );
  // The version keeps its own order inside a Hebrew line.
  const version = (prefix: string, latest: string) => (
    <p className="text-xs text-muted">
      {prefix}
      <bdi dir="ltr" className="font-mono">
        {latest}
      </bdi>
    </p>
  );

  let body;
  let footer;
  if (checking || !result) {
    body = <p className="text-sm text-muted">{t('Checking…')}</p>;
  } else if (result.kind === 'new') {
    body = (
      <>
        {/* Without a message of the feed's own, the heading line says it and the version stands alone. */}
        <p className="page-start text-sm" dir="auto">
          {result.message || t('update.available')}
        </p>
        {result.latest && version(result.message ? `${t('update.available')} · ` : '', result.latest)}
      </>
    );
    // The download first, in the DOM and so in the tab order.
    footer = (
      <>
        {result.url && (
          <button type="button" className={buttonClass('primary')} onClick={() => onOpen(result.url)}>
            <ExternalLink size={16} aria-hidden="true" />
            {t('update.download')}
          </button>
        )}
        {close('ghost')}
      </>
    );
  } else if (result.kind === 'ok') {
    body = (
      <>
        <p className="text-sm">{t('update.up_to_date')}</p>
        {version('', result.latest)}
      </>
    );
    footer = close('primary');
  } else {
    body = <p className="text-sm">{t('update.error')}</p>;
    footer = close('primary');
  }

  return (
    <Dialog
      title={t('Check for updates')}
      closeLabel={t('Close')}
      onClose={onClose}
      className="w-[min(28rem,100%)]"
      footer={footer}
    >
      {/* Read out when "Checking…" turns into the answer. */}
      <div role="status" aria-live="polite" className="flex flex-col gap-1.5">
        {body}
      </div>
    </Dialog>
  );
}
