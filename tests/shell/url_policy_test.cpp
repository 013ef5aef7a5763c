/*
 * Pins down which addresses shell::ValidateExternalURL accepts, one table row per address.
 * Accepted are http and https with a host, and mailto with an address. Refused are other schemes,
 * characters with a meaning to a shell, raw bytes outside ASCII, and percent-encoded spaces,
 * controls and direction marks. Only the verdict is compared, not the error text.
 */
#include "shell/url_policy.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  const char* name;
  // A std::string rather than a char pointer, so that a row can carry a NUL byte. The Nul row
  // passes its length, 20 characters of address plus "\0x" = 22; without it the string would end
  // before the NUL and the row would test a plain address.
  std::string url;
  bool allowed;
};

class ExternalURL : public ::testing::TestWithParam<Case> {};

TEST_P(ExternalURL, IsAllowedOnlyWhenSafe) {
  const auto& c = GetParam();
  EXPECT_EQ(shell::ValidateExternalURL(c.url).has_value(), c.allowed) << c.url;
}

// Accepted rows sit close to refused ones, so matching on the first encoded bytes is not enough:
// %E2%81%A0 (U+2060) passes while %E2%81%A6 (U+2066) does not, and %C2%A9 passes while %C2%A0 does
// not. Hex digits count in either case, as in %aE. For mailto the parameter name is judged after
// decoding, so %61ttach is refused as attach, but the same word inside the body value is accepted.
INSTANTIATE_TEST_SUITE_P(
    Table, ExternalURL,
    ::testing::Values(
        Case{"Https", "https://example.com/path?a=1&b=2#top", true},
        Case{"HttpWithPortAndUser", "http://user@example.com:8080/", true},
        Case{"SchemeCase", "HTTPS://Example.com", true},
        Case{"IPv6Host", "http://[::1]:8080/", true},
        Case{"Mailto", "mailto:someone@example.com?subject=hi", true}, Case{"Empty", "", false},
        Case{"NoScheme", "example.com", false}, Case{"NoHost", "https:///path", false},
        Case{"NoSlashes", "https:example.com", false}, Case{"OnlyPort", "http://:80/", false},
        Case{"File", "file:///etc/passwd", false}, Case{"Javascript", "javascript:alert(1)", false},
        Case{"Data", "data:text/html,hi", false}, Case{"Ftp", "ftp://example.com/", false},
        Case{"AppScheme", "app://tamrivo/", false}, Case{"MailtoWithoutAddress", "mailto:", false},
        Case{"Space", "https://example.com/a b", false},
        Case{"Newline", "https://example.com/\n--flag", false},
        Case{"Tab", "https://example.com/\t", false},
        Case{"Delete", std::string("https://example.com/\x7f"), false},
        Case{"Nul", std::string("https://example.com/\0x", 22), false},
        Case{"EncodedNewline", "https://example.com/%0a", false},
        Case{"EncodedSpace", "https://example.com/%20x", false},
        Case{"Backtick", "https://example.com/`id`", false},
        Case{"Dollar", "https://example.com/$(id)", false},
        Case{"Semicolon", "https://example.com/;rm", false},
        Case{"Pipe", "https://example.com/|x", false},
        Case{"Quote", "https://example.com/'x'", false},
        Case{"Redirect", "https://example.com/>x", false},
        Case{"Backslash", "https://example.com\\@evil.com", false},
        Case{"LeadingDashHost", "--help", false},
        Case{"EncodedHebrewPath", "https://example.com/%D7%90%D7%91/?q=%d7%a9", true},
        Case{"EncodedOtherPunctuation", "https://example.com/%E2%80%94%E2%81%A0%C2%A9", true},
        Case{"RawHebrew", "https://example.com/\xD7\x90", false},
        Case{"RawC1", "https://example.com/\xC2\x85", false},
        Case{"RawNoBreakSpace", "https://example.com/a\xC2\xA0b", false},
        Case{"RawRightToLeftOverride", "https://example.com/\xE2\x80\xAEfdp.exe", false},
        Case{"RawLatin1Byte", "https://example.com/\xFF", false},
        Case{"EncodedC1First", "https://example.com/%C2%80", false},
        Case{"EncodedC1Last", "https://example.com/%c2%9f", false},
        Case{"EncodedNoBreakSpace", "https://example.com/a%C2%A0b", false},
        Case{"EncodedLineSeparator", "https://example.com/%E2%80%A8", false},
        Case{"EncodedParagraphSeparator", "https://example.com/%e2%80%a9", false},
        Case{"EncodedLeftToRightEmbedding", "https://example.com/%E2%80%AA", false},
        Case{"EncodedRightToLeftOverride", "https://example.com/%E2%80%aE", false},
        Case{"EncodedLeftToRightIsolate", "https://example.com/%E2%81%A6", false},
        Case{"EncodedPopIsolate", "mailto:a@example.com?subject=%E2%81%A9", false},
        // A mail program attaches the named local file.
        Case{"MailtoAttach", "mailto:a@example.com?subject=hi&attach=/home/u/.ssh/id_rsa", false},
        Case{"MailtoAttachmentFirst", "mailto:a@example.com?Attachment=file:///etc/passwd", false},
        Case{"MailtoEncodedAttach", "mailto:a@example.com?%61ttach=x", false},
        Case{"MailtoBodyNamingAttach", "mailto:a@example.com?body=attach%3Dx", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
