/*
 * Tests the date range item, the selector and the fading picker row on views built in code.
 * MakeRange assembles a view with a button and three labels while it is asleep, then wakes it, and
 * the tests press its button or call its presenter. RecordingNavigation stands in for navigation,
 * so a test can see what would have been opened.
 */
#include "dashboard/widgets/DateRange.h"
#include "dashboard/widgets/DateRangeItemView.h"
#include "dashboard/widgets/DateRangeSelector.h"

#include <gtest/gtest.h>

#include "dashboard/widgets/ChartTemplates.h"
#include "dashboard/widgets/WidgetTest.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizationDatabase.h"
#include "platform/ui/Button.h"

namespace VazDashboard {
namespace {

// Records what is presented modally.
class RecordingNavigation : public INavigationService {
 public:
  std::shared_ptr<Model::Data::LiveData<std::shared_ptr<IPagePresenter>>> ActivePageLiveData()
      const override {
    return nullptr;
  }
  void Pop() override {}
  void PopTo(const std::type_info&) override {}
  // Keeps the presenter without showing it, so the selector test can compare it with the picker it
  // passed in.
  void PresentModal(std::shared_ptr<IPresenter> presenter) override { presented.push_back(presenter); }
  void Push(std::shared_ptr<IPagePresenter>) override {}
  void PushAndReset(std::shared_ptr<IPagePresenter>) override {}
  std::vector<std::shared_ptr<IPresenter>> presented;
};

class DateRangeTest : public WidgetTest {
 protected:
  template <class V>
  V* MakeRange() {
    // The view stays asleep until its fields are filled, because Awake makes label presenters and
    // listens to the button just for the fields it finds set.
    auto* view = MakeAsleep<V>("Range", {400, 80});
    view->selectDateButton = MakeImage("Button", {0, 0}, {400, 80}, view->transform())
                                 ->gameObject()
                                 ->template AddComponent<Engine::Button>();
    view->fromDateView = ChartTemplates::MakeLabel(view->transform(), {160, 60}, 30);
    view->untilDateView = ChartTemplates::MakeLabel(view->transform(), {160, 60}, 30);
    view->hyphenView = ChartTemplates::MakeLabel(view->transform(), {20, 60}, 30);
    // Written before waking, this plays the part of template text that must survive until a date
    // is set.
    view->fromDateView->label->SetText("from");
    return Wake(view);
  }
};

TEST_F(DateRangeTest, AnItemShowsItsDatesOnceWrittenAndReportsTaps) {
  auto* view = MakeRange<DateRangeView>();
  auto db = std::make_shared<Localization::Internal::LocalizationDatabase>();
  // Day first, the reverse of the argument order, so the test would notice swapped arguments.
  db->SetLocalized("DATE_FORMAT_1", "{2}/{1}/{0}");
  Localization::Localization::SetDB(db);
  DateRangeItemPresenter item(view);
  EXPECT_EQ(view->fromDateView->label->text(), "from");  // the template's text until written
  Engine::DateTime monday(2024, 3, 4);
  item.SetFrom(monday);
  const std::string shown = "4/3/2024";
  EXPECT_EQ(view->fromDateView->label->text(), shown);
  // Changing the label behind the presenter's back makes a second write visible: it would replace
  // this text with the date.
  view->fromDateView->label->SetText("changed");
  item.SetFrom(monday);  // the same date: not written again
  EXPECT_EQ(view->fromDateView->label->text(), "changed");
  item.SetUntil(Engine::DateTime(2024, 3, 10));
  EXPECT_EQ(view->untilDateView->label->text(), DateRangeView::FormatDate(Engine::DateTime(2024, 3, 10)));
  int taps = 0;
  item.AddOnClick([&] { ++taps; });
  view->selectDateButton->Press();
  EXPECT_EQ(taps, 1);
}

TEST_F(DateRangeTest, TheSelectorOpensThePickerOnlyWhileInteractive) {
  auto* view = MakeRange<DateRangeSelectorView>();
  RecordingNavigation navigation;
  // The picker needs no view or row pool here, as it is compared by identity and never shown.
  auto picker = std::make_shared<ItemPickerPresenter>(nullptr, nullptr);
  DateRangeSelectorPresenter selector(view, &navigation, picker);
  int taps = 0;
  selector.AddOnClick([&] { ++taps; });
  view->selectDateButton->Press();
  ASSERT_EQ(navigation.presented.size(), 1u);
  EXPECT_EQ(navigation.presented[0], picker);
  EXPECT_EQ(taps, 0);  // the selector raises no tap of its own
  selector.SetInteractive(false);
  EXPECT_FALSE(view->selectDateButton->interactable());
  // The count must stay at one: the presenter's own flag is off as well as the button.
  view->selectDateButton->Press();
  EXPECT_EQ(navigation.presented.size(), 1u);
}

TEST_F(DateRangeTest, APickerRowFadesByColourAndFontSize) {
  auto* row = MakeRange<DateRangeItemView>();
  struct Case {
    float alpha;
    Engine::Color color;
    int size;
  };
  // Half way gives 32 + 32 * 0.5 = 48 and grey, with colour alpha staying 1 because both ends have
  // 1. The last case, 2, checks the clamp.
  for (auto [alpha, color, size] : {Case{1, {1, 1, 1, 1}, 64}, Case{0, {0, 0, 0, 1}, 32},
                                    Case{0.5f, {0.5f, 0.5f, 0.5f, 1}, 48}, Case{2, {1, 1, 1, 1}, 64}}) {
    row->SetAlpha(alpha);
    for (LabelView* label : {row->fromDateView.Get(), row->untilDateView.Get(), row->hyphenView.Get()}) {
      EXPECT_EQ(label->label->fontSize(), size) << alpha;
      EXPECT_EQ(label->label->color(), color) << alpha;
    }
  }
}

}  // namespace
}  // namespace VazDashboard
