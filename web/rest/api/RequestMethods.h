#pragma once
// The HTTP method names of the REST client library.
#include <string_view>

namespace VeskWeb {

struct RequestMethods {
  static constexpr std::string_view Delete = "DELETE";
  static constexpr std::string_view Get = "GET";
  static constexpr std::string_view Head = "HEAD";
  static constexpr std::string_view Options = "OPTIONS";
  static constexpr std::string_view Post = "POST";
  static constexpr std::string_view Put = "PUT";
  static constexpr std::string_view Trace = "TRACE";
};

}  // namespace VeskWeb
