#pragma once
// The JSON library for tests that build JSON values and read or write them as text: the reader
// (`parse` of a string) and the writer (`dump`) are built once in the peers library, so each test
// file that calls them does not build the parser or the serializer.
#include <string>

#include <nlohmann/json.hpp>

NLOHMANN_JSON_NAMESPACE_BEGIN
extern template std::string json::dump(int, char, bool, detail::error_handler_t) const;
extern template std::string ordered_json::dump(int, char, bool, detail::error_handler_t) const;
extern template json json::parse<std::string>(std::string&&, parser_callback_t, bool, bool);
extern template json json::parse<std::string&>(std::string&, parser_callback_t, bool, bool);
extern template json json::parse<const std::string&>(const std::string&, parser_callback_t, bool, bool);
extern template ordered_json ordered_json::parse<std::string>(std::string&&, parser_callback_t, bool, bool);
extern template ordered_json ordered_json::parse<std::string&>(std::string&, parser_callback_t, bool, bool);
extern template ordered_json ordered_json::parse<const std::string&>(const std::string&, parser_callback_t,
                                                                     bool, bool);
NLOHMANN_JSON_NAMESPACE_END
