/*
 * Plays the first version of the shadow match with simulated drags and taps and compares the
 * records it logs. The fixture registers that version with its sounds and pictures, and Open
 * writes a row and loads page p64. A test takes a slot from the left or right half, waits with
 * Playable until its picture can be dragged, and finds the goal with FrameOf, by word and not by
 * position. A second fixture without content checks which version of the scene a registration
 * builds.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/RecordingManagerTest.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchGameManager.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReGameManager.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchScene.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace Exercise_ShadowMatch {

namespace {

using ActivityTest::StepUntil;
using namespace Exercise_ShadowMatch;
using Manager = ShadowMatchGameManager;
// Also part of the picture folder ShadowMatch10001, so the two must change together.
constexpr int kKey = 10001;
const std::vector<std::string> kWords{"cat", "bat", "dog", "frog", "sun", "bun"};

std::map<std::string, std::string> Row() {
  std::string paths;
  // Each word gives four names split by commas, and the words are split by semicolons: cat gives
  // cat,cat_done,cat_blank,cat_shadow.
  for (auto& w : kWords)
    paths += (paths.empty() ? "" : ";") + w + "," + w + "_done," + w + "_blank," + w + "_shadow";
  return {{"sound_bgm", "bgm"},
          {"keyword_DC", "cat;bat;dog;frog;sun;bun"},
          {"keyword_path_DC", paths},
          {"sound_keyword", "s_cat;s_bat;s_dog;s_frog;s_sun;s_bun"},
          {"instruction_sentence_audio", "narr_match_shadow"},
          {"instruction_sentence_text", "Find the shadows."},
          {"intro_sentence", "Whose shadow is it?"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

class ShadowMatchFirstTest : public Engine::TestWorld {
 protected:
  ShadowMatchFirstTest() {
    // The variant is named, because a plain RegisterScene gives the renewed version, which has
    // another manager.
    ActivityTest::PrepareScenes([] { ShadowMatchScene::RegisterScene(ShadowMatchScene::Variant::First); });
    for (const char* name : {"bgm", "intro", "narr_match_shadow", "common_answer_correct",
                             "common_answer_wrong", "audio_eff_catch_cupcake_success",
                             "20_Fold_open_paper_sound_effect", "Test_SceneMove", "Test_Summon_Shadow"})
      ActivityTest::Voice(std::string(Manager::soundPath) + "/" + name, 0.5f);
    for (auto& w : kWords) {
      ActivityTest::Voice(std::string(Manager::soundPath) + "/s_" + w, 0.5f);
      // The same four endings as in Row, so each name in keyword_path_DC has a picture to load.
      for (const char* end : {"", "_done", "_blank", "_shadow"})
        Engine::Resources::Register("ShadowMatch10001/" + w + end,
                                    Engine::Sprite::FromTexture(Engine::Texture2D::Create(8, 8)));
    }
    for (const char* name : {"outro", "common_learn_end_fanfare"})
      ActivityTest::Voice(std::string("Sounds_common/") + name, 0.5f);
    ActivityTest::RecordInto(events);
    CommonDataCollectionManager::SetInstance(std::make_shared<ActivityTest::RecordingManager>(events));
    LessonTables::Load(LessonTables::Lesson("vaz_rhyme_a") +
                       LessonTables::Page("p64", "vaz_rhyme_a", 1, "rhyme_shadow_matching", 64, kKey));
    ActivityTest::LoadLaunchedScenes();
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { ++backs; };
    Lessons::LessonSession::SetTutorial(false);
  }
  // Does not check refused(), because the refusal test opens its bad rows here too.
  void Open(const std::map<std::string, std::string>& row = Row()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableRhymeShadowMatching>(
        install.Folder().Path() + "/master.db", "rhyme_shadow_matching", {kKey}, row, 1));
    ActivityTest::OpenPage("p64");
    // A fixed seed keeps random choices after opening the same from run to run. The tests still
    // read the words from the slots instead of assuming an order.
    Engine::Random::InitState(11);
    ASSERT_NE(M(), nullptr);
  }
  static Manager* M() { return Manager::Instance(); }
  static Engine::Vector2 At(const Engine::Transform* t) { return ActivityTest::At(t->gameObject()); }
  // Looks in both halves and gives null for a word that has no frame. The words all differ, so the
  // first hit is enough.
  static ShadowMatchFrameImage* FrameOf(const std::string& word) {
    for (auto* list : {&M()->frameImageList_Left, &M()->frameImageList_Rigth})
      for (auto& f : *list)
        if (f->keywordTitle == word) return f.Get();
    return nullptr;
  }
  // A slot is ready once the game has started and its piece takes touches. Both come some time
  // after opening, so they are polled for up to 20 s.
  static bool Playable(ShadowMatchEaselImage* slot) {
    return StepUntil(
        [slot] {
          return M()->isGameStart && slot->dragTarget->GetComponent<Activities::DragPiece>()->ableTouch;
        },
        20);
  }
  // The record of a drop of `word` over the frame of `over`, with the half's keywords.
  static std::string DropRecord(const std::string& word, const std::vector<std::string>& keywords,
                                const ShadowMatchFrameImage* over, const std::string& matched, bool correct) {
    // Adds the frame's place in its parent to the parent's own place. A frame at (100, 50) in a
    // parent at (800, 0) gives (900, 50); a shift further up the tree does not enter.
    auto at = over->transform()->localPosition() + over->transform()->parent()->localPosition();
    // Made with the manager's own record type, so field names and number format agree and whole
    // strings can be compared.
    return Engine::JsonUtility::ToJson(
        Manager::DataCollection_ShadowMatch{word, keywords, {at.x, at.y}, matched, correct, false});
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  int backs = 0;
};

TEST_F(ShadowMatchFirstTest, EveryPictureOnItsShadowThenTheReviewWallAndTheFinishButtonLeadToTheOutro) {
  Open();
  ASSERT_FALSE(M()->refused());
  // Copies taken before the first drop, so the expected records don't hang on later changes to the
  // manager's lists.
  auto left = M()->leftKeywordList_ForDataCollection, right = M()->rightKeywordList_ForDataCollection;
  ASSERT_EQ(left.size(), 3u);
  ASSERT_EQ(right.size(), 3u);
  for (int half = 0; half < 2; ++half) {
    auto slots = half == 0 ? M()->easelImageList_Left : M()->easelImageList_Right;
    for (size_t i = 0; i < slots.size(); ++i) {
      auto* slot = slots[i].Get();
      ASSERT_TRUE(Playable(slot)) << half << " " << i;
      // The right half comes into view only when the background has arrived; a drag during the
      // slide would aim at moving targets.
      if (half == 1) {
        ASSERT_TRUE(
            StepUntil([] { return M()->background->localPosition().x == M()->distanceLeft2Right; }, 5));
      }
      auto* frame = FrameOf(slot->keywordTitle);
      ASSERT_NE(frame, nullptr);
      ActivityTest::Drag(At(slot->dragTarget->transform()), At(frame->transform()));
      // The third right drop still lists the left half's keywords.
      EXPECT_EQ(events.records.back(),
                DropRecord(slot->keywordTitle, half == 0 ? left : right, frame, slot->keywordTitle, true));
      // The word's voice may come some time after the drop, so it is waited for rather than
      // checked at once.
      ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(events.audio, slot->keywordTitle); }, 3));
      EXPECT_EQ(frame->mainImage->sprite(), frame->correctImage);
    }
    // The count runs on across the halves: 3 after the left, 6 after the right.
    EXPECT_EQ(M()->matchSuccessCount, 3 * (half + 1));
  }
  EXPECT_EQ(events.records.size(), 6u);
  // The sixth match alone does not report the goal; that comes by the time the review starts.
  EXPECT_EQ(events.goals, 0);
  ASSERT_TRUE(StepUntil([] { return M()->IsGameEndAndReview; }, 6));
  EXPECT_EQ(events.goals, 1);
  EXPECT_FALSE(M()->chair->activeSelf());
  // A frame tapped on the review wall plays its word and logs a review record.
  StepSeconds(0.5f);
  auto* frame = FrameOf(right[0]);
  ActivityTest::Tap(At(frame->transform()));
  // A review tap has no drop behind it, so the position stays zero, the matched word empty and the
  // result false; only the last flag is true.
  EXPECT_EQ(events.records.back(), Engine::JsonUtility::ToJson(Manager::DataCollection_ShadowMatch{
                                       right[0], right, {}, "", false, true}));
  ActivityTest::Tap(At(M()->finishReviewButton->transform()));
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
  EXPECT_TRUE(StepUntil([this] { return ActivityTest::Has(events.texts, "Well done!"); }, 5));
  EXPECT_EQ(backs, 0);
}

// The view slides to the right half 2 s after the third right drop, fast at first (out-expo): a
// quarter of the way into the slide the background has covered most of its distance.
TEST_F(ShadowMatchFirstTest, TheSlideToTheRightHalfEasesOut) {
  Open();
  ASSERT_FALSE(M()->refused());
  float x0 = M()->background->localPosition().x;
  // Guards the test itself: with start and goal equal there would be no slide to measure and a
  // division by zero below.
  ASSERT_NE(x0, M()->distanceLeft2Right);
  auto slots = M()->easelImageList_Left;
  for (auto& slot : slots) {
    ASSERT_TRUE(Playable(slot.Get()));
    ActivityTest::Drag(At(slot->dragTarget->transform()), At(FrameOf(slot->keywordTitle)->transform()));
  }
  ASSERT_EQ(M()->matchSuccessCount, 3);
  // Just short of the 2 s wait, so nothing may have moved yet.
  StepSeconds(1.9f);
  EXPECT_EQ(M()->background->localPosition().x, x0) << "2 s before the slide";
  // 0.1 s completes the wait and 0.5 s is a quarter of the 2 s slide. Out-expo is then at 1 -
  // 2^-2.5, about 0.82, while an even slide would be at 0.25.
  StepSeconds(0.1f + 0.5f);
  float covered = (M()->background->localPosition().x - x0) / (M()->distanceLeft2Right - x0);
  EXPECT_GT(covered, 0.75f);
  EXPECT_LT(covered, 1.0f);
  // Brings the slide time to 2.1 s, just past its end, where the position must be exact.
  StepSeconds(1.6f);
  EXPECT_EQ(M()->background->localPosition().x, M()->distanceLeft2Right);
}

TEST_F(ShadowMatchFirstTest, AWrongDropNamesTheFrameItTriedAndADropWithoutAFrameNamesNone) {
  Open();
  auto* slot = M()->easelImageList_Left[0].Get();
  ASSERT_TRUE(Playable(slot));
  auto left = M()->leftKeywordList_ForDataCollection;
  // Belongs to another slot of the same half, so the frame is in view and holds a different word.
  auto* wrong = FrameOf(M()->easelImageList_Left[1]->keywordTitle);
  ActivityTest::Drag(At(slot->dragTarget->transform()), At(wrong->transform()));
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_EQ(events.records[0], DropRecord(slot->keywordTitle, left, wrong, wrong->keywordTitle, false));
  EXPECT_EQ(M()->matchSuccessCount, 0);
  EXPECT_NE(wrong->mainImage->sprite(), wrong->correctImage);
  // Back in its slot and draggable again.
  ASSERT_TRUE(Playable(slot));
  EXPECT_EQ(slot->dragTarget->transform()->parent(), slot->transform());
  // Local position zero under the slot means the picture is home, here within 0.001.
  EXPECT_NEAR(slot->dragTarget->transform()->localPosition().magnitude(), 0, 1e-3);
  // Over the background only: logged without a frame.
  ActivityTest::Drag(At(slot->dragTarget->transform()),
                     At(slot->dragTarget->transform()) + Engine::Vector2{0, 150});
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_NE(events.records[1].find("\"imageMatched\":\"\",\"isCorrect\":false,\"isReview\":false}"),
            std::string::npos)
      << events.records[1];
  ASSERT_TRUE(Playable(slot));
}

TEST_F(ShadowMatchFirstTest, OverTwoFramesTheOneThatTakesThePictureIsRecorded) {
  Open();
  auto* slot = M()->easelImageList_Left[0].Get();
  ASSERT_TRUE(Playable(slot));
  auto* right = FrameOf(slot->keywordTitle);
  auto* wrong = FrameOf(M()->easelImageList_Left[1]->keywordTitle);
  // The wrong frame over the right one, in front of it.
  wrong->transform()->SetLocalPosition(right->transform()->localPosition());
  wrong->transform()->SetAsLastSibling();
  // Both frames lie under the drop point. The front one does not fit the picture, so it must not
  // be the one recorded.
  ActivityTest::Drag(At(slot->dragTarget->transform()), At(right->transform()));
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_EQ(events.records[0], DropRecord(slot->keywordTitle, M()->leftKeywordList_ForDataCollection, right,
                                          slot->keywordTitle, true));
  EXPECT_EQ(M()->matchSuccessCount, 1);
  // A picture that fits becomes a child of its frame instead of its slot.
  EXPECT_EQ(slot->dragTarget->transform()->parent(), right->transform());
}

// The slide to the right half sets the idle prompt's time back by 3.5 s from where it stands.
TEST_F(ShadowMatchFirstTest, TheSlideSetsTheIdlePromptBack) {
  Open();
  auto slots = M()->easelImageList_Left;
  for (auto& slot : slots) {
    ASSERT_TRUE(Playable(slot.Get()));
    ActivityTest::Drag(At(slot->dragTarget->transform()), At(FrameOf(slot->keywordTitle)->transform()));
  }
  ASSERT_EQ(M()->matchSuccessCount, 3);
  StepSeconds(3.3f);
  // Sets a known time shortly before the slide is due to change it. After 0.4 s the result should
  // be 2.0 + 0.4 - 3.5 = -1.1; a reset to a fixed -3.5 would leave -3.1 or less.
  M()->timmer = 2.0f;
  StepSeconds(0.4f);
  EXPECT_NEAR(M()->timmer, 2.0f + 0.4f - 3.5f, 0.1f);
}

// The back button's own part stops every sound, closes the unit and goes back, once.
TEST_F(ShadowMatchFirstTest, TheBackButtonLeavesOnce) {
  Open();
  // The button is tried in the running play, after the intro.
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }, 20));
  auto* back = M()->backButton->gameObject();
  ASSERT_NE(back->GetComponent<ShadowMatchBackButton>(), nullptr);
  // Two taps, while the checks below allow for one close and one scene change.
  for (int i = 0; i < 2; ++i) ActivityTest::Tap(At(back->transform()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(backs, 1);
  EXPECT_FALSE(M()->backButton->interactable());
}

TEST_F(ShadowMatchFirstTest, ARowWithoutSixOfEachListIsRefused) {
  struct Case {
    std::string column, value, check;
  };
  // One list is too short in each case. The path case has four names but they form one picture
  // list, so names within a list don't count towards the six.
  for (const auto& c : {Case{"keyword_DC", "cat;bat;dog;frog;sun", "six keywords"},
                        Case{"keyword_path_DC", "a,b,c,d", "six picture lists"},
                        Case{"sound_keyword", "s_cat", "six keyword sounds"}}) {
    auto row = Row();
    row[c.column] = c.value;
    // Cleared for each case, as records left from the one before would spoil the check for none.
    events = {};
    Open(row);
    EXPECT_TRUE(M()->refused()) << c.column;
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.column;
    StepSeconds(8);
    EXPECT_TRUE(events.records.empty());
  }
}

class ShadowMatchSceneTest : public Engine::TestWorld {
 protected:
  ShadowMatchSceneTest() {
    // Registers nothing, so the test picks the version itself.
    ActivityTest::PrepareScenes([] {});
  }
};

// The scene registered under the name holds its version's manager and nothing of the other, and a
// later registration changes what the next load builds.
TEST_F(ShadowMatchSceneTest, TheRegisteredSceneHoldsOneVersion) {
  using ShadowMatchScene::Variant;
  struct Case {
    Variant variant;
    bool renewed;
  };
  // Renewed comes twice, so the switch back from First is tested too.
  for (const auto& c :
       {Case{Variant::Renewed, true}, Case{Variant::First, false}, Case{Variant::Renewed, true}}) {
    ShadowMatchScene::RegisterScene(c.variant);
    Engine::SceneManager::LoadScene(kShadowMatchScene);
    // One step before looking, so that the load has been carried out.
    Step();
    EXPECT_EQ(Engine::FindObjectOfType<ShadowMatchReGameManager>(true) != nullptr, c.renewed) << c.renewed;
    EXPECT_EQ(Engine::FindObjectOfType<Manager>(true) != nullptr, !c.renewed) << c.renewed;
  }
  // Without an argument the registration must lead to the renewed version.
  ShadowMatchScene::RegisterScene();
  Engine::SceneManager::LoadScene(kShadowMatchScene);
  Step();
  EXPECT_NE(Engine::FindObjectOfType<ShadowMatchReGameManager>(true), nullptr);
}

}  // namespace

}  // namespace Exercise_ShadowMatch
