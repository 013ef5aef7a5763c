// Button looks shared by every component: pick a variant, add layout classes
// at the call site. Colours come only from the design tokens.

const focusRing = 'focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-accent';
const disabled = 'disabled:cursor-not-allowed disabled:opacity-50';

export const buttonVariants = {
  primary: `inline-flex items-center justify-center gap-1.5 rounded-lg bg-accent px-4 py-2 text-sm font-semibold text-[#042f2e] hover:brightness-110 ${focusRing} ${disabled}`,
  ghost: `inline-flex items-center justify-center gap-1.5 rounded-lg border border-border bg-transparent px-4 py-2 text-sm text-text hover:bg-[color-mix(in_srgb,var(--accent)_10%,transparent)] ${focusRing} ${disabled}`,
  icon: `inline-flex size-8 shrink-0 items-center justify-center rounded-md text-muted hover:bg-track hover:text-text ${focusRing} ${disabled}`,
} as const;

export type ButtonVariant = keyof typeof buttonVariants;

export function buttonClass(variant: ButtonVariant, extra?: string): string {
  return extra ? `${buttonVariants[variant]} ${extra}` : buttonVariants[variant];
}
