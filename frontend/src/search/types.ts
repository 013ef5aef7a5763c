import type { SearchHit } from '../bridge';

export interface SearchDialogProps {
  open: boolean;
  results: SearchHit[];
  query: string;
  loading: boolean;
  t(key: string): string;
  onClose(): void;
  onSearch(query: string): void;
  onSelect(hit: SearchHit): void;
}
