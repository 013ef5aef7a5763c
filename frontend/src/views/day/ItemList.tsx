// A titled list of plain texts. The item list view shows its notes and
// meetings with it until its own list takes the place.
export function ItemList({ title, empty, items }: { title: string; empty: string; items: string[] }) {
  return (
    <section className="rounded-2xl border border-border bg-panel p-4">
      <h3 className="mb-2 text-sm font-semibold text-muted">{title}</h3>
      {items.length === 0 ? (
        <p className="text-sm text-muted">{empty}</p>
      ) : (
        <ul className="space-y-1">
          {items.map((text, i) => (
            <li key={i} className="truncate">
              {text}
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
