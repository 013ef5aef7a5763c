import type { SearchHit } from '../bridge';

export interface SearchDialogProps {
  open: boolean;
  results: SearchHit[];
  query: string;
  loading: boolean;
  /** The city's zone, for a meeting's start; the computer's when empty. */
  timeZone?: string;
  t(key: string): string;
  onClose(): void;
  onSearch(query: string): void;
  onSelect(hit: SearchHit): void;
}
