#pragma once
// How a failed check prints a JSON value: declared here and defined once in the peers library,
// so a test that compares JSON values does not build the JSON serializer for its messages.
#include <iosfwd>
#include <nlohmann/json_fwd.hpp>

NLOHMANN_JSON_NAMESPACE_BEGIN
void PrintTo(const json& value, std::ostream* os);
void PrintTo(const ordered_json& value, std::ostream* os);
NLOHMANN_JSON_NAMESPACE_END
