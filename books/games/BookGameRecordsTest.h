#pragma once
// Test helpers of the in-book games: the records that the games write, parsed. Their bodies are
// in BookGameRecordsTest.cpp, so that each test need not compile the JSON parser.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace VeskBook2::Game::Testing {

// The records among `records` that hold `key`, parsed.
std::vector<nlohmann::json> ParseRecordsWith(const std::vector<std::string>& records, const std::string& key);

// The records among `records` whose "activityType" is `kind`, parsed.
std::vector<nlohmann::json> ParseRecordsOfKind(const std::vector<std::string>& records, const std::string& kind);

// The records among `records` of a button used on page `page`.
int CountPagesOpened(const std::vector<std::string>& records, int page);

// The keys of a record, in their order.
std::vector<std::string> RecordKeys(const std::string& record);

}  // namespace VeskBook2::Game::Testing
