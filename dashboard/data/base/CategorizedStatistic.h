#pragma once
// One line of the daily report card: a category (activities, keywords, sentences, songs, books),
// its count and when it last happened.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/DateTime.h"

namespace VazDashboard::Model {

class CategorizedStatistic {
 public:
  static constexpr const char* CompletedActivityCountTextID = "DAILY_REPORT_CARD_TXT_02";
  static constexpr const char* LearnedKeywordCountTextID = "DAILY_REPORT_CARD_TXT_03";
  static constexpr const char* SpokenSentenceCountTextID = "DAILY_REPORT_CARD_TXT_04";
  static constexpr const char* LearnedSongCountTextID = "DAILY_REPORT_CARD_TXT_05";
  static constexpr const char* ReadBookCountTextID = "DAILY_REPORT_CARD_TXT_06";

  // When it last happened as Unix milliseconds (kept as the UTC clock time), or never.
  CategorizedStatistic(int count, std::string categoryTextID,
                       std::optional<std::int64_t> mostRecentUnixMilliseconds)
      : categoryTextID(std::move(categoryTextID)),
        count(count),
        mostRecentTimestamp(mostRecentUnixMilliseconds
                                ? Engine::DateTime::FromUnixTimeMilliseconds(*mostRecentUnixMilliseconds)
                                : Engine::DateTime::MinValue()) {}
  CategorizedStatistic(int count, std::string categoryTextID, std::optional<Engine::DateTime> mostRecent)
      : categoryTextID(std::move(categoryTextID)),
        count(count),
        mostRecentTimestamp(mostRecent.value_or(Engine::DateTime::MinValue())) {}

  const std::string& CategoryTextID() const { return categoryTextID; }
  // The localized caption.
  std::string Category() const;
  int Count() const { return count; }
  void SetCount(int value) { count = value; }
  Engine::DateTime MostRecentTimestamp() const { return mostRecentTimestamp; }
  void SetMostRecentTimestamp(Engine::DateTime value) { mostRecentTimestamp = value; }

 private:
  std::string categoryTextID;
  int count;
  Engine::DateTime mostRecentTimestamp;
};

}  // namespace VazDashboard::Model
