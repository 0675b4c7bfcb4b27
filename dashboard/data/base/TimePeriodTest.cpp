/*
 * Checks that period labels are rebuilt when a language is loaded, that month counts below one are
 * refused, and how a graph series finds its largest value. The label test runs in sequence: the
 * same periods are read before any load and after each one, so its steps can't be reordered.
 */
#include "dashboard/data/base/TimePeriod.h"

#include <gtest/gtest.h>

#include "dashboard/data/base/GraphDataModel.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizationDatabase.h"
#include "platform/scene/WorldTest.h"

namespace VazDashboard::Model {
namespace {

class TimePeriodTest : public Engine::TestWorld {
 protected:
  // Setting the database raises the language event that periods listen to; an id not listed has no
  // text in it.
  static void LoadLanguage(std::initializer_list<std::pair<const char*, const char*>> texts) {
    auto db = std::make_shared<Localization::Internal::LocalizationDatabase>();
    for (auto [id, text] : texts) db->SetLocalized(id, text);
    Localization::Localization::SetDB(db);
  }
};

TEST_F(TimePeriodTest, LabelsFollowTheLanguage) {
  auto month = TimePeriod::FromOneMonth();
  auto three = TimePeriod::FromMonths(3);
  auto one = TimePeriod::FromMonths(1);
  // Without a loaded text the label is the id in braces.
  EXPECT_EQ(month->Text(), "{1_MONTH}");
  EXPECT_EQ(month->TimeSpan().TotalDays(), 30);
  EXPECT_EQ(three->TimeSpan().TotalDays(), 90);
  EXPECT_EQ(TimePeriod::FromOneYear()->TimeSpan().TotalDays(), 365);
  EXPECT_EQ(three->Text(), "");  // the missing text "{X_MONTHS}" is no valid format

  LoadLanguage({{"1_MONTH", "1 month"}, {"X_MONTHS", "{0} months"}});
  EXPECT_EQ(month->Text(), "1 month");
  EXPECT_EQ(three->Text(), "3 months");
  EXPECT_EQ(one->Text(), "1 months");  // from X_MONTHS, not 1_MONTH

  LoadLanguage({{"X_MONTHS", "{1} months"}});  // a malformed placeholder: an empty label
  EXPECT_EQ(three->Text(), "");

  // A period that is gone is not called by later language changes.
  { TimePeriod gone(Engine::TimeSpan::FromDays(7), std::string(TimePeriod::ThisWeekTextID)); }
  LoadLanguage({{"THIS_WEEK", "This week"}});
  // Made after the load, so its label comes from the constructor, not from the event.
  TimePeriod week(Engine::TimeSpan::FromDays(7), std::string(TimePeriod::ThisWeekTextID));
  EXPECT_EQ(week.Text(), "This week");
}

TEST_F(TimePeriodTest, MonthsBelowOneAreRefused) {
  for (int count : {0, -1}) {
    try {
      TimePeriod::FromMonths(count);
      ADD_FAILURE() << count;
    } catch (const Engine::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), "count");
      // A prefix check, as what() may carry more than the message.
      EXPECT_EQ(std::string(e.what()).rfind("Number of months should be 1 or more.", 0), 0u) << e.what();
    }
  }
}

TEST(GraphDataModelTest, DefaultsAndLargestValue) {
  Graph::GraphDataModel model;
  EXPECT_TRUE(model.DataPoints.empty());
  EXPECT_TRUE(model.HighlightPoints.empty());
  EXPECT_FALSE(model.PreviousValue || model.NextValue);
  EXPECT_EQ(model.MaxValue(), 0);
  // All negative, so a maximum that started from 0 would wrongly give 0.
  model.DataPoints = {-3, -1};
  EXPECT_EQ(model.MaxValue(), -1);
  model.DataPoints = {2, 9.5f, 4};
  EXPECT_EQ(model.MaxValue(), 9.5f);
}

}  // namespace
}  // namespace VazDashboard::Model
