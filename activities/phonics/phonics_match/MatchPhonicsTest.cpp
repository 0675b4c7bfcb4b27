/*
 * Plays the matching scene from opening to outro with a scripted pointer and stepped time. The
 * fixture installs a content row, opens the page that launches it, and collects spoken texts, data
 * records and closes in `events`, which the tests compare with the state of the manager and its
 * pieces. Letters and flags are placed by a random draw, so the tests look pieces up by key and
 * read the expected order from GetRandomInfo.
 */
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/ScreenShapesTest.h"
#include "activities/phonics/phonics_match/MatchPhonicsGameManager.h"
#include "activities/phonics/phonics_match/MatchPhonicsScene.h"
#include "appbase/state/ExerciseInfo.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/LessonRoot.h"
#include "platform/assets/Resources.h"
#include "platform/input/Input.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::ExerciseLaunch;
using Lessons::LessonRoot;

namespace ZentriExerciseMatch_Phonics {
namespace {

using ActivityTest::N2;
using ActivityTest::Quoted;
using ActivityTest::StepUntil;
using Engine::GameObject;
using Manager = MatchPhonicsGameManager;
// The lesson page and the installed row must share this key, or the scene finds no row to play.
constexpr int kKey = 10001;
constexpr const char* kFolder = "Sounds_zentri_phonics_matching/";

// A row that passes the manager's checks: three letters, and nine keywords with three to a letter,
// their sounds listed in the same order. Names start with the letter they belong to, because the
// first character becomes the matching key. Tests of refused rows change one column of it.
std::map<std::string, std::string> SampleRow() {
  return {{"sound_bgm", "bgm"},
          {"keyword_DC", "apple;bee;cat"},
          {"letter_lower", "a_lower;b_lower;c_lower"},
          {"letter_upper", "a_upper;b_upper;c_upper"},
          {"letter_sound", "l_a;l_b;l_c"},
          {"keyword_image", "apple;ant;axe;bee;bus;bat;cat;cup;cow"},
          {"keyword_sound", "k_apple;k_ant;k_axe;k_bee;k_bus;k_bat;k_cat;k_cup;k_cow"},
          {"intro_sentence", "Match the letters!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well matched!"},
          {"outro_sentence_audio", "outro"}};
}

// Holds one installed lesson with one page, plus shortcuts that find pieces and drive the pointer
// through the shared activity helpers.
class MatchPhonicsTest : public Engine::TestWorld {
 protected:
  MatchPhonicsTest() { Prepare(); }

  // Kept apart from the constructor so that a test can prepare a new world more than once. The
  // scene must be registered before the launched scenes are loaded.
  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScene);
    for (const char* name : {"intro", "l_a", "l_b", "l_c", "k_apple", "k_ant", "k_axe", "k_bee", "k_bus",
                             "k_bat", "k_cat", "k_cup", "k_cow"})
      ActivityTest::Voice(kFolder + std::string(name), 0.5f);
    ActivityTest::RecordInto(events);
    LessonTables::Load(LessonTables::Lesson("vaz_zentri_a") +
                       LessonTables::Page("p80", "vaz_zentri_a", 1, "zentri_phonics_matching", 80, kKey));
    ActivityTest::LoadLaunchedScenes();
    auto& root = LessonRoot::Current();
    root.beforeSceneChange = [this](LessonRoot::Action) { calls.push_back("back"); };
  }

  void LoadRow(const std::map<std::string, std::string>& row = SampleRow()) {
    // A failed ASSERT in a helper leaves the helper but not the test, so a row that didn't load
    // shows up again as a refused scene or a missing start.
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentriPhonicsMatching>(
        install.Folder().Path() + "/master.db", "zentri_phonics_matching", {kKey}, row, 2));
  }

  void Open() { ActivityTest::OpenPage("p80"); }

  static Manager* M() { return Manager::Instance(); }
  static Engine::Vector2 At(const Engine::Component* c) { return ActivityTest::At(c->gameObject()); }
  static void Drag(Engine::Vector2 from, Engine::Vector2 to) { ActivityTest::DragInOneMove(from, to); }
  static void Tap(Engine::Vector2 at) { ActivityTest::Tap(at, 1); }
  // Looks up by letter, because the draw decides which cone shows which one. It returns null for a
  // letter not in play, so callers pass the key of a piece on the stage.
  static MatchPhonicsMatchObject_Corn* ConeOf(const std::string& key) {
    for (auto& corn : M()->cornChildList)
      if (corn->Letter_Corn() == key) return corn.Get();
    return nullptr;
  }
  static MatchPhonicsMatchObject_IceCream* IceCreamOf(const std::string& key) {
    for (auto& ice : M()->iceCreamChildList)
      if (ice->Letter_iceCream() == key) return ice.Get();
    return nullptr;
  }
  // Every ice cream onto its cone, each after the last one settled.
  static void MatchLetters() {
    for (int n = 0; n < 3; ++n) {
      auto* ice = M()->iceCreamChildList[n].Get();
      Drag(At(ice), At(ConeOf(ice->Letter_iceCream())));
      // The count rises when the 0.5 second slide has ended, so waiting for it keeps the next drag
      // from starting over a moving piece.
      ASSERT_TRUE(StepUntil([&] { return M()->matchCount == n + 1; }, 2)) << n;
    }
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
};

// Follows one whole game: staged entry, three letters, three keywords, spoken review, finish
// button and outro. The steps build on one another, so a failed ASSERT ends the test early.
TEST_F(MatchPhonicsTest, LettersThenKeywordsThenReviewAndTheFinishButtonLeadToTheOutro) {
  LoadRow();
  // A fixed seed makes each run draw the same placement; the expected values still come from the
  // manager, not from the seed.
  Engine::Random::InitState(3);
  Open();
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused());
  ASSERT_TRUE(StepUntil([] { return M()->isGameStart; }));
  EXPECT_FALSE(M()->blockAllPanel->activeSelf());
  const RandomInfo info = M()->GetRandomInfo();
  ASSERT_EQ(info.uppercase.size(), 3u);
  // The lists of the drawn info are indexed by a piece's order on the stage, so a piece with order
  // 2 must match the third entry.
  for (auto& ice : M()->iceCreamChildList)
    EXPECT_EQ(info.uppercase[ice->Order()], ice->Letter_iceCream() == "a"   ? "A"
                                            : ice->Letter_iceCream() == "b" ? "B"
                                                                            : "C");
  for (auto& corn : M()->cornChildList) EXPECT_EQ(info.lowercase[corn->Order()], corn->Letter_Corn());
  for (auto& flag : M()->flagChildList) EXPECT_EQ(info.keywords[flag->Order()], flag->KeyWord());
  // The staged entry spoke each letter once.
  for (const char* key : {"a", "b", "c"})
    EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), key), 1) << key;

  auto* first = M()->iceCreamChildList[0].Get();
  Engine::Vector2 cone = At(ConeOf(first->Letter_iceCream()));
  Drag(At(first), cone);
  ASSERT_EQ(events.records.size(), 1u);
  std::string key = first->Letter_iceCream();
  std::string upper = key == "a" ? "A" : key == "b" ? "B" : "C";
  // Compares the whole record as text, including the spelling "isCorrecnt" of its key. The drag is
  // a single move, so the line has one point, measured from the middle of a 1000 by 500 screen: a
  // cone at 200, 120 is written as -300, -130.
  EXPECT_EQ(events.records[0], "{\"randomInfo\":{\"lowercase\":[" + Quoted(info.lowercase) +
                                   "],\"uppercase\":[" + Quoted(info.uppercase) + "],\"keywords\":[" +
                                   Quoted(info.keywords) + "]},\"interactedWord\":\"" + upper +
                                   "\",\"answer\":\"" + key + "\",\"isCorrecnt\":true,\"line\":[{\"x\":\"" +
                                   N2(cone.x - 500) + "\",\"y\":\"" + N2(cone.y - 250) +
                                   "\"}],\"lineUp\":1}");
  // The record was there right after the drop, while the match counts when the ice cream has
  // settled.
  ASSERT_TRUE(StepUntil([] { return M()->matchCount == 1; }, 2));
  for (int n = 1; n < 3; ++n) {
    auto* ice = M()->iceCreamChildList[n].Get();
    Drag(At(ice), At(ConeOf(ice->Letter_iceCream())));
    ASSERT_TRUE(StepUntil([&] { return M()->matchCount == n + 1; }, 2)) << n;
  }
  // The flags come down one after the other, each spoken, and then take drags.
  ASSERT_TRUE(StepUntil(
      [] {
        return std::all_of(M()->flagChildList.begin(), M()->flagChildList.end(),
                           [](auto& f) { return f->isDown(); }) &&
               !M()->blockAllPanel->activeSelf();
      },
      5));
  for (auto& flag : M()->flagChildList)
    EXPECT_NE(std::find(events.audio.begin(), events.audio.end(), flag->KeyWord()), events.audio.end());
  // A copy, so the loop keeps its three flags whatever the manager does with its own list
  // meanwhile.
  auto flags = M()->flagChildList;
  for (size_t n = 0; n < flags.size(); ++n) {
    Drag(At(flags[n].Get()), At(IceCreamOf(flags[n]->Letter_Keyword())));
    // Three records come from the letters and one from each flag so far, which makes four after
    // the first flag, at n 0.
    ASSERT_EQ(events.records.size(), 4 + n);
    EXPECT_NE(events.records.back().find("\"interactedWord\":\"" + flags[n]->KeyWord() + "\",\"answer\":\"" +
                                         flags[n]->Letter_Keyword() + "\",\"isCorrecnt\":true"),
              std::string::npos)
        << events.records.back();
    EXPECT_NE(events.records.back().find("\"lineUp\":2}"), std::string::npos);
    ASSERT_TRUE(StepUntil([&] { return M()->matchCount == 4 + static_cast<int>(n); }, 2));
  }
  // The sixth match alone starts the review, with no further input.
  ASSERT_TRUE(M()->isReview);
  ASSERT_TRUE(StepUntil(
      [] { return M()->finishReviewButton->gameObject()->activeSelf() && !M()->blockAllPanel->activeSelf(); },
      10));
  // The review speaks each slot's letter and keyword in slot order.
  std::vector<std::string> review(events.audio.end() - 6, events.audio.end());
  std::vector<std::string> expected;
  // Ice cream and flag are found below the cone slot because a match hangs both on the cone's
  // anchors; a piece left under its old parent would not be found here.
  for (int s = 0; s < 3; ++s) {
    auto* slot = M()->cornParent->GetChild(s);
    expected.push_back(slot->GetComponentInChildren<MatchPhonicsMatchObject_IceCream>()->Letter_iceCream());
    expected.push_back(slot->GetComponentInChildren<MatchPhonicsMatchObject_Flag>()->KeyWord());
  }
  EXPECT_EQ(review, expected);
  StepSeconds(0.6f);
  Tap(At(M()->finishReviewButton.Get()));
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
  ASSERT_TRUE(StepUntil([] { return M()->finished(); }, 2));
  ASSERT_TRUE(StepUntil(
      [&] { return std::count(events.texts.begin(), events.texts.end(), "Well matched!") == 1; }, 5));
  // Still three letters and three flags: neither review nor finish button adds a record.
  EXPECT_EQ(events.records.size(), 6u);
}

// Waiting above their places, the flags are not drawn at any screen shape: the screen is the same
// with a lifted flag as without it.
TEST_F(MatchPhonicsTest, LiftedFlagsStayOutOfSightAtEveryScreenShape) {
  LoadRow();
  ActivityTest::ScreenRestore restore;
  // Renders a complete frame for each call, so a change of the flag between two calls shows in the
  // second pixel.
  auto pixel = [](Engine::Vector2 at) {
    Engine::Compositor frame(Engine::Screen::width(), Engine::Screen::height());
    frame.RenderScreen();
    return frame.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
  };
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    Engine::Screen::SetResolution(width, height);
    Open();
    ASSERT_TRUE(StepUntil([] { return M()->isGameStart; })) << width;
    for (auto& flag : M()->flagChildList) {
      Engine::Vector2 at = At(flag.Get());
      // A flag whose middle is off the screen can't be seen there, and its pixel would lie outside
      // the frame.
      if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(width) || at.y >= static_cast<float>(height))
        continue;
      // Draws the same frame with and without the flag. An equal pixel at the flag's middle means
      // that it was clipped, whatever the background looks like. The flag is switched on again
      // before the next one is looked at.
      auto shown = pixel(at);
      flag->gameObject()->SetActive(false);
      auto hidden = pixel(at);
      flag->gameObject()->SetActive(true);
      EXPECT_TRUE(shown.r == hidden.r && shown.g == hidden.g && shown.b == hidden.b)
          << flag->KeyWord() << " shows at " << width << "x" << height;
    }
  }
}

// Covers the time between game start and SetDown, when ice creams can already be dragged but flags
// are still lifted.
TEST_F(MatchPhonicsTest, FlagsTakeNoDragOrTapUntilTheyComeDown) {
  LoadRow();
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->isGameStart; }));
  auto* flag = M()->flagChildList[0].Get();
  Engine::Vector3 lifted = flag->transform()->localPosition();
  // Awake raises the flag by 300 and stores the place below it, so the two differ by exactly that.
  EXPECT_EQ(lifted.y, flag->DefaultPosition().y + 300);
  // Reached through a scripted pointer at its lifted place: nothing happens.
  auto audio = events.audio.size();
  Tap(At(flag));
  Drag(At(flag), At(M()->iceCreamChildList[0].Get()));
  EXPECT_TRUE(events.records.empty());
  EXPECT_EQ(events.audio.size(), audio);
  EXPECT_EQ(flag->transform()->localPosition(), lifted);
}

// Checks the two ways a drop can fail. Both write a record and send the ice cream home; they
// differ in the answer, which is the cone's letter or empty.
TEST_F(MatchPhonicsTest, WrongConeAndNoConeSendTheIceCreamBackWithTheirRecords) {
  LoadRow();
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->isGameStart; }));
  auto* ice = M()->iceCreamChildList[0].Get();
  Engine::Vector3 home = ice->DefaultPosition();
  MatchPhonicsMatchObject_Corn* wrong = nullptr;
  // Two of the three cones don't match; the loop keeps the last of them.
  for (auto& corn : M()->cornChildList)
    if (corn->Letter_Corn() != ice->Letter_iceCream()) wrong = corn.Get();
  Drag(At(ice), At(wrong));
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"answer\":\"" + wrong->Letter_Corn() + "\",\"isCorrecnt\":false"),
            std::string::npos);
  // The way home takes 0.5 seconds and the scale is back after 0.55, so 0.6 is enough for both.
  StepSeconds(0.6f);
  EXPECT_EQ(ice->transform()->localPosition(), home);
  // This point is near the top of the 500 high screen, far above the cones, so no cone is under
  // the drop.
  Drag(At(ice), {500, 480});
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_NE(events.records[1].find("\"answer\":\"\",\"isCorrecnt\":false"), std::string::npos);
  EXPECT_NE(events.records[1].find("\"lineUp\":1}"), std::string::npos);
  StepSeconds(0.6f);
  EXPECT_EQ(ice->transform()->localPosition(), home);
  EXPECT_EQ(M()->matchCount, 0);
  // A tap says the letter; a second tap while it plays is ignored.
  auto said = [&] { return std::count(events.audio.begin(), events.audio.end(), ice->Letter_iceCream()); };
  auto before = said();
  // The wrong-answer effect uses another channel than the voices, so the first tap is heard and
  // the second finds the voice still playing.
  Tap(At(ice));
  Tap(At(ice));
  EXPECT_EQ(said(), before + 1);
}

// The drop test looks for a cone and passes over other objects, so a placed ice cream doesn't
// shield its cone. Since cone and placed ice cream share a key, the answer recorded is that key,
// and it is wrong for the second ice cream.
TEST_F(MatchPhonicsTest, APlacedIceCreamInFrontOfAConeLeavesTheDropToTheConeBehindIt) {
  LoadRow();
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->isGameStart; }));
  auto* placed = M()->iceCreamChildList[0].Get();
  Drag(At(placed), At(ConeOf(placed->Letter_iceCream())));
  ASSERT_TRUE(StepUntil([] { return M()->matchCount == 1; }, 2));
  auto* other = M()->iceCreamChildList[1].Get();
  Drag(At(other), At(placed));
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_NE(events.records[1].find("\"answer\":\"" + placed->Letter_iceCream() + "\",\"isCorrecnt\":false"),
            std::string::npos)
      << events.records[1];
}

// Opens the page twice in one world. The second play must begin unstarted and show the hand again,
// so nothing of the first may carry over.
TEST_F(MatchPhonicsTest, ReplayShowsTheDemonstrationAgainAndDrawsAnew) {
  LoadRow();
  for (int play = 0; play < 2; ++play) {
    Open();
    ASSERT_FALSE(M()->isGameStart);
    auto* hand = M()->tutorialHands->hand.Get();
    // The hand counts as shown once it is more than half opaque, which has to happen before the
    // game starts.
    ASSERT_TRUE(StepUntil([&] { return hand->GetComponent<Engine::Image>()->color().a > 0.5f; }, 10)) << play;
    ASSERT_TRUE(StepUntil([] { return M()->isGameStart; })) << play;
    EXPECT_EQ(M()->GetRandomInfo().uppercase.size(), 3u);
    EXPECT_EQ(M()->GetRandomInfo().keywords.size(), 3u);
  }
}

// Measures the idle time from outside: holding keeps the hint away, and after release it comes
// between 4.5 and 6 seconds.
TEST_F(MatchPhonicsTest, IdleHintBouncesAnUnplacedIceCreamAndHoldingThePointerPostponesIt) {
  LoadRow();
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->isGameStart; }));
  // A little above 1, so rounding in the scale doesn't pass for a bounce.
  auto bouncing = [] {
    for (auto& ice : M()->iceCreamChildList)
      if (ice->transform()->localScale().x > 1.01f) return true;
    return false;
  };
  // Pressed where no piece lies, so the hold itself drags nothing. Six seconds is as long as the
  // hint may take after release, so without the hold it would have shown by then.
  Engine::Input::TouchDown(0, {500, 480});
  StepSeconds(6);
  EXPECT_FALSE(bouncing());
  Engine::Input::TouchUp(0);
  Step();
  StepSeconds(4.5f);
  EXPECT_FALSE(bouncing());
  ASSERT_TRUE(StepUntil(bouncing, 1.5f));
  MatchLetters();
  // With every ice cream placed, the hint bounces a flag.
  ASSERT_TRUE(StepUntil([] { return !M()->blockAllPanel->activeSelf(); }, 5));
  ASSERT_TRUE(StepUntil(
      [] {
        for (auto& flag : M()->flagChildList)
          if (flag->transform()->localScale().x > 1.1f) return true;
        return false;
      },
      7));
}

// Each case breaks one rule of the sample row and expects that check among the failed ones. A
// refused scene must stay silent and unstarted, with the back button still closing it.
TEST_F(MatchPhonicsTest, RefusedRowsPlayNothingAndLeaveOnlyTheBackButton) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  // In turn: two letter sounds for three letters, eight keyword pictures instead of nine, an upper
  // name with key "B" beside a lower one with key "b", and two outro sounds for one sentence.
  for (auto& c : std::vector<Case>{
           {"letter_sound", "l_a;l_b", "three letters"},
           {"keyword_image", "apple;ant;axe;bee;bus;bat;cat;cup", "nine keywords"},
           {"letter_upper", "a_upper;B_upper;c_upper", "upper and lower names of a letter start alike"},
           {"outro_sentence_audio", "outro;outro2", "outro lists of equal length"},
       }) {
    // A new world for each case, because the checks below expect no audio and exactly one close.
    SetUp();
    Prepare();
    auto row = SampleRow();
    row[c.column] = c.value;
    LoadRow(row);
    Open();
    ASSERT_TRUE(M()->refused()) << c.column;
    EXPECT_NE(std::find(M()->failedChecks().begin(), M()->failedChecks().end(), c.check),
              M()->failedChecks().end())
        << c.column;
    // Fifteen seconds give a scene that started by mistake time to speak or begin.
    StepSeconds(15);
    EXPECT_TRUE(events.audio.empty()) << c.column;
    EXPECT_FALSE(M()->isGameStart) << c.column;
    Tap(At(M()->backButton.Get()));
    EXPECT_EQ(events.closes, std::vector<std::string>{"back"}) << c.column;
  }
  SetUp();
  Prepare();
  LoadRow();
  // Launched directly, since the page would use the installed key. No row has key 4242, and the
  // missing row must be the sole failure reported.
  ExerciseLaunch::Open(ExerciseInfo(0, 80, 4242, 2));
  Engine::SceneManager::LoadScene(kSceneName);
  Step();
  ASSERT_TRUE(M()->refused());
  EXPECT_EQ(M()->failedChecks(), std::vector<std::string>{"row exists"});
}

// Plays the rows of the bundled database instead of the sample row above, opened read-only. It
// checks that both keys pass the manager's checks and reach the game start, not that they can be
// played to the end.
TEST_F(MatchPhonicsTest, TheSampleRowsPlay) {
  SQLite::Database db((Engine::Resources::Root() / "MasterData/master_data_online.bytes").string(),
                      SQLite::OPEN_READONLY);
  ASSERT_TRUE(Orvane::MasterTableZentriPhonicsMatching::Load(db));
  for (int key : {10001, 10002}) {
    ExerciseLaunch::Open(ExerciseInfo(0, 80, key, 1));
    Engine::SceneManager::LoadScene(kSceneName);
    Step();
    ASSERT_FALSE(M()->refused()) << key;
    ASSERT_TRUE(StepUntil([] { return M()->isGameStart; })) << key;
  }
}

}  // namespace
}  // namespace ZentriExerciseMatch_Phonics
