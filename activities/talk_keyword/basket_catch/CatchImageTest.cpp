/*
 * Plays the basket-catch page in a simulated world and checks its learning records, spoken and
 * shown texts, counter and fall speed. The fixture registers the scene with short voices and tiny
 * pictures. A test loads table rows, opens the page, then steps time until a condition holds and
 * taps at screen positions. What the game reports is gathered in events, and requested scene
 * changes in calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/talk_keyword/basket_catch/CatchImageManager.h"
#include "activities/talk_keyword/basket_catch/CatchImageScene.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/popups/LoadingPopup.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "masterdata/sound/SoundContentTables.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace SoundBasketCatch {
namespace {

using ActivityTest::Row;
using ActivityTest::StepUntil;
using Manager = CatchImageManager;
// The exercise key of the page under test; the rows of a lesson are stored from this key upward.
constexpr int kKey = 10001;
constexpr const char* kFolder = "Sound_basket_catch_image/";

// One table row by column name, with lists joined by semicolons. Wrong answers and their pictures
// pair up by position. There are five of each while a round uses four, so trimming can be seen.
Row LessonRow(const std::string& keyword, int quiz = 2, int lesson = 1) {
  return {{"lesson", std::to_string(lesson)},
          {"Quiz", std::to_string(quiz)},
          {"keyword", keyword},
          {"keyword_image", "img_" + keyword},
          {"wrong_answer", "ant;bee;cow;duck;eel"},
          {"wrong_answer_image", "img_ant;img_bee;img_cow;img_duck;img_eel"},
          {"keyword_audio", "k_" + keyword},
          {"bgm", "bgm"},
          {"effect_audio", "e_right;e_wrong"},
          {"intro_sentence", "Catch the pictures!"},
          {"intro_sentence_audio", "intro"},
          {"guidance_sentence_text", "Touch the picture you hear."},
          {"guidance_sentence_audio", "guide"},
          {"outro_sentence", "Well caught!"},
          {"outro_sentence_audio", "outro"}};
}

// Rows must be in the table before the page is opened, so a test calls a Load helper first and an
// Open helper after it.
class CatchImageTest : public Engine::TestWorld {
 protected:
  CatchImageTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
    // There is no voice for fox: its row belongs to another lesson and must not come up in play.
    for (const char* name : {"intro", "guide", "e_right", "e_wrong", "k_cat", "k_dog", "k_hen"})
      ActivityTest::Voice(kFolder + std::string(name), 0.4f);
    ActivityTest::Voice(kFolder + std::string("bgm"), 5.0f);
    // The 10001 in this folder name is kKey spelled out, so the two have to change together.
    for (const char* word : {"cat", "dog", "hen", "fox", "ant", "bee", "cow", "duck", "eel"})
      Engine::Resources::Register("s_basket_catch_image_10001/img_" + std::string(word),
                                  Engine::Sprite::FromTexture(Engine::Texture2D::Create(8, 8)));
    ActivityTest::RecordInto(events);
    LessonTables::Load(LessonTables::Lesson("vaz_sound_a") +
                       LessonTables::Page("p83", "vaz_sound_a", 1, "sound_basket_catch_images", 83, kKey));
    ActivityTest::LoadLaunchedScenes();
    // Notes "back" whatever the action is, so calls counts the requested scene changes and does
    // not tell their kinds apart.
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { calls.push_back("back"); };
  }

  // The first row is also passed on its own, so rows must not be empty.
  void Load(std::vector<std::pair<int, Row>> rows) {
    ASSERT_TRUE(ActivityTest::LoadRows<Orvane::MasterTableSoundBasketCatchImage>(
        install.Folder().Path() + "/master.db", "sound_basket_catch_image", rows.front().second, rows, 1));
  }
  // Cat, dog and hen share lesson 1 while fox is in lesson 2, which shows whether rounds stay
  // within the page's own lesson. quiz is the number of rounds.
  void LoadLesson(int quiz = 2) {
    Load({{kKey, LessonRow("cat", quiz)},
          {kKey + 1, LessonRow("dog", quiz)},
          {kKey + 2, LessonRow("hen", quiz)},
          {kKey + 3, LessonRow("fox", quiz, 2)}});
  }
  void Open() {
    Lessons::LessonSession::SetTutorial(false);
    Engine::Random::InitState(5);
    ActivityTest::OpenPage("p83");
    // Seeded again after opening, so the draws that follow do not depend on how many numbers the
    // opening used.
    Engine::Random::InitState(5);
    ASSERT_NE(M(), nullptr);
  }
  // A failed ASSERT ends this helper only; the test that called it goes on.
  void OpenAndPlay() {
    Open();
    ASSERT_TRUE(StepUntil([] { return !M()->catchInfo.empty(); }, 3));
    ASSERT_FALSE(M()->refused());
    ASSERT_TRUE(WaitForTouchable());
  }

  static Manager* M() { return Manager::Instance(); }
  static std::vector<CatchImageExample*> Examples() { return M()->questions->Examples(); }
  // Null while no pictures are laid out, so tests wait for the pictures before they use the
  // result.
  static CatchImageExample* Keyword() {
    for (auto* e : Examples())
      if (e->answerInfo.isCorrect) return e;
    return nullptr;
  }
  static CatchImageExample* Wrong() {
    for (auto* e : Examples())
      if (!e->answerInfo.isCorrect) return e;
    return nullptr;
  }
  // Waits until the right picture and the first wrong one are both in the touch band. Even the
  // steepest layout allows this: its spots run from 6 to 9.2, a spread of 3.2, and the band from
  // 3.2 to -1.2 is 4.4 high.
  static bool WaitForTouchable(float seconds = 20) {
    return StepUntil(
        [] { return M()->canTouch && Keyword() && Keyword()->ableTouch && Wrong() && Wrong()->ableTouch; },
        seconds);
  }
  // Goes through the camera and a real tap, so the collider lookup in the picture's Update is
  // tested as well.
  static void Touch(CatchImageExample* example) {
    auto p = Engine::Camera::main()->WorldToScreenPoint(example->transform()->position());
    ActivityTest::QuickTap({p.x, p.y});
  }
  // The words by slot, quoted as the record's randomInfo lists them; five is the number of spots
  // in a layout.
  static std::string Slots() {
    std::vector<std::string> words(5);
    for (auto* e : Examples())
      if (e->Slot() >= 0) words[static_cast<size_t>(e->Slot())] = e->answerInfo.keyword;
    return ActivityTest::Quoted(words);
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
};

TEST_F(CatchImageTest, RightChoicesCountDownSpeedUpAndEndInTheOutro) {
  LoadLesson();
  OpenAndPlay();
  EXPECT_EQ(M()->allGameCount, 2);
  EXPECT_EQ(M()->numberCount->text->text(), "02");
  // The instruction, then the round's keyword.
  std::string question = M()->catchInfo[0].Keyword;
  auto said = std::find(events.audio.begin(), events.audio.end(), "Touch the picture you hear.");
  // Exactly two entries from the instruction to the end: the instruction itself and one keyword.
  ASSERT_EQ(events.audio.end() - said, 2);
  EXPECT_EQ(said[1], question);
  // Noted before the touch, because the next round replaces these pictures.
  std::string slots = Slots();
  int firstSlot = Keyword()->Slot();
  Touch(Keyword());
  // CatchImage sends the record during the touch itself, so no waiting is needed here.
  ASSERT_EQ(events.records.size(), 1u);
  // lineUp counts from 1, while curGameCount is still 0 in this round.
  EXPECT_EQ(events.records[0], "{\"randomInfo\":[" + slots + "],\"lineUp\":1,\"question\":\"" + question +
                                   "\",\"answer\":\"" + question +
                                   "\",\"speedLevel\":1.0,\"isCorrect\":true}");
  ASSERT_TRUE(StepUntil([] { return M()->curGameCount == 1; }, 15));
  EXPECT_TRUE(ActivityTest::Has(events.texts, question));
  // Heard once as the round's question and once more after the catch.
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), question), 2);
  EXPECT_EQ(M()->numberCount->text->text(), "01");
  // The defaultSpeed of 1 plus one increseSpeed of 1; the scene leaves both at their defaults.
  EXPECT_FLOAT_EQ(M()->questions->resultSpeed, 2);

  ASSERT_TRUE(WaitForTouchable());
  // The keyword's picture never keeps its slot.
  EXPECT_NE(Keyword()->Slot(), firstSlot);
  std::string second = M()->catchInfo[1].Keyword;
  EXPECT_EQ(events.audio.back(), second);
  Touch(Keyword());
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_NE(events.records[1].find("\"lineUp\":2,\"question\":\"" + second + "\""), std::string::npos);
  EXPECT_NE(events.records[1].find("\"speedLevel\":2.0"), std::string::npos);
  ASSERT_TRUE(StepUntil([] { return M()->finished(); }, 15));
  EXPECT_EQ(M()->numberCount->text->text(), "00");
}

// A first play: a keyword's picture fades in alone, the hand taps over it once it is opaque, and
// it fades out and is gone before the instruction and the first round's pictures.
TEST_F(CatchImageTest, TheTutorialPictureFadesInUnderTheHandAndIsGoneBeforeTheFirstRound) {
  LoadLesson();
  // The tutorial plays under the app's root object only.
  ActivityTest::RootStandIn root;
  root.Install();
  Lessons::LessonSession::SetTutorial(true);
  ActivityTest::OpenPage("p83");
  ASSERT_NE(M(), nullptr);
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(M()->tutoRender); }, 20));
  auto* picture = M()->tutoRender.Get();
  // Seen early in the fade, while the picture is less than half opaque.
  EXPECT_LT(picture->color.a, 0.5f);
  EXPECT_TRUE(Examples().empty());
  ASSERT_TRUE(StepUntil([] { return M()->tutorialHand->GetCurrentAnimatorStateInfo(0).IsName("show"); }, 5));
  EXPECT_GE(M()->tutoRender->color.a, 0.95f);
  EXPECT_FALSE(ActivityTest::Has(events.audio, "Touch the picture you hear."));
  // The reference turns false once the picture is destroyed. The child count below then shows that
  // nothing is left under the manager.
  ASSERT_TRUE(StepUntil([] { return !M()->tutoRender; }, 8));
  EXPECT_EQ(M()->transform()->childCount(), 0);
  EXPECT_TRUE(Examples().empty());
  ASSERT_TRUE(WaitForTouchable());
  EXPECT_TRUE(M()->isDoneTutorial);
  EXPECT_TRUE(ActivityTest::Has(events.audio, "Touch the picture you hear."));
}

TEST_F(CatchImageTest, AWrongChoiceOrAMissedPictureRepeatsTheRoundAtTheStartingSpeed) {
  LoadLesson();
  OpenAndPlay();
  std::string question = M()->catchInfo[0].Keyword;
  CatchImageExample* wrong = Wrong();
  // Copied before the touch, since the picture does not outlast the round.
  std::string answer = wrong->answerInfo.keyword;
  Touch(wrong);
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"answer\":\"" + answer + "\",\"speedLevel\":1.0,\"isCorrect\":false"),
            std::string::npos);
  // A second touch while the basket moves does nothing.
  Touch(Keyword());
  EXPECT_EQ(events.records.size(), 1u);
  ASSERT_TRUE(WaitForTouchable());
  // The count has not moved, and the same keyword is asked again.
  EXPECT_EQ(M()->curGameCount, 0);
  EXPECT_EQ(events.audio.back(), question);

  // Letting the keyword's picture pass: a record without an answer, and the round again.
  ASSERT_TRUE(StepUntil([this] { return events.records.size() == 2; }, 20));
  EXPECT_NE(events.records[1].find("\"lineUp\":1,\"question\":\"" + question +
                                   "\",\"answer\":\"\",\"speedLevel\":1.0,"
                                   "\"isCorrect\":false"),
            std::string::npos);
  // While this is set, CreateExamples schedules the hint for the layout it builds. The catch below
  // clears it at once.
  EXPECT_TRUE(M()->questions->wasFail);
  ASSERT_TRUE(WaitForTouchable());
  EXPECT_FLOAT_EQ(M()->questions->resultSpeed, 1);
  Touch(Keyword());
  EXPECT_FALSE(M()->questions->wasFail);
  ASSERT_TRUE(StepUntil([] { return M()->curGameCount == 1; }, 15));
}

TEST_F(CatchImageTest, ATouchAboveTheBandDoesNothing) {
  LoadLesson();
  Open();
  ASSERT_TRUE(StepUntil(
      [] {
        auto* k = Keyword();
        // canTouch must already be up, so that ableTouch is what turns the touch away.
        if (!k || !M()->canTouch) return false;
        float y = k->transform()->position().y;
        // The band opens at 3.2, so 3.4 stays 0.2 clear of it. At speed 1 this window of 1.2 units
        // lasts 1.2 seconds, long enough for a step to land in it.
        return y < 4.6f && y > 3.4f;
      },
      20));
  Touch(Keyword());
  EXPECT_TRUE(events.records.empty());
  // CatchImage returned at its first check, before it could lower canTouch.
  EXPECT_TRUE(M()->canTouch);
}

TEST_F(CatchImageTest, RoundsAreTrimmedCopiesFilledUpToTheRoundCount) {
  LoadLesson(5);
  OpenAndPlay();
  // Three rows of the lesson (not the other lesson's), repeated up to five rounds.
  ASSERT_EQ(M()->catchInfo.size(), 5u);
  for (const auto& r : M()->catchInfo) {
    EXPECT_NE(r.Keyword, "fox");
    // Four of the row's five wrong answers are kept; with the right one they fill the five spots
    // of a layout.
    EXPECT_EQ(r.WrongAnswer.size(), 4u);
    ASSERT_EQ(r.WrongAnswerImage.size(), 4u);
    // A word and its picture have to be dropped or moved together; changing one list alone would
    // pair ant with img_bee, for example.
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(r.WrongAnswerImage[k], "img_" + r.WrongAnswer[k]);
  }
  // The shared table keeps its rows whole.
  EXPECT_EQ(Orvane::MasterTableSoundBasketCatchImage::GetInfo(kKey)->WrongAnswer.size(), 5u);
  EXPECT_EQ(Examples().size(), 5u);
}

TEST_F(CatchImageTest, BackTwiceClosesTheUnitOnce) {
  LoadLesson();
  OpenAndPlay();
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  // The second tap must neither report another close nor ask for another scene change.
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(calls, std::vector<std::string>{"back"});
}

TEST_F(CatchImageTest, RowsBreakingANeedAreRefusedAndTheOverlayIsHidden) {
  struct Case {
    const char* column;
    std::string value;
    const char* check;
  };
  // Each case breaks one count: three wrong answers where four are needed, five answers with four
  // pictures, one effect sound instead of two, and zero rounds.
  for (const auto& [column, value, check] : {
           Case{"wrong_answer", "ant;bee;cow", "four or more wrong answers with a picture each in every row"},
           Case{"wrong_answer_image", "img_ant;img_bee;img_cow;img_duck", "four or more wrong answers"},
           Case{"effect_audio", "e_right", "two effect sounds in every row"},
           Case{"Quiz", "0", "one round or more"},
       }) {
    // The broken row is dog, not the cat row the page opens with, so a check of the opened row
    // alone would not find it.
    Row broken = LessonRow("dog");
    broken[column] = value;
    // Cleared for each case, so the texts examined below come from this opening only.
    events = {};
    Load({{kKey, LessonRow("cat")}, {kKey + 1, broken}});
    Open();
    ASSERT_TRUE(StepUntil([] { return M()->refused(); }, 3)) << check;
    // check holds just a part of the expected message, so it is searched for inside each failed
    // check.
    EXPECT_TRUE(std::any_of(M()->failedChecks().begin(), M()->failedChecks().end(),
                            [&](const std::string& f) { return f.find(check) != std::string::npos; }))
        << check;
    // Leaves time for the overlay to go, and for the intro text to appear if the game started
    // after all.
    Engine::Runtime::StepSeconds(3, ActivityTest::kFrame);
    EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded(LoadingPopup::sceneName)) << check;
    EXPECT_FALSE(ActivityTest::Has(events.texts, "Catch the pictures!")) << check;
    EXPECT_TRUE(Examples().empty());
  }
  // The last case's page is still open; back has to work on a refused page too.
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(calls, std::vector<std::string>{"back"});
}

TEST_F(CatchImageTest, WithoutItsRowTheOverlayIsHiddenAndOnlyBackWorks) {
  // The table does load, but its only row has another key, so it is the lookup of kKey that fails.
  Load({{kKey + 5, LessonRow("cat")}});
  ActivityTest::OpenScene("Sound_catch_scene", 83, kKey);
  ASSERT_NE(M(), nullptr);
  ASSERT_TRUE(StepUntil([] { return M()->refused(); }, 3));
  EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), "row exists"));
  Engine::Runtime::StepSeconds(2, ActivityTest::kFrame);
  EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded(LoadingPopup::sceneName));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
}

TEST_F(CatchImageTest, SpeedLevelIsWrittenAsItsShortDecimal) {
  // 1.1f widened to double is about 1.10000002; the record needs the double nearest to 1.1
  // instead.
  EXPECT_DOUBLE_EQ(Manager::SpeedLevel(1.1f), 1.1);
  EXPECT_DOUBLE_EQ(Manager::SpeedLevel(3.0f), 3.0);
}

}  // namespace
}  // namespace SoundBasketCatch
