import { useEffect, useId, useRef, useState, type KeyboardEvent, type ReactNode } from 'react';
import { BookOpen, CircleHelp, Info, LogOut, RefreshCw, Scale } from 'lucide-react';
import { buttonClass } from '../shell/buttons';
import { AboutDialog } from './AboutDialog';
import { HelpGuideDialog } from './HelpGuideDialog';
import { LicenseDialog } from './LicenseDialog';
import { publisher as builtPublisher, type Publisher } from '../feed/publisher';
import type { CheckResult, FeedConfig } from '../feed/types';
import { UpdateDialog } from '../feed/UpdateDialog';
import { checkResultOf } from '../feed/updates';

export interface HelpMenuProps {
  t: (key: string) => string;
  openURL(url: string): Promise<unknown>;
  fetchAds(): Promise<FeedConfig>;
  // Ends the program (also Ctrl+Q): the only way out where the desktop shows no tray.
  onQuit?(): void;
  publisher?: Publisher;
}

type Page = 'about' | 'help' | 'license' | 'update';

const itemClass =
  'flex w-full items-center gap-2.5 rounded-md px-3 py-2 text-start text-sm text-text outline-none hover:bg-track focus:bg-track aria-disabled:cursor-default aria-disabled:opacity-60';

// The header's help button, its menu, and the four pages it opens.
export function HelpMenu({ t, openURL, fetchAds, onQuit, publisher = builtPublisher }: HelpMenuProps) {
  const [menuOpen, setMenuOpen] = useState(false);
  const [page, setPage] = useState<Page | null>(null);
  const [checking, setChecking] = useState(false);
  const [result, setResult] = useState<CheckResult | null>(null);
  // Only the latest check may write its answer.
  const checkRun = useRef(0);
  const buttonRef = useRef<HTMLButtonElement>(null);
  const menuRef = useRef<HTMLDivElement>(null);
  const menuId = useId();

  const items = () => Array.from(menuRef.current?.querySelectorAll<HTMLElement>('[role="menuitem"]') ?? []);
  useEffect(() => {
    if (menuOpen) items()[0]?.focus();
  }, [menuOpen]);

  const closeMenu = (refocus: boolean) => {
    setMenuOpen(false);
    if (refocus) buttonRef.current?.focus();
  };
  // Focus goes back to the help button first, so the dialog returns it there.
  const openPage = (next: Page) => {
    closeMenu(true);
    setPage(next);
  };
  const closePage = () => {
    checkRun.current++;
    setPage(null);
    setChecking(false);
    setResult(null);
  };
  const open = (url: string) => void openURL(url).catch(() => {});

  const check = async () => {
    const run = ++checkRun.current;
    openPage('update');
    // Built without the feed: nothing is asked, and the answer says so at once.
    if (!publisher.feedEnabled) {
      setChecking(false);
      setResult({ kind: 'error' });
      return;
    }
    setResult(null);
    setChecking(true);
    let answer: CheckResult;
    try {
      answer = checkResultOf(await fetchAds(), publisher.downloadsUrl);
    } catch {
      answer = { kind: 'error' };
    }
    if (run !== checkRun.current) return;
    setResult(answer);
    setChecking(false);
  };

  const onMenuKey = (e: KeyboardEvent) => {
    const all = items();
    const at = all.indexOf(document.activeElement as HTMLElement);
    const move = (to: number) => all[(to + all.length) % all.length]?.focus();
    const keys: Record<string, () => void> = {
      ArrowDown: () => move(at + 1),
      ArrowUp: () => move(at < 0 ? -1 : at - 1),
      Home: () => move(0),
      End: () => move(-1),
      Escape: () => closeMenu(true),
      Tab: () => closeMenu(false),
    };
    const action = keys[e.key];
    if (!action) return;
    if (e.key !== 'Tab') e.preventDefault();
    e.stopPropagation();
    action();
  };

  return (
    <div className="help-menu relative">
      <button
        ref={buttonRef}
        type="button"
        className={buttonClass('ghost', 'px-3 py-1.5')}
        aria-haspopup="menu"
        aria-expanded={menuOpen}
        aria-controls={menuOpen ? menuId : undefined}
        onClick={() => setMenuOpen((o) => !o)}
      >
        <CircleHelp size={16} aria-hidden="true" />
        {t('Help')}
      </button>
      {menuOpen && (
        <>
          <div className="fixed inset-0 z-50" aria-hidden="true" onClick={() => closeMenu(false)} />
          <div
            ref={menuRef}
            id={menuId}
            role="menu"
            aria-label={t('Help')}
            className="absolute end-0 top-full z-[55] mt-1.5 w-max min-w-52 rounded-xl border border-border bg-panel p-1 shadow-2xl"
            onKeyDown={onMenuKey}
          >
            <MenuItem icon={<Info size={16} />} label={t('About')} onChoose={() => openPage('about')} />
            <MenuItem icon={<BookOpen size={16} />} label={t('Help guide')} onChoose={() => openPage('help')} />
            <MenuItem icon={<Scale size={16} />} label={t('License')} onChoose={() => openPage('license')} />
            <MenuItem
              icon={<RefreshCw size={16} className={checking ? 'animate-[spin_0.9s_linear_infinite]' : undefined} />}
              label={checking ? t('Checking…') : t('Check for updates')}
              disabled={checking}
              onChoose={() => void check()}
            />
            {onQuit && (
              <>
                <div role="separator" className="my-1 border-t border-border" />
                <MenuItem
                  icon={<LogOut size={16} className="rtl:-scale-x-100" />}
                  label={t('Quit')}
                  shortcut="Ctrl+Q"
                  onChoose={() => {
                    closeMenu(false);
                    onQuit();
                  }}
                />
              </>
            )}
          </div>
        </>
      )}
      {page === 'about' && <AboutDialog t={t} publisher={publisher} onOpen={open} onClose={closePage} />}
      {page === 'help' && <HelpGuideDialog t={t} site={publisher.site} onOpen={open} onClose={closePage} />}
      {page === 'license' && <LicenseDialog t={t} siteName={publisher.site?.name ?? ''} onClose={closePage} />}
      {page === 'update' && (
        <UpdateDialog t={t} checking={checking} result={result} onOpen={open} onClose={closePage} />
      )}
    </div>
  );
}

interface MenuItemProps {
  icon: ReactNode;
  label: string;
  // Shown at the item's end and announced as its key.
  shortcut?: string;
  disabled?: boolean;
  onChoose(): void;
}

// aria-disabled rather than disabled, so the arrow keys still reach it.
function MenuItem({ icon, label, shortcut, disabled, onChoose }: MenuItemProps) {
  return (
    <button
      type="button"
      role="menuitem"
      tabIndex={-1}
      className={itemClass}
      aria-disabled={disabled || undefined}
      aria-keyshortcuts={shortcut?.replace('Ctrl', 'Control')}
      onClick={() => !disabled && onChoose()}
    >
      <span className="shrink-0 text-muted" aria-hidden="true">
        {icon}
      </span>
      {label}
      {shortcut && (
        <kbd className="ms-auto ps-6 font-sans text-xs text-muted" aria-hidden="true" dir="ltr">
          {shortcut}
        </kbd>
      )}
    </button>
  );
}
