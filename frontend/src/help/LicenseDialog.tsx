import { Dialog } from '../shell/Dialog';
import { buttonClass } from '../shell/buttons';
import { scrollingBody, scrollingPanel } from './scrolling';
import { ShabbatNotice } from './ShabbatNotice';

export interface LicenseDialogProps {
  t: (key: string) => string;
  // The publisher's site as the About dialog names it, so both name the same one.
  siteName: string;
  onClose(): void;
}

const terms = ['license.p1', 'license.p2', 'license.p3', 'license.p4', 'license.p5'] as const;

export function LicenseDialog({ t, siteName, onClose }: LicenseDialogProps) {
  return (
    <Dialog
      title={t('License')}
      closeLabel={t('Close')}
      onClose={onClose}
      className={`w-[min(34rem,100%)] ${scrollingPanel('max-h-[min(85vh,40rem)]!')}`}
      bodyClassName={`${scrollingBody} flex flex-col gap-3 text-sm leading-relaxed`}
      footer={
        <button type="button" className={buttonClass('primary')} onClick={onClose}>
          {t('Close')}
        </button>
      }
    >
      <ShabbatNotice t={t} />
      {terms.map((key) => (
        <p key={key}>{t(key)}</p>
      ))}
      <p className="text-xs text-muted">{t('license.p6').replace(' · {site}', siteName ? ` · ${siteName}` : '')}</p>
    </Dialog>
  );
}
