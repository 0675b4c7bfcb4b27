/*
 * Plays the scavenger hunt through simulated taps, drags and stepped time, and checks the
 * manager's state, the screen geometry and the recorded events. The fixture registers the scene,
 * sounds and a lesson page; a test then loads a content row and opens the page, in that order, so
 * that the launch finds its row. Most checks wait on the manager's state and counters with a time
 * limit, because intro, tutorial, finds and slides run over many frames. Tests that loop over
 * cases repeat the whole preparation for each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/ScreenShapesTest.h"
#include "activities/common/SceneKit.h"
#include "activities/nature/scavengerhunt/ScavengerHuntRenewalManager.h"
#include "activities/nature/scavengerhunt/ScavengerHuntScene.h"
#include "engine/widgets/ThemeIcons.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace ScavengerHunt {
namespace {

using ActivityTest::StepUntil;
using Manager = ScavengerHuntRenewalManager;
using State = Manager::GameState;
// The lesson page and the content row are both stored under this key; with different keys the page
// would not lead to the sample row.
constexpr int kKey = 10001;
constexpr const char* kFolder = "Sounds_zentri2_nature_scavenger_hunt/";
using Row = std::map<std::string, std::string>;

// Words and their audio names are parallel lists split at semicolons. Four words suit both
// layouts: the first three places lie in the stage's left half and the fourth in the right, so one
// keyword stays out of view until the slide.
Row SampleRow() {
  return {{"background", "forest"},
          {"sticker_words", "leaf;acorn;bee;frog"},
          {"sticker_audio", "kivo_leaf;kivo_acorn;kivo_bee;kivo_frog"},
          {"intro_sentence", "Find the hidden things!"},
          {"intro_sentence_audio", "intro"},
          {"close_sentence", "You found them all!"},
          {"close_sentence_audio", "outro"},
          {"sound_bg", "bg_loop"},
          {"sound_effect", "sticker_pop;tap_pop"}};
}

class ScavengerHuntTest : public Engine::TestWorld {
 protected:
  ScavengerHuntTest() { Prepare(); }

  // The constructor runs this once, and the looping tests run it again for each case, so the
  // recorded calls are emptied here.
  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScene);
    for (const char* name : {"intro", "bg_loop", "sticker_pop", "tap_pop", "common_alarm"})
      ActivityTest::Voice(kFolder + std::string(name), 0.3f);
    for (const char* word : {"leaf", "acorn", "bee", "frog"})
      ActivityTest::Voice(kFolder + std::string("zentri_voice/kivo_") + word, 0.4f);
    ActivityTest::RecordInto(events);
    calls.clear();
    LessonTables::Load(
        LessonTables::Lesson("vaz_nature_a") +
        LessonTables::Page("p47", "vaz_nature_a", 1, "zentri2_nature_scavenger_hunt", 47, kKey));
    ActivityTest::LoadLaunchedScenes();
    // Each scene change request adds the same word whatever its action, so the tests look at the
    // number of entries, not at their text.
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { calls.push_back("back"); };
  }
  void LoadRow(const Row& row = SampleRow()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentri2NatureScavenhun>(
        install.Folder().Path() + "/master.db", "zentri2_nature_scavenhun", {kKey}, row, 1));
  }
  void OpenAndPlay() {
    ActivityTest::OpenPage("p47");
    ASSERT_NE(M(), nullptr);
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), "Nature_ScavengerHuntRenewal");
    // The message is evaluated only when the assertion fails, so the list of failed checks is not
    // indexed for an accepted row.
    ASSERT_FALSE(M()->refused()) << M()->failedChecks()[0];
    ASSERT_TRUE(StepUntil([] { return M()->State() == State::IDLE; }, 30));
  }
  static Manager* M() { return Manager::Instance(); }
  // ASSERT macros need a function that returns void, so an unknown word is reported with
  // ADD_FAILURE and the zero point is returned.
  static Engine::Vector2 KeywordPoint(const std::string& word) {
    for (auto& keyword : M()->keywordList)
      if (keyword->name() == "hunt_img_keyword_" + word) return ActivityTest::At(keyword.Get());
    ADD_FAILURE() << word;
    return {};
  }
  static void Find(const std::string& word) {
    // The count is taken before the tap, so that the wait below can tell this find from earlier
    // ones.
    int before = M()->stageCount;
    ActivityTest::Tap(KeywordPoint(word));
    ASSERT_EQ(M()->State(), State::PLAY) << word;
    // Waits for the state to leave PLAY rather than to reach IDLE, because the last find ends in
    // NONE.
    ASSERT_TRUE(
        StepUntil([before] { return M()->stageCount == before + 1 && M()->State() != State::PLAY; }, 15))
        << word;
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
};

TEST_F(ScavengerHuntTest, FindingTheVisibleKeywordsSlidesTheSceneOnceAndTheLastEndsTheClock) {
  LoadRow();
  OpenAndPlay();
  EXPECT_TRUE(ActivityTest::Has(events.audio, "Find the hidden things!"));
  // The first play panned to the start; three keywords lie in view, the fourth beyond the edge.
  EXPECT_EQ(M()->currentScreenObjCount, 3);
  EXPECT_FALSE(M()->isTutorial);
  // With layout 1 on a screen 1000 units wide, the stage is 2000 wide and stands at +500 after the
  // pan. The fourth keyword's middle is then at 0.12 * 2000 + 500 = 740 and its left edge at 685,
  // beyond the screen's edge at 500.
  EXPECT_FALSE(Manager::FindScreenObject(2, M()->keywordRectList[3].Get()));

  Find("leaf");
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_EQ(events.records[0], "{\"interactedWord\":\"leaf\"}");
  EXPECT_TRUE(ActivityTest::Has(events.audio, "leaf"));
  EXPECT_TRUE(ActivityTest::Has(events.texts, "leaf"));
  EXPECT_FALSE(M()->keywordList[0]->activeSelf());
  // A coloured sticker starts with alpha 0 over its grey picture, so alpha 1 marks a found word.
  EXPECT_FLOAT_EQ(M()->colorStickerImageList[0]->color().a, 1);
  EXPECT_FLOAT_EQ(M()->colorStickerImageList[1]->color().a, 0);
  EXPECT_FALSE(M()->popup->activeSelf());

  // A tap during a find does nothing.
  ActivityTest::Tap(KeywordPoint("acorn"));
  // Proves that the acorn's find is still running, without which the tap on the bee would be an
  // ordinary find.
  ASSERT_EQ(M()->State(), State::PLAY);
  ActivityTest::Tap(KeywordPoint("bee"));
  ASSERT_TRUE(StepUntil([] { return M()->stageCount == 2 && M()->State() == State::IDLE; }, 15));
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_EQ(events.records[1], "{\"interactedWord\":\"acorn\"}");
  // The bee is still there after the acorn's find has ended, so the tap was dropped and not kept
  // for later.
  EXPECT_TRUE(M()->keywordList[2]->activeSelf());

  Find("bee");
  // The third find slid the scene to its end: the fourth keyword is in view now.
  EXPECT_EQ(M()->currentScreenObjCount, 100);
  EXPECT_TRUE(Manager::FindScreenObject(4, M()->keywordRectList[3].Get()));
  // The clock stops by itself at its limit.
  M()->timer->SetCurrentTime(3598);
  // Unlimited, the clock would pass 3600; the limit of 3599 seconds reads 59:59. The find that
  // follows shows that a stopped clock does not end the game.
  StepSeconds(2.5f);
  EXPECT_EQ(M()->timer->TimeText(), "59:59");
  Find("frog");
  ASSERT_TRUE(StepUntil([] { return M()->isFinish; }, 2));
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
  EXPECT_EQ(M()->State(), State::NONE);
  EXPECT_EQ(M()->timer->TimeText(), "59:59");
  EXPECT_EQ(events.records.size(), 4u);
  EXPECT_EQ(events.records[3], "{\"interactedWord\":\"frog\"}");
  EXPECT_EQ(events.goals, 0);
}

// A first play's hand stands beside a keyword in view, its fingertip on the keyword's corner and
// its glove off every keyword, wholly on the screen, at every shape; it fades and is gone when play
// begins.
TEST_F(ScavengerHuntTest, TheTutorialHandPointsAtAKeywordFromBesideItAndGoesBeforePlay) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    SetUp();
    // Set before the page opens, because the scene takes its sizes from the screen while it is
    // being built.
    Engine::Screen::SetResolution(width, height);
    Prepare();
    LoadRow();
    ActivityTest::OpenPage("p47");
    ASSERT_NE(M(), nullptr);
    auto* handRoot = M()->tutoHand->gameObject();
    ASSERT_TRUE(StepUntil([handRoot] { return handRoot->activeSelf(); }, 30));
    // Longer than the 0.4 second fade-in, so the hand is nearly opaque when its alpha is read.
    StepSeconds(0.6f);
    // The hand is placed at a keyword's local position, which is right only under the stage, and
    // there it also slides along with it.
    ASSERT_EQ(handRoot->transform()->parent(), M()->stage->transform());
    auto* hand = handRoot->transform()->GetChild(0)->gameObject();
    EXPECT_GT(hand->GetComponent<Engine::Image>()->color().a, 0.9f);
    auto box = ActivityTest::ScreenBoxOf(hand);
    EXPECT_TRUE(box[0] >= 0 && box[1] >= 0 && box[2] <= static_cast<float>(width) &&
                box[3] <= static_cast<float>(height))
        << box[0] << "," << box[1] << " " << box[2] << "," << box[3];
    // The fingertip is given as shares of the picture's box, measured from its lower left corner.
    Engine::Vector2 tip{box[0] + EngineCore::UI::Theme::kFingertip.x * (box[2] - box[0]),
                        box[1] + EngineCore::UI::Theme::kFingertip.y * (box[3] - box[1])};
    Engine::Vector2 glove{(box[0] + box[2]) / 2, (box[1] + box[3]) / 2};
    float nearest = 1e9f;
    for (auto& keyword : M()->keywordList) {
      auto k = ActivityTest::ScreenBoxOf(keyword.Get());
      // Measures to the keyword's lower right corner: k[2] is its right edge and k[1] its bottom
      // edge.
      nearest = std::min(nearest, std::hypot(tip.x - k[2], tip.y - k[1]));
      EXPECT_FALSE(glove.x > k[0] && glove.x < k[2] && glove.y > k[1] && glove.y < k[3])
          << keyword->name() << " under the hand";
    }
    EXPECT_LT(nearest, 0.1f * (box[2] - box[0])) << "the fingertip at " << tip.x << "," << tip.y;
    ASSERT_TRUE(StepUntil([handRoot] { return !handRoot->activeSelf(); }, 3));
    EXPECT_LT(hand->GetComponent<Engine::Image>()->color().a, 0.05f);
    ASSERT_TRUE(StepUntil([] { return M()->State() == State::IDLE; }, 3));
  }
}

TEST_F(ScavengerHuntTest, TheScrollViewLooksThroughTheCanvasAndNoDragMovesTheStage) {
  LoadRow();
  ActivityTest::OpenPage("p47");
  ASSERT_NE(M(), nullptr);
  auto* scroll = M()->stage->transform()->parent()->GetComponent<Engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // The scene builder leaves the viewport unset, so this link to the canvas has to be made when
  // the stage is set up.
  EXPECT_EQ(scroll->viewport.Get(), M()->canvas.Get());
  EXPECT_EQ(scroll->content.Get(), M()->stage->transform());
  // A first play waits half a stage off, out of the view's bounds, for the tutorial's pan.
  float off = -0.5f * scroll->content->rect().width;
  StepSeconds(1);
  // For a stage 2000 units wide this is -1000. A view with elastic or clamped movement would have
  // pulled the stage back during the second.
  EXPECT_FLOAT_EQ(M()->stage->transform()->localPosition().x, off);
  ASSERT_TRUE(StepUntil([] { return M()->State() == State::IDLE; }, 30));
  // The pan ended on the start mark, and the stage stays there.
  auto start = M()->stageScript->StartPos()->localPosition();
  EXPECT_EQ(M()->stage->transform()->localPosition(), start);
  // Along the bottom edge, clear of every keyword.
  ActivityTest::Drag({150, 30}, {850, 30});
  // Gives any inertia or pull-back time to show before the position is compared.
  StepSeconds(1);
  EXPECT_EQ(M()->stage->transform()->localPosition(), start);
  EXPECT_EQ(M()->State(), State::IDLE);
}

TEST_F(ScavengerHuntTest, IdleTimePromptsAVisibleKeywordAndNothingWhenNoneIsLeftInView) {
  LoadRow();
  OpenAndPlay();
  // A prompt is due after 5 idle seconds; 7 leaves some slack.
  ASSERT_TRUE(StepUntil([] { return M()->affordanceCount == 1; }, 7));
  // The fourth keyword is still beyond the edge, so it must not be the one shaken.
  EXPECT_NE(M()->lastAffordance, "frog");
  for (auto& keyword : M()->keywordList) keyword->SetActive(false);
  // More than two prompt periods, so a prompt without a visible keyword would have raised the
  // count.
  StepSeconds(12);
  EXPECT_EQ(M()->affordanceCount, 1);
  EXPECT_EQ(M()->State(), State::IDLE);
}

TEST_F(ScavengerHuntTest, KeywordsCountAsVisibleByTheirCornersOnTheScreen) {
  auto* canvas = Activities::SceneKit::Canvas("Probe");
  struct Case {
    Engine::Vector2 at;
    bool partly, fully;
  };
  // The screen is 1000 x 500; the probe is 100 x 100 about its centre (anchored at the middle).
  for (auto& c : std::vector<Case>{{{0, 0}, true, true},
                                   {{500, 0}, true, false},
                                   {{500, 250}, false, false},
                                   {{700, 0}, false, false}}) {
    auto* rect = Activities::SceneKit::Rect("Probe", canvas->transform(), c.at, {100, 100});
    // At {500, 0} the probe spans x 450 to 550, so its two left corners are on the screen: enough
    // for 2, not for 4. At {500, 250} only the lower left corner is, which fails both.
    EXPECT_EQ(Manager::FindScreenObject(2, rect), c.partly) << c.at.x << "," << c.at.y;
    EXPECT_EQ(Manager::FindScreenObject(4, rect), c.fully) << c.at.x << "," << c.at.y;
    rect->gameObject()->SetActive(false);
    // Zero corners would be met by any rectangle, so only its being inactive can give false here.
    EXPECT_FALSE(Manager::FindScreenObject(0, rect));
  }
}

TEST_F(ScavengerHuntTest, BackLeavesOnceAndLeavingKeepsTheTweensOfKeptObjects) {
  LoadRow();
  auto* kept = Engine::GameObject::Create("KeptFrame");
  Engine::DontDestroyOnLoad(kept);
  // Sixty seconds outlast all the steps of this test, so the tween can stop early only if leaving
  // the scene kills it.
  auto tween = Engine::TweenLocalMoveX(kept->transform(), 100, 60);
  OpenAndPlay();
  ActivityTest::Tap(KeywordPoint("leaf"));
  StepSeconds(1.2f);
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  // Two taps on the back button must give one close and one scene change request.
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(calls.size(), 1u);
  Engine::SceneManager::RegisterScene("Blank", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("Blank");
  StepFrames(3);
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(ScavengerHuntTest, RefusedRowsPlayNothingAndLeaveOnlyTheBackButton) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  // Each case spoils one column of a valid row. Seven words exceed the six places of a layout, and
  // an empty word between two separators is refused just like an empty list.
  for (auto& c : std::vector<Case>{
           {"sticker_words", "", "sticker words within the stage's keywords and stickers"},
           {"sticker_words", "a;b;c;d;e;f;g", "sticker words within the stage's keywords and stickers"},
           {"sticker_words", "leaf;;bee", "sticker words within the stage's keywords and stickers"},
           {"sound_effect", "sticker_pop", "two effect sounds"},
           {"background", "", "a background"}}) {
    SetUp();
    Prepare();
    Row row = SampleRow();
    row[c.column] = c.value;
    LoadRow(row);
    ActivityTest::OpenPage("p47");
    ASSERT_TRUE(M()->refused()) << c.column << "=" << c.value;
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.column << "=" << c.value;
    // Longer than the 5 second prompt time, so a late intro or prompt would be noticed too.
    StepSeconds(6);
    EXPECT_TRUE(events.audio.empty());
    EXPECT_EQ(M()->State(), State::NONE);
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    EXPECT_EQ(events.closes, std::vector<std::string>{"back"}) << c.column;
    EXPECT_EQ(calls.size(), 1u) << c.column;
  }
}

}  // namespace
}  // namespace ScavengerHunt
