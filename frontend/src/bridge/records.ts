// Records exchanged with the backend, keys exactly as the backend sends them.

export interface Settings {
  language: string;
  theme: string;
  inIsrael: boolean;
  cityId: string;
  candleMin: number;
  soundOn: boolean;
  shabbatAlert: boolean;
  defaultView: string;
}

export interface ReminderEvent {
  id: number;
  title: string;
  sound: boolean;
}
