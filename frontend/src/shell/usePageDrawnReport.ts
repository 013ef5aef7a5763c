import { useEffect, useRef } from 'react';
import { api } from '../bridge';

// Tells the backend once, after the first view is painted, so start-up time
// can be measured (and screenshots taken) in the real window.
export function usePageDrawnReport(drawn: boolean): void {
  const sent = useRef(false);
  useEffect(() => {
    if (!drawn || sent.current) return;
    sent.current = true;
    requestAnimationFrame(() => setTimeout(() => void api.ReportPageDrawn().catch(() => {}), 0));
  }, [drawn]);
}
