export type EventCallback = (data: unknown) => void;

// How calls reach the backend and events come back: the window's message
// handler, or the devserver over HTTP.
export interface Transport {
  call(method: string, args: unknown[]): Promise<unknown>;
  onEvent(name: string, cb: EventCallback): () => void;
}

// Subscribers by event name; one listener's failure does not stop the others.
export class Subscribers {
  private byName = new Map<string, Set<EventCallback>>();

  add(name: string, cb: EventCallback): () => void {
    let set = this.byName.get(name);
    if (!set) this.byName.set(name, (set = new Set()));
    set.add(cb);
    return () => set.delete(cb);
  }

  has(name: string): boolean {
    return (this.byName.get(name)?.size ?? 0) > 0;
  }

  emit(name: string, data: unknown): void {
    for (const cb of [...(this.byName.get(name) ?? [])]) {
      try {
        cb(data);
      } catch (err) {
        console.error(err);
      }
    }
  }
}
