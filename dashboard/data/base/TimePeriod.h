#pragma once
// One entry of a period filter: a span counted back from now, with a label in the current
// language that is made again whenever a language is loaded.
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/DateTime.h"

namespace VazDashboard::Model {

class TimePeriod {
 public:
  static constexpr const char* OneMonthTextID = "1_MONTH";
  static constexpr const char* XMonthsTextID = "X_MONTHS";
  static constexpr const char* OneYearTextID = "1_YEAR";
  static constexpr const char* ThisWeekTextID = "THIS_WEEK";
  static constexpr const char* AllTextID = "ALL";
  static constexpr const char* NewTextID = "WRITING_ANALYSIS_SORT_NEW";

  TimePeriod(Engine::TimeSpan timeSpan, std::function<std::string()> textSelector);
  // Labelled with the localized text of the id.
  TimePeriod(Engine::TimeSpan timeSpan, const std::string& textID);
  ~TimePeriod();
  TimePeriod(const TimePeriod&) = delete;
  TimePeriod& operator=(const TimePeriod&) = delete;

  static std::shared_ptr<TimePeriod> FromOneMonth();
  static std::shared_ptr<TimePeriod> FromOneYear();
  // ArgumentOutOfRangeException for a count below 1; the label formats "X_MONTHS" with the count
  // (empty when the translation is no valid format).
  static std::shared_ptr<TimePeriod> FromMonths(int count);

  Engine::TimeSpan TimeSpan() const { return timeSpan; }
  const std::string& Text() const { return text; }

 private:
  Engine::TimeSpan timeSpan;
  std::function<std::string()> textSelector;
  std::string text;
  int languageListener;
};

}  // namespace VazDashboard::Model
