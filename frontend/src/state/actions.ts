import type {
  City,
  DayInfo,
  JewishDate,
  Meeting,
  MonthGrid,
  Note,
  Reminder,
  Settings,
  ViewName,
  YearMonthSummary,
} from '../bridge';
import type { ContextMenuState, Failure, ItemKind, MeetingDraft, NoteDraft, SearchState } from './types';

// The period lists of one load; which of them a view fills.
export type PeriodData =
  | { view: 'items'; allNotes: Note[]; allMeetings: Meeting[] }
  | { view: 'day'; notes: Note[]; reminders: Reminder[]; meetings: Meeting[] }
  | { view: 'week'; weekDays: DayInfo[]; notes: Note[]; reminders: Reminder[]; meetings: Meeting[] }
  | { view: 'month'; monthGrid: MonthGrid; notes: Note[]; reminders: Reminder[]; meetings: Meeting[] }
  | { view: 'year'; yearMonths: YearMonthSummary[]; notes: Note[]; reminders: Reminder[]; meetings: Meeting[] };

export type Action =
  | { type: 'settingsApplied'; settings: Settings }
  | { type: 'citySet'; cityId: string }
  | { type: 'citiesLoaded'; cities: City[] }
  | { type: 'todayLoaded'; today: JewishDate }
  | { type: 'cursorSet'; cursor: JewishDate }
  | { type: 'viewSet'; view: ViewName }
  | { type: 'loadingSet'; loading: boolean }
  | { type: 'dayInfoLoaded'; dayInfo: DayInfo }
  | { type: 'periodLoaded'; data: PeriodData }
  | { type: 'upcomingLoaded'; reminders: Reminder[]; meetings: Meeting[] }
  | { type: 'upcomingToggled' }
  | { type: 'notesListSet'; open: boolean }
  | { type: 'settingsDialogSet'; open: boolean }
  | { type: 'searchSet'; open: boolean }
  // Query, results or the busy flag of the search; the open flag stays.
  | { type: 'searchUpdated'; patch: Partial<Omit<SearchState, 'open'>> }
  | { type: 'jumpTextSet'; text: string }
  | { type: 'itemFilterSet'; text: string }
  | { type: 'noteEditorOpened'; draft: NoteDraft; dateLabel: string }
  | { type: 'noteDraftEdited'; draft: NoteDraft }
  | { type: 'noteEditorClosed' }
  | { type: 'meetingEditorOpened'; draft: MeetingDraft; dateLabel: string }
  | { type: 'meetingDraftEdited'; draft: MeetingDraft }
  | { type: 'meetingEditorClosed' }
  // A save that failed: the editor stays open with its draft and shows why.
  | { type: 'editorFailed'; editor: 'note' | 'meeting'; message: string }
  | { type: 'reminderDraftSet'; draft: { title: string; fireAt: string } }
  // A record the backend stored: it replaces its namesake in the period list, or joins it.
  | { type: 'noteStored'; note: Note }
  | { type: 'meetingStored'; meeting: Meeting }
  | { type: 'reminderStored'; reminder: Reminder }
  | { type: 'itemDeleted'; kind: ItemKind; id: number }
  | { type: 'contextMenuSet'; menu: ContextMenuState }
  // The page's own alert line ('' hides it).
  | { type: 'alertSet'; text: string }
  // Why the last load's personal lists could not be read, or null when they were.
  | { type: 'listsFailureSet'; failure: Failure | null };
