#include "tests/peers/JsonText.h"

NLOHMANN_JSON_NAMESPACE_BEGIN
template std::string json::dump(int, char, bool, detail::error_handler_t) const;
template std::string ordered_json::dump(int, char, bool, detail::error_handler_t) const;
template json json::parse<std::string>(std::string&&, parser_callback_t, bool, bool);
template json json::parse<std::string&>(std::string&, parser_callback_t, bool, bool);
template json json::parse<const std::string&>(const std::string&, parser_callback_t, bool, bool);
template ordered_json ordered_json::parse<std::string>(std::string&&, parser_callback_t, bool, bool);
template ordered_json ordered_json::parse<std::string&>(std::string&, parser_callback_t, bool, bool);
template ordered_json ordered_json::parse<const std::string&>(const std::string&, parser_callback_t, bool,
                                                              bool);
NLOHMANN_JSON_NAMESPACE_END
