import type { Action, PeriodData } from './actions';
import { editingReducer } from './editingReducer';
import type { AppState } from './types';

export function reducer(state: AppState, action: Action): AppState {
  switch (action.type) {
    case 'settingsApplied':
      return { ...state, settings: action.settings, langRevision: state.langRevision + 1 };
    case 'citySet':
      return { ...state, settings: { ...state.settings, cityId: action.cityId } };
    case 'citiesLoaded':
      return { ...state, cities: action.cities };
    case 'todayLoaded':
      return { ...state, today: action.today };
    case 'cursorSet':
      return { ...state, cursor: action.cursor };
    case 'viewSet':
      return { ...state, view: action.view };
    case 'loadingSet':
      return { ...state, loading: action.loading };
    case 'dayInfoLoaded':
      return { ...state, dayInfo: action.dayInfo };
    case 'periodLoaded':
      return withPeriod(state, action.data);
    case 'upcomingLoaded':
      return { ...state, upcomingReminders: action.reminders, upcomingMeetings: action.meetings };
    case 'upcomingToggled':
      return { ...state, upcomingOpen: !state.upcomingOpen };
    case 'notesListSet':
      return { ...state, notesListOpen: action.open };
    case 'settingsDialogSet':
      return { ...state, settingsOpen: action.open };
    case 'searchSet':
      return { ...state, search: { ...state.search, open: action.open } };
    case 'searchUpdated':
      return { ...state, search: { ...state.search, ...action.patch } };
    case 'jumpTextSet':
      return { ...state, jumpText: action.text };
    case 'itemFilterSet':
      return { ...state, itemFilter: action.text };
    case 'contextMenuSet':
      return { ...state, contextMenu: action.menu };
    case 'alertSet':
      return { ...state, alertText: action.text };
    case 'listsFailureSet':
      return { ...state, listsFailure: action.failure };
    default:
      return editingReducer(state, action) ?? state;
  }
}

function withPeriod(state: AppState, data: PeriodData): AppState {
  switch (data.view) {
    case 'items':
      return { ...state, allNotes: data.allNotes, allMeetings: data.allMeetings };
    case 'day':
      return { ...state, notes: data.notes, reminders: data.reminders, meetings: data.meetings };
    case 'week':
      return {
        ...state,
        weekDays: data.weekDays,
        notes: data.notes,
        reminders: data.reminders,
        meetings: data.meetings,
      };
    case 'month':
      return {
        ...state,
        monthGrid: data.monthGrid,
        notes: data.notes,
        reminders: data.reminders,
        meetings: data.meetings,
      };
    case 'year':
      return {
        ...state,
        yearMonths: data.yearMonths,
        notes: data.notes,
        reminders: data.reminders,
        meetings: data.meetings,
      };
  }
}
