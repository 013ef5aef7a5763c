// The About and License texts, supplied with the build (see vite.config.ts).
declare module 'virtual:publisher-texts' {
  type PublisherKey =
    | 'about.built_by'
    | 'about.pitch'
    | 'about.bullet1'
    | 'about.bullet2'
    | 'about.bullet3'
    | 'about.bullet4'
    | 'license.p1'
    | 'license.p2'
    | 'license.p3'
    | 'license.p4'
    | 'license.p5'
    | 'license.p6';
  const texts: Record<'he' | 'en', Record<PublisherKey, string>>;
  export default texts;
}
