/*
 * Keeps a period's label in step with the language: the selector runs once at construction and
 * again on each language load, while Text() returns the stored result. The other constructor and
 * the factories all end in the first constructor.
 */
#include "dashboard/data/base/TimePeriod.h"

#include "dashboard/core/StringExtensions.h"
#include "engine/localization/Localization.h"
#include "platform/runtime/Errors.h"

namespace VazDashboard::Model {

// The parameter is already moved from when text is built, so the member is called; this needs
// textSelector declared before text.
TimePeriod::TimePeriod(Engine::TimeSpan timeSpan, std::function<std::string()> textSelector)
    : timeSpan(timeSpan), textSelector(std::move(textSelector)), text(this->textSelector()) {
  languageListener = Localization::Localization::AddLanguageLoaded([this] { text = this->textSelector(); });
}

TimePeriod::TimePeriod(Engine::TimeSpan timeSpan, const std::string& textID)
    : TimePeriod(timeSpan, [textID] { return Localization::Localization::LT(textID); }) {}

// The language event outlives a period: it must not call one that is gone.
TimePeriod::~TimePeriod() { Localization::Localization::RemoveLanguageLoaded(languageListener); }

std::shared_ptr<TimePeriod> TimePeriod::FromOneMonth() {
  return std::make_shared<TimePeriod>(Engine::TimeSpan::FromDays(30), std::string(OneMonthTextID));
}

std::shared_ptr<TimePeriod> TimePeriod::FromOneYear() {
  return std::make_shared<TimePeriod>(Engine::TimeSpan::FromDays(365), std::string(OneYearTextID));
}

std::shared_ptr<TimePeriod> TimePeriod::FromMonths(int count) {
  if (count < 1)
    throw Engine::ArgumentOutOfRangeException("count", {}, "Number of months should be 1 or more.");
  // A month counts as 30 days, so 12 give 360, not FromOneYear's 365; 30.0 keeps the product out
  // of int overflow.
  return std::make_shared<TimePeriod>(Engine::TimeSpan::FromDays(30.0 * count), [count] {
    std::string label;
    StringExtensions::TryFormat(Localization::Localization::LT(XMonthsTextID), label, count);
    return label;
  });
}

}  // namespace VazDashboard::Model
