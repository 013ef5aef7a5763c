import { Settings as Gear } from 'lucide-react';
import type { City } from '../bridge';
import { HelpMenu } from '../help/HelpMenu';
import type { FeedConfig } from '../feed/types';
import { CityPicker } from '../settings/CityPicker';
import { buttonVariants as button } from './buttons';

export interface HeaderProps {
  cities: City[];
  cityId: string;
  lang: string;
  t: (key: string) => string;
  onCity(id: string): void;
  openURL(url: string): Promise<unknown>;
  fetchAds(): Promise<FeedConfig>;
  onSettings(): void;
  onQuit(): void;
}

export function Header(p: HeaderProps) {
  const { t } = p;
  return (
    <header className="app-header flex shrink-0 items-center gap-3 border-b border-border bg-panel px-4 py-2.5">
      <img src="/appicon.png" alt="" width={32} height={32} className="h-8 w-8 rounded-lg" />
      <h1 className="text-lg font-semibold">{t('Tamrivo')}</h1>
      <div className="flex-1" />
      <CityPicker cities={p.cities} cityId={p.cityId} lang={p.lang} onSelect={p.onCity} t={t} />
      <HelpMenu t={t} openURL={p.openURL} fetchAds={p.fetchAds} onQuit={p.onQuit} />
      <button
        type="button"
        className={button.icon}
        title={t('Settings')}
        aria-label={t('Settings')}
        onClick={p.onSettings}
      >
        <Gear size={18} />
      </button>
    </header>
  );
}
