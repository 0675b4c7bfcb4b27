/*
 * Parses the JSON strings that the games record and filters, counts or lists them for test
 * assertions; a string that is not valid JSON makes the parser throw.
 */
#include "books/games/BookGameRecordsTest.h"

#include <nlohmann/json.hpp>

namespace VeskBook2::Game::Testing {

std::vector<nlohmann::json> ParseRecordsWith(const std::vector<std::string>& records, const std::string& key) {
  std::vector<nlohmann::json> out;
  for (auto& json : records)
    if (auto record = nlohmann::json::parse(json); record.contains(key)) out.push_back(record);
  return out;
}

// A record without "activityType" reads as an empty kind, so it matches no other kind.
std::vector<nlohmann::json> ParseRecordsOfKind(const std::vector<std::string>& records, const std::string& kind) {
  std::vector<nlohmann::json> out;
  for (auto& json : records)
    if (auto record = nlohmann::json::parse(json); record.value("activityType", "") == kind) out.push_back(record);
  return out;
}

// A record with "buttonUsed" but no "pageOpened" compares null with the page and is not counted.
int CountPagesOpened(const std::vector<std::string>& records, int page) {
  int n = 0;
  for (auto& json : records)
    if (auto record = nlohmann::json::parse(json); record.contains("buttonUsed") && record["pageOpened"] == page) ++n;
  return n;
}

std::vector<std::string> RecordKeys(const std::string& record) {
  std::vector<std::string> keys;
  // ordered_json keeps the keys as written, whereas plain json would sort them.
  auto ordered = nlohmann::ordered_json::parse(record);
  for (auto& [key, value] : ordered.items()) keys.push_back(key);
  return keys;
}

}  // namespace VeskBook2::Game::Testing
