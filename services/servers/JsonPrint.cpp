/*
 * Prints JSON values through nlohmann's operator<<, so the stream's width sets the indentation.
 */
#include "services/servers/JsonPrint.h"

#include <nlohmann/json.hpp>
#include <ostream>

NLOHMANN_JSON_NAMESPACE_BEGIN
void PrintTo(const json& value, std::ostream* os) { *os << value; }
void PrintTo(const ordered_json& value, std::ostream* os) { *os << value; }
NLOHMANN_JSON_NAMESPACE_END
