import type { Api, Settings } from '../bridge';

interface Deps {
  api: Api;
  applyLanguage(code: string): string;
  prefersDark(): boolean;
  root: HTMLElement;
}

// Empty values mean the built-in choice.
export function withDefaults(s: Settings): Settings {
  return {
    ...s,
    theme: s.theme || 'dark',
    language: s.language || 'he',
    defaultView: s.defaultView || 'month',
  };
}

// "light" and "dark" set the class; any other theme follows the platform's
// preference, asked once.
export function applyThemeClass(theme: string, deps: Pick<Deps, 'prefersDark' | 'root'>): void {
  const light = theme === 'light' ? true : theme === 'dark' ? false : !deps.prefersDark();
  deps.root.classList.toggle('light', light);
}

async function setWindowTheme(api: Api, theme: string): Promise<void> {
  try {
    if (theme === 'light') await api.WindowSetLightTheme();
    else if (theme === 'system') await api.WindowSetSystemDefaultTheme();
    else await api.WindowSetDarkTheme();
  } catch {
    // The page's own colours still apply.
  }
}

// Language, then the window frame's theme, then the page's theme class. The
// media query is asked only after the window has answered, since the window
// call is what makes it follow the desktop.
export async function applySettingsToPage(s: Settings, deps: Deps): Promise<Settings> {
  const applied = withDefaults(s);
  deps.applyLanguage(applied.language);
  // An explicit theme needs no answer: set it before the window call, so the
  // page never flashes the other colours.
  const explicit = applied.theme === 'light' || applied.theme === 'dark';
  if (explicit) applyThemeClass(applied.theme, deps);
  await setWindowTheme(deps.api, applied.theme);
  if (!explicit) applyThemeClass(applied.theme, deps);
  return applied;
}
