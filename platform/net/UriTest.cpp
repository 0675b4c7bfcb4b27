/*
 * Checks how an address is split into parts, rebuilt as text, refused and changed. The first two
 * tests run tables of cases, and each check there prints the input text, so that a failure points
 * to its row. The other two each parse one address and work on that. No test uses state left by
 * another, so their order does not matter.
 */
#include "platform/net/Uri.h"

#include <gtest/gtest.h>

namespace {

using Engine::Uri;
using Engine::UriKind;

TEST(UriTest, AbsoluteAddressesSplitIntoTheirParts) {
  struct Case {
    std::string_view text;
    std::string_view scheme, host;
    int port;
    std::string_view path, query, fragment, text_back;
  };
  for (const auto& c : {
           // The ports 443, 21 and 80 are not in the text but follow from the scheme; mailto has
           // no usual port, hence -1. Blanks and line breaks around the address are dropped, while
           // a space inside the path becomes %20 and an existing %41 is not decoded.
           Case{"https://Api.Example/v1/x?k=1#top", "https", "api.example", 443, "/v1/x", "?k=1", "#top",
                "https://api.example/v1/x?k=1#top"},
           Case{"HTTP://127.0.0.1:8080", "http", "127.0.0.1", 8080, "/", "", "", "http://127.0.0.1:8080/"},
           Case{"ftp://user:pw@files.example/a.bin", "ftp", "files.example", 21, "/a.bin", "", "",
                "ftp://user:pw@files.example/a.bin"},
           Case{"http://[::1]:81/p", "http", "[::1]", 81, "/p", "", "", "http://[::1]:81/p"},
           Case{"mailto:kid@example.com", "mailto", "", -1, "kid@example.com", "", "",
                "mailto:kid@example.com"},
           Case{"  http://h/a b\r\n", "http", "h", 80, "/a%20b", "", "", "http://h/a%20b"},
           Case{"http://h/%41?q=a%20b", "http", "h", 80, "/%41", "?q=a%20b", "", "http://h/%41?q=a%20b"},
       }) {
    Uri uri(c.text);
    EXPECT_TRUE(uri.IsAbsoluteUri()) << c.text;
    EXPECT_EQ(uri.Scheme(), c.scheme) << c.text;
    EXPECT_EQ(uri.Host(), c.host) << c.text;
    EXPECT_EQ(uri.Port(), c.port) << c.text;
    EXPECT_EQ(uri.AbsolutePath(), c.path) << c.text;
    EXPECT_EQ(uri.Query(), c.query) << c.text;
    EXPECT_EQ(uri.Fragment(), c.fragment) << c.text;
    EXPECT_EQ(uri.ToString(), c.text_back) << c.text;
  }
}

TEST(UriTest, TextThatIsNoAddressOfTheKindIsAFormatError) {
  struct Case {
    std::string_view text;
    UriKind kind;
    std::string_view message;
  };
  for (const auto& c : {
           Case{"", UriKind::Absolute, "Invalid URI: The URI is empty."},
           Case{"api/v1", UriKind::Absolute, "Invalid URI: The format of the URI could not be determined."},
           Case{"/v1?x=1", UriKind::Absolute, "Invalid URI: The format of the URI could not be determined."},
           Case{"http://", UriKind::Absolute, "Invalid URI: The hostname could not be parsed."},
           Case{"http://h o/", UriKind::Absolute, "Invalid URI: The hostname could not be parsed."},
           Case{"http://h:99999/", UriKind::Absolute, "Invalid URI: Invalid port specified."},
           Case{"http://h:8x/", UriKind::Absolute, "Invalid URI: Invalid port specified."},
           Case{"http://h/", UriKind::Relative,
                "Invalid URI: A relative URI cannot be created because the 'uriString' parameter represents "
                "an "
                "absolute URI."},
       }) {
    try {
      // The constructor must throw; if it returns, ADD_FAILURE records the row and the loop goes
      // on.
      Uri uri(c.text, c.kind);
      ADD_FAILURE() << "no error for '" << c.text << "'";
    } catch (const Engine::UriFormatException& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.text;
    }
    EXPECT_FALSE(Uri::TryCreate(c.text, c.kind)) << c.text;
  }
}

TEST(UriTest, RelativeAddressesKeepPathQueryAndFragment) {
  // The default kind, Absolute, would refuse this text because it has no scheme.
  Uri uri("weekly/42?x=1#f", UriKind::RelativeOrAbsolute);
  EXPECT_FALSE(uri.IsAbsoluteUri());
  EXPECT_EQ(uri.AbsolutePath(), "weekly/42");
  EXPECT_EQ(uri.Query(), "?x=1");
  EXPECT_EQ(uri.Fragment(), "#f");
  EXPECT_EQ(uri.ToString(), "weekly/42?x=1#f");
}

TEST(UriTest, PathAndQueryAreReplacedAndNeverCarryALineBreak) {
  Uri base("https://h:8443/api?k=1#frag");
  EXPECT_EQ(base.WithPath("/api/weekly/42").ToString(), "https://h:8443/api/weekly/42?k=1#frag");
  // A bare '?' in the path would start the query, so it must come back as %3F; the missing leading
  // '/' is added.
  EXPECT_EQ(base.WithPath("x?y").ToString(), "https://h:8443/x%3Fy?k=1#frag");
  EXPECT_EQ(base.WithQuery("a=1&b").ToString(), "https://h:8443/api?a=1&b#frag");
  EXPECT_EQ(base.WithQuery("").ToString(), "https://h:8443/api#frag");
  EXPECT_EQ(base.WithPath("/a\r\nHost: evil").ToString(), "https://h:8443/a%0D%0AHost:%20evil?k=1#frag");
  // An unescaped '#' would end the query and start the fragment.
  EXPECT_EQ(base.WithQuery("q=\n#").Query(), "?q=%0A%23");
}

}  // namespace
