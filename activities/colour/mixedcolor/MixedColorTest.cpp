/*
 * Plays the mixed-colour scene from outside, with taps, the key A and scripted acceleration
 * readings, and checks the manager, cans, bottle, sounds and texts that result. The usual order is
 * LoadRow, then OpenAndPlay, then taps, because the page takes its content from the row when it
 * opens. Time moves only through Step, StepSeconds and StepUntil, so waits are stated in simulated
 * time. Tests that loop over several cases call SetUp and Prepare again, which gives each case a
 * fresh world and fresh recordings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "activities/colour/mixedcolor/MixedColorScene.h"
#include "activities/colour/mixedcolor/ZentriMixedColorGameManager.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/ScreenShapesTest.h"
#include "engine/extensions/EngineExtension.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "platform/input/Input.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Canvas.h"
#include "tests/peers/TestInstall.h"

namespace ZentriExerciseMixedColor {
namespace {

using ActivityTest::StepUntil;
using Manager = ZentriMixedColorGameManager;
using Row = std::map<std::string, std::string>;
// The key ties the fixture together: the page refers to it, LoadRow stores the row under it, and
// the folder of the colour sounds ends in it.
constexpr int kKey = 10001;

// The three colour columns are parallel lists split at semicolons. The last entry is the result
// and those before it are the paints, so this row pours red and yellow and expects orange.
Row SampleRow() {
  return {{"zentri_paintbucket_mix_color", "red;yellow;orange"},
          {"zentri_paintbucket_mix_color_code", "#FF0000;#FFFF00;#FFA500"},
          {"zentri_paintbucket_mix_color_audio", "red;yellow;orange"},
          {"sound_BG", "bg"},
          {"sound_allert", "allert"},
          {"sound_drop", "drop"},
          {"sound_hand_allert", "hand_allert"},
          {"sound_shake", "shake"},
          {"intro_sentence", "Mix the paints!"},
          {"intro_sentence_audio", "intro"},
          {"close_sentence", "Well done!"},
          {"close_sentence_audio", "outro"}};
}

// Four entries make three paints, red, yellow and blue, with brown as the result. The other
// columns stay as in SampleRow.
Row ThreePaints() {
  Row row = SampleRow();
  row["zentri_paintbucket_mix_color"] = "red;yellow;blue;brown";
  row["zentri_paintbucket_mix_color_code"] = "#FF0000;#FFFF00;#0000FF;#8B4513";
  row["zentri_paintbucket_mix_color_audio"] = "red;yellow;blue;brown";
  return row;
}

class MixedColorTest : public Engine::TestWorld {
 protected:
  MixedColorTest() { Prepare(); }

  // Runs once from the constructor and again for each case of a looping test. It clears `calls`
  // because those tests compare the whole list per case.
  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScene);
    Engine::SceneManager::RegisterScene(kOneColorScene, [](Engine::Scene) {});
    for (const char* name : {"intro", "bg", "allert", "drop", "hand_allert", "shake"})
      ActivityTest::Voice(std::string(Manager::kSoundFolder) + "/" + name, 0.3f);
    for (const char* name : {"red", "yellow", "orange", "blue", "brown"})
      ActivityTest::Voice("paintbucket_mix10001/" + std::string(name), 0.4f);
    ActivityTest::RecordInto(events);
    calls.clear();
    LessonTables::Load(LessonTables::Lesson("vaz_mix_a") +
                       LessonTables::Page("p26", "vaz_mix_a", 1, "zentri_paint_bucket_mix", 26, kKey));
    ActivityTest::LoadLaunchedScenes();
    ActivityTest::RecordRootCalls(calls);
  }
  // Must come before the page is opened. It returns void because the fatal assertion macros need
  // that, and a failure ends this helper, not the test that called it.
  void LoadRow(const Row& row = SampleRow()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentriPaintBucketMix>(
        install.Folder().Path() + "/master.db", "zentri_paint_bucket_mix", {kKey}, row, 1));
  }
  // Ends with the manager waiting for the first tap, after the introduction. The fixed seed makes
  // random choices repeat from run to run.
  void OpenAndPlay() {
    ActivityTest::OpenPage("p26");
    Engine::Random::InitState(7);
    ASSERT_NE(M(), nullptr);
    // The streamed message is evaluated only when the assertion fails, so an accepted row with no
    // failed checks does not get as far as index 0.
    ASSERT_FALSE(M()->refused()) << M()->failedChecks()[0];
    ASSERT_TRUE(StepUntil([] { return M()->gameMode == GAME_MODE::PAINT_POUR_WAIT; }, 40));
  }
  static Manager* M() { return Manager::Instance(); }
  static Engine::Vector2 ScreenOf(ZentriMixedColorPaint* can) {
    // Aims at the liquid child because the can's collider is on it.
    auto p = Engine::Camera::main()->WorldToScreenPoint(can->liquidVolObj->transform()->position());
    return {p.x, p.y};
  }
  // Finds a can by the colour at the end of its object name and gives null when there is none.
  static ZentriMixedColorPaint* Can(const std::string& color) {
    auto* object = Engine::GameObject::Find("mixed_color_paint_" + color);
    return object ? object->GetComponent<ZentriMixedColorPaint>() : nullptr;
  }
  static std::vector<std::string> ShownKeywords() {
    std::vector<std::string> shown;
    // The list also holds the blank "Keyword" text and the "Label" texts. activeSelf ignores the
    // parent, so a label under a hidden picture still reads as active and has to be dropped by
    // name.
    for (auto& object : M()->keyWordImg)
      if (object && object->activeSelf() && object->name() != "Keyword" && object->name() != "Label")
        shown.push_back(object->name());
    return shown;
  }
  // Covers one whole pour. The manager leaves PAINT_POUR either for PAINT_POUR_WAIT or, after the
  // last can, for PAINT_MIXED_WAIT, so the caller checks which.
  void PourCan(const std::string& color) {
    ActivityTest::Tap(ScreenOf(Can(color)));
    ASSERT_EQ(M()->gameMode, GAME_MODE::PAINT_POUR) << color;
    ASSERT_TRUE(StepUntil([] { return M()->gameMode != GAME_MODE::PAINT_POUR; }, 20)) << color;
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
};

TEST_F(MixedColorTest, TwoPaintsPouredAndShakenFadeToTheOneColourScene) {
  LoadRow();
  OpenAndPlay();
  ASSERT_EQ(M()->paintList.size(), 2u);
  EXPECT_EQ(M()->bucketColors, (std::vector<std::string>{"red", "yellow", "orange"}));
  // Drops what the introduction recorded, so that the lists below hold only what the tap causes.
  events.audio.clear();
  events.texts.clear();

  auto* red = Can("red");
  ActivityTest::Tap(ScreenOf(red));
  EXPECT_EQ(M()->gameMode, GAME_MODE::PAINT_POUR);
  EXPECT_EQ(events.audio, std::vector<std::string>{"red"});
  EXPECT_EQ(events.texts, std::vector<std::string>{"red"});
  EXPECT_EQ(ShownKeywords(), std::vector<std::string>{"red"});
  // A tap on the other can during the pour does nothing.
  ActivityTest::Tap(ScreenOf(Can("yellow")));
  EXPECT_FALSE(Can("yellow")->b_onClick);
  EXPECT_EQ(events.audio.size(), 1u);
  // A shake before the last pour has ended does nothing either.
  Engine::Input::PressKey(Engine::KeyCode::A);
  StepSeconds(0.3f);
  ASSERT_TRUE(StepUntil([] { return M()->gameMode == GAME_MODE::PAINT_POUR_WAIT; }, 20));
  EXPECT_FALSE(red->gameObject()->activeSelf());
  auto& layers = M()->bottle->liquidVol->layers;
  ASSERT_EQ(layers.size(), 2u);
  // The manager's mode and the bottle's layer index move separately. The index advances when Fill
  // has finished, so the amounts are read only after that.
  ASSERT_TRUE(StepUntil([&] { return M()->bottle->bottleLayerIdx == 1; }, 5));
  // Steps of 0.01 until the layer passes half the bottle.
  EXPECT_GT(layers[0].amount, 0.24f);
  // Fill adds 0.01 while the amount is at most 0.24, so it stops above 0.24 and no more than one
  // step beyond. The small extra allows for rounding in the repeated float additions.
  EXPECT_LE(layers[0].amount, 0.25f + 1e-5f);
  EXPECT_EQ(layers[0].color, (Engine::Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(layers[0].adjustmentSpeed, 0.3f);

  PourCan("yellow");
  // No paint is left to pour, so the manager now waits for the shake rather than for another tap.
  EXPECT_EQ(M()->gameMode, GAME_MODE::PAINT_MIXED_WAIT);
  EXPECT_TRUE(M()->shakeHand->activeSelf());
  EXPECT_TRUE(M()->bottle->bottleAnimator->GetBool("shake"));
  ASSERT_TRUE(StepUntil([] { return M()->bottle->bottleLayerIdx == 2; }, 5));
  EXPECT_GT(layers[1].amount, 0.24f);
  EXPECT_LE(layers[1].amount, 0.25f + 1e-5f);

  events.audio.clear();
  // A jump of 3 g is filtered to 3 * 59/60 = 2.95, well over the threshold of 2. The second
  // reading is the device at rest, with gravity alone.
  Engine::Input::SetAccelerationScript({{3, 0, -1}, {0, 0, -1}});
  Step();
  Step();
  EXPECT_EQ(M()->gameMode, GAME_MODE::PAINT_MIXED);
  EXPECT_FALSE(M()->shakeHand->activeSelf());
  EXPECT_TRUE(M()->kivoAnimator->GetBool("wonder"));
  // MixedBottle waits 0.5 + 3.5 + 0.5 + 0.3 = 4.8 seconds before it reports the end, which fits
  // into the limit of 10.
  ASSERT_TRUE(StepUntil([] { return M()->gameMode == GAME_MODE::PAINT_MIXED_END; }, 10));
  // The first layer takes over the whole 0.48 in the result colour, #FFA500, whose green is 0xA5 =
  // 165. The second layer stays in the list but is emptied.
  EXPECT_NEAR(layers[0].amount, 0.48f, 1e-6);
  EXPECT_EQ(layers[0].color, (Engine::Color{1, 165 / 255.0f, 0, 1}));
  EXPECT_EQ(layers[1].amount, 0);
  EXPECT_TRUE(layers[1].miscible);
  EXPECT_EQ(events.audio, std::vector<std::string>{"orange"});
  EXPECT_EQ(ShownKeywords(), std::vector<std::string>{"orange"});
  // Either cheer is accepted.
  EXPECT_TRUE(M()->kivoAnimator->GetBool("great") || M()->kivoAnimator->GetBool("clap"));
  // The wonder ended by the mascot's animation event.
  EXPECT_FALSE(M()->kivoAnimator->GetBool("wonder"));
  // Four seconds of cheering, then the fade: the screen goes out to white and comes back in.
  auto brightness = [] {
    Engine::Canvas::ForceUpdateCanvases();
    auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    float sum = 0;
    int n = 0;
    for (int x = 0; x < shot->width(); x += 37)
      for (int y = 0; y < shot->height(); y += 29, ++n) {
        auto c = shot->GetPixel(x, y);
        sum += (c.r + c.g + c.b) / 3;
      }
    return sum / static_cast<float>(n);
  };
  StepSeconds(3.8f);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), kSceneName);
  float before = brightness();
  StepSeconds(0.7f);
  // Half way: at least a third of the way from the scene's brightness to white.
  EXPECT_LT(1 - brightness(), (1 - before) * 0.67f) << "half way out to white from " << before;
  ASSERT_TRUE(StepUntil([] { return Engine::SceneManager::GetActiveScene().name() == kOneColorScene; }, 6));
  StepSeconds(1.2f);
  // The fade's object must be gone once the new scene has come into view.
  EXPECT_EQ(Engine::GameObject::Find("SceneFade"), nullptr);
  // Moving on to the next scene is not a close, so no close event may be recorded.
  EXPECT_TRUE(events.closes.empty());
}

// The mascot, the cans and the bottle are drawn across the screen: the cans' tops in its upper
// half, nothing cut off, at the shapes of phones and tablets.
TEST_F(MixedColorTest, TheMascotCansAndBottleFillTheScreenWithNothingCutOff) {
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    // Starts a fresh world for each shape, so the scene is laid out at that resolution from the
    // beginning.
    SetUp();
    Prepare();
    Engine::Screen::SetResolution(width, height);
    LoadRow();
    OpenAndPlay();
    // Both start at the opposite edge, so the first picture replaces them. Heights are measured
    // from the bottom of the screen.
    float top = 0, bottom = static_cast<float>(height);
    for (auto* picture : Engine::FindObjectsOfType<Engine::SpriteRenderer>()) {
      if (picture->sortingOrder < 0 || !picture->sprite) continue;  // the backdrop
      auto [left, low, right, high] = ActivityTest::ScreenBoxOf(picture);
      const auto& name = picture->gameObject()->name();
      EXPECT_TRUE(left >= 0 && low >= 0 && right <= static_cast<float>(width) &&
                  high <= static_cast<float>(height))
          << name << " cut off at " << width;
      top = std::max(top, high);
      bottom = std::min(bottom, low);
    }
    // On a screen 1000 high, the highest picture must reach above 650 and the lowest must start
    // below 150.
    EXPECT_GT(top, 0.65f * static_cast<float>(height)) << "the upper half is empty at " << width;
    EXPECT_LT(bottom, 0.15f * static_cast<float>(height)) << width;
  }
  Engine::Screen::SetResolution(1000, 500);
}

// The cans stand near the top of the screen, with only a band of sky over them, and the tap
// hand that points at a can lies beside it, clear of the bottle and its cork, at every shape.
TEST_F(MixedColorTest, TheCansStandNearTheTopAndTheTapHandKeepsClearOfTheBottle) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    SetUp();
    Prepare();
    Engine::Screen::SetResolution(width, height);
    LoadRow();
    OpenAndPlay();
    float cansTop = 0;
    for (auto& can : M()->paintList)
      cansTop = std::max(cansTop,
                         ActivityTest::ScreenBoxOf(can->GetComponentInChildren<Engine::SpriteRenderer>())[3]);
    EXPECT_GT(cansTop, 0.8f * static_cast<float>(height)) << "a wide band of sky over the cans at " << width;
    auto* hand = M()->hand->gameObject();
    // The hand comes with the first idle prompt, so the test waits for it without touching
    // anything.
    ASSERT_TRUE(StepUntil([&] { return hand->activeSelf(); }, 6)) << width;
    auto* bottle =
        Engine::GameObject::Find("mixed_color_bottle")->GetComponentInChildren<Engine::SpriteRenderer>();
    auto b = ActivityTest::ScreenBoxOf(bottle);
    auto h = ActivityTest::ScreenBoxOf(hand);
    // Two boxes are apart when one lies wholly left, right, below or above the other. Shared edges
    // count as apart: a hand ending at 400 clears a bottle beginning at 400.
    EXPECT_TRUE(h[2] <= b[0] || h[0] >= b[2] || h[3] <= b[1] || h[1] >= b[3])
        << "the tap hand lies over the bottle at " << width;
  }
}

TEST_F(MixedColorTest, CansStandAndPourWhereTheirCountAndIndexSay) {
  struct Case {
    Row row;
    // Expected local x of each can, from left to right: two cans stand 4 apart, three cans 3
    // apart.
    std::vector<float> xs;
  };
  for (auto& c : {Case{SampleRow(), {-1.8f, 2.2f}}, Case{ThreePaints(), {-2.5f, 0.5f, 3.5f}}}) {
    SetUp();
    Prepare();
    LoadRow(c.row);
    OpenAndPlay();
    ASSERT_EQ(M()->paintList.size(), c.xs.size());
    for (size_t i = 0; i < c.xs.size(); ++i) {
      auto* can = M()->paintList[i].Get();
      EXPECT_EQ(can->transform()->localPosition(), (Engine::Vector3{c.xs[i], -16, 50})) << i;
      // The first can tilts to -89 degrees and the others to 89.
      EXPECT_FLOAT_EQ(can->pourRotationValue, i == 0 ? -89.0f : 89.0f) << i;
    }
    // The bottle's 0.48 is shared equally, which gives 0.24 for two paints and 0.16 for three.
    EXPECT_NEAR(M()->bottle->fill_temp, 0.48f / static_cast<float>(c.xs.size()), 1e-6);
    // The last can pours from the right, tilted; the first from the left.
    for (size_t i : {c.xs.size() - 1, size_t{0}}) {
      auto* can = M()->paintList[i].Get();
      ActivityTest::Tap(ScreenOf(can));
      // Three seconds after the tap the can is at its pouring place and still tilted, so position
      // and angle can be read before it finishes.
      StepSeconds(3.0f);
      Engine::Vector3 pour = ZentriMixedColorPaint::paint_move_position[i == 0 ? 0 : 1];
      EXPECT_EQ(can->transform()->localPosition(), pour) << i;
      auto tilt = can->transform()->localEulerAngles().z;
      // An Euler angle may come back as 271 instead of -89. The remainder by 360 maps both to -89.
      EXPECT_NEAR(std::remainder(tilt, 360.0f), i == 0 ? -89 : 89, 0.01) << i;
      ASSERT_TRUE(StepUntil([] { return M()->gameMode != GAME_MODE::PAINT_POUR; }, 20));
    }
    // Each layer passes the amount of one paint (0.24 for two, 0.16 for three) in steps of 0.01.
    ASSERT_TRUE(StepUntil([] { return M()->bottle->bottleLayerIdx == 2; }, 5));
    float share = c.xs.size() == 2 ? 0.24f : 0.16f;
    for (int l = 0; l < 2; ++l) {
      float amount = M()->bottle->liquidVol->layers[l].amount;
      EXPECT_GT(amount, share) << l;
      EXPECT_LE(amount, share + 0.01f + 1e-5f) << l;
    }
  }
}

TEST_F(MixedColorTest, IdlePromptsPointAtTheCansInTurnAndInviteTheShake) {
  LoadRow(ThreePaints());
  OpenAndPlay();
  auto* hand = M()->hand->gameObject();
  EXPECT_FALSE(hand->activeSelf());
  // Brackets the first prompt: the hand is still hidden after 3.3 seconds and must show within the
  // next half second.
  StepSeconds(3.3f);
  EXPECT_FALSE(hand->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return hand->activeSelf(); }, 0.5f));
  auto* first = M()->paintList[0].Get();
  EXPECT_TRUE(first->mySequence.IsActive());
  auto at = EngineExtension::WorldToCanvas(M()->uiCanvas.Get(), first->transform()->position());
  // The hand is placed 12.5 canvas units to the right of the can's own point, at the same height.
  EXPECT_EQ(M()->hand->anchoredPosition(), (Engine::Vector2{at.x + 12.5f, at.y}));
  // The hand stays about two seconds.
  StepSeconds(1.8f);
  EXPECT_TRUE(hand->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return !hand->activeSelf(); }, 0.5f));
  ASSERT_TRUE(StepUntil([&] { return hand->activeSelf(); }, 2));
  // The second prompt moves on to the next can in the list.
  EXPECT_TRUE(M()->paintList[1]->mySequence.IsActive());
  // A tap stops every wobble and hides the hand.
  ActivityTest::Tap(ScreenOf(M()->paintList[2].Get()));
  EXPECT_FALSE(hand->activeSelf());
  for (auto& can : M()->paintList) EXPECT_FALSE(can->mySequence.IsActive());
}

TEST_F(MixedColorTest, AShakeCountsFromTheThresholdOrTheKeyA) {
  struct Case {
    std::vector<Engine::Vector3> readings;
    bool key;
    bool mixes;
  };
  // The filter keeps 59/60 of a jump: 2.0 g gives 1.97 (below 2), 2.05 g gives 2.02.
  for (auto& c : std::vector<Case>{{{{2.0f, 0, -1}, {0, 0, -1}}, false, false},
                                   {{{2.05f, 0, -1}, {0, 0, -1}}, false, true},
                                   {{{0, 0, -1}}, true, true},
                                   {{{0, 0, -1}}, false, false}}) {
    // Each case has to get to PAINT_MIXED_WAIT anew, since a shake is accepted only after the last
    // pour.
    SetUp();
    Prepare();
    LoadRow();
    OpenAndPlay();
    PourCan("red");
    PourCan("yellow");
    ASSERT_EQ(M()->gameMode, GAME_MODE::PAINT_MIXED_WAIT);
    if (c.key) Engine::Input::PressKey(Engine::KeyCode::A);
    Engine::Input::SetAccelerationScript(c.readings);
    // Half a second is enough for the readings to be taken and far less than the 4.8 seconds of
    // mixing, so a counted shake still shows as PAINT_MIXED.
    StepSeconds(0.5f);
    EXPECT_EQ(M()->gameMode == GAME_MODE::PAINT_MIXED, c.mixes) << c.readings[0].x << " " << c.key;
  }
}

TEST_F(MixedColorTest, RefusedRowsPlayNothingAndLeaveOnlyTheBackButton) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  // Each case spoils one column of a valid row, so the named check is the one that column breaks.
  // "red;orange" leaves one paint beside the result, and five colours leave four paints.
  for (auto& c : std::vector<Case>{
           {"zentri_paintbucket_mix_color", "red;orange", "two or three paints and a result colour"},
           {"zentri_paintbucket_mix_color", "red;yellow;blue;green;brown",
            "two or three paints and a result colour"},
           {"zentri_paintbucket_mix_color_code", "#FF0000;#FFFF00",
            "a colour code and a colour sound for every colour"},
           {"zentri_paintbucket_mix_color_audio", "red", "a colour code and a colour sound for every colour"},
           {"zentri_paintbucket_mix_color_code", "#FF0000;#GG0000;#FFA500", "colour codes that parse"},
           {"close_sentence_audio", "outro;outro2", "outro lists of equal length"},
       }) {
    SetUp();
    Prepare();
    Row row = SampleRow();
    row[c.column] = c.value;
    LoadRow(row);
    ActivityTest::OpenPage("p26");
    // A refused manager is still the current instance, unlike the idle one in the last test.
    ASSERT_NE(M(), nullptr) << c.value;
    ASSERT_TRUE(M()->refused()) << c.value;
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.value;
    EXPECT_TRUE(M()->paintList.empty());
    // Long enough for an introduction or an idle prompt to have been heard, had the row been
    // played.
    StepSeconds(8);
    EXPECT_TRUE(events.audio.empty()) << c.value;
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    // The second tap must add nothing, so each list holds a single "back".
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    EXPECT_EQ(events.closes, std::vector<std::string>{"back"}) << c.value;
    EXPECT_EQ(calls, std::vector<std::string>{"back"}) << c.value;
  }
}

TEST_F(MixedColorTest, AnEmptyColourIsSkippedWithItsCodeAndSound) {
  Row row = SampleRow();
  // The gap is at index 1, and the same index is dropped from the codes and the sounds. "bad" is
  // therefore not parsed as a colour and the row is not refused.
  row["zentri_paintbucket_mix_color"] = "red;;yellow;orange";
  row["zentri_paintbucket_mix_color_code"] = "#FF0000;bad;#FFFF00;#FFA500";
  row["zentri_paintbucket_mix_color_audio"] = "red;none;yellow;orange";
  LoadRow(row);
  OpenAndPlay();
  EXPECT_EQ(M()->bucketColors, (std::vector<std::string>{"red", "yellow", "orange"}));
  EXPECT_EQ(M()->bucketColorsHexa, (std::vector<std::string>{"#FF0000", "#FFFF00", "#FFA500"}));
  EXPECT_EQ(M()->bucketColorsAudio, (std::vector<std::string>{"red", "yellow", "orange"}));
  EXPECT_EQ(M()->paintList.size(), 2u);
}

TEST_F(MixedColorTest, BackDuringPlayLeavesOnceAndOpenedWithoutAnExerciseStaysIdle) {
  LoadRow();
  OpenAndPlay();
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  // Leaving is reported once, however often the button is tapped.
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(calls, std::vector<std::string>{"back"});

  SetUp();
  Prepare();
  LoadRow();
  // Opens the scene directly, without the lesson page, so the manager has no exercise to play.
  ActivityTest::OpenScene(kSceneName, 0, kKey);
  auto managers = Engine::FindObjectsOfType<Manager>();
  // Looked up by type because an idle manager does not become the instance, as the null check
  // below confirms.
  ASSERT_EQ(managers.size(), 1u);
  EXPECT_TRUE(managers[0]->idle());
  EXPECT_EQ(M(), nullptr);
  StepSeconds(5);
  EXPECT_TRUE(managers[0]->paintList.empty());
  EXPECT_TRUE(events.audio.empty());
}

}  // namespace
}  // namespace ZentriExerciseMixedColor
