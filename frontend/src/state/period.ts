import type { JewishDate } from '../bridge';
import { sameDate } from '../calendar/jewishDates';
import type { AppState } from './types';

// Whether `date` lies in the period the view shows for the cursor `before`:
// then a move to it needs only that day's information. The day and item list
// views have no such period.
export function inDisplayedPeriod(state: AppState, before: JewishDate, date: JewishDate): boolean {
  switch (state.view) {
    case 'month':
      return date.year === before.year && date.month === before.month;
    case 'year':
      return date.year === before.year;
    case 'week':
      return state.weekDays.some((d) => sameDate(d.jewish, date));
    default:
      return false;
  }
}
