// The theme class on the document element: "light" adds it, "dark" removes it,
// anything else follows the platform's preference once.
export function applyThemeClass(theme: string, root: HTMLElement = document.documentElement): void {
  const light =
    theme === 'light' ? true : theme === 'dark' ? false : !window.matchMedia('(prefers-color-scheme: dark)').matches;
  root.classList.toggle('light', light);
}
