// A dialog whose head and foot stay put while its body scrolls. The shared
// panel scrolls as a whole, so these replace its height and overflow.
export const scrollingPanel = (maxHeight: string) => `flex flex-col overflow-hidden! ${maxHeight}`;
export const scrollingBody = 'min-h-0 flex-1 overflow-y-auto';
