import { useCallback, useMemo, useRef, useSyncExternalStore } from 'react';
import { api, type JewishDate, type Meeting, type Note, type Settings } from '../bridge';
import { AdBanner } from '../feed/AdBanner';
import { publisher } from '../feed/publisher';
import { createPageTranslator } from '../i18n';
import { SettingsDialog } from '../settings/SettingsDialog';
import { createStore } from '../state/store';
import { sameDate } from '../state/types';
import { DayView } from '../views/day/DayView';
import { ItemsView } from '../views/items/ItemsView';
import { MonthView } from '../views/month/MonthView';
import type { Bar } from '../views/common/barLayout';
import { WeekView } from '../views/week/WeekView';
import { YearView } from '../views/year/YearView';
import { createController } from './controller';
import { Header } from './Header';
import { NotesListDialog } from './NotesListDialog';
import { StandInDialog } from './StandInDialogs';
import { toolbarTitle } from './texts';
import { Toolbar } from './Toolbar';
import { UpcomingPanel } from './UpcomingPanel';
import { useShellEffects } from './useShellEffects';
import { usePageDrawnReport } from './usePageDrawnReport';

// The page's root: owns the state, turns user actions into controller calls,
// and lays out header, toolbar, workspace and dialogs.
export function PageShell() {
  const translator = useMemo(() => createPageTranslator(), []);
  const store = useMemo(() => createStore(), []);
  const c = useMemo(
    () =>
      createController({
        api,
        store,
        applyLanguage: translator.applyLanguage,
        t: translator.t,
        alert: (m) => window.alert(m),
        log: (...a) => console.error(...a),
        prefersDark: () => window.matchMedia('(prefers-color-scheme: dark)').matches,
        root: document.documentElement,
      }),
    [store, translator],
  );
  const s = useSyncExternalStore(store.subscribe, store.getState);
  const rootRef = useRef<HTMLDivElement>(null);
  const focusRoot = useCallback(() => rootRef.current?.focus(), []);
  useShellEffects(c, store, focusRoot);
  usePageDrawnReport(s.view === 'month' && s.monthGrid !== null && !s.loading);

  // Every text depends on the language revision, raised by each settings application.
  const t = useMemo(() => {
    void s.langRevision;
    return (key: string) => translator.t(key);
  }, [translator, s.langRevision]);

  const dispatch = store.dispatch;
  const timeZone = s.dayInfo?.zmanim?.timezone ?? '';
  const city = s.cities.find((x) => x.id === s.settings.cityId);
  const cityLabel = (s.settings.language === 'en' ? city?.nameEn : city?.nameHe) || city?.nameEn || '';
  const title = toolbarTitle(s.view, s.dayInfo, s.monthGrid, s.cursor.year, t);

  const selectCity = async (id: string) => {
    await api.SetCity(id);
    dispatch({ type: 'settingsEdited', settings: { ...store.getState().settings, cityId: id } });
    await c.load();
  };
  const saveSettings = async () => {
    const settings = store.getState().settings;
    await api.SaveSettings(settings);
    await c.applySettings(settings);
    dispatch({ type: 'settingsDialogSet', open: false });
    await c.load();
  };
  const editSettings = (settings: Settings) => dispatch({ type: 'settingsEdited', settings });
  const goDay = (date: JewishDate) => void c.openDate(date);
  const editNote = (_note: Note, e: React.MouseEvent) => {
    e.preventDefault();
    dispatch({ type: 'noteEditorSet', open: true });
  };
  const editMeeting = (_m: Bar | Meeting, e?: React.MouseEvent) => {
    e?.preventDefault();
    dispatch({ type: 'meetingEditorSet', open: true });
  };

  return (
    <div ref={rootRef} className="page-shell flex h-full flex-col bg-bg text-text outline-none" tabIndex={-1}>
      <Header
        cities={s.cities}
        cityId={s.settings.cityId}
        lang={s.settings.language}
        t={t}
        onCity={(id) => void selectCity(id).catch((err) => console.error(err))}
        openURL={api.OpenExternalURL}
        fetchAds={api.FetchAds}
        onSettings={() => dispatch({ type: 'settingsDialogSet', open: true })}
      />
      <Toolbar
        view={s.view}
        title={title}
        atToday={sameDate(s.cursor, s.today)}
        jumpText={s.jumpText}
        t={t}
        onView={(v) => void c.switchView(v)}
        onPrevious={() => void c.prevNext(-1)}
        onToday={() => void c.goToday()}
        onNext={() => void c.prevNext(1)}
        onAddNote={() => dispatch({ type: 'noteEditorSet', open: true })}
        onAddMeeting={() => dispatch({ type: 'meetingEditorSet', open: true })}
        onJumpText={(text) => dispatch({ type: 'jumpTextSet', text })}
        onJump={() => void c.jump()}
        onSearch={() => dispatch({ type: 'searchSet', open: true })}
        onExport={() => void c.exportPdf()}
        onNotes={() => dispatch({ type: 'notesListSet', open: true })}
      />
      <div className="workspace flex min-h-0 flex-1">
        <main className="main-area min-w-0 flex-1 overflow-auto p-3" aria-busy={s.loading}>
          {s.loading ? (
            <div className="grid h-full place-items-center text-2xl text-muted">…</div>
          ) : s.view === 'items' ? (
            <ItemsView notes={s.allNotes} meetings={s.allMeetings} t={t} />
          ) : s.view === 'month' && s.monthGrid ? (
            <MonthView
              monthGrid={s.monthGrid}
              selected={s.cursor}
              notes={s.notes}
              reminders={s.reminders}
              meetings={s.meetings}
              timeZone={timeZone}
              t={t}
              onDayClick={(cell, e) => void c.activateDay(cell, e.detail)}
              onEditNote={editNote}
              onEditMeeting={editMeeting}
            />
          ) : s.view === 'week' ? (
            <WeekView days={s.weekDays} selected={s.cursor} onDayClick={(d, e) => void c.activateDay(d, e.detail)} />
          ) : s.view === 'year' ? (
            <YearView months={s.yearMonths} selectedMonth={s.cursor.month} onMonthClick={(m, e) => void c.activateMonth(m, e.detail)} />
          ) : s.dayInfo ? (
            <DayView
              dayInfo={s.dayInfo}
              notes={s.notes}
              reminders={s.reminders}
              meetings={s.meetings}
              remDraft={s.reminderDraft}
              cityLabel={cityLabel}
              timeZone={timeZone}
              t={t}
              onReminderDraft={() => {}}
              onRemoveNote={() => {}}
              onAddReminder={() => {}}
              onRemoveReminder={() => {}}
              onRemoveMeeting={() => {}}
              onEditNote={editNote}
              onEditMeeting={editMeeting}
              onCreateMeeting={() => dispatch({ type: 'meetingEditorSet', open: true })}
            />
          ) : null}
        </main>
        <UpcomingPanel
          reminders={s.upcomingReminders}
          meetings={s.upcomingMeetings}
          open={s.upcomingOpen}
          timeZone={timeZone}
          t={t}
          onToggle={() => dispatch({ type: 'upcomingToggled' })}
          onOpenMeeting={(m) => editMeeting(m)}
          onGoDay={goDay}
        />
      </div>
      {publisher.feedEnabled && <AdBanner fetchAds={api.FetchAds} openURL={api.OpenExternalURL} t={t} />}

      <SettingsDialog
        open={s.settingsOpen}
        settings={s.settings}
        cities={s.cities}
        t={t}
        onChange={editSettings}
        onSave={saveSettings}
        onClose={() => dispatch({ type: 'settingsDialogSet', open: false })}
      />
      {s.notesListOpen && s.view !== 'day' && (
        <NotesListDialog notes={s.notes} t={t} onClose={() => dispatch({ type: 'notesListSet', open: false })} />
      )}
      {s.search.open && (
        <StandInDialog title={t('Search')} text={t('Type to search')} t={t} onClose={() => dispatch({ type: 'searchSet', open: false })} />
      )}
      {s.noteEditor.open && (
        <StandInDialog title={t('Add note')} text="…" t={t} onClose={() => dispatch({ type: 'noteEditorSet', open: false })} />
      )}
      {s.meetingEditor.open && (
        <StandInDialog title={t('Add meeting')} text="…" t={t} onClose={() => dispatch({ type: 'meetingEditorSet', open: false })} />
      )}
    </div>
  );
}
