#include "activities/sticker_quizzes/number/StickerQuizNumberManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/sticker_quizzes/frame/StickerQuizBottomBar.h"
#include "activities/sticker_quizzes/number/StickerQuizNumberExample.h"
#include "activities/sticker_quizzes/number/StickerQuizNumberScene.h"
#include "activities/sticker_quizzes/number/StickerQuizNumberStage.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/popups/LoadingPopup.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace {

using ActivityTest::StepUntil;
using Manager = StickerQuiz::StickerQuizNumberManager;
using StickerQuiz::StickerQuizNumberExample;
using StickerQuiz::StickerQuizNumberStage;
constexpr int kKey = 10001;
const std::string kBundle = Manager::numberStickerQuizSoundPath;

// A playable row that each test can bend. Quiz number 3 gives three or four stickers per game and
// uses only the first two keywords; the first game has four wrong pictures, one more than is
// shown.
std::map<std::string, std::string> Row(const std::string& quizNumber = "3") {
  return {{"number_quizstage", ""},
          {"quiz_number", quizNumber},
          {"sound_BG", "bgm"},
          {"sound_keyword", "k0;k1;k2;k3"},
          {"number_keyword", "apples;pears;plum;plums"},
          {"sound_allert", "alarm"},
          {"good_ico", "apple_a;apple_b"},
          {"wrong_ico", "cup_a;hat_a;key_a;pen_a"},
          {"good_ico_2", "pear_a"},
          {"wrong_ico_2", "sun_a;box_a;car_a"},
          {"intro_sentence", "Count the stickers!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

class StickerQuizNumberTest : public Engine::TestWorld {
 protected:
  StickerQuizNumberTest() {
    ActivityTest::PrepareScenes(StickerQuizNumberScene::RegisterScene);
    Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
    Engine::SceneManager::RegisterScene("Blank", [](Engine::Scene) {});
    // Both possible counts have their end phrase for both keywords, so the clips are found
    // whichever count is drawn.
    for (const char* name : {"bgm", "intro", "alarm", "common_wrong_answer", "count_0", "count_1", "count_2",
                             "count_3", "zentri_voice/kivo_three_apples", "zentri_voice/kivo_four_apples",
                             "zentri_voice/kivo_three_pears", "zentri_voice/kivo_four_pears"})
      ActivityTest::Voice(kBundle + "/" + name, 0.3f);
    ActivityTest::Voice("Sounds_common/outro", 0.5f);
    ActivityTest::RecordInto(events);
    LessonTables::Load(LessonTables::Lesson("vaz_zentri_a") +
                       LessonTables::Page("p37", "vaz_zentri_a", 1, "zentri_number_sticker_quiz", 37, kKey));
    ActivityTest::LoadLaunchedScenes();
    // Counts the times the quiz asks to leave the scene.
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { ++backs; };
    Lessons::LessonSession::SetTutorial(false);
  }
  void Open(const std::map<std::string, std::string>& row = Row()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentriNumberQuiz>(
        install.Folder().Path() + "/master.db", "zentri_number_quiz", {kKey}, row, 1));
    // A fixed seed makes the random counts and pictures repeat from run to run.
    Engine::Random::InitState(9);
    ActivityTest::OpenPage("p37");
    ASSERT_NE(M(), nullptr);
  }
  static Manager* M() { return Manager::Instance(); }
  // Gathers the examples anew on each call, since a placed sticker is replaced in its slot by a
  // copy and an older pointer would mean the one on the sheet.
  static StickerQuizNumberExample* Example(bool right) {
    M()->BottomBar()->CollectExamples();
    for (auto& e : M()->BottomBar()->examples)
      if (e->IsAnswer() == right) return static_cast<StickerQuizNumberExample*>(e.Get());
    return nullptr;
  }
  static Engine::Vector2 Sheet() { return ActivityTest::At(M()->Stage()->stickerParent->gameObject()); }
  static bool Ready() {
    bool ok =
        StepUntil([] { return M()->Frame()->canTouch && Example(true) && M()->Stage()->gameCount > 0; }, 20);
    // The extra 2.5 seconds let the examples finish coming in, so that a drag starts from where
    // they rest.
    Engine::Runtime::StepSeconds(2.5f, ActivityTest::kFrame);
    return ok;
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  int backs = 0;
};

TEST_F(StickerQuizNumberTest, TwoGamesOfCountedStickersThenTheOutro) {
  Open();
  ASSERT_FALSE(M()->refused());
  // The record sender is made when the scene starts.
  ASSERT_NE(M()->DataCollection(), nullptr);
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  for (int game = 0; game < 2; ++game) {
    ASSERT_TRUE(Ready()) << game;
    // Read from the game and not assumed, because quiz number 3 allows either three or four.
    int count = M()->sqns[static_cast<size_t>(game)].answerCount;
    EXPECT_TRUE(count == 3 || count == 4) << count;
    std::string word = game == 0 ? "apples" : "pears";
    EXPECT_TRUE(ActivityTest::Has(events.texts, std::to_string(count) + " " + word));
    for (int placed = 1; placed <= count; ++placed) {
      // Touch returns only after the sticker before has settled, so dragging sooner would do
      // nothing useful.
      ASSERT_TRUE(StepUntil([] { return M()->Frame()->canTouch; }, 5)) << placed;
      Engine::Runtime::StepSeconds(0.5f, ActivityTest::kFrame);
      auto* right = Example(true);
      // Each sticker is dropped 40 further to the right, up to 160 for a fourth, so they do not
      // land on one spot.
      ActivityTest::Drag(ActivityTest::At(right->gameObject()), Sheet() + Engine::Vector2{40.0f * placed, 0});
      EXPECT_TRUE(right->isOnPaper);
      EXPECT_EQ(right->transform()->parent(), M()->Stage()->stickerParent.Get());
      EXPECT_EQ(M()->currentNumberCount, placed);
      auto& record = events.records.back();
      if (game == 0 && placed == 1) {
        // rfind from position 0 is a starts-with test; the rest of the record depends on which
        // wrong pictures were drawn.
        EXPECT_EQ(record.rfind("{\"randomInfo\":{\"background_image\":\"bg\",\"correct_answer\":\"apple_a\","
                               "\"distractor\":[",
                               0),
                  0u)
            << record;
      }
      // The picture's suffix is cut from the answer: "apple_a" and "apple_b" both go out as
      // "apple".
      EXPECT_NE(record.find("\"answer\":\"" + std::string(game == 0 ? "apple" : "pear") + "\""),
                std::string::npos)
          << record;
      EXPECT_NE(record.find("\"isCorrect\":true}"), std::string::npos);
      // For a count of three the clips are count_1, count_2 and then kivo_three_apples, so the
      // last sticker has no plain count clip.
      std::string clip = placed < count ? "count_" + std::to_string(placed)
                                        : "kivo_" + Manager::CountWord(count) + "_" + word;
      EXPECT_NE(events.audio.back().find(clip), std::string::npos) << events.audio.back() << " " << clip;
    }
  }
  // The flag is set as the outro begins, so its sentence is waited for separately and for longer.
  ASSERT_TRUE(StepUntil([] { return M()->isAchieved; }, 5));
  EXPECT_TRUE(StepUntil([&] { return ActivityTest::Has(events.texts, "Well done!"); }, 15));
}

// Right and wrong pictures share one outcome here: one record marked false, no count, touch still
// on and the sticker back at its slot's centre, which is local zero.
TEST_F(StickerQuizNumberTest, WrongStickersAndRightOnesOffTheSheetFlyBack) {
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ASSERT_TRUE(Ready());
  struct Case {
    const char* name;
    bool right;
    bool onSheet;
  };
  // Both cases run in one scene, so the second also shows that play goes on after a sticker has
  // flown back.
  for (auto [name, right, onSheet] :
       {Case{"wrong on the sheet", false, true}, Case{"right off the sheet", true, false}}) {
    auto* example = Example(right);
    size_t before = events.records.size();
    ActivityTest::Drag(ActivityTest::At(example->gameObject()),
                       onSheet ? Sheet() : Engine::Vector2{900, 450});
    ASSERT_EQ(events.records.size(), before + 1) << name;
    EXPECT_NE(events.records.back().find("\"isCorrect\":false}"), std::string::npos) << name;
    EXPECT_FALSE(example->isOnPaper) << name;
    EXPECT_TRUE(M()->Frame()->canTouch) << name;
    EXPECT_EQ(M()->currentNumberCount, 0) << name;
    EXPECT_TRUE(StepUntil([&] { return example->transform()->localPosition() == Engine::Vector3{}; }, 5))
        << name;
  }
}

// Each case spoils a single column of a good row, so the named check can only come from that
// column.
TEST_F(StickerQuizNumberTest, ARowThatCannotBePlayedGoesBack) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  for (auto [column, value, check] : {Case{"quiz_number", "0", "a quiz number of at least 1"},
                                      Case{"sound_keyword", "k0;k1;k2", "four keyword sounds"},
                                      Case{"good_ico_2", "", "a right picture per game"},
                                      Case{"wrong_ico", "cup_a;hat_a", "three wrong pictures per game"}}) {
    auto row = Row();
    row[column] = value;
    // Reset for each row, so the count of 1 below means one request to leave for this row alone.
    backs = 0;
    Open(row);
    Engine::Runtime::StepFrames(3, ActivityTest::kFrame);
    EXPECT_TRUE(M()->refused()) << column;
    bool named = false;
    // Looks for the check's words inside the failure texts, which may hold more than those words.
    for (auto& failed : M()->failedChecks()) named = named || failed.find(check) != std::string::npos;
    EXPECT_TRUE(named) << check;
    EXPECT_EQ(backs, 1) << column;
    // Leaves the quiz scene, so the next Open starts with a new manager and not with this one's
    // failed checks.
    Engine::SceneManager::LoadScene("Blank");
    Engine::Runtime::Step(ActivityTest::kFrame);
  }
  // Quiz number 1 picks singular and plural keywords: four are needed.
  auto row = Row("1");
  // Two keywords are enough for quiz number 3; with 1 each game may need a singular or a plural,
  // so the same length is refused.
  row["number_keyword"] = "apple;apples";
  backs = 0;
  Open(row);
  Engine::Runtime::StepFrames(3, ActivityTest::kFrame);
  EXPECT_TRUE(M()->refused());
  EXPECT_EQ(backs, 1);
}

// Both functions are static and work on their arguments alone, so no world is needed.
TEST(StickerQuizNumberRules, CountClipsAndTheSettleClamp) {
  struct Word {
    int count;
    const char* word;
  };
  // 0 and 11 lie just outside the list of words and give an empty string.
  for (auto [count, word] : {Word{1, "one"}, Word{4, "four"}, Word{10, "ten"}, Word{0, ""}, Word{11, ""}})
    EXPECT_EQ(Manager::CountWord(count), word) << count;
  struct Clamp {
    Engine::Vector2 at, expected;
  };
  // The area runs from -240 to 240 and from -130 to 130. Half of a 100 by 100 picture takes 50 off
  // each side, leaving centres within 190 and 80, so (-300, 200) becomes (-190, 80).
  Engine::Rect area(-240, -130, 480, 260);
  for (auto [at, expected] : {Clamp{{0, 0}, {0, 0}}, Clamp{{300, 0}, {190, 0}},
                              Clamp{{-300, 200}, {-190, 80}}, Clamp{{100, -129}, {100, -80}}})
    EXPECT_EQ(StickerQuizNumberExample::ClampInto(area, {100, 100}, at), expected) << at.x << "," << at.y;
  // A picture 600 wide cannot fit into 480, so no x range is left and the expected x is the area's
  // middle, 0.
  EXPECT_EQ(StickerQuizNumberExample::ClampInto(area, {600, 100}, {200, 0}), (Engine::Vector2{0, 0}));
}

}  // namespace
