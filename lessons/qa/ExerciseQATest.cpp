/*
 * Checks the testers' list on a small hand-made screen with chosen groups and through the
 * registered scene itself. The fixture loads a lesson with two open pages and a closed one, and
 * replaces scene loading and the way back with recorders, so a launch leaves the screen standing
 * and can be read from opened. The cases cover which entries are made, their labels, what a launch
 * sends out, the position kept between visits, and touch input on the drawn screen.
 */
#include "lessons/qa/ExerciseQA.h"

#include <gtest/gtest.h>

#include "appbase/state/GlobalStateData.h"
#include "engine/popups/PopupSceneKit.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/launch/FakeLoadingSceneTest.h"
#include "lessons/qa/ExerciseQAScene.h"
#include "lessons/state/FakeLearningEventsTest.h"
#include "lessons/state/LessonRoot.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace Lessons {

namespace {

using namespace LessonTables;

class ExerciseQATest : public Engine::TestWorld {
 protected:
  ExerciseQATest() {
    Load(Lesson("vaz_rhyme_a") + Page("p3", "vaz_rhyme_a", 1, "rhyme_play", 61, 3) +
         Page("p7", "vaz_rhyme_a", 1, "rhyme_play", 61, 7) +
         Page("p5", "vaz_rhyme_a", 0, "rhyme_play", 61, 5));
    // Answers for whatever id is asked, so that a launch is not held up by a missing content row.
    ContentRowLookup::Register("MasterTableRhymePlay", [](int) {
      return std::optional<ContentRow>(ContentRow{1, ""});
    });
    FakeLoadingScene::Install()->startLoadingQueue = [this](SceneLevel scene) { opened.push_back(scene); };
    auto& root = LessonRoot::Current();
    // Launch returns at once when no lesson root is present.
    root.present = true;
    root.beforeSceneChange = [this](LessonRoot::Action) { ++backs; };
  }

  // A screen of two columns: the first with the given groups, the second empty.
  ExerciseQA* MakeScreen(std::vector<ExerciseQAItems> groups) {
    auto* screen = Engine::GameObject::Create("ExerciseQA");
    // Kept inactive until the columns stand, because Awake counts root's children and collects
    // their scroll components.
    screen->SetActive(false);
    auto* qa = screen->AddComponent<ExerciseQA>();
    qa->root = Engine::GameObject::Create("Columns", screen->transform())->transform();
    for (int i = 0; i < 2; ++i) {
      auto* column = Engine::GameObject::Create("Column" + std::to_string(i), qa->root.Get());
      // This child becomes Root(), which carries the entries and is moved; without it the column
      // itself would be.
      Engine::GameObject::Create("Content", column->transform());
      auto* scroll = column->AddComponent<ExerciseQAScroll>();
      if (i == 0) scroll->items = groups;
    }
    qa->colors = {Engine::Color::red(), Engine::Color::green(), Engine::Color::blue()};
    qa->itemPrefab = std::make_shared<Engine::TemplateAsset>("Item", [](Engine::Transform* parent) {
      auto* button = PopupSceneKit::MakeButton("Item", parent, {0, 0}, {200, 100});
      auto* item = button->gameObject()->AddComponent<ExerciseQAScrollItem>();
      item->bg = button->GetComponent<Engine::Image>();
      item->type = PopupSceneKit::MakeText("type", button->transform(), {0, 0}, {200, 50}, 20);
      item->id = PopupSceneKit::MakeText("id", button->transform(), {0, -30}, {200, 40}, 20);
      return button->gameObject();
    });
    screen->SetActive(true);
    // Gives the columns' Start and the selection at the end of the frame time to run.
    StepFrames(2);
    return qa;
  }
  std::vector<ExerciseQAScrollItem*> Entries(ExerciseQA* qa) {
    return qa->exerciseQAScrolls[0]->GetComponentsInChildren<ExerciseQAScrollItem>(true);
  }

  std::vector<SceneLevel> opened;
  int backs = 0;
};

TEST_F(ExerciseQATest, GroupsMakeEntriesOnlyForOpenPagesOfTheirType) {
  // Group one gives 3 and 7: the 0 is dropped and page 5 is not open. Group two has no scene name
  // and group three the type none, so both give nothing. Group four is trimmed and gives 3 again,
  // three entries in all.
  auto* qa = MakeScreen({{"rhyme_play", "Exercise_Match", 0, 0, {3, 0, 7, 5}},
                         {"rhyme_play", "", 1, 9, {}},
                         {"none", "Exercise_Match", 1, 9, {}},
                         {" rhyme_play ", "Exercise_Match", 3, 3, {}}});
  auto entries = Entries(qa);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0]->vazLessonPageMid, "p3");
  EXPECT_EQ(entries[1]->vazLessonPageMid, "p7");
  EXPECT_EQ(entries[0]->bg->color(), Engine::Color::red());
  EXPECT_EQ(entries[2]->bg->color(), Engine::Color::red());  // the fourth group: the colours went round
  EXPECT_EQ(entries[0]->type->text(), "play");
  EXPECT_EQ(qa->exerciseQAScrolls[0]->Root()->localPosition().y, -2000.0f);
}

TEST_F(ExerciseQATest, LabelsDropTheFamilyPrefixes) {
  // The last name keeps rhyme2 because the prefix list has rhyme_ but no rhyme2_.
  for (auto [type, label] :
       {std::pair{"zentri_color_maze", "color\nmaze"}, std::pair{"zentri2_nature_scene", "scene"},
        std::pair{"rhyme2_pa_pisolation", "rhyme2\npa\npisolation"}})
    EXPECT_EQ(ExerciseQAScrollItem::ModifyText(type), label);
}

TEST_F(ExerciseQATest, LaunchOpensTheActivityAndTheColumnKeepsItsPlace) {
  // Of the ids 3 to 7 just 3 and 7 have open pages, so entry 1 is p7.
  auto* qa = MakeScreen({{"rhyme_play", "Exercise_Match", 3, 7, {}}});
  qa->exerciseQAScrolls[0]->Root()->SetLocalPosition({0, 350, 0});
  Entries(qa)[1]->Launch();
  EXPECT_EQ(opened, (std::vector<SceneLevel>{SceneLevel::Exercise_Match}));
  EXPECT_EQ(GlobalStateData::exerciseInfo->strContentID, "p7");
  EXPECT_EQ(ExerciseQA::PosY(0), 350.0f);
  // Ends the first visit. The second screen is built afresh, so its 350 can come just from the
  // stored state; a first visit would give -2000.
  Engine::DestroyImmediate(qa->gameObject());
  auto* again = MakeScreen({{"rhyme_play", "Exercise_Match", 3, 7, {}}});
  EXPECT_EQ(again->exerciseQAScrolls[0]->Root()->localPosition().y, 350.0f);
  EXPECT_TRUE(again->exerciseQAScrolls[0]->gameObject()->activeSelf());
  EXPECT_FALSE(again->exerciseQAScrolls[1]->gameObject()->activeSelf());
  again->OnClickBack();
  // The second call must be swallowed: backs stays 1.
  again->OnClickBack();
  EXPECT_EQ(backs, 1);
}

TEST_F(ExerciseQATest, TheSceneListsEveryOpenPageByFamilyAndResetsTheSongRecordOnALaunch) {
  auto columns = ExerciseQAScene::DefaultColumns();
  ASSERT_EQ(columns.size(), 4u);
  ASSERT_EQ(columns[0].items.size(), 1u);  // only rhyme_play has pages
  EXPECT_EQ(columns[0].items[0].exerciseType, "rhyme_play");
  EXPECT_EQ(columns[0].items[0].eachIDs, (std::vector<int>{3, 7}));  // page p5 is not open
  EXPECT_TRUE(columns[1].items.empty());

  auto songRecord = FakeSongPlayRecord::Install();
  auto records = FakeLearningEvents::Install();
  ExerciseQAScene::Register();
  Engine::SceneManager::LoadScene("Exercise_QA");
  StepFrames(3);
  auto* qa = ExerciseQA::Instance();
  ASSERT_NE(qa, nullptr);
  ASSERT_EQ(qa->exerciseQAScrolls.size(), 4u);
  auto entries = Entries(qa);
  ASSERT_EQ(entries.size(), 2u);
  // Goes through the button instead of calling Launch, so the listener set by ApplyData is tested
  // as well.
  entries[1]->GetComponent<Engine::Button>()->onClick.Invoke();
  EXPECT_EQ(songRecord->testLaunches, std::vector<int>{7});
  EXPECT_TRUE(songRecord->exerciseIds.empty());
  EXPECT_EQ(records->logSwitches, std::vector<bool>{false});  // a test launch is not recorded
  EXPECT_EQ(opened, (std::vector<SceneLevel>{SceneLevel::Exercise_Match}));
}

// The scene's column is a scroll view: on the first visit its entries stand at the top of the
// screen, a tap at an entry's drawn place launches it, and a drag moves the column.
TEST_F(ExerciseQATest, TheSceneShowsItsEntriesOnTheScreenAndScrollsThem) {
  std::string rows = Lesson("vaz_rhyme_a") + Page("p3", "vaz_rhyme_a", 1, "rhyme_play", 61, 3) +
                     Page("p7", "vaz_rhyme_a", 1, "rhyme_play", 61, 7);
  // 60 more pages, 62 in all. At six to a row they fill 11 rows, 11 x 120 + 10 x 12 + 24 = 1464
  // units high in a view of 900, so the end of the list starts out of sight.
  for (int id = 10; id < 70; ++id)
    rows += Page("q" + std::to_string(id), "vaz_rhyme_a", 1, "rhyme_play", 61, id);
  Load(rows);
  Engine::Screen::SetResolution(1920, 1080);
  ExerciseQAScene::Register();
  Engine::SceneManager::LoadScene("Exercise_QA");
  StepFrames(4);
  auto* qa = ExerciseQA::Instance();
  ASSERT_NE(qa, nullptr);
  auto entries = Entries(qa);
  ASSERT_EQ(entries.size(), 62u);
  auto centre = [](Engine::Component* c) {
    Engine::Vector3 corners[4];
    static_cast<Engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
    return Engine::Vector2{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  };
  auto first = centre(entries[0]);
  // The upper half of the 1080 high screen: the -2000 of a first visit has been clamped to the top
  // end.
  EXPECT_GT(first.y, 540.0f);
  EXPECT_LT(first.y, 1080.0f - 100.0f);  // under the selector
  EXPECT_GT(first.x, 0.0f);
  Engine::Input::TouchDown(0, first);
  Engine::Input::TouchUp(0);
  StepFrames(2);
  EXPECT_EQ(opened, (std::vector<SceneLevel>{SceneLevel::Exercise_Match}));
  EXPECT_EQ(GlobalStateData::exerciseInfo->strContentID, "p3");

  // A drag upward brings the lower entries into view.
  float lastBefore = centre(entries.back()).y;
  EXPECT_LT(lastBefore, 0.0f);
  Engine::Input::TouchDown(0, {960, 300});
  StepFrames(1);
  // Covers 500 units of the 564 that can be scrolled (1464 - 900). The check below asks for 300,
  // which leaves room for movement used up before a drag is recognised.
  for (float y = 300; y <= 800; y += 50) {
    Engine::Input::TouchMove(0, {960, y});
    StepFrames(1);
  }
  Engine::Input::TouchUp(0);
  StepFrames(3);
  EXPECT_GT(centre(entries.back()).y, lastBefore + 300.0f);
  // Dragging stores nothing by itself; the position is taken here by hand.
  qa->RecordScrollPos();
  EXPECT_GT(ExerciseQA::PosY(0), 300.0f);
}

}  // namespace

}  // namespace Lessons
