import { useId, useRef, useState, type ReactNode } from 'react';
import { ChevronDown } from 'lucide-react';
import type { City, DefaultView, Language, Settings, Theme } from '../bridge';
import { Dialog } from '../shell/Dialog';
import { buttonClass } from '../shell/buttons';
import { failureText } from '../shell/failureText';
import { CityPicker } from './CityPicker';
// The failed-save line looks like the editors' one.
import '../editors/editors.css';

export interface SettingsDialogProps {
  open: boolean;
  /** The saved settings, as applied; the dialog's edits lie over them until Save. */
  settings: Settings;
  cities: City[];
  t(key: string): string;
  /** Stores and applies the edited copy and closes the dialog; a rejection's message is shown. */
  onSave(draft: Settings): Promise<void>;
  /** Cancel, the cross, Escape and the backdrop: close, dropping the copy. */
  onClose(): void;
}

const themes: { value: Exclude<Theme, ''>; label: string }[] = [
  { value: 'light', label: 'Light' },
  { value: 'dark', label: 'Dark' },
  { value: 'system', label: 'System' },
];

// Each language under its own name, whatever the interface language.
const languages: { value: Exclude<Language, ''>; name: string }[] = [
  { value: 'he', name: 'עברית' },
  { value: 'en', name: 'English' },
];

// "items" is a view one reaches, not one to start in.
const startViews: { value: Exclude<DefaultView, 'items' | ''>; label: string }[] = [
  { value: 'day', label: 'Day' },
  { value: 'week', label: 'Week' },
  { value: 'month', label: 'Month' },
  { value: 'year', label: 'Year' },
];

// Empty settings mean the page's defaults; show those rather than a blank select.
function shownOrDefault<T extends string>(value: string, offered: { value: T }[], fallback: T): T {
  return offered.some((o) => o.value === value) ? (value as T) : fallback;
}

const labelLook = 'mb-1 block text-sm text-muted';
// Drawn by the page, not the toolkit: WebKitGTK's own select is a grey box
// that ignores the theme.
const selectLook =
  'w-full appearance-none rounded-lg border border-border bg-bg py-2 ps-3 pe-9 text-sm text-text focus-visible:outline-2 focus-visible:outline-accent';

function Select({ children }: { children: ReactNode }) {
  return (
    <div className="relative">
      {children}
      <ChevronDown
        size={16}
        aria-hidden="true"
        className="pointer-events-none absolute end-3 top-1/2 -translate-y-1/2 text-muted"
      />
    </div>
  );
}

function Field({ id, label, children }: { id: string; label: string; children: ReactNode }) {
  return (
    <div>
      <label htmlFor={id} className={labelLook}>
        {label}
      </label>
      {children}
    </div>
  );
}

// For a control that is no single form element: the label names the group around it.
function Group({ id, label, children }: { id: string; label: string; children: ReactNode }) {
  return (
    <div role="group" aria-labelledby={id}>
      <div id={id} className={labelLook}>
        {label}
      </div>
      {children}
    </div>
  );
}

function CheckRow({
  id,
  label,
  checked,
  onChange,
}: {
  id: string;
  label: string;
  checked: boolean;
  onChange(on: boolean): void;
}) {
  return (
    <div className="flex items-center gap-2">
      <input
        id={id}
        type="checkbox"
        checked={checked}
        onChange={(e) => onChange(e.target.checked)}
        className="size-4 accent-accent"
      />
      <label htmlFor={id} className="text-sm">
        {label}
      </label>
    </div>
  );
}

// Mounted afresh on every opening, so each opening starts from the saved settings.
export function SettingsDialog(props: SettingsDialogProps) {
  return props.open ? <SettingsForm {...props} /> : null;
}

function SettingsForm({ settings, cities, t, onSave, onClose }: SettingsDialogProps) {
  // Only what the user changed: settings that arrive while the dialog is open
  // (the first GetSettings answer, the values without a control) are kept.
  const [edits, setEdits] = useState<Partial<Settings>>({});
  const draft: Settings = { ...settings, ...edits };
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState('');
  const firstControl = useRef<HTMLSelectElement>(null);
  const id = useId();

  const set = <K extends keyof Settings>(key: K, value: Settings[K]) => setEdits((d) => ({ ...d, [key]: value }));
  // A save on its way is no longer the user's to cancel: it is stored and
  // applied anyway, and a dialog closed before would reopen on the old values.
  const close = () => {
    if (!saving) onClose();
  };

  const save = async () => {
    setSaving(true);
    setError('');
    try {
      await onSave(draft);
    } catch (err) {
      // Nothing was applied; the copy stays for another try.
      setError(failureText(err, t));
    } finally {
      setSaving(false);
    }
  };

  return (
    <Dialog
      title={t('Settings')}
      closeLabel={t('Close')}
      onClose={close}
      initialFocus={firstControl}
      bodyClassName="flex flex-col gap-4"
      footer={
        <>
          <button type="button" className={buttonClass('ghost')} disabled={saving} onClick={close}>
            {t('Cancel')}
          </button>
          <button type="button" className={buttonClass('primary')} disabled={saving} onClick={save}>
            {t('Save')}
          </button>
        </>
      }
    >
      <Field id={`${id}-theme`} label={t('Theme')}>
        <Select>
          <select
            ref={firstControl}
            id={`${id}-theme`}
            className={selectLook}
            value={shownOrDefault(draft.theme, themes, 'dark')}
            onChange={(e) => set('theme', e.target.value as Theme)}
          >
            {themes.map((o) => (
              <option key={o.value} value={o.value}>
                {t(o.label)}
              </option>
            ))}
          </select>
        </Select>
      </Field>
      <Field id={`${id}-language`} label={t('Language')}>
        <Select>
          <select
            id={`${id}-language`}
            className={selectLook}
            value={shownOrDefault(draft.language, languages, 'he')}
            onChange={(e) => set('language', e.target.value as Language)}
          >
            {languages.map((o) => (
              <option key={o.value} value={o.value}>
                {o.name}
              </option>
            ))}
          </select>
        </Select>
      </Field>
      <CheckRow
        id={`${id}-israel`}
        label={t('Israel calendar')}
        checked={draft.inIsrael}
        onChange={(on) => set('inIsrael', on)}
      />
      <CheckRow
        id={`${id}-sound`}
        label={t('Sound alerts')}
        checked={draft.soundOn}
        onChange={(on) => set('soundOn', on)}
      />
      <CheckRow
        id={`${id}-login`}
        label={t('Start at login')}
        checked={draft.startAtLogin}
        onChange={(on) => set('startAtLogin', on)}
      />
      <Field id={`${id}-view`} label={t('Default view')}>
        <Select>
          <select
            id={`${id}-view`}
            className={selectLook}
            value={shownOrDefault(draft.defaultView, startViews, 'month')}
            onChange={(e) => set('defaultView', e.target.value as DefaultView)}
          >
            {startViews.map((o) => (
              <option key={o.value} value={o.value}>
                {t(o.label)}
              </option>
            ))}
          </select>
        </Select>
      </Field>
      <Group id={`${id}-city`} label={t('City')}>
        <CityPicker
          cities={cities}
          cityId={draft.cityId}
          // Names in the language the dialog speaks, not the one chosen but unsaved.
          lang={settings.language || 'he'}
          onSelect={(cityId) => set('cityId', cityId)}
          t={t}
        />
      </Group>
      {error && (
        <p role="alert" className="editor-error rounded-lg border px-3 py-2 text-sm" dir="auto">
          {error}
        </p>
      )}
    </Dialog>
  );
}
