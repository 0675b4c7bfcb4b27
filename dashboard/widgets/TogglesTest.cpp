/*
 * Checks toggles, toggle groups and program toggles through views built in a test scene. The
 * fixture shares two records: views holds the group's toggle views in order, and heard holds each
 * id the group's listener received, with +A added if the first toggle showed selected at that
 * moment. That suffix is how the tests tell whether the listener ran before or after the group
 * deselected the others. A test that reads views or heard has to call MakeGroup first.
 */
#include "dashboard/widgets/ITogglePresenter.h"
#include "dashboard/widgets/ProgramToggle.h"
#include "dashboard/widgets/Toggle.h"
#include "dashboard/widgets/ToggleGroup.h"

#include <gtest/gtest.h>

#include "dashboard/widgets/WidgetTest.h"
#include "engine/localization/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace VazDashboard {
namespace {

class TogglesTest : public WidgetTest {
 protected:
  // Parts are assigned between MakeAsleep and Wake, so the view already has its button, background
  // and label when it wakes.
  template <class V = ToggleView>
  V* MakeToggleView(const char* name) {
    auto* view = MakeAsleep<V>(name, {200, 60});
    view->button = MakeImage("Hit", {0, 0}, {200, 60}, view->transform())->gameObject()->template AddComponent<Engine::Button>();
    view->bgImage = MakeImage("Selected", {0, -25}, {200, 6}, view->transform());
    view->label = MakeLabel("Text", view->transform());
    return Wake(view);
  }
  // Takes at most 3, the length of ids, and needs at least 1 once a selection is raised, since the
  // listener reads views[0]. A count of 2 gives ids A and B with the texts Tab A and Tab B.
  std::shared_ptr<ToggleGroupPresenter> MakeGroup(int count) {
    auto* groupView = Wake(MakeAsleep<ToggleGroupView>("Group", {600, 60}));
    std::vector<std::shared_ptr<ITogglePresenter>> items;
    const char* ids[] = {"A", "B", "C"};
    for (int i = 0; i < count; ++i) {
      views.push_back(MakeToggleView(ids[i]));
      items.push_back(std::make_shared<TogglePresenter>(views.back(), ids[i], std::string("Tab ") + ids[i]));
    }
    auto group = std::make_shared<ToggleGroupPresenter>(groupView, items);
    group->AddItemSelected([this](const std::string& id) {
      // Recorded with the other toggles' state at the time.
      heard.push_back(id + (views[0]->IsSelected() ? "+A" : ""));
    });
    return group;
  }
  std::vector<ToggleView*> views;
  std::vector<std::string> heard;
};

TEST_F(TogglesTest, TheGroupSelectsByIdAndTellsItsListenersWhenAsked) {
  auto group = MakeGroup(3);
  EXPECT_EQ(views[1]->transform()->parent(), group->View() ? dynamic_cast<BaseView*>(group->View())->transform() : nullptr);
  EXPECT_EQ(views[0]->Text(), "Tab A");
  EXPECT_FALSE(group->SelectedID());
  group->SelectDefault(false);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(group->SelectedID(), "A");
  // Asking for the event raises it even though A is already selected, and A's view shows selected
  // by then, hence A+A.
  group->SelectDefault(true);
  EXPECT_EQ(heard, std::vector<std::string>{"A+A"});
  group->SetSelected(std::size_t{2}, true);
  EXPECT_EQ(group->SelectedID(), "C");
  EXPECT_TRUE(views[2]->IsSelected());
  EXPECT_EQ(views[2]->label->color(), views[2]->selectedTextColor);
  EXPECT_EQ(views[0]->label->color(), Engine::Color(0, 0, 0, 1));

  heard.clear();
  group->SetSelected(std::string("Z"), true);  // unknown: all deselected, nothing raised
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(group->SelectedID());
  for (auto* view : views) EXPECT_FALSE(view->IsSelected());
  // Three toggles end at index 2, so index 3 throws, while an unknown id is accepted and clears
  // the selection.
  EXPECT_THROW(group->SetSelected(std::size_t{3}, true), std::out_of_range);

  ToggleGroupPresenter empty(nullptr, {});
  empty.SelectDefault(true);
  EXPECT_FALSE(empty.SelectedID());
}

TEST_F(TogglesTest, ATapIsReportedBeforeTheOthersAreDeselected) {
  auto group = MakeGroup(3);
  // Taps reach the listener only between Show and Hide: the last press of this test comes after
  // Hide and adds nothing.
  group->Show();
  group->SelectDefault(false);
  views[1]->button->Press();
  // Raised while the first toggle still showed selected; then it was deselected.
  EXPECT_EQ(heard, std::vector<std::string>{"B+A"});
  EXPECT_FALSE(views[0]->IsSelected());
  EXPECT_TRUE(views[1]->IsSelected());  // the view marked itself
  EXPECT_FALSE(group->SelectedID());    // the presenters' flags wait for SetSelected
  views[1]->button->Press();            // the selected one again: raised again
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_FALSE(views[0]->IsSelected());
  EXPECT_FALSE(views[2]->IsSelected());

  group->Hide();
  group->Show();  // no doubled subscription
  heard.clear();
  views[2]->button->Press();
  // There is no +A because the first toggle was deselected by the earlier taps; a doubled
  // subscription would record C twice.
  EXPECT_EQ(heard, std::vector<std::string>{"C"});
  group->Hide();
  views[2]->button->Press();
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(TogglesTest, ToggleViewsIgnoreWhatTheyLack) {
  auto* bare = Wake(MakeAsleep<ToggleView>("Bare", {100, 40}));
  bare->SetText("x");
  EXPECT_EQ(bare->Text(), "");
  EXPECT_EQ(bare->Icon(), nullptr);
  EXPECT_EQ(bare->IconColor(), Engine::Color(0, 0, 0, 0));
  bare->SetIsSelected(true);
  EXPECT_FALSE(bare->IsSelected());

  auto* view = MakeToggleView("Full");
  view->SetIsSelected(true);
  view->SetDeselectedTextColor(Engine::Color::red());  // shows selected: not repainted
  EXPECT_EQ(view->label->color(), Engine::Color::white());
  // The label is showing the selected colour, so this change repaints it at once.
  view->SetSelectedTextColor(Engine::Color::green());
  EXPECT_EQ(view->label->color(), Engine::Color::green());
}

TEST_F(TogglesTest, ProgramTogglesTakeTheProgramsIdAndName) {
  // One view serves all three presenters in turn. Each constructor overwrites the view's text, so
  // Text has to be checked before the next presenter is built.
  auto* view = MakeToggleView<ProgramToggleView>("Program");
  auto all = ProgramTogglePresenter::CreateAllProgramsToggle(view);
  EXPECT_EQ(all->ID(), "AllPrograms");
  EXPECT_EQ(view->Text(), Localization::Localization::LT("LEVEL_ALL"));
  Configuration::ProgramConfig::Fields fields;
  fields.levelName = "LEVEL_1";
  auto unnamed = Configuration::ProgramConfig::Construct(fields);
  ProgramTogglePresenter noId(view, *unnamed);  // a program without an id
  EXPECT_EQ(noId.ID(), "");
  EXPECT_EQ(view->Text(), unnamed->LevelName());
  ProgramTogglePresenter custom(view, "rhyme", "Rhymes");
  EXPECT_EQ(custom.ID(), "rhyme");
  EXPECT_EQ(view->Text(), "Rhymes");
}

}  // namespace
}  // namespace VazDashboard
