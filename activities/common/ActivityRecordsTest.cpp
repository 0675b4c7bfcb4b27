// The activity test kit's reading of records, apart from its scene helpers.
#include <nlohmann/json.hpp>

#include "activities/common/ActivitySceneTest.h"

namespace ActivityTest {

nlohmann::json ParsedRecord(const std::string& json) { return nlohmann::json::parse(json); }

std::vector<std::string> RecordKeys(const std::string& json) {
  std::vector<std::string> keys;
  auto record = nlohmann::ordered_json::parse(json);
  for (auto& [key, value] : record.items()) keys.push_back(key);
  return keys;
}

}  // namespace ActivityTest
