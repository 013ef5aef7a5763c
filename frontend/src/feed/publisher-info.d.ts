// How to reach the publisher, supplied with the build (see vite.config.ts).
declare module 'virtual:publisher-info' {
  const info: {
    siteName: string;
    siteUrl: string;
    downloadsUrl: string;
    phone: string;
    email: string;
    feedEnabled: boolean;
    version: string;
  };
  export default info;
}
