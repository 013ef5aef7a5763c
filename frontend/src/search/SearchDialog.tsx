import { Dialog } from '../shell/Dialog';
import type { SearchDialogProps } from './types';

// The search dialog, until its full form takes this place.
export function SearchDialog({ open, t, onClose }: SearchDialogProps) {
  if (!open) return null;
  return (
    <Dialog title={t('Search')} onClose={onClose} closeLabel={t('Close')}>
      <p className="py-2 text-sm text-muted">{t('Type to search')}</p>
    </Dialog>
  );
}
