import info from 'virtual:publisher-info';

// The publisher's contact points as the dialogs use them; a value the build
// leaves empty is null here, and its line and button are not shown.
export interface Publisher {
  site: { name: string; url: string } | null;
  downloadsUrl: string;
  phone: string | null;
  email: string | null;
  feedEnabled: boolean;
  version: string;
}

const hostOf = (url: string) => {
  try {
    return new URL(url).host;
  } catch {
    return url;
  }
};

export function publisherFrom(raw: typeof info): Publisher {
  const siteUrl = raw.siteUrl.trim();
  return {
    site: siteUrl ? { name: raw.siteName.trim() || hostOf(siteUrl), url: siteUrl } : null,
    downloadsUrl: raw.downloadsUrl.trim(),
    phone: raw.phone.trim() || null,
    email: raw.email.trim() || null,
    feedEnabled: raw.feedEnabled,
    version: raw.version.trim(),
  };
}

export const publisher: Publisher = publisherFrom(info);
