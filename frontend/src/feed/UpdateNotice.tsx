import { Download, X } from 'lucide-react';
import { buttonClass } from '../shell/buttons';
import type { NewVersion } from './types';

export interface UpdateNoticeProps {
  notice: NewVersion;
  t: (key: string) => string;
  onDownload(): void;
  onClose(): void;
}

// The bar above the banner announcing a newer version.
export function UpdateNotice({ notice, t, onDownload, onClose }: UpdateNoticeProps) {
  return (
    <div
      role="status"
      className="update-notice flex items-center gap-3 border-t border-[#22d3ee55] bg-[linear-gradient(90deg,#22d3ee1f,#22d3ee0a)] px-4 py-2"
    >
      <div className="min-w-0 flex-1">
        <div className="text-sm font-semibold text-[#22d3ee] [.light_&]:text-[#0e7490]">{t('update.available')}</div>
        <div className="flex flex-wrap items-baseline gap-x-2 text-sm">
          {notice.message && (
            <span className="min-w-0 break-words" dir="auto">
              {notice.message}
            </span>
          )}
          {notice.latest && (
            <span className="font-mono text-xs text-muted" dir="ltr">
              ({notice.latest})
            </span>
          )}
        </div>
      </div>
      {notice.url && (
        <button type="button" className={buttonClass('primary', 'shrink-0 py-1.5')} onClick={onDownload}>
          <Download size={16} aria-hidden="true" />
          {t('update.download')}
        </button>
      )}
      <button
        type="button"
        className={buttonClass('icon', 'size-7')}
        title={t('Close')}
        aria-label={t('Close')}
        onClick={onClose}
      >
        <X size={16} aria-hidden="true" />
      </button>
    </div>
  );
}
