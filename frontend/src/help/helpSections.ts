// The Help guide's eight sections: a title, an introductory paragraph and,
// for most, a list (numbered in the first).
export interface HelpSection {
  title: string;
  intro: string;
  items: string[];
  ordered?: boolean;
  highlighted?: boolean;
}

const section = (n: number, count: number, extra: Partial<HelpSection> = {}): HelpSection => ({
  title: `help.s${n}.title`,
  intro: `help.s${n}.p`,
  items: Array.from({ length: count }, (_, i) => `help.s${n}.li${i + 1}`),
  ...extra,
});

export const helpSections: HelpSection[] = [
  section(1, 4, { ordered: true }),
  section(2, 3),
  section(3, 3),
  section(4, 3),
  section(5, 0),
  section(6, 3),
  section(7, 4),
  section(8, 0, { highlighted: true }),
];
