import { Dialog } from './Dialog';

type T = (key: string) => string;

// Dialogs whose full forms come later: each shows its heading, so every
// control of the toolbar and header already leads somewhere.
export function StandInDialog({ title, text, t, onClose }: { title: string; text: string; t: T; onClose(): void }) {
  return (
    <Dialog title={title} onClose={onClose} closeLabel={t('Close')}>
      <p className="py-2 text-sm text-muted">{text}</p>
    </Dialog>
  );
}
