import { X } from 'lucide-react';

// The small cross that removes an item at once, without asking. It keeps its
// press to itself, so the track under it starts no drag.
export function DeleteButton({
  t,
  onClick,
  className = '',
}: {
  t: (key: string) => string;
  onClick(): void;
  className?: string;
}) {
  const label = t('Delete');
  return (
    <button
      type="button"
      className={`day-delete ${className}`}
      title={label}
      aria-label={label}
      onPointerDown={(e) => e.stopPropagation()}
      onClick={(e) => {
        e.stopPropagation();
        onClick();
      }}
    >
      <X size={14} aria-hidden="true" />
    </button>
  );
}
