// URLs: references resolved against a folder, a request's query, and the
// schemes a request may use.

#include "net/url.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The trailing slash counts. A relative reference replaces what follows the last slash, so
// "banner.png" lands inside /ads/ and "../top.png" climbs out to the root.
constexpr const char* kBase = "https://publisher.example/ads/";

struct Resolve {
  const char* name;
  std::string base, reference, want;
};

// Percent escapes in upper case: libcurl versions differ in the case they write.
std::string upperEscapes(std::string s) {
  // The bound i + 2 < size keeps both digits inside the string and cannot wrap on a short one. For
  // "%d7" (size 3) only i = 0 passes, and the result is "%D7". Text outside an escape keeps its
  // case, which the upper-case and mixed-case rows below depend on.
  for (size_t i = 0; i + 2 < s.size(); ++i)
    if (s[i] == '%')
      for (size_t k = i + 1; k <= i + 2; ++k)
        s[k] = static_cast<char>(toupper(static_cast<unsigned char>(s[k])));
  return s;
}

class AbsoluteURL : public ::testing::TestWithParam<Resolve> {};

TEST_P(AbsoluteURL, Resolves) {
  const auto& c = GetParam();
  // Only the result is normalised, not the expected text, so every escape written in the table has
  // to use upper-case digits or the row fails.
  EXPECT_EQ(upperEscapes(net::absoluteURL(c.base, c.reference)), c.want) << c.reference;
}

// Three outcomes are covered. A relative reference is trimmed and resolved; one that brings its
// own scheme comes back exactly as written, even with a raw space ("a b.png"); and when the base
// or the reference cannot be parsed, the reference itself is returned. A query-only reference
// keeps the base's file but drops its old query and fragment: feed.php?a=1#x with ?b=2#y gives
// feed.php?b=2#y. Blank input gives an empty string, not the base.
INSTANTIATE_TEST_SUITE_P(
    Table, AbsoluteURL,
    ::testing::Values(
        Resolve{"FileInBaseFolder", kBase, "banner.png",
                "https://publisher.example/ads/banner.png"},
        Resolve{"TrimmedSubfolder", kBase, "  img/a.png \n",
                "https://publisher.example/ads/img/a.png"},
        Resolve{"RootPath", kBase, "/img/root.png", "https://publisher.example/img/root.png"},
        Resolve{"DotDot", kBase, "../top.png", "https://publisher.example/top.png"},
        Resolve{"SchemeRelative", kBase, "//cdn.example/a.png", "https://cdn.example/a.png"},
        Resolve{"QueryOnly", kBase, "?id=3", "https://publisher.example/ads/?id=3"},
        Resolve{"Fragment", "https://publisher.example/ads/feed.php?a=1", "#top",
                "https://publisher.example/ads/feed.php?a=1#top"},
        Resolve{"QueryAgainstFile", "https://publisher.example/ads/feed.php?a=1#x", "?b=2#y",
                "https://publisher.example/ads/feed.php?b=2#y"},
        Resolve{"HebrewFileName", kBase, "תמונה.png",
                "https://publisher.example/ads/%D7%AA%D7%9E%D7%95%D7%A0%D7%94.png"},
        Resolve{"HttpsUnchanged", kBase, "https://cdn.example/a b.png",
                "https://cdn.example/a b.png"},
        Resolve{"HttpUnchanged", kBase, "http://cdn.example/x", "http://cdn.example/x"},
        Resolve{"UpperCaseSchemeKept", kBase, "HTTPS://Cdn.Example/A", "HTTPS://Cdn.Example/A"},
        Resolve{"MailtoUnchanged", kBase, "mailto:someone@publisher.example",
                "mailto:someone@publisher.example"},
        Resolve{"JavascriptUnchanged", kBase, "javascript:alert(1)", "javascript:alert(1)"},
        Resolve{"DataUnchanged", kBase, "data:text/html,<b>x</b>", "data:text/html,<b>x</b>"},
        Resolve{"Empty", kBase, "", ""}, Resolve{"Blank", kBase, " \t ", ""},
        Resolve{"UnparsableBase", "not a url", "banner.png", "banner.png"},
        Resolve{"UnparsableReference", kBase, "a b\x01.png", "a b\x01.png"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Query {
  const char* name;
  std::string url;
  net::QueryParams params;
  std::string want;
};

class WithQuery : public ::testing::TestWithParam<Query> {};

TEST_P(WithQuery, SortsAndEncodes) {
  auto got = net::withQuery(GetParam().url, GetParam().params);
  // This has to be an ASSERT, since the next line dereferences the result.
  ASSERT_TRUE(got) << got.error().message;
  EXPECT_EQ(*got, GetParam().want);
}

// Parameters already in the URL are merged with the new ones, a new value replaces an old one of
// the same key, and the whole set is written in key order: zz, lang and app come out as app, lang,
// zz. Existing values are decoded before they are encoded again, with "+" read as a space, so
// q=a+b%21 becomes q=a%20b%21. The fragment is dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, WithQuery,
    ::testing::Values(
        Query{"AlphabeticalOrder",
              "https://publisher.example/ads/feed.php",
              {{"app", "calendar"}, {"ver", "1.0.4"}, {"iid", "ABCD-1718000000"}},
              "https://publisher.example/ads/feed.php?app=calendar&iid=ABCD-1718000000&ver=1.0.4"},
        Query{"KeepsAndReplacesExistingKeys",
              "https://publisher.example/ads/feed.php?zz=1&lang=he&app=old",
              {{"app", "calendar"}},
              "https://publisher.example/ads/feed.php?app=calendar&lang=he&zz=1"},
        Query{"ValuesPercentEncoded",
              "https://publisher.example/f",
              {{"iid", "A B/ü&=?"}},
              "https://publisher.example/f?iid=A%20B%2F%C3%BC%26%3D%3F"},
        Query{"FragmentNotSent",
              "https://publisher.example/f?b=1#part",
              {{"a", "2"}},
              "https://publisher.example/f?a=2&b=1"},
        Query{"ExistingValuesReencoded",
              "https://publisher.example/f?q=a+b%21",
              {{"app", "x"}},
              "https://publisher.example/f?app=x&q=a%20b%21"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FolderOf, DropsFileQueryAndFragment) {
  EXPECT_EQ(net::folderOf("http://127.0.0.1:8080/ads/feed.php?x=1#y").value(),
            "http://127.0.0.1:8080/ads/");
  // A URL with no path still yields a folder ending in a slash, so the result can serve directly
  // as a base for absoluteURL.
  EXPECT_EQ(net::folderOf("https://publisher.example").value(), "https://publisher.example/");
  EXPECT_FALSE(net::folderOf("not a url"));
}

struct Scheme {
  const char* name;
  std::string url;
  bool allowed;
  // Left empty in the refused rows, where the test returns before comparing it.
  std::string protocols;
};

class TransportFor : public ::testing::TestWithParam<Scheme> {};

// libcurl itself follows only https redirects; plain http between loopback
// hosts is checked hop by hop (RedirectAllowed).
TEST_P(TransportFor, HttpsOrLoopbackHttp) {
  const auto& c = GetParam();
  auto t = net::transportFor(c.url);
  // The refused rows are finished once this holds; the early return keeps the code from reading a
  // transport that is not there.
  ASSERT_EQ(t.has_value(), c.allowed) << c.url;
  if (!t) return;
  EXPECT_EQ(t->protocols, c.protocols);
  EXPECT_EQ(t->redirectProtocols, "https");
  // The flag must agree with the protocol list: set for "http,https", clear for "https" alone,
  // even when the https host is a loopback address.
  EXPECT_EQ(t->loopbackHTTP, c.protocols == "http,https");
}

INSTANTIATE_TEST_SUITE_P(
    Table, TransportFor,
    ::testing::Values(Scheme{"Https", "https://publisher.example/ads/feed.php", true, "https"},
                      Scheme{"HttpsLoopback", "https://127.0.0.1:8443/", true, "https"},
                      Scheme{"HttpLoopbackV4", "http://127.0.0.1:8080/ads/feed.php", true,
                             "http,https"},
                      Scheme{"HttpLoopbackV6", "http://[::1]:8080/", true, "http,https"},
                      Scheme{"HttpLocalhost", "http://LocalHost/", true, "http,https"},
                      Scheme{"HttpElsewhere", "http://publisher.example/ads/feed.php", false, ""},
                      Scheme{"HttpLookalike", "http://127.0.0.1.publisher.example/", false, ""},
                      Scheme{"Ftp", "ftp://127.0.0.1/feed", false, ""},
                      Scheme{"File", "file:///etc/passwd", false, ""},
                      Scheme{"NotAURL", "feed.php", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A redirect stays on https, or on plain http on this machine when it began there.
TEST(RedirectAllowed, HttpsOrLoopbackHttpFromLoopbackHttp) {
  const auto https = net::transportFor("https://publisher.example/").value();
  const auto loopback = net::transportFor("http://127.0.0.1:8080/").value();
  struct Case {
    // A reference to one of the two transports above, so a Case must not outlive this test body.
    const net::Transport& from;
    const char* to;
    bool allowed;
  };
  for (const auto& c :
       {Case{https, "https://elsewhere.example/feed", true},
        Case{https, "http://127.0.0.1:8080/feed", false},
        Case{https, "http://publisher.example/feed", false},
        Case{loopback, "https://elsewhere.example/feed", true},
        Case{loopback, "http://[::1]:9/feed", true}, Case{loopback, "http://LOCALHOST/feed", true},
        Case{loopback, "http://example.invalid/", false},
        Case{loopback, "http://127.0.0.1.example.invalid/", false},
        Case{loopback, "file:///etc/passwd", false}, Case{loopback, "ftp://127.0.0.1/feed", false},
        Case{loopback, "not a url", false}}) {
    EXPECT_EQ(net::redirectAllowed(c.from, c.to), c.allowed) << c.from.protocols << " -> " << c.to;
  }
}

}  // namespace
