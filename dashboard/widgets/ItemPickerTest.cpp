/*
 * Checks the picker by stepping frames and feeding touches to a real view, scroll rect and row
 * pool. The fixture wires a picker whose select sounds are counted, records in chosen what done
 * hands over, and counts in made the rows the pool had to create. Expected offsets are multiples
 * of the pitch 71, a row height of 60 plus the default spacing of 11, and the viewport's half
 * height of 150 decides which rows exist.
 */
#include "dashboard/widgets/ItemPicker.h"

#include <gtest/gtest.h>

#include "dashboard/widgets/ChartTemplates.h"
#include "dashboard/widgets/WidgetTest.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedUIText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace VazDashboard {
namespace {

using Engine::Input;

// Counts the selection sounds instead of playing them.
class CountingPickerView : public ItemPickerView {
 public:
  int sounds = 0;

 protected:
  void PlaySelectSound() override { ++sounds; }
};

class ItemPickerTest : public WidgetTest {
 protected:
  // A 400 × 300 picker of 60-high label rows (pitch 71) at the canvas centre.
  std::shared_ptr<ItemPickerPresenter> MakePicker(bool endless = false) {
    auto* rt = Rect("Picker", canvas->transform(), {0, 0}, {400, 400});
    // Inactive while it is wired, because the view's Awake looks up the buttons, the scroll
    // content and the title's localized-text component once; anything added after activation would
    // be missed.
    rt->gameObject()->SetActive(false);
    view = rt->gameObject()->AddComponent<CountingPickerView>();
    auto* scrollRect = Rect("Scroll", rt, {0, -20}, {400, 300});
    MakeImage("Hit", {0, 0}, {400, 300}, scrollRect);
    auto* scroll = scrollRect->gameObject()->AddComponent<ScrollRectWithEvents>();
    auto* content = Rect("Content", scrollRect, {0, 0}, {400, 0});
    scroll->content = Engine::Ref<Engine::RectTransform>(content);
    scroll->horizontal = false;
    // The scroll rect sets no limits of its own, so the end stops seen in these tests come from
    // the picker's Clamp.
    scroll->movementType = Engine::ScrollRect::MovementType::Unrestricted;
    view->contentScroll = scroll;
    view->endlessScrolling = endless;
    view->closeButton =
        MakeImage("Close", {170, 180}, {40, 40}, rt)->gameObject()->AddComponent<Engine::Button>();
    view->doneButton =
        MakeImage("Done", {0, 180}, {100, 40}, rt)->gameObject()->AddComponent<Engine::Button>();
    view->titleText = ChartTemplates::MakeLabel(rt, {300, 40}, 24);
    view->titleText->label->gameObject()->AddComponent<Localization::Behaviours::LocalizedUIText>();
    rt->gameObject()->SetActive(true);
    // Rows are created under this parent and move under the scroll content when the view fetches
    // them.
    shelf = Rect("Rows", canvas->transform(), {0, 0}, {0, 0});
    pool = std::make_shared<DefaultPool<LabelPresenter>>([this] {
      auto* row = ChartTemplates::MakeLabel(shelf, {300, 60}, 24);
      row->gameObject()->AddComponent<Engine::CanvasGroup>();
      ++made;
      return std::make_shared<LabelPresenter>(row);
    });
    return std::make_shared<ItemPickerPresenter>(view, pool);
  }
  void Present(ItemPickerPresenter& picker, int count) {
    picker.PresentItems(
        count,
        [](int index, const std::shared_ptr<IPresenter>& row) {
          std::dynamic_pointer_cast<LabelPresenter>(row)->SetText("Row " + std::to_string(index));
        },
        [this](int index, const std::shared_ptr<IPresenter>& row) {
          chosen.push_back({index, row});
        });
  }
  std::string TextAt(int absoluteIndex) {
    auto row = std::dynamic_pointer_cast<LabelPresenter>(view->RowAt(absoluteIndex));
    // An empty string also stands for an index with no built row.
    return row ? row->Text() : "";
  }
  // Drags the list by `dy` screen units over `frames` frames, lifting in the last move's frame.
  void Drag(float dy, int frames) {
    Input::TouchDown(0, Screen({0, -20}));
    Step();
    for (int i = 1; i <= frames; ++i) {
      Input::TouchMove(0, Screen({0, -20 + dy * i / frames}));
      // Lifting with the last move leaves no still frame in which the speed could drop before
      // release.
      if (i == frames) Input::TouchUp(0);
      Step();
    }
  }

  CountingPickerView* view = nullptr;
  Engine::RectTransform* shelf = nullptr;
  std::shared_ptr<DefaultPool<LabelPresenter>> pool;
  int made = 0;
  std::vector<std::pair<int, std::shared_ptr<IPresenter>>> chosen;
};

TEST_F(ItemPickerTest, RowsAreBuiltOnlyInViewAndFadeTowardsTheEdges) {
  auto picker = MakePicker();
  Present(*picker, 1000);
  picker->SetTitle("DASHBOARD_DONE");
  Step();
  // The title is the localized text of the key, kept by the title's localized-text component.
  EXPECT_EQ(view->titleText->label->text(), Localization::Localization::LT("DASHBOARD_DONE"));
  // Without this the check above would also pass if the lookup merely returned the key.
  EXPECT_NE(view->titleText->label->text(), "DASHBOARD_DONE");
  EXPECT_EQ(view->titleText->label->GetComponent<Localization::Behaviours::LocalizedUIText>()->SourceText(),
            "DASHBOARD_DONE");
  EXPECT_FLOAT_EQ(view->ItemHeightWithSpacing(), 71);
  // floor(-150 / 71) is -3, raised to 0 because this list is not endless.
  EXPECT_EQ(view->AbsoluteMinimumIndex(), 0);
  EXPECT_EQ(view->AbsoluteMaximumIndex(), 3);  // ceil(150 / 71)
  EXPECT_EQ(view->BuiltRowCount(), 4u);
  EXPECT_EQ(TextAt(2), "Row 2");
  auto centred = view->RowAt(0)->View();
  auto edge = view->RowAt(2)->View();
  auto alpha = [](IView* v) {
    return dynamic_cast<BaseView*>(v)->GetComponent<Engine::CanvasGroup>()->alpha;
  };
  EXPECT_FLOAT_EQ(alpha(centred), 1);
  EXPECT_NEAR(alpha(edge), 1 - 142.0f / 150, 1e-3);
  int before = made;
  view->SetSelectedItemIndex(500, true);
  StepFrames(2);
  EXPECT_EQ(view->AbsoluteSelectedIndex(), 500);
  EXPECT_EQ(TextAt(500), "Row 500");
  // Row 500 sits at offset 35500: floor(35350 / 71) = 497 and ceil(35650 / 71) = 503, which makes
  // seven rows.
  EXPECT_EQ(view->AbsoluteMinimumIndex(), 497);
  EXPECT_EQ(view->BuiltRowCount(), 7u);
  EXPECT_EQ(made - before, 3);  // the four rows that left went back to the pool and were reused
}

TEST_F(ItemPickerTest, SelectingWhileHiddenJumpsAndWhileShownGlidesWithOneSound) {
  auto picker = MakePicker();
  Present(*picker, 6);
  picker->Hide();
  picker->SelectItem(2);
  EXPECT_FLOAT_EQ(view->ContentOffset(), 142);
  picker->Show();
  StepFrames(2);
  EXPECT_EQ(view->AbsoluteSelectedIndex(), 2);
  // The jump set index and offset together, so no change of selection was noticed.
  EXPECT_EQ(view->sounds, 0);

  picker->SelectItem(5);  // 213 units at 500 per second
  Step(0.1f);
  // One settling step at once, then 500 units per second.
  EXPECT_GT(view->ContentOffset(), 142 + 49);
  EXPECT_LT(view->ContentOffset(), 142 + 70);
  EXPECT_TRUE(view->IsSnappingToIndex());
  // About 163 units remain, a third of a second at 500 per second.
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(view->ContentOffset(), 355);
  EXPECT_FALSE(view->IsSnappingToIndex());
  EXPECT_EQ(view->sounds, 1);  // on arrival only, not for the rows passed

  view->doneButton->Press();
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0].first, 5);
  // An immediate selection ends a glide that is still running.
  picker->SelectItem(0);
  Step();
  view->SetSelectedItemIndex(3, true);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(view->ContentOffset(), 213);
  EXPECT_EQ(view->AbsoluteSelectedIndex(), 3);
  picker->SelectItem(5);
  StepSeconds(1);
  // Row 5 stayed built throughout: even at offset 213 the range reaches ceil(363 / 71) = 6, capped
  // to 5, so this is still the presenter that done handed over.
  EXPECT_EQ(chosen[0].second, view->RowAt(5));
  EXPECT_EQ(TextAt(5), "Row 5");
}

TEST_F(ItemPickerTest, DraggingPastTheEndsClampsAndReleaseSettlesOnARow) {
  auto picker = MakePicker();
  Present(*picker, 6);
  picker->Show();
  Step();
  Drag(-200, 10);  // pull down past the first row
  StepFrames(3);
  EXPECT_FLOAT_EQ(view->ContentOffset(), 0);
  EXPECT_EQ(view->AbsoluteSelectedIndex(), 0);
  Drag(1000, 10);  // push past the last row
  StepFrames(3);
  EXPECT_FLOAT_EQ(view->ContentOffset(), 355);
  EXPECT_EQ(view->AbsoluteSelectedIndex(), 5);

  view->SetSelectedItemIndex(0, true);
  Step();
  Drag(150, 30);  // a slow drag to 2.1 rows: settles on row 2 at 100 units per second
  StepSeconds(1);
  EXPECT_FLOAT_EQ(view->ContentOffset(), 142);
  EXPECT_EQ(view->AbsoluteSelectedIndex(), 2);
  // Rows passed by a drag do sound, unlike those passed by a scripted glide.
  EXPECT_GE(view->sounds, 2);
}

TEST_F(ItemPickerTest, AFlingCoastsThenSettlesOnTheNearestRow) {
  auto picker = MakePicker();
  Present(*picker, 1000);
  picker->Show();
  Step();
  Drag(300, 3);  // 100 units a frame
  auto* scroll = view->contentScroll.Get();
  // Above snapScrollVelocityTreshold, so SnapToSelected holds back and the list coasts first.
  EXPECT_GT(scroll->velocity().magnitude(), 500);
  float released = view->ContentOffset();
  Step();
  EXPECT_GT(view->ContentOffset(), released);  // coasting
  StepSeconds(4);
  float offset = view->ContentOffset();
  // Settling lands exactly on a multiple of 71, a whole number that a float holds exactly at this
  // size; an offset slightly below one would make fmod return nearly 71 instead of 0.
  EXPECT_NEAR(std::fmod(offset, 71.0f), 0, 1e-3);
  EXPECT_EQ(view->AbsoluteSelectedIndex(), static_cast<int>(std::lround(offset / 71)));
  // The drag alone covers 300 / 71 = 4.2 rows, so a row beyond 4 shows that the coasting counted.
  EXPECT_GT(view->AbsoluteSelectedIndex(), 4);
}

TEST_F(ItemPickerTest, CloseHidesTheViewWithoutTheOwner) {
  auto picker = MakePicker();
  Present(*picker, 6);
  picker->Show();
  view->closeButton->Press();
  EXPECT_FALSE(view->gameObject()->activeSelf());
  // Cancel hides the view directly and not through the presenter's Hide, so the presenter still
  // reports itself visible.
  EXPECT_TRUE(picker->IsVisible());
  EXPECT_TRUE(chosen.empty());
}

TEST_F(ItemPickerTest, EndlessScrollingRepeatsTheRows) {
  auto picker = MakePicker(true);
  Present(*picker, 6);
  picker->Show();
  Step();
  // The same floor(-150 / 71) = -3 as in a bounded list, but not raised to 0. Folding adds the
  // count of six, so -1 shows row 5 and -3 shows row 3.
  EXPECT_EQ(view->AbsoluteMinimumIndex(), -3);
  EXPECT_EQ(view->DataIndex(-1), 5);
  EXPECT_EQ(TextAt(-1), "Row 5");
  EXPECT_EQ(TextAt(-3), "Row 3");
}

TEST_F(ItemPickerTest, APickerOfNoRowsRestsAtTheTopAndDoneGivesTheFirstIndex) {
  auto picker = MakePicker();
  Present(*picker, 0);
  picker->Show();
  StepFrames(3);
  // The index range is 0 to -1, so no row is ever requested.
  EXPECT_EQ(view->BuiltRowCount(), 0u);
  EXPECT_FLOAT_EQ(view->ContentOffset(), 0);
  view->doneButton->Press();
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0].first, 0);
  // Done still reports: DataIndex gives 0 for an empty list and RowAt finds nothing.
  EXPECT_EQ(chosen[0].second, nullptr);
  view->SetCallback(nullptr);  // without a callback done does nothing
  view->doneButton->Press();
  EXPECT_EQ(chosen.size(), 1u);
}

}  // namespace
}  // namespace VazDashboard
