import type {
  City,
  DayInfo,
  GregorianDate,
  JewishDate,
  Meeting,
  MonthGrid,
  Note,
  Reminder,
  ReminderEvent,
  SearchHit,
  Settings,
  YearMonth,
  YearMonthSummary,
} from './records';

type N = number;

// Every bound method: its arguments and its result. The closed union of names
// keeps a misspelt call from compiling.
export interface Methods {
  GetSettings: { args: []; result: Settings };
  SaveSettings: { args: [settings: Settings]; result: null };
  HideToTray: { args: []; result: null };
  Today: { args: []; result: JewishDate };
  JewishToGregorian: { args: [year: N, month: N, day: N]; result: GregorianDate };
  GregorianToJewish: { args: [year: N, month: N, day: N]; result: JewishDate };
  StepMonth: { args: [year: N, month: N, step: N]; result: YearMonth };
  ShiftMonths: { args: [year: N, month: N, count: N]; result: YearMonth };
  ListCities: { args: []; result: City[] };
  GetCity: { args: []; result: City };
  SetCity: { args: [id: string]; result: null };
  GetDayInfo: { args: [year: N, month: N, day: N]; result: DayInfo };
  GetWeekDays: { args: [year: N, month: N, day: N]; result: DayInfo[] };
  GetMonthGrid: { args: [year: N, month: N]; result: MonthGrid };
  GetYearSummary: { args: [year: N]; result: YearMonthSummary[] };
  JumpToDate: { args: [text: string]; result: JewishDate };
  UpsertNote: { args: [note: Partial<Note>]; result: Note };
  DeleteNote: { args: [id: N]; result: null };
  ListNotesForDay: { args: [year: N, month: N, day: N]; result: Note[] | null };
  ListNotesForMonth: { args: [year: N, month: N]; result: Note[] | null };
  ListNotesForYear: { args: [year: N]; result: Note[] | null };
  ListAllNotes: { args: []; result: Note[] | null };
  SearchNotes: { args: [query: string]; result: Note[] | null };
  CreateReminder: { args: [reminder: Partial<Reminder>]; result: Reminder };
  DeleteReminder: { args: [id: N]; result: null };
  ListReminders: { args: []; result: Reminder[] | null };
  ListRemindersForDay: { args: [year: N, month: N, day: N]; result: Reminder[] | null };
  ListRemindersForMonth: { args: [year: N, month: N]; result: Reminder[] | null };
  ListRemindersForYear: { args: [year: N]; result: Reminder[] | null };
  ListUpcomingReminders: { args: [limit: N]; result: Reminder[] | null };
  UpsertMeeting: { args: [meeting: Partial<Meeting>]; result: Meeting };
  DeleteMeeting: { args: [id: N]; result: null };
  ListMeetingsForJewishDay: { args: [year: N, month: N, day: N]; result: Meeting[] | null };
  ListMeetingsForJewishMonth: { args: [year: N, month: N]; result: Meeting[] | null };
  ListMeetingsForJewishYear: { args: [year: N]; result: Meeting[] | null };
  ListAllMeetings: { args: []; result: Meeting[] | null };
  SearchMeetings: { args: [query: string]; result: Meeting[] | null };
  ListUpcomingMeetings: { args: [limit: N]; result: Meeting[] | null };
  SearchAll: { args: [query: string, year: N]; result: SearchHit[] | null };
  ExportCalendarPDF: { args: [view: string, year: N, month: N, day: N]; result: string };
  WindowSetDarkTheme: { args: []; result: null };
  WindowSetLightTheme: { args: []; result: null };
  WindowSetSystemDefaultTheme: { args: []; result: null };
  ReportPageDrawn: { args: []; result: null };
}

export type MethodName = keyof Methods;
export type Args<M extends MethodName> = Methods[M]['args'];
export type ResultOf<M extends MethodName> = Methods[M]['result'];

// Every event the backend sends, with its data.
export interface Events {
  reminder: ReminderEvent;
  print: null;
}

export type EventName = keyof Events;
