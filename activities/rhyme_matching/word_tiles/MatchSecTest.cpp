#include "activities/rhyme_matching/word_tiles/MatchSecGameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/RecordingManagerTest.h"
#include "activities/rhyme_matching/word_tiles/MatchSecAnimationState.h"
#include "activities/rhyme_matching/word_tiles/MatchSecCountUI.h"
#include "activities/rhyme_matching/word_tiles/MatchSecDragParts.h"
#include "activities/rhyme_matching/word_tiles/MatchSecScene.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace ExerciseMatchSec {
namespace {

using ActivityTest::StepUntil;
using Manager = MatchSecGameManager;
constexpr int kKey = 10001;
constexpr const char* kFolder = "Sounds_rhyme_play/";

std::map<std::string, std::string> Row() {
  return {{"sound_bgm", "bgm"},
          {"keyword_DC", "cat;hat;dog"},
          {"name", "cat;hat;dog"},
          {"image_keyword", "cat;hat;dog"},
          {"color", "#FF0000;#00FF00;#0000FF"},
          {"sound_keyword", "play_cat;play_hat;play_dog"},
          {"intro_sentence", "Put each word on its picture!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

std::string Record(const std::string& word, int attempts, bool correct, bool review) {
  return "{\"interactedWord\":\"" + word + "\",\"attemptCount\":" + std::to_string(attempts) +
         ",\"isCorrect\":" + (correct ? "true" : "false") + ",\"inReview\":" + (review ? "true" : "false") +
         "}";
}

class MatchSecTest : public Engine::TestWorld {
 protected:
  MatchSecTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    for (const char* name : {"play_cat", "play_hat", "play_dog", "bgm", "intro", "common_learn_Start_Whistle",
                             "common_alarm", "common_answer_correct", "common_answer_wrong"})
      ActivityTest::Voice(kFolder + std::string(name), 0.5f);
    ActivityTest::Voice("Sounds_common/outro", 0.5f);
    ActivityTest::RecordInto(events);
    CommonDataCollectionManager::SetInstance(std::make_shared<ActivityTest::RecordingManager>(events));
    LessonTables::Load(LessonTables::Lesson("vaz_rhyme_a") +
                       LessonTables::Page("p61", "vaz_rhyme_a", 1, "rhyme_play", 61, kKey));
    ActivityTest::LoadLaunchedScenes();
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { ++backs; };
    Lessons::LessonSession::SetTutorial(false);
  }
  void LoadRow(const std::map<std::string, std::string>& row) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableRhymePlay>(install.Folder().Path() + "/master.db",
                                                                    "rhyme_play", {kKey}, row, 1));
  }
  // Opened and stepped until the tiles take drags.
  void Open(const std::map<std::string, std::string>& row = Row()) {
    LoadRow(row);
    ActivityTest::OpenPage("p61");
    Engine::Random::InitState(5);
    ASSERT_NE(M(), nullptr);
    ASSERT_FALSE(M()->refused());
    ASSERT_TRUE(StepUntil([] {
      return !M()->dragObjList.empty() && std::none_of(M()->dragObjList.begin(), M()->dragObjList.end(),
                                                       [](auto& t) { return t->DragPause(); });
    }));
  }
  static Manager* M() { return Manager::Instance(); }
  static MatchSecDragParts* Tile(const std::string& word) {
    for (auto& tile : M()->dragObjList)
      if (tile->Word() == word) return tile.Get();
    return nullptr;
  }
  static MatchSecAnimationState* Object(const std::string& word) {
    for (auto& o : M()->objects)
      if (o->thisText() == word) return o.Get();
    return nullptr;
  }
  static Engine::Vector2 At(const Engine::Component* c) { return ActivityTest::At(c->gameObject()); }
  static void DropOn(const std::string& word, const std::string& tagWord) {
    ActivityTest::Drag(At(Tile(word)), At(Object(tagWord)->TagText()));
  }
  static bool TilesFree() {
    return std::none_of(M()->dragObjList.begin(), M()->dragObjList.end(),
                        [](auto& t) { return t->DragPause(); });
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  int backs = 0;
};

TEST_F(MatchSecTest, EveryWordOnItsTagThenTheReviewAndTheCheckButtonLeadToTheOutro) {
  Open();
  for (const char* word : {"cat", "hat", "dog"}) EXPECT_EQ(Object(word)->TagText()->fontSize(), 0) << word;
  EXPECT_TRUE(ActivityTest::Has(events.texts, "cat"));
  EXPECT_FALSE(M()->finalCheckButton->gameObject()->activeSelf());
  auto* cat = Tile("cat");
  DropOn("cat", "cat");
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_EQ(events.records[0], Record("cat", 1, true, false));
  EXPECT_EQ(Object("cat")->TagText()->fontSize(), 35);
  EXPECT_FALSE(cat->gameObject()->activeSelf());
  EXPECT_EQ(M()->dragObjList.size(), 2u);
  EXPECT_EQ(M()->matchCountUI->CurrentCount(), 1);
  EXPECT_TRUE(Tile("hat")->DragPause()) << "tiles wait for the reaction";
  EXPECT_FALSE(ActivityTest::Has(events.audio, "cat"));
  StepSeconds(1.6f);
  EXPECT_TRUE(ActivityTest::Has(events.audio, "cat")) << "the sound 1.5 s after the drop";
  ASSERT_TRUE(StepUntil(TilesFree, 3));
  DropOn("hat", "hat");
  ASSERT_TRUE(StepUntil(TilesFree, 5));
  DropOn("dog", "dog");
  EXPECT_EQ(events.records.size(), 3u);
  StepSeconds(3.8f);
  EXPECT_FALSE(M()->IsGameComplete()) << "the check button comes 4 s after the last drop";
  ASSERT_TRUE(StepUntil([] { return M()->IsGameComplete(); }, 1));
  EXPECT_TRUE(M()->finalCheckButton->gameObject()->activeSelf());
  EXPECT_EQ(events.goals, 1);
  EXPECT_TRUE(Object("hat")->Glowing());

  // Review: a tag tap logs with the word's drag count; a picture tap replays its reaction once.
  ActivityTest::Tap(At(Object("hat")->TagText()));
  ASSERT_EQ(events.records.size(), 4u);
  EXPECT_EQ(events.records[3], Record("hat", 1, false, true));
  ActivityTest::Tap(At(Object("dog")->animateOBJ.Get()->transform()));
  EXPECT_TRUE(Object("dog")->isReview());
  auto heard = std::count(events.audio.begin(), events.audio.end(), "dog");
  ActivityTest::Tap(At(Object("dog")->animateOBJ.Get()->transform()));
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), "dog"), heard)
      << "no second reaction while one runs";
  ActivityTest::Tap(At(M()->finalCheckButton.Get()));
  EXPECT_FALSE(M()->finalCheckButton->gameObject()->activeSelf());
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
  EXPECT_EQ(backs, 0);
}

TEST_F(MatchSecTest, AWrongTagSendsTheTileBackAndMakesTheWordsObjectHintAtItsNextDrags) {
  Open();
  auto* cat = Tile("cat");
  auto home = cat->transform()->position();
  auto homeInStrip = cat->transform()->localPosition();
  DropOn("cat", "hat");
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_EQ(events.records[0], Record("cat", 1, false, false));
  EXPECT_TRUE(Object("cat")->isFirstFail());
  EXPECT_FALSE(Object("hat")->isFirstFail());
  EXPECT_TRUE(cat->DragPause());
  ASSERT_TRUE(StepUntil([&] { return !cat->DragPause(); }, 1));
  // Back in its slot of the strip, which itself springs back from the drag's scroll.
  EXPECT_NEAR((cat->transform()->localPosition() - homeInStrip).magnitude(), 0, 1e-3);
  StepSeconds(0.5f);
  EXPECT_NEAR((cat->transform()->position() - home).magnitude(), 0, 1e-3);

  // Dragged again, the cat hints (reported, "onoff") until the drag ends; empty space sets nothing.
  auto before = std::count(events.audio.begin(), events.audio.end(), "cat");
  Engine::Input::TouchDown(0, At(cat));
  Engine::Runtime::Step(ActivityTest::kFrame);
  Engine::Input::TouchMove(0, At(cat) + Engine::Vector2{0, 150});
  Engine::Runtime::Step(ActivityTest::kFrame);
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), "cat"), before + 1);
  EXPECT_TRUE(Object("cat")->TagAnimator()->GetBool("onoff"));
  Engine::Input::TouchMove(0, {30, 470});
  Engine::Runtime::Step(ActivityTest::kFrame);
  Engine::Input::TouchUp(0);
  Engine::Runtime::Step(ActivityTest::kFrame);
  EXPECT_FALSE(Object("cat")->TagAnimator()->GetBool("onoff"));
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_EQ(events.records[1], Record("cat", 2, false, false));
  ASSERT_TRUE(StepUntil([&] { return !cat->DragPause(); }, 1));
  DropOn("cat", "cat");
  EXPECT_EQ(events.records.back(), Record("cat", 3, true, false));
}

TEST_F(MatchSecTest, ATapOnATilePlaysItsObjectsSoundAndLeavesItInPlace) {
  Open();
  auto* hat = Tile("hat");
  auto at = hat->transform()->position();
  ActivityTest::Tap(At(hat));
  EXPECT_TRUE(ActivityTest::Has(events.audio, "hat"));
  EXPECT_NEAR((hat->transform()->position() - at).magnitude(), 0, 1e-3);
  EXPECT_TRUE(events.records.empty());
}

TEST_F(MatchSecTest, TenIdleSecondsBlinkATileOrInTutorialModeShowTheHandUntilTheFirstDrag) {
  for (bool tutorial : {true, false}) {
    SCOPED_TRACE(tutorial);
    Lessons::LessonSession::SetTutorial(tutorial);
    Open();
    StepSeconds(9.5f);
    auto highlighted = [] {
      return std::any_of(M()->dragObjList.begin(), M()->dragObjList.end(),
                         [](auto& t) { return t->transform()->GetChild(1)->gameObject()->activeSelf(); });
    };
    EXPECT_FALSE(highlighted() || M()->tutorialHnad->activeSelf());
    if (tutorial) {
      ASSERT_TRUE(StepUntil([] { return M()->tutorialHnad->activeSelf(); }, 2));
      EXPECT_FALSE(highlighted());
      // The hand holds every touch off while it moves; after the first drag the prompt is the blink.
      ASSERT_TRUE(StepUntil([] { return !M()->tutorialHnad->activeSelf(); }, 4));
      DropOn("cat", "hat");
      ASSERT_TRUE(StepUntil(highlighted, 12));
    } else {
      ASSERT_TRUE(StepUntil(highlighted, 2));
      EXPECT_FALSE(M()->tutorialHnad->activeSelf());
    }
  }
}

TEST_F(MatchSecTest, ASingleColourEntryTintsEveryWordPureBlue) {
  auto row = Row();
  row["color"] = "#FF0000";
  Open(row);
  for (const char* word : {"cat", "hat", "dog"}) {
    auto c = Tile(word)->thisImage->color();
    EXPECT_EQ((std::vector<float>{c.r, c.g, c.b, c.a}), (std::vector<float>{0, 0, 1, 1})) << word;
    EXPECT_EQ(Object(word)->TextBoxColor().b, 1);
  }
}

TEST_F(MatchSecTest, RecordsWithATooLongWordOrNoAttemptAreNotLogged) {
  Open();
  struct Case {
    std::string word;
    int attempts;
    bool logged;
  };
  for (const auto& c :
       {Case{std::string(50, 'a'), 1, true}, Case{std::string(51, 'a'), 1, false}, Case{"cat", 0, false},
        // Characters, not bytes: 50 two-byte letters are a word of 50.
        Case{[] {
               std::string w;
               for (int i = 0; i < 50; ++i) w += "\xC3\xA9";
               return w;
             }(),
             1, true}}) {
    events.records.clear();
    M()->KeywordPalyDataCollection(c.word, c.attempts, true, false);
    EXPECT_EQ(events.records.size(), c.logged ? 1u : 0u) << c.word.size() << " " << c.attempts;
  }
}

// The strip's scroll list takes a tile's drag too: a sideways drag scrolls a strip wider than its view.
TEST_F(MatchSecTest, ASidewaysDragOfATileScrollsTheStrip) {
  Open();
  auto* tile = Tile("cat");
  ASSERT_NE(tile->scrollRect.Get(), nullptr);
  auto* content = tile->scrollRect->content.Get();
  ASSERT_NE(content, nullptr);
  content->SetSizeDelta({3000, content->sizeDelta().y});
  float x0 = content->anchoredPosition().x;
  Engine::Vector2 from = At(tile);
  Engine::Input::TouchDown(0, from);
  StepSeconds(0.02f);
  for (int i = 1; i <= 4; ++i) {
    Engine::Input::TouchMove(0, from + Engine::Vector2{-40.0f * static_cast<float>(i), 0});
    StepSeconds(0.02f);
  }
  EXPECT_LT(content->anchoredPosition().x, x0 - 50) << "the strip follows the finger";
  Engine::Input::TouchUp(0);
  StepSeconds(0.02f);
  ASSERT_FALSE(events.records.empty());
  EXPECT_EQ(events.records.back(), Record("cat", 1, false, false));
}

TEST_F(MatchSecTest, ARowThatBreaksANeedIsRefusedAndPlaysNothing) {
  struct Case {
    std::string column, value, check;
  };
  for (const auto& c : {Case{"color", "#FF0000;#00FF00", "a colour per word, or one"},
                        Case{"color", "#FF0000;nocolour;#0000FF", "a colour per word, or one"},
                        Case{"sound_keyword", "play_cat;play_hat", "a sound per picture object"},
                        Case{"image_keyword", "cat;cat;dog", "distinct words"},
                        Case{"name", "cat;hat;cow", "each word one object's tag"}}) {
    SCOPED_TRACE(c.column + " " + c.value);
    auto row = Row();
    row[c.column] = c.value;
    LoadRow(row);
    events = {};
    ActivityTest::OpenPage("p61");
    ASSERT_NE(M(), nullptr);
    EXPECT_TRUE(M()->refused());
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check));
    StepSeconds(3);
    EXPECT_TRUE(events.records.empty());
    EXPECT_TRUE(events.audio.empty());
  }
}

}  // namespace
}  // namespace ExerciseMatchSec
