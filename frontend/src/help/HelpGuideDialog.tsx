import { ExternalLink } from 'lucide-react';
import { Dialog } from '../shell/Dialog';
import { buttonClass } from '../shell/buttons';
import { helpSections, type HelpSection } from './helpSections';
import type { Publisher } from '../feed/publisher';
import { scrollingBody, scrollingPanel } from './scrolling';
import { ShabbatNotice } from './ShabbatNotice';

export interface HelpGuideDialogProps {
  t: (key: string) => string;
  site: Publisher['site'];
  onOpen(url: string): void;
  onClose(): void;
}

export function HelpGuideDialog({ t, site, onOpen, onClose }: HelpGuideDialogProps) {
  return (
    <Dialog
      title={<span className="text-xl">{t('Help guide')}</span>}
      subtitle={t('help.subtitle')}
      closeLabel={t('Close')}
      onClose={onClose}
      className={`w-[min(48rem,100%)] ${scrollingPanel('max-h-[min(88vh,52rem)]!')}`}
      bodyClassName={`${scrollingBody} -mx-1 flex flex-col gap-3 px-1`}
      footer={
        <>
          {site && (
            <button type="button" className={buttonClass('ghost')} onClick={() => onOpen(site.url)}>
              <ExternalLink size={16} aria-hidden="true" />
              <bdi dir="ltr">{site.name}</bdi>
            </button>
          )}
          <button type="button" className={buttonClass('primary')} onClick={onClose}>
            {t('Close')}
          </button>
        </>
      }
    >
      <ShabbatNotice t={t} />
      {helpSections.map((s) => (
        <Section key={s.title} section={s} t={t} />
      ))}
    </Dialog>
  );
}

function Section({ section: s, t }: { section: HelpSection; t: (key: string) => string }) {
  const List = s.ordered ? 'ol' : 'ul';
  const look = s.highlighted
    ? 'border-accent bg-[color-mix(in_srgb,var(--accent)_10%,transparent)]'
    : 'border-border bg-[color-mix(in_srgb,var(--track)_40%,transparent)]';
  return (
    <section className={`rounded-xl border p-4 text-sm leading-relaxed ${look}`}>
      <h3 className="mb-1.5 text-base font-semibold text-accent">{t(s.title)}</h3>
      <p>{t(s.intro)}</p>
      {s.items.length > 0 && (
        <List className={`mt-2 space-y-1 ps-5 ${s.ordered ? 'list-decimal' : 'list-disc'} marker:text-muted`}>
          {s.items.map((key) => (
            <li key={key}>{t(key)}</li>
          ))}
        </List>
      )}
    </section>
  );
}
