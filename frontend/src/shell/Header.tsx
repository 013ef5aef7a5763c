import { Settings as Gear } from 'lucide-react';

// The header: program icon, title, and (for now) the settings button alone.
export function Header() {
  return (
    <header className="flex shrink-0 items-center gap-3 border-b border-border bg-panel px-4 py-2.5">
      <img src="/appicon.png" alt="" width={32} height={32} className="h-8 w-8 rounded-lg" />
      <h1 className="text-lg font-semibold">Tamrivo</h1>
      <div className="flex-1" />
      <button
        type="button"
        title="Settings"
        className="rounded-md border border-border p-1.5 text-muted hover:bg-track hover:text-text"
      >
        <Gear size={18} />
      </button>
    </header>
  );
}
