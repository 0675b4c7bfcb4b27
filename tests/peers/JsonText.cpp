#include "tests/peers/JsonText.h"

NLOHMANN_JSON_NAMESPACE_BEGIN
template std::string json::dump(int, char, bool, detail::error_handler_t) const;
template std::string ordered_json::dump(int, char, bool, detail::error_handler_t) const;
NLOHMANN_JSON_NAMESPACE_END
