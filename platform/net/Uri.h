#pragma once
// Addresses as the managed runtime's Uri has them: an absolute address (scheme, authority, path,
// query, fragment) or a relative one (path, query, fragment). The scheme and host are kept in
// lower case; characters that may not stand in an address (spaces, controls, non-ASCII, quotes,
// angle brackets and the like) are percent-encoded in the path, query and fragment, so an address
// never carries a line break onto the wire. Existing escapes stay as they are.
//
//   Engine::Uri base("https://api.example/v1?k=1");
//   base.WithPath("/v1/weekly/42").ToString();   // "https://api.example/v1/weekly/42?k=1"
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/Errors.h"

namespace Engine {

// Text that is not an address of the kind asked for; messages as the managed runtime gives them
// ("Invalid URI: The format of the URI could not be determined.").
ENGINE_DECLARE_EXCEPTION(UriFormatException, FormatException);

enum class UriKind { RelativeOrAbsolute = 0, Absolute = 1, Relative = 2 };

class Uri {
 public:
  // UriFormatException when `text` is no address of `kind`.
  explicit Uri(std::string_view text, UriKind kind = UriKind::Absolute);
  static std::optional<Uri> TryCreate(std::string_view text, UriKind kind = UriKind::Absolute);

  bool IsAbsoluteUri() const { return !scheme_.empty(); }
  // Lower case, without ':'; empty for a relative address.
  const std::string& Scheme() const { return scheme_; }
  bool HasAuthority() const { return hasAuthority_; }
  const std::string& UserInfo() const { return userInfo_; }
  const std::string& Host() const { return host_; }
  // The port written in the address, else the scheme's usual one (80, 443, 21), else -1.
  int Port() const;
  // "/" at least for an address with an authority; as written otherwise.
  const std::string& AbsolutePath() const { return path_; }
  // With its leading '?', or empty when the address has none.
  const std::string& Query() const { return query_; }
  // With its leading '#', or empty.
  const std::string& Fragment() const { return fragment_; }

  std::string ToString() const;

  // The same address with another path (escaped where needed) or query (without '?'; empty
  // removes it).
  Uri WithPath(std::string_view path) const;
  Uri WithQuery(std::string_view query) const;

  bool operator==(const Uri& other) const { return ToString() == other.ToString(); }

 private:
  Uri() = default;
  static bool Parse(std::string_view text, UriKind kind, Uri& out, std::string& error);

  std::string scheme_;
  bool hasAuthority_ = false;
  std::string userInfo_;
  std::string host_;
  std::string port_;  // as written; empty when none
  std::string path_;
  std::string query_;
  std::string fragment_;
};

}  // namespace Engine
