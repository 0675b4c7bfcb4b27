/*
 * Plays the rub-off sticker activity in a test world with made-up pictures, sounds and a one-row
 * table, then checks the records sent, the pixels cleared and the manager's state. The fixture
 * registers the scene and its resources first, a test then loads its row, and opening page "p46"
 * starts the activity. From there helpers send drags and taps at a sticker's position, and
 * StepUntil advances time until the manager reaches the expected state or a limit in seconds runs
 * out. The events member collects what the activity reports, so a new Prepare is needed wherever a
 * check counts from zero.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/nature/removesticker/RemoveStickerGameManager.h"
#include "activities/nature/removesticker/RemoveStickerScene.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "platform/anim/Animation.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace RemoveSticker {
namespace {

using ActivityTest::StepUntil;
using Manager = RemoveStickerGameManager;
// Joins the three parts of the sample data: the lesson page refers to this key, the row is stored
// under it, and the picture folder is named after it, "removesticker_10001/". They have to agree
// or the page finds no row or pictures.
constexpr int kKey = 10001;
constexpr const char* kFolder = "Sounds_zentri2_nature_remove_sticker/";
using Row = std::map<std::string, std::string>;

// Two backgrounds and two maps make two stages, and the six stickers of either kind give three per
// stage. The effect sounds are used by position, so "wrong" is entry 2. Tests copy this row and
// replace one column to get a faulty one.
Row SampleRow() {
  return {{"background", "forest"},
          {"background_resource_path", "bg1;bg2"},
          {"correct_sticker_resource_path", "c0;c1;c2;c3;c4;c5"},
          {"incorrect_sticker_resource_path", "w0;w1;w2;w3;w4;w5"},
          {"correct_answer_dc", "leaf;acorn;pine;snow;ice;star"},
          {"wrong_answer_dc", "car;cup;pen;bus;hat;key"},
          {"data_resource", "map1;map2"},
          {"intro_sentence", "Rub off the nature stickers!"},
          {"intro_sentence_audio", "intro"},
          {"close_sentence", "All clean!"},
          {"close_sentence_audio", "outro"},
          {"sound_bg", "bg"},
          {"sound_effect", "hint;rub;wrong;gauge;star"}};
}

// Correct stickers (green 0) in the upper row, wrong ones (green 1) in the lower, ids 0 to 2.
std::shared_ptr<Engine::Texture2D> Map() {
  // A map has the size of the stage layout, and one coloured pixel marks a sticker's place; white
  // means nothing is there.
  auto map = Engine::Texture2D::Create(900, 440);
  std::vector<Engine::Color32> pixels(900 * 440, Engine::Color32{255, 255, 255, 255});
  for (int id = 0; id < 3; ++id) {
    // The index is row times width plus column, so id 2 lands at x 750, y 300. The blue channel
    // carries the id, and the same three ids are used again in the lower row with green 1.
    pixels[300 * 900 + 150 + 300 * id] = {0, 0, static_cast<uint8_t>(id), 255};
    pixels[120 * 900 + 150 + 300 * id] = {0, 1, static_cast<uint8_t>(id), 255};
  }
  map->SetPixels32(pixels);
  map->Apply();
  return map;
}

// A fully opaque picture of 10000 pixels, so that after rubbing the number of pixels with alpha 0
// is exactly what the eraser cleared.
std::shared_ptr<Engine::Texture2D> Sticker() {
  auto texture = Engine::Texture2D::Create(100, 100);
  texture->SetPixels32(std::vector<Engine::Color32>(100 * 100, Engine::Color32{40, 160, 60, 255}));
  texture->Apply();
  return texture;
}

class RemoveStickerTest : public Engine::TestWorld {
 protected:
  RemoveStickerTest() { Prepare(); }

  // Kept apart from the constructor so that a test going through several cases can set up again
  // inside its loop.
  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScene);
    // These names are the ones SampleRow gives for the intro, the background sound and the five
    // effects. A name left out here, such as "missing", is how a test gets a sound that does not
    // load.
    for (const char* name : {"intro", "bg", "hint", "rub", "wrong", "gauge", "star"})
      ActivityTest::Voice(kFolder + std::string(name), 0.3f);
    std::string folder = "removesticker_" + std::to_string(kKey) + "/";
    for (const char* name : {"map1", "map2"}) Engine::Resources::Register(folder + name, Map());
    for (const char* name :
         {"bg1", "bg2", "c0", "c1", "c2", "c3", "c4", "c5", "w0", "w1", "w2", "w3", "w4", "w5"})
      Engine::Resources::Register(folder + name, Sticker());
    ActivityTest::RecordInto(events);
    calls.clear();
    LessonTables::Load(
        LessonTables::Lesson("vaz_nature_a") +
        LessonTables::Page("p46", "vaz_nature_a", 1, "zentri2_nature_remove_sticker", 46, kKey));
    ActivityTest::LoadLaunchedScenes();
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { calls.push_back("back"); };
  }
  // Tests call this before opening the page, passing a changed row where they want a refusal or a
  // missing sound.
  void LoadRow(const Row& row = SampleRow()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentri2NatureRemovestk>(
        install.Folder().Path() + "/master.db", "zentri2_nature_removestk", {kKey}, row, 1));
  }
  void OpenAndPlay() {
    ActivityTest::OpenPage("p46");
    ASSERT_NE(M(), nullptr);
    // The streamed text is evaluated only when the assertion fails, so the first failed check is
    // read just in the refused case.
    ASSERT_FALSE(M()->refused()) << M()->failedChecks()[0];
    ASSERT_TRUE(StepUntil([] { return M()->state == Manager::GameState::wait; }, 30));
  }
  static Manager* M() { return Manager::Instance(); }
  // The stage counts from 0 here. An id alone is not enough, because a correct and a wrong sticker
  // share it; the pair of answer and id picks one. Empty entries in the list are skipped, and null
  // comes back when nothing matches.
  static RemoveStickerSticker* StickerOf(int stage, bool answer, int id) {
    for (auto& s : M()->gameStage[stage]->stickers)
      if (s && s->answer == answer && s->id == id) return s.Get();
    return nullptr;
  }
  // Three strokes across the sticker, one above the other.
  static void RubOff(RemoveStickerSticker* sticker) {
    // The centre is taken once, before the first stroke, so the three strokes keep their spacing
    // of 30 around the same point.
    auto at = ActivityTest::At(sticker->gameObject());
    for (float dy : {-30.0f, 0.0f, 30.0f})
      ActivityTest::Drag(at + Engine::Vector2{-45, dy}, at + Engine::Vector2{45, dy});
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
};

TEST_F(RemoveStickerTest, RubbingOffTheSixCorrectStickersFillsTheGaugesAndEndsBothStages) {
  LoadRow();
  OpenAndPlay();
  for (int stage = 0; stage < 2; ++stage) {
    for (int id = 0; id < 3; ++id) {
      auto* sticker = StickerOf(stage, true, id);
      ASSERT_NE(sticker, nullptr) << stage << id;
      size_t before = events.records.size();
      RubOff(sticker);
      // One record per stroke: three strokes have to add exactly three, and the last of them
      // carries the true outcome.
      ASSERT_EQ(events.records.size(), before + 3) << stage << id;
      EXPECT_NE(
          events.records.back().find("{\"interactedWord\":\"" + sticker->keyword + "\",\"outcome\":true"),
          std::string::npos)
          << events.records.back();
      EXPECT_GT(sticker->lastShare, 80);
      // After the last sticker of a stage the game need not come back to wait, so the end state is
      // accepted too.
      ASSERT_TRUE(StepUntil(
          [] { return M()->state == Manager::GameState::wait || M()->state == Manager::GameState::end; }, 3));
    }
    if (stage == 0) {
      // The manager's stage counts from 1 while gameStage is indexed from 0, so stage 2 here means
      // that gameStage[0] is finished and can be checked for its three stars.
      ASSERT_TRUE(StepUntil([] { return M()->stage == 2 && M()->state == Manager::GameState::wait; }, 8));
      EXPECT_EQ(M()->text->text(), "2/2");
      EXPECT_EQ(M()->gameStage[0]->stars.size(), 3u);
      for (auto& star : M()->gameStage[0]->stars) EXPECT_TRUE(star->activeSelf());
    }
  }
  EXPECT_TRUE(M()->isCompleted);
  EXPECT_EQ(events.goals, 1);
  // The button disappears some time after the goal is reported, so it is stepped for and not
  // checked at once.
  ASSERT_TRUE(StepUntil([] { return !M()->backButton->gameObject()->activeSelf(); }, 6));
}

TEST_F(RemoveStickerTest, AWrongStickerIsReportedAndAPendingOneOnlyPromptsItself) {
  LoadRow();
  OpenAndPlay();
  auto* wrong = StickerOf(0, false, 1);
  ActivityTest::Tap(ActivityTest::At(wrong->gameObject()));
  // A wrong sticker is reported by the tap itself, with both removal figures at 0 because nothing
  // was rubbed away.
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_EQ(events.records[0], "{\"interactedWord\":\"" + wrong->keyword +
                                   "\",\"outcome\":false,\"percentageRemove\":0,\"countRemove\":0}");
  // A tap on a correct sticker clears its square only: it stays, pending.
  auto* correct = StickerOf(0, true, 0);
  ActivityTest::Tap(ActivityTest::At(correct->gameObject()));
  ASSERT_EQ(events.records.size(), 2u);
  // The id of the pending sticker is held here while the state is back at wait, so the state alone
  // does not tell that a sticker has been started.
  EXPECT_EQ(M()->erazerId, 0);
  EXPECT_EQ(M()->state, Manager::GameState::wait);
  int cleared = 0;
  for (auto& c : correct->tex->GetPixels32()) cleared += c.a == 0;
  // One touch clears a square of 50 by 50, which is 2500 of the 10000 pixels or 25 percent, and
  // the sticker stays.
  EXPECT_EQ(cleared, 50 * 50);
  // Another sticker now sends nothing.
  ActivityTest::Tap(ActivityTest::At(StickerOf(0, true, 1)->gameObject()));
  ActivityTest::Tap(ActivityTest::At(wrong->gameObject()));
  EXPECT_EQ(events.records.size(), 2u);
}

// In the tutorial the hand shows at a correct sticker of the first stage and plays its child's
// "tutorial" clip; a sound the row names that does not load is logged and never played.
TEST_F(RemoveStickerTest, TheTutorialHandPlaysItsClipAndAMissingSoundIsNamed) {
  Lessons::LessonSession::SetTutorial(true);
  Row row = SampleRow();
  row["sound_effect"] = "hint;rub;missing;gauge;star";
  LoadRow(row);
  // The capture has to exist before the page opens, since the error is looked for directly
  // afterwards.
  Engine::LogCapture log;
  ActivityTest::OpenPage("p46");
  ASSERT_NE(M(), nullptr);
  EXPECT_EQ(log.Count(Engine::LogType::Error,
                      "AudioClip table.SoundEffect2 is null!   Sounds_zentri2_nature_remove_sticker/missing"),
            1);
  // The count over all messages shows that the missing sound caused no further error.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
  ASSERT_TRUE(StepUntil([] { return M()->state == Manager::GameState::tutorial; }, 30));
  ASSERT_TRUE(M()->hand->activeInHierarchy());
  auto* clip = M()->hand->transform()->GetChild(0)->GetComponent<Engine::Animation>();
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->IsPlaying("tutorial"));
  ASSERT_TRUE(StepUntil([] { return M()->state == Manager::GameState::wait; }, 5));
  EXPECT_FALSE(M()->hand->activeSelf());
  Lessons::LessonSession::SetTutorial(false);
}

TEST_F(RemoveStickerTest, RefusedRowsPlayNothingAndLeaveOnlyTheBackButton) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  // Each case spoils one column: one map for two stages, a second map that is not registered, five
  // correct stickers where six are needed, one keyword for six stickers, and two effect sounds
  // where five are needed.
  for (auto& c : std::vector<Case>{{"data_resource", "map1", "a map bitmap per stage"},
                                   {"data_resource", "map1;missing", "a map bitmap per stage"},
                                   {"correct_sticker_resource_path", "c0;c1;c2;c3;c4",
                                    "three correct and three wrong stickers per stage"},
                                   {"wrong_answer_dc", "car", "a keyword per sticker"},
                                   {"sound_effect", "hint;rub", "five effect sounds"}}) {
    // Every case starts from a new setup. The closes are compared with a single "back", so an
    // entry left from the case before would fail the check.
    SetUp();
    Prepare();
    Row row = SampleRow();
    row[c.column] = c.value;
    LoadRow(row);
    ActivityTest::OpenPage("p46");
    ASSERT_TRUE(M()->refused()) << c.column;
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.column;
    // Six seconds pass before the checks so that a sound started late would be noticed as well.
    StepSeconds(6);
    EXPECT_TRUE(events.audio.empty()) << c.column;
    EXPECT_TRUE(M()->gameStage.empty()) << c.column;
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    EXPECT_EQ(events.closes, std::vector<std::string>{"back"}) << c.column;
  }
}

TEST_F(RemoveStickerTest, LeavingTheSceneStopsNoTweenOfTheObjectsKept) {
  LoadRow();
  auto* kept = Engine::GameObject::Create("KeptFrame");
  Engine::DontDestroyOnLoad(kept);
  // The tween lasts 30 seconds, and the steps below have to take less than that for the last check
  // to mean anything.
  auto tween = Engine::TweenLocalMoveX(kept->transform(), 100, 30);
  OpenAndPlay();
  RubOff(StickerOf(0, true, 0));
  Engine::SceneManager::RegisterScene("Blank", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("Blank");
  // A few frames let the scene change take effect, which the null instance then confirms.
  StepFrames(3);
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_TRUE(tween.IsPlaying());
}

}  // namespace
}  // namespace RemoveSticker
