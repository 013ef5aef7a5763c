// Records exchanged with the backend, keys exactly as the backend sends them.
// They are generated at build time from the backend's own description
// (`tamrivo-rpc --describe`); lists the backend sends as null when empty are
// typed `T[] | null`.

export type {
  Anniversary,
  AnniversaryDate,
  AnniversaryKind,
  AnniversaryMark,
  City,
  Config,
  DayInfo,
  DefaultView,
  GregorianDate,
  Holiday,
  HolidayKind,
  Item,
  JewishDate,
  Language,
  Meeting,
  MonthCell,
  MonthGrid,
  Note,
  OmerInfo,
  ParshaInfo,
  Region,
  Reminder,
  ReminderEvent,
  SearchHit,
  SearchHitKind,
  Settings,
  Theme,
  Update,
  YearDayCell,
  YearMonth,
  YearMonthSummary,
  ZmanimInfo,
} from './generated/api';

// The page's own views; "items" is the item list, never a default view.
export type ViewName = 'day' | 'week' | 'month' | 'year' | 'items';
