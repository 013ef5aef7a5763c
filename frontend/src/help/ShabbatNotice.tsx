// The publisher's request at the top of the License and the Help guide.
export function ShabbatNotice({ t }: { t: (key: string) => string }) {
  return (
    <div className="shabbat-notice rounded-xl border-2 border-[color-mix(in_srgb,#d97706_55%,var(--border))] bg-[linear-gradient(135deg,#d9770629,#d9770608)] px-4 py-3">
      <div className="text-xs font-bold uppercase tracking-wider text-[#d97706] [.light_&]:text-[#b45309]">
        {t('shabbat.label')}
      </div>
      <p className="mt-1 font-semibold">{t('shabbat.notice')}</p>
    </div>
  );
}
