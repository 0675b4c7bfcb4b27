#pragma once
// Header names and the status the transport requests name.
#include <string_view>

namespace VeskWeb {

// Kept as a named part of the module's surface; nothing in the app uses it yet.
struct WebConsts {
  static constexpr std::string_view AcceptEncodingHeaderKey = "Accept-Encoding";
  static constexpr std::string_view ContentTypeHeaderKey = "Content-Type";
  static constexpr std::string_view ContentLengthHeaderKey = "Content-Length";
  static constexpr std::string_view ContentEncodingHeaderKey = "Content-Encoding";
  static constexpr int HttpStatusNotModified = 304;
};

}  // namespace VeskWeb
