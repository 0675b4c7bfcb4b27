#pragma once
// What the REST client's log lines may show of a request: credentials are masked before a line is
// written. A name is taken for a credential when it speaks of a token, password, secret,
// authorization, cookie, session, credential, signature or key ("X-Access-Token", "refreshToken",
// "X-Amz-Signature", "Key-Pair-Id", "apiKey"); its value never reaches the log.
#include <string>
#include <string_view>

namespace VeskWeb {

class RestLogRedaction {
 public:
  static constexpr std::string_view Mask = "[redacted]";

  static bool IsSensitiveName(std::string_view name);
  // The address without user information, and without its query when the query names a
  // credential (the query of a signed address as a whole).
  static std::string Url(std::string_view url);
  // A JSON text with the values of credential fields masked, at any depth; text that is no JSON
  // is not shown at all.
  static std::string JsonBody(std::string_view json);
  // The value of a credential header masked.
  static std::string HeaderValue(std::string_view name, std::string_view value);
};

}  // namespace VeskWeb
