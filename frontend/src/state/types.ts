import type {
  City,
  DayInfo,
  JewishDate,
  Meeting,
  MonthGrid,
  Note,
  Reminder,
  SearchHit,
  Settings,
  ViewName,
  YearMonthSummary,
} from '../bridge';

export interface NoteDraft {
  id: number;
  hy: number;
  hm: number;
  hd: number;
  title: string;
  body: string;
}

export interface MeetingDraft {
  id: number;
  title: string;
  body: string;
  startAt: string;
  endAt: string;
  color: string;
}

export type ItemKind = 'note' | 'reminder' | 'meeting';

export interface ContextMenuState {
  open: boolean;
  x: number;
  y: number;
  kind: 'note' | 'meeting';
  item: Note | Meeting | null;
}

// A failure the backend answered, as it sent it.
export interface Failure {
  code: string;
  message: string;
}

export interface SearchState {
  open: boolean;
  query: string;
  results: SearchHit[];
  loading: boolean;
}

// The whole state of the page. Records are held as the backend sent them;
// lists the backend sends as null are held as [].
export interface AppState {
  settings: Settings;
  cities: City[];
  view: ViewName;
  cursor: JewishDate;
  today: JewishDate;
  dayInfo: DayInfo | null;
  weekDays: DayInfo[];
  monthGrid: MonthGrid | null;
  yearMonths: YearMonthSummary[];
  notes: Note[];
  reminders: Reminder[];
  meetings: Meeting[];
  allNotes: Note[];
  allMeetings: Meeting[];
  upcomingReminders: Reminder[];
  upcomingMeetings: Meeting[];
  loading: boolean;
  upcomingOpen: boolean;
  jumpText: string;
  itemFilter: string;
  search: SearchState;
  settingsOpen: boolean;
  notesListOpen: boolean;
  // `error` is the last failed save's message, shown in the open editor.
  noteEditor: { open: boolean; draft: NoteDraft; dateLabel: string; error: string };
  meetingEditor: { open: boolean; draft: MeetingDraft | null; dateLabel: string; error: string };
  reminderDraft: { title: string; fireAt: string };
  contextMenu: ContextMenuState;
  // Raised on every settings application; every translated text depends on it.
  langRevision: number;
  alertText: string;
  listsFailure: Failure | null;
}

export const defaultSettings: Settings = {
  language: 'he',
  theme: 'dark',
  inIsrael: true,
  cityId: 'jerusalem',
  candleMin: 0,
  soundOn: true,
  shabbatAlert: false,
  defaultView: 'month',
  startAtLogin: false,
  useElevation: false,
  location: null,
};

const startDate: JewishDate = { year: 5786, month: 7, day: 1 };

export const closedMenu: ContextMenuState = { open: false, x: 0, y: 0, kind: 'note', item: null };

export const emptyNoteDraft: NoteDraft = { id: 0, hy: 0, hm: 0, hd: 0, title: '', body: '' };

export const initialState: AppState = {
  settings: defaultSettings,
  cities: [],
  view: 'month',
  cursor: startDate,
  today: startDate,
  dayInfo: null,
  weekDays: [],
  monthGrid: null,
  yearMonths: [],
  notes: [],
  reminders: [],
  meetings: [],
  allNotes: [],
  allMeetings: [],
  upcomingReminders: [],
  upcomingMeetings: [],
  loading: true,
  upcomingOpen: true,
  jumpText: '',
  itemFilter: '',
  search: { open: false, query: '', results: [], loading: false },
  settingsOpen: false,
  notesListOpen: false,
  noteEditor: { open: false, draft: emptyNoteDraft, dateLabel: '', error: '' },
  meetingEditor: { open: false, draft: null, dateLabel: '', error: '' },
  reminderDraft: { title: '', fireAt: '' },
  contextMenu: closedMenu,
  langRevision: 0,
  alertText: '',
  listsFailure: null,
};
