// The shapes colouring page of the sample lesson, played through as the binary registers the
// scenes: the painted planes are handed to the shapes play, which takes the sample row, finds
// every clip and picture it asks for, and plays to the outro.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/colour/coloring_toss/ColoringToss.h"
#include "activities/colour/colouring/ColoringManager.h"
#include "activities/colour/colouringplay/ShapesEmotionPlay.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "app/binary/SubsystemWiring.h"
#include "app/scenes/AppScenes.h"
#include "lessons/frame/SequenceManager.h"
#include "platform/input/Input.h"
#include "platform/runtime/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/RectTransform.h"
#include "tests/peers/TestInstall.h"

using Lessons::SequenceManager;

namespace {

using ActivityTest::At;
using ActivityTest::StepUntil;
using Colouring::ColoringManager;
using Zentri::ShapesColoringPlayManager;

// Fixture that registers the real scenes in front of a 1000 by 500 screen, records the activity
// events and listens to the log. The static helpers reach the two page managers through their
// Instance calls, so each use looks the manager up afresh, and both can be null while their scene
// is not loaded.
class ShapesEmotionPlaySampleTest : public Engine::TestWorld {
 protected:
  ShapesEmotionPlaySampleTest() {
    Engine::Screen::SetResolution(1000, 500);
    SequenceManager::RegisterTemplate();
    AppScenes::Register();
    SubsystemWiring::RegisterActivityScenes();
    ActivityTest::AddSoundManager();
    ActivityTest::RecordInto(events);
    ActivityTest::LoadLaunchedScenes();
    // Sorts log messages into two lists that the test expects to be empty at its end: failed
    // checks go to refusals, lookups that found no clip or picture to missing_. A message that
    // matches several of the patterns is stored once for each, which does not matter for an
    // emptiness check.
    sink = Engine::Log::AddSink([this](const Engine::LogEntry& e) {
      if (e.message.find("check failed") != std::string::npos) refusals.push_back(e.message);
      for (const char* missing : {"not load Resources", "LoadSprite Error", "sprite is null", "is wrong."})
        if (e.message.find(missing) != std::string::npos) missing_.push_back(e.message);
    });
  }
  // The sink writes into members of this object, so it has to be gone before they are destroyed.
  ~ShapesEmotionPlaySampleTest() override { Engine::Log::RemoveSink(sink); }

  static ColoringManager* C() { return ColoringManager::Instance(); }
  static ShapesColoringPlayManager* P() { return ShapesColoringPlayManager::Instance(); }
  // One finger stroke of twelve frames: one for the touch down, ten for moves of a tenth of the
  // way each, one for the release. Each position gets its own frame, so the painting sees a line
  // of points and not one jump.
  static void Stroke(Engine::Vector2 from, Engine::Vector2 to) {
    Engine::Input::TouchDown(0, from);
    Engine::Runtime::Step(ActivityTest::kFrame);
    for (int i = 1; i <= 10; ++i) {
      Engine::Input::TouchMove(0, from + (to - from) * (static_cast<float>(i) / 10));
      Engine::Runtime::Step(ActivityTest::kFrame);
    }
    Engine::Input::TouchUp(0);
    Engine::Runtime::Step(ActivityTest::kFrame);
  }
  // Rows of strokes over the box (painting-area units from its centre) until the plane is done.
  static void PaintBox(float left, float bottom, float right, float top) {
    // The index at the start tells when the plane is done: the rows stop once it changes or the
    // manager is gone, hence the null test before the index is read. Rows lie 18 units apart, so a
    // box from -122 to 122 takes at most 14 rows, the last at 112.
    const int plane = C()->index;
    const auto c = At(C()->rect->gameObject());
    for (float y = bottom; y <= top && C() && C()->index == plane; y += 18)
      Stroke(c + Engine::Vector2{left, y}, c + Engine::Vector2{right, y});
  }
  static Engine::Vector2 Ray(int i) { return At(P()->ShapeItem(i)->RayArea()->gameObject()); }
  static void TapButton(Engine::Button* button) {
    ASSERT_TRUE(button && button->gameObject()->activeInHierarchy());
    ActivityTest::Tap(At(button->gameObject()));
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
  std::vector<std::string> refusals, missing_;
  int sink = 0;
};

TEST_F(ShapesEmotionPlaySampleTest, TheColouredShapesOfTheSampleLessonPlayTheirEmotionGame) {
  ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
  root.Install();
  ActivityTest::OpenPage("vaz_activities_p078");
  ASSERT_NE(C(), nullptr);
  ASSERT_TRUE(StepUntil([] { return C()->introEnded() && C()->enablePaint; }, 40));
  // The circle, then the square of the sample picture, each filling the area.
  PaintBox(-122, -122, 122, 122);
  ASSERT_TRUE(StepUntil([] { return C()->enablePaint; }, 10));
  PaintBox(-112, -112, 112, 112);
  ASSERT_TRUE(StepUntil([] { return P() != nullptr; }, 10));
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Exercise_ShapesColoringPlay");
  ASSERT_EQ(Colouring::ColoringToss::TossCount(), 2);
  // The streamed message is evaluated just when the assertion fails, so the first failed check is
  // not read from an empty list.
  ASSERT_FALSE(P()->refused()) << P()->failedChecks()[0];
  // Compares the material itself: the first shape has to wear the very plane that was painted
  // first.
  EXPECT_EQ(P()->ShapeItem(0)->Color()->material, (*Colouring::ColoringToss::TossMaterials())[0]);
  ASSERT_TRUE(StepUntil([] { return P()->emotions[0]->isDragging; }, 10));
  Engine::Runtime::StepFrames(30, ActivityTest::kFrame);

  ActivityTest::Drag(At(P()->emotions[0]->gameObject()), Ray(0));
  ASSERT_TRUE(P()->leftFinish);
  TapButton(P()->r_Button.Get());
  ASSERT_TRUE(StepUntil([] { return P()->l_Button->gameObject()->activeSelf(); }, 2));
  ActivityTest::Drag(At(P()->emotions[1]->gameObject()), Ray(1));
  ASSERT_TRUE(P()->rightFinish);
  TapButton(P()->doneButton.Get());
  ASSERT_TRUE(StepUntil([] { return P()->canvas[1]->gameObject()->activeSelf() && !P()->autofade->gameObject()->activeSelf(); }, 3));
  // Events recorded before the taps are left out by counting from here.
  const auto before = events.records.size();
  for (int i = 0; i < 2; ++i) {
    ActivityTest::Tap(Ray(i));
    ASSERT_TRUE(StepUntil([] { return !P()->isKeywordPlaying; }, 5));
  }
  // An assertion that ends the test, because the next two lines index the records that it counts.
  ASSERT_EQ(events.records.size(), before + 2);
  EXPECT_EQ(events.records[before], R"({"interacted":"circle","inReview":false})");
  EXPECT_EQ(events.records[before + 1], R"({"interacted":"square","inReview":false})");
  TapButton(P()->doneKeywordButton.Get());
  ASSERT_TRUE(StepUntil([] { return P()->isComplete; }, 10));
  EXPECT_TRUE(refusals.empty()) << refusals.front();
  EXPECT_TRUE(missing_.empty()) << missing_.front();
}

}  // namespace
