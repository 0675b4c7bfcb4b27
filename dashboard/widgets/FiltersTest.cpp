/*
 * Tests the program filter and the proficiency filter together with a real item picker. SetUp
 * builds one picker and a registry of three programs, and each test makes its filter's view and
 * presenter around them. A test presses a filter button, the navigation shows the picker, Rows
 * reads the texts it laid out, and Confirm chooses an item and closes it. The checks then look at
 * the filter's values, its button texts and which buttons can be pressed.
 */
#include "dashboard/widgets/ProficiencyFilter.h"
#include "dashboard/widgets/ProgramFilter.h"

#include <gtest/gtest.h>

#include "dashboard/widgets/ChartTemplates.h"
#include "dashboard/widgets/WidgetTest.h"
#include "engine/localization/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace VazDashboard {
namespace {

using Configuration::ProgramConfig;
using Localization::Localization;

// Shows what it presents modally.
class ModalNavigation : public INavigationService {
 public:
  std::shared_ptr<Model::Data::LiveData<std::shared_ptr<IPagePresenter>>> ActivePageLiveData() const override {
    return nullptr;
  }
  void Pop() override {}
  void PopTo(const std::type_info&) override {}
  // Shows the picker at once, since the tests read its rows and confirm on its view. The count
  // tells whether a press opened anything.
  void PresentModal(std::shared_ptr<IPresenter> presenter) override {
    presenter->Show();
    ++presented;
  }
  void Push(std::shared_ptr<IPagePresenter>) override {}
  void PushAndReset(std::shared_ptr<IPagePresenter>) override {}
  int presented = 0;
};

class FiltersTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    auto* rt = Rect("Picker", canvas->transform(), {0, 0}, {400, 400});
    // Kept inactive while the scroll area and title are put in place, so that the picker view
    // wakes with its fields set.
    rt->gameObject()->SetActive(false);
    pickerView = rt->gameObject()->AddComponent<ItemPickerView>();
    auto* scrollRect = Rect("Scroll", rt, {0, 0}, {400, 300});
    auto* scroll = scrollRect->gameObject()->AddComponent<ScrollRectWithEvents>();
    scroll->content = Engine::Ref<Engine::RectTransform>(Rect("Content", scrollRect, {0, 0}, {400, 0}));
    scroll->horizontal = false;
    scroll->movementType = Engine::ScrollRect::MovementType::Unrestricted;
    pickerView->contentScroll = scroll;
    pickerView->titleText = ChartTemplates::MakeLabel(rt, {300, 40}, 24);
    rt->gameObject()->SetActive(true);
    auto* shelf = Rect("Rows", canvas->transform(), {0, 0}, {0, 0});
    // The lambda takes the shelf pointer by value, because the pool makes rows after SetUp has
    // returned.
    auto pool = std::make_shared<DefaultPool<LabelPresenter>>([shelf] {
      auto* row = ChartTemplates::MakeLabel(shelf, {300, 60}, 24);
      row->gameObject()->AddComponent<Engine::CanvasGroup>();
      return std::make_shared<LabelPresenter>(row);
    });
    picker = std::make_shared<ItemPickerPresenter>(pickerView, pool);

    // The orders differ from the order of registration: rhyme is registered first with order 2,
    // phonics second with order 1. This lets a test see that the picker sorts by order. Rhyme has
    // lessons of its own, while phonics gets them through its subprograms.
    ProgramConfig::Fields plain;
    plain.id = "rhyme";
    plain.levelName = "LEVEL_RHYME";
    plain.order = 2;
    plain.lessonCount = 3;
    ProgramConfig::Fields split;
    split.id = "phonics";
    split.levelName = "LEVEL_PHONICS";
    split.order = 1;
    split.subprograms = {std::make_shared<Configuration::SubprogramConfig>("short", "SHORT", 2),
                         std::make_shared<Configuration::SubprogramConfig>("long", "LONG", 4)};
    // A copy of phonics with the same two subprograms, so a test can move between two programs
    // that both need a subprogram.
    ProgramConfig::Fields blends = split;
    blends.id = "blends";
    blends.levelName = "LEVEL_BLENDS";
    blends.order = 3;
    registry = std::make_shared<Configuration::ProgramConfigRegistry>(std::vector<std::shared_ptr<ProgramConfig>>{
        ProgramConfig::Construct(plain), ProgramConfig::Construct(split), ProgramConfig::Construct(blends)});
  }
  ProgramFilterView* MakeProgramFilterView() {
    auto* view = MakeAsleep<ProgramFilterView>("Filter", {800, 60});
    int x = -300;
    // The pairs hold the addresses of the view's fields, so the loop fills those fields through
    // them. The buttons stand at -300, -100, 100 and 300, and at 180 wide they leave gaps of 20.
    for (auto [text, button] : {std::pair{&view->periodText, &view->periodButton},
                                std::pair{&view->programText, &view->programButton},
                                std::pair{&view->subprogramText, &view->subprogramButton},
                                std::pair{&view->lessonText, &view->lessonButton}}) {
      auto* image = MakeImage("Button", {static_cast<float>(x), 0}, {180, 60}, view->transform());
      *button = image->gameObject()->AddComponent<Engine::Button>();
      *text = MakeLabel("Text", image->transform());
      x += 200;
    }
    view->localizedTextsForItemPickerTitle = {"PICK_PERIOD", "PICK_LEVEL", "PICK_PROGRAM", "PICK_LESSON"};
    return Wake(view);
  }
  // The texts of the picker's rows after it has laid them out.
  std::vector<std::string> Rows() {
    // The picker needs frames to lay out its rows after it opens. An index without a label row is
    // skipped, so the result may be shorter than the item count.
    StepFrames(2);
    std::vector<std::string> texts;
    for (int i = 0; i < pickerView->ItemCount(); ++i)
      if (auto row = std::dynamic_pointer_cast<LabelPresenter>(pickerView->RowAt(i))) texts.push_back(row->Text());
    return texts;
  }
  void Confirm(int row) {
    // Takes the index of an item in the whole list, not among the rows in view. Frames pass before
    // Done so that the picker has run with the new selection when it is confirmed.
    pickerView->SetSelectedItemIndex(row, true);
    StepFrames(2);
    pickerView->Done();
  }

  ItemPickerView* pickerView = nullptr;
  std::shared_ptr<ItemPickerPresenter> picker;
  std::shared_ptr<Configuration::ProgramConfigRegistry> registry;
  ModalNavigation navigation;
};

TEST_F(FiltersTest, ANewProgramFilterStartsWithAWeekAndPrompts) {
  auto* view = MakeProgramFilterView();
  ProgramFilterPresenter filter(view, registry, &navigation, picker);
  EXPECT_EQ(filter.Period()->Value(), Engine::TimeSpan::FromDays(7));
  EXPECT_FALSE(filter.Program()->Value());
  EXPECT_FALSE(filter.Subprogram()->Value());
  EXPECT_EQ(filter.LessonNumber()->Value(), 0);
  // Before Show the program button reads as all programs. Showing the filter replaces that with
  // the prompts checked below.
  EXPECT_EQ(view->periodText->text(), Localization::LT("THIS_WEEK"));
  EXPECT_EQ(view->programText->text(), Localization::LT("ALL"));
  filter.Show();
  EXPECT_EQ(view->programText->text(), Localization::LT("SPEECH_ANALYSIS_MENU_LEVEL"));
  EXPECT_EQ(view->subprogramText->text(), Localization::LT("SPEECH_ANALYSIS_MENU_SUBPROGRAM"));
  EXPECT_EQ(view->lessonText->text(), Localization::LT("SPEECH_ANALYSIS_MENU_LESSON"));
  // The sixth and last period is a span of 10000 days.
  EXPECT_EQ(filter.Periods()[5]->TimeSpan(), Engine::TimeSpan::FromDays(10000));
}

TEST_F(FiltersTest, ThePeriodPickerRemembersTheConfirmedRow) {
  auto* view = MakeProgramFilterView();
  ProgramFilterPresenter filter(view, registry, &navigation, picker);
  view->periodButton->Press();
  EXPECT_EQ(navigation.presented, 1);
  EXPECT_EQ(pickerView->AbsoluteSelectedIndex(), 0);
  EXPECT_EQ(Rows().size(), 4u);  // the rows in view of six
  Confirm(2);
  EXPECT_EQ(filter.Period()->Value(), Engine::TimeSpan::FromDays(90));
  EXPECT_EQ(view->periodText->text(), filter.Periods()[2]->Text());
  EXPECT_FALSE(pickerView->gameObject()->activeSelf());
  // Opening the picker again must start at the confirmed row 2, not at row 0 as the first time.
  view->periodButton->Press();
  EXPECT_EQ(pickerView->AbsoluteSelectedIndex(), 2);
}

TEST_F(FiltersTest, ProgramsSubprogramsAndLessonsOpenInTurn) {
  auto* view = MakeProgramFilterView();
  ProgramFilterPresenter filter(view, registry, &navigation, picker);
  // Both presses come before a program is chosen, so the presentation count has to stay at zero.
  view->subprogramButton->Press();  // no program: nothing opens
  view->lessonButton->Press();
  EXPECT_EQ(navigation.presented, 0);

  view->programButton->Press();
  // Item 0 stands for all programs and the rest follow by order 1, 2, 3, so item 2 is rhyme.
  EXPECT_EQ(Rows(), (std::vector<std::string>{Localization::LT("ALL"), Localization::LT("LEVEL_PHONICS"),
                                              Localization::LT("LEVEL_RHYME"), Localization::LT("LEVEL_BLENDS")}));
  Confirm(2);  // rhyme: no subprograms
  EXPECT_EQ(filter.Program()->Value(), "rhyme");
  EXPECT_FALSE(view->subprogramButton->interactable());
  EXPECT_TRUE(view->lessonButton->interactable());
  view->lessonButton->Press();
  std::vector<std::string> lessons{Localization::LT("ALL")};
  // Three lessons come from rhyme's lessonCount. With "all" at item 0, an item's index equals its
  // lesson number, so confirming 3 selects lesson 3.
  for (int i = 1; i <= 3; ++i) lessons.push_back(Configuration::LessonConfig(i).Name());
  EXPECT_EQ(Rows(), lessons);
  Confirm(3);
  EXPECT_EQ(filter.LessonNumber()->Value(), 3);

  int changes = 0;
  // Subscribed after rhyme was chosen, so the count covers what follows and not the first choice.
  filter.Program()->ValueChanged().Subscribe({this, "count", [&](const OptionalText&) { ++changes; }});
  view->programButton->Press();
  Confirm(2);  // the same program: nothing is reset
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(filter.LessonNumber()->Value(), 3);

  view->programButton->Press();
  Confirm(1);  // phonics: with subprograms, none chosen yet
  // Changing the program puts the lesson back from 3 to 0, which stands for all lessons.
  EXPECT_EQ(filter.LessonNumber()->Value(), 0);
  EXPECT_TRUE(view->subprogramButton->interactable());
  EXPECT_TRUE(view->lessonButton->interactable());
  view->lessonButton->Press();
  EXPECT_EQ(Rows(), std::vector<std::string>{Localization::LT("ALL")});  // only all lessons
  Confirm(0);
  view->subprogramButton->Press();
  // Item 0 is again the choice of all, so "short" is item 1 and "long", with its four lessons, is
  // item 2.
  Confirm(2);  // "long"
  EXPECT_EQ(filter.Subprogram()->Value(), "long");
  view->lessonButton->Press();
  EXPECT_EQ(Rows().size(), 4u);  // all, then lessons 1 to 3 in view
  // Lesson 4 lies outside the four rows just read but can still be confirmed, because the index
  // counts items.
  Confirm(4);
  EXPECT_EQ(filter.LessonNumber()->Value(), 4);

  view->programButton->Press();
  Confirm(3);  // another program with subprograms after one was chosen: lessons wait for a subprogram
  EXPECT_FALSE(filter.Subprogram()->Value());
  EXPECT_TRUE(view->subprogramButton->interactable());
  // Unlike the first choice of phonics above, the lesson button is now off, because a subprogram
  // had been chosen before the program changed.
  EXPECT_FALSE(view->lessonButton->interactable());
  view->subprogramButton->Press();
  Confirm(1);
  EXPECT_TRUE(view->lessonButton->interactable());

  view->programButton->Press();
  Confirm(0);  // all programs: no program
  EXPECT_FALSE(filter.Program()->Value());
  EXPECT_FALSE(view->subprogramButton->interactable());
  EXPECT_FALSE(view->lessonButton->interactable());
  // Several pickers have opened by now, so the two presses are checked against the current count
  // and not against zero.
  int before = navigation.presented;
  view->subprogramButton->Press();
  view->lessonButton->Press();
  EXPECT_EQ(navigation.presented, before);
}

TEST_F(FiltersTest, TheProficiencyFilterOffersFourLevels) {
  auto* view = MakeAsleep<ProficiencyFilterView>("Proficiency", {200, 60});
  view->button = MakeImage("Button", {0, 0}, {200, 60}, view->transform())->gameObject()->AddComponent<Engine::Button>();
  view->titleLabel = MakeLabel("Text", view->transform());
  view->pickerTitleTextID = "PICK_PROFICIENCY";
  Wake(view);
  ProficiencyFilterPresenter filter(view, &navigation, picker);
  EXPECT_EQ(filter.Proficiency()->Value(), Model::Proficiency::All);
  EXPECT_EQ(view->titleLabel->text(), Localization::LT("ALL"));
  view->button->Press();
  // The text keys do not follow the level names: the one ending in NEW belongs to
  // Proficiency::Exposed, as the checks below show. Proficiency::New itself is not offered.
  EXPECT_EQ(Rows(), (std::vector<std::string>{Localization::LT("ALL"), Localization::LT("READ_ANALYSIS_PROGRESS_NEW"),
                                              Localization::LT("READ_ANALYSIS_PROGRESS_SHORT"),
                                              Localization::LT("READ_ANALYSIS_PROGRESS_LONG")}));
  Confirm(3);
  EXPECT_EQ(filter.Proficiency()->Value(), Model::Proficiency::Proficient);
  // Selecting in code, without the picker, must update both the value and the title.
  filter.SelectItem(Model::Proficiency::Exposed);
  EXPECT_EQ(filter.Proficiency()->Value(), Model::Proficiency::Exposed);
  EXPECT_EQ(view->titleLabel->text(), Localization::LT("READ_ANALYSIS_PROGRESS_NEW"));
  filter.SelectItem(Model::Proficiency::New);  // not offered: left alone
  EXPECT_EQ(filter.Proficiency()->Value(), Model::Proficiency::Exposed);
}

}  // namespace
}  // namespace VazDashboard
