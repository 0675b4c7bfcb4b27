/*
 * Splits the text of a URI into its parts, escapes them and joins them again. The constructor and
 * TryCreate both rely on Parse and differ only in how they report an error: one throws, the other
 * returns an empty optional. Parse takes scheme and authority from the front, then cuts fragment
 * and query off the rest; what remains is the path. The query and fragment are stored with their
 * leading '?' and '#', so ToString can simply append them, and WithQuery has to keep to that form.
 */
#include "platform/net/Uri.h"

#include <algorithm>
#include <cctype>

namespace Engine {

namespace {

constexpr const char* kEmpty = "Invalid URI: The URI is empty.";
constexpr const char* kUnknownFormat = "Invalid URI: The format of the URI could not be determined.";
constexpr const char* kBadHost = "Invalid URI: The hostname could not be parsed.";
constexpr const char* kBadPort = "Invalid URI: Invalid port specified.";
constexpr const char* kNotRelative =
    "Invalid URI: A relative URI cannot be created because the 'uriString' parameter represents an "
    "absolute URI.";

std::string Lower(std::string_view text) {
  std::string out(text);
  // Taking the character as unsigned matters: tolower is undefined for negative values, which
  // bytes above 127 have where char is signed.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// The result is a view into the argument and is valid only as long as that text lives.
std::string_view TrimSpaces(std::string_view text) {
  auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string_view::npos) return {};
  auto end = text.find_last_not_of(" \t\r\n");
  return text.substr(begin, end - begin + 1);
}

// Characters that may stand in a path, query or fragment as they are (RFC 3986 unreserved,
// sub-delimiters, ':', '@', '/', '?' and '%' of existing escapes).
bool MayStandAsIs(unsigned char c) {
  if (std::isalnum(c)) return true;
  switch (c) {
    case '-':
    case '.':
    case '_':
    case '~':
    case '!':
    case '$':
    case '&':
    case '\'':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case ';':
    case '=':
    case ':':
    case '@':
    case '/':
    case '?':
    case '%':
      return true;
    default:
      return false;
  }
}

// Works byte by byte, so a space becomes %20 and a two-byte UTF-8 character becomes two escapes.
// '%' passes unchanged, which keeps "a%20b" from being escaped twice.
std::string EscapeWhereNeeded(std::string_view text, bool keepHash) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (MayStandAsIs(c) || (keepHash && c == '#')) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

bool IsSchemeText(std::string_view text) {
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
}

bool IsHostText(std::string_view host) {
  // The bracketed form is for IPv6 literals such as [::1]. An empty host passes this function, so
  // Parse tests for that separately.
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    return std::all_of(host.begin() + 1, host.end() - 1,
                       [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; });
  }
  return std::all_of(host.begin(), host.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '%';
  });
}

bool NeedsHost(std::string_view scheme) {
  return scheme == "http" || scheme == "https" || scheme == "ftp" || scheme == "ws" || scheme == "wss";
}

}  // namespace

Uri::Uri(std::string_view text, UriKind kind) {
  std::string error;
  // Parse may leave the object half filled on failure, but the exception means no caller gets to
  // see it.
  if (!Parse(text, kind, *this, error)) throw UriFormatException(error);
}

std::optional<Uri> Uri::TryCreate(std::string_view text, UriKind kind) {
  Uri uri;
  std::string error;
  if (!Parse(text, kind, uri, error)) return std::nullopt;
  return uri;
}

bool Uri::Parse(std::string_view raw, UriKind kind, Uri& out, std::string& error) {
  std::string_view text = TrimSpaces(raw);
  if (text.empty()) {
    error = kEmpty;
    return false;
  }
  out = Uri();
  // A colon marks a scheme only if it comes before any '/', '?' or '#': "a/b:c" is relative, while
  // "mailto:x" is absolute.
  auto colon = text.find(':');
  auto firstStop = text.find_first_of("/?#");
  bool absolute = colon != std::string_view::npos &&
                  (firstStop == std::string_view::npos || colon < firstStop) &&
                  IsSchemeText(text.substr(0, colon));
  if (absolute && kind == UriKind::Relative) {
    error = kNotRelative;
    return false;
  }
  if (!absolute && kind == UriKind::Absolute) {
    error = kUnknownFormat;
    return false;
  }

  std::string_view rest = text;
  if (absolute) {
    out.scheme_ = Lower(text.substr(0, colon));
    rest = text.substr(colon + 1);
    if (rest.starts_with("//")) {
      out.hasAuthority_ = true;
      rest.remove_prefix(2);
      auto end = rest.find_first_of("/?#");
      std::string_view authority = rest.substr(0, end);
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
      // The last '@' divides user info from host, so "a@b@host" gives the user info "a@b", and the
      // host never contains an '@'.
      if (auto at = authority.rfind('@'); at != std::string_view::npos) {
        out.userInfo_ = EscapeWhereNeeded(authority.substr(0, at), false);
        authority.remove_prefix(at + 1);
      }
      std::string_view host = authority;
      auto portColon = authority.rfind(':');
      // A ']' after the last colon means that the colon belongs to an IPv6 address: "[::1]" has no
      // port, "[::1]:80" has port 80.
      if (portColon != std::string_view::npos && authority.find(']', portColon) == std::string_view::npos) {
        host = authority.substr(0, portColon);
        std::string_view port = authority.substr(portColon + 1);
        if (!port.empty()) {
          // The length is checked first, so stoi sees at most five digits and cannot overflow;
          // 99999 is then refused by the upper bound. An empty port, as in "host:", counts as
          // none.
          bool digits = port.size() <= 5 && std::all_of(port.begin(), port.end(),
                                                        [](unsigned char c) { return std::isdigit(c); });
          if (!digits || std::stoi(std::string(port)) > 65535) {
            error = kBadPort;
            return false;
          }
          out.port_ = std::string(port);
        }
      }
      if (!IsHostText(host) || (host.empty() && NeedsHost(out.scheme_))) {
        error = kBadHost;
        return false;
      }
      out.host_ = Lower(host);
    } else if (NeedsHost(out.scheme_)) {
      error = kBadHost;
      return false;
    }
  }

  // The fragment must go first because it may contain a '?': "/a?b#c?d" has the query "?b" and the
  // fragment "#c?d".
  auto hash = rest.find('#');
  if (hash != std::string_view::npos) {
    out.fragment_ = EscapeWhereNeeded(rest.substr(hash), true);
    rest = rest.substr(0, hash);
  }
  auto question = rest.find('?');
  if (question != std::string_view::npos) {
    out.query_ = EscapeWhereNeeded(rest.substr(question), false);
    rest = rest.substr(0, question);
  }
  out.path_ = EscapeWhereNeeded(rest, false);
  if (out.hasAuthority_ && out.path_.empty()) out.path_ = "/";
  return true;
}

int Uri::Port() const {
  // An explicit port wins over the scheme's default; -1 means that neither is known.
  if (!port_.empty()) return std::stoi(port_);
  if (scheme_ == "http" || scheme_ == "ws") return 80;
  if (scheme_ == "https" || scheme_ == "wss") return 443;
  if (scheme_ == "ftp") return 21;
  return -1;
}

std::string Uri::ToString() const {
  std::string out;
  if (!scheme_.empty()) out = scheme_ + ":";
  if (hasAuthority_) {
    out += "//";
    if (!userInfo_.empty()) out += userInfo_ + "@";
    out += host_;
    if (!port_.empty()) out += ":" + port_;
  }
  return out + path_ + query_ + fragment_;
}

Uri Uri::WithPath(std::string_view path) const {
  Uri copy = *this;
  // '?' and '#' in a new path are data, not the start of a query or fragment.
  std::string escaped = EscapeWhereNeeded(path, false);
  std::string clean;
  // '#' was already escaped above, but '?' passes that function, so it is replaced here: "a?b#c"
  // becomes "a%3Fb%23c".
  for (char c : escaped) clean += c == '?' ? std::string("%3F") : std::string(1, c);
  copy.path_ = clean;
  // Without the slash, ToString would run the path into the host or port.
  if (copy.hasAuthority_ && !copy.path_.starts_with('/')) copy.path_.insert(copy.path_.begin(), '/');
  return copy;
}

Uri Uri::WithQuery(std::string_view query) const {
  Uri copy = *this;
  // "?a=1" and "a=1" mean the same here; an empty query removes the '?' too.
  if (query.starts_with('?')) query.remove_prefix(1);
  copy.query_ = query.empty() ? std::string() : "?" + EscapeWhereNeeded(query, false);
  return copy;
}

}  // namespace Engine
