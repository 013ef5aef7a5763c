import { useCallback, useMemo, useRef, useSyncExternalStore } from 'react';
import { api, type JewishDate, type Meeting, type Note } from '../bridge';
import { sameDate } from '../calendar/jewishDates';
import { ContextMenu } from '../editors/ContextMenu';
import { MeetingEditor } from '../editors/MeetingEditor';
import { NoteEditor } from '../editors/NoteEditor';
import { AdBanner } from '../feed/AdBanner';
import { publisher } from '../feed/publisher';
import { createPageTranslator } from '../i18n';
import { SearchDialog } from '../search/SearchDialog';
import { SettingsDialog } from '../settings/SettingsDialog';
import { createStore } from '../state/store';
import { DayView } from '../views/day/DayView';
import { ItemsView } from '../views/items/ItemsView';
import { MonthView } from '../views/month/MonthView';
import type { Bar } from '../views/common/barLayout';
import { WeekView } from '../views/week/WeekView';
import { monthMaps } from '../views/year/monthMaps';
import { YearView } from '../views/year/YearView';
import { createController } from './controller';
import { Header } from './Header';
import { failureTextOf } from './failureText';
import { NotesListDialog } from './NotesListDialog';
import { PageAlert } from './PageAlert';
import { toolbarTitle } from './texts';
import { Toolbar } from './Toolbar';
import { UpcomingPanel } from './UpcomingPanel';
import { ViewBoundary } from './ViewBoundary';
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
        alert: (text) => store.dispatch({ type: 'alertSet', text }),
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
  usePageDrawnReport(!s.loading && (s.monthGrid !== null || s.dayInfo !== null));

  // Every text depends on the language revision, raised by each settings application.
  const t = useMemo(() => {
    void s.langRevision;
    return (key: string) => translator.t(key);
  }, [translator, s.langRevision]);

  const dispatch = store.dispatch;
  const timeZone = s.dayInfo?.zmanim?.timezone ?? '';
  const city = s.cities.find((x) => x.id === s.settings.cityId);
  // The language the page shows.
  const shownLang = translator.getLang();
  const cityLabel = (shownLang === 'en' ? city?.nameEn : city?.nameHe) || city?.nameEn || '';
  const title = toolbarTitle(s.view, s.dayInfo, s.monthGrid, s.cursor.year, t);

  // What a view is drawn from: when it changes, a view that failed gets another try.
  const viewKey = `${s.view} ${s.cursor.year}-${s.cursor.month}-${s.cursor.day} ${s.langRevision}`;

  const goDay = (date: JewishDate) => void c.openDate(date);
  // A right click on a note or meeting opens its menu.
  const noteMenu = (note: Note, e: React.MouseEvent) => c.openContextMenu('note', note, e);
  const meetingMenu = (m: Bar | Meeting, e: React.MouseEvent) => c.openContextMenu('meeting', m, e);

  return (
    <div ref={rootRef} className="page-shell flex h-full flex-col bg-bg text-text outline-none" tabIndex={-1}>
      <Header
        cities={s.cities}
        cityId={s.settings.cityId}
        lang={s.settings.language}
        t={t}
        onCity={(id) => void c.selectCity(id).catch((err) => console.error(err))}
        openURL={api.OpenExternalURL}
        fetchAds={api.FetchAds}
        onSettings={() => dispatch({ type: 'settingsDialogSet', open: true })}
        onQuit={() => void c.quit()}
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
        onAddNote={() => void c.openNewNote()}
        onAddMeeting={() => void c.openNewMeeting()}
        onJumpText={(text) => dispatch({ type: 'jumpTextSet', text })}
        onJump={() => void c.jump()}
        onSearch={() => c.openSearch(false)}
        onExport={() => void c.exportPdf()}
        onNotes={() => dispatch({ type: 'notesListSet', open: true })}
      />
      {s.listsFailure && (
        <p
          role="status"
          className="lists-failure mx-3 mt-2 shrink-0 rounded-lg border border-[var(--chip-tzom)] px-3 py-1.5 text-sm page-start"
        >
          {t('notes.unreadable')} {failureTextOf(s.listsFailure, t)}
        </p>
      )}
      <div className="workspace flex min-h-0 flex-1">
        <main className="main-area min-w-0 flex-1 overflow-auto p-3" aria-busy={s.loading}>
          <ViewBoundary resetKey={viewKey} t={t} log={console.error}>
            {s.loading ? (
              <div className="grid h-full place-items-center text-2xl text-muted">…</div>
            ) : s.view === 'items' ? (
              <ItemsView
                notes={s.allNotes}
                meetings={s.allMeetings}
                query={s.itemFilter}
                timeZone={timeZone}
                t={t}
                onQuery={(text) => dispatch({ type: 'itemFilterSet', text })}
                onOpenNote={(note) => void c.openNoteEditor(note)}
                onOpenMeeting={(m) => void c.openMeetingEditor(m)}
                onGoDay={goDay}
                onNoteMenu={noteMenu}
                onMeetingMenu={meetingMenu}
              />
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
                onEditNote={noteMenu}
                onEditMeeting={meetingMenu}
              />
            ) : s.view === 'week' ? (
              <WeekView
                weekDays={s.weekDays}
                selected={s.cursor}
                reminders={s.reminders}
                notes={s.notes}
                meetings={s.meetings}
                timeZone={timeZone}
                cityLabel={cityLabel}
                t={t}
                onDayClick={(d, e) => void c.activateDay(d, e.detail)}
                onEditNote={noteMenu}
                onEditMeeting={meetingMenu}
              />
            ) : s.view === 'year' ? (
              <YearView
                yearMonths={s.yearMonths}
                year={s.cursor.year}
                selectedMonth={s.cursor.month}
                selectedDay={s.cursor.day}
                todayMonth={s.today.month}
                isCurrentYear={s.today.year === s.cursor.year}
                {...monthMaps(s.notes, s.reminders)}
                t={t}
                onMonthClick={(m, e) => void c.activateMonth(m, e.detail)}
                onDayClick={(d, e) => void c.activateDay(d, e.detail)}
                onOpenNoteDay={(n) => goDay({ year: n.hy, month: n.hm, day: n.hd })}
                onEditNote={noteMenu}
              />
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
                onReminderDraft={(draft) => dispatch({ type: 'reminderDraftSet', draft })}
                onRemoveNote={(id) => void c.remove('note', id)}
                onAddReminder={() => void c.addReminder()}
                onRemoveReminder={(id) => void c.remove('reminder', id)}
                onRemoveMeeting={(id) => void c.remove('meeting', id)}
                onEditNote={noteMenu}
                onEditMeeting={meetingMenu}
                onCreateMeeting={(start, end) => c.openMeetingRange(start, end)}
              />
            ) : null}
          </ViewBoundary>
        </main>
        <UpcomingPanel
          reminders={s.upcomingReminders}
          meetings={s.upcomingMeetings}
          open={s.upcomingOpen}
          timeZone={timeZone}
          t={t}
          onToggle={() => dispatch({ type: 'upcomingToggled' })}
          onOpenMeeting={(m) => void c.openMeetingEditor(m)}
          onGoDay={goDay}
        />
      </div>
      {publisher.feedEnabled && <AdBanner fetchAds={api.FetchAds} openURL={api.OpenExternalURL} t={t} />}

      <SettingsDialog
        open={s.settingsOpen}
        settings={s.settings}
        cities={s.cities}
        t={t}
        onSave={c.saveSettings}
        onClose={() => dispatch({ type: 'settingsDialogSet', open: false })}
      />
      {s.notesListOpen && s.view !== 'day' && (
        <NotesListDialog
          notes={s.notes}
          t={t}
          onClose={() => dispatch({ type: 'notesListSet', open: false })}
          onOpenDay={(n) => {
            dispatch({ type: 'notesListSet', open: false });
            goDay({ year: n.hy, month: n.hm, day: n.hd });
          }}
        />
      )}
      <SearchDialog
        open={s.search.open}
        results={s.search.results}
        query={s.search.query}
        loading={s.search.loading}
        timeZone={timeZone}
        t={t}
        onClose={c.closeSearch}
        onSearch={c.search}
        onSelect={(hit) => void c.chooseHit(hit)}
      />
      {s.noteEditor.open && (
        <NoteEditor
          draft={s.noteEditor.draft}
          dateLabel={s.noteEditor.dateLabel}
          error={s.noteEditor.error}
          t={t}
          onChange={(draft) => dispatch({ type: 'noteDraftEdited', draft })}
          onSave={() => void c.saveNote()}
          onClose={() => dispatch({ type: 'noteEditorClosed' })}
        />
      )}
      {s.meetingEditor.open && s.meetingEditor.draft && (
        <MeetingEditor
          draft={s.meetingEditor.draft}
          dateLabel={s.meetingEditor.dateLabel}
          error={s.meetingEditor.error}
          t={t}
          onChange={(draft) => dispatch({ type: 'meetingDraftEdited', draft })}
          onSave={() => void c.saveMeeting()}
          onClose={() => dispatch({ type: 'meetingEditorClosed' })}
        />
      )}
      <PageAlert text={s.alertText} t={t} onDismiss={() => dispatch({ type: 'alertSet', text: '' })} />
      <ContextMenu menu={s.contextMenu} t={t} onAction={(a) => void c.runMenuAction(a)} onClose={c.closeContextMenu} />
    </div>
  );
}
