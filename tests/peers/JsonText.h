#pragma once
// The JSON library for tests that build JSON values and write them as text: the writer (`dump`) is
// built once in the peers library, so each test file that calls it does not build the serializer.
#include <string>

#include <nlohmann/json.hpp>

NLOHMANN_JSON_NAMESPACE_BEGIN
extern template std::string json::dump(int, char, bool, detail::error_handler_t) const;
extern template std::string ordered_json::dump(int, char, bool, detail::error_handler_t) const;
NLOHMANN_JSON_NAMESPACE_END
