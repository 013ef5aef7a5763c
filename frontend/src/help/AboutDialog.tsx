import { ExternalLink } from 'lucide-react';
import { Dialog } from '../shell/Dialog';
import { buttonClass } from '../shell/buttons';
import type { Publisher } from '../feed/publisher';

export interface AboutDialogProps {
  t: (key: string) => string;
  publisher: Publisher;
  onOpen(url: string): void;
  onClose(): void;
}

const bullets = ['about.bullet1', 'about.bullet2', 'about.bullet3', 'about.bullet4'] as const;

export function AboutDialog({ t, publisher, onOpen, onClose }: AboutDialogProps) {
  const { site, phone, email, version } = publisher;
  return (
    <Dialog
      title={t('About')}
      subtitle={
        <span>
          {t('Tamrivo')} <bdi dir="ltr">{version}</bdi>
        </span>
      }
      closeLabel={t('Close')}
      onClose={onClose}
      className="w-[min(28rem,100%)]"
      bodyClassName="flex flex-col gap-4"
      footer={
        (site || email) && (
          <>
            {email && (
              <button type="button" className={buttonClass('ghost')} onClick={() => onOpen(`mailto:${email}`)}>
                <bdi dir="ltr">{email}</bdi>
              </button>
            )}
            {site && (
              <button type="button" className={buttonClass('primary')} onClick={() => onOpen(site.url)}>
                <ExternalLink size={16} aria-hidden="true" />
                <bdi dir="ltr">{site.name}</bdi>
              </button>
            )}
          </>
        )
      }
    >
      <div className="flex items-center gap-3 rounded-xl border border-border bg-bg p-3">
        <img src="/appicon.png" alt="" className="size-12 shrink-0 rounded-xl" />
        <div className="min-w-0 text-sm">
          <div className="font-semibold">{t('about.built_by')}</div>
          {site && (
            <div className="text-[#22d3ee] [.light_&]:text-[#0e7490]">
              <bdi dir="ltr">{site.name}</bdi>
            </div>
          )}
          {phone && (
            <div className="text-[#22d3ee] [.light_&]:text-[#0e7490]">
              <bdi dir="ltr">{phone}</bdi>
            </div>
          )}
        </div>
      </div>
      <p className="text-sm leading-relaxed text-muted">{t('about.pitch')}</p>
      <ul className="list-disc space-y-1 ps-5 text-sm">
        {bullets.map((key) => (
          <li key={key}>{t(key)}</li>
        ))}
      </ul>
    </Dialog>
  );
}
