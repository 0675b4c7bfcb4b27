// The sample lesson's colours colouring, opened as the binary registers the scenes: painted to
// the end, it hands its pictures to the sticker play, which takes the sample row (every word,
// sound and picture found among the built-in resources) and plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/colour/coloring_toss/ColoringToss.h"
#include "activities/colour/colouring/ColoringManager.h"
#include "activities/colour/colouring/ColorsColoringBoard.h"
#include "activities/colour/colouringplay/ColorsStickerPlayManager.h"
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
#include "tests/peers/TestInstall.h"

using Lessons::SequenceManager;

namespace {

using ActivityTest::StepUntil;
using Colouring::ColoringManager;
using Colouring::ColorsColoringPlayManager;

// Runs the whole hand-over in one world: the scenes are registered, a sample page is opened, each
// rect is rubbed over with scripted touches, and the sticker play that follows is inspected. Log
// lines that report a missing resource or a failed check are gathered all the while, and the test
// fails at its end if there are any.
class ColorsStickerPlaySampleTest : public Engine::TestWorld {
 protected:
  ColorsStickerPlaySampleTest() {
    Engine::Screen::SetResolution(1000, 500);
    SequenceManager::RegisterTemplate();
    AppScenes::Register();
    SubsystemWiring::RegisterActivityScenes();
    ActivityTest::AddSoundManager();
    ActivityTest::RecordInto(events);
    ActivityTest::LoadLaunchedScenes();
    // The sink holds `this` and writes to `problems`, so the destructor must remove it before the
    // members go.
    sink = Engine::Log::AddSink([this](const Engine::LogEntry& e) {
      for (const char* problem : {"check failed", "not load Resources", "is null !", "count(0) is wrong"})
        if (e.message.find(problem) != std::string::npos) problems.push_back(e.message);
    });
  }
  ~ColorsStickerPlaySampleTest() override { Engine::Log::RemoveSink(sink); }

  // Rows of strokes over the current rect until it is done.
  static void PaintCurrent() {
    // The row loop asks Instance() before it reads `m->index`: finishing the last rect can take
    // the manager away with its scene, and `m` must not be read after that.
    auto* m = ColoringManager::Instance();
    const int plane = m->index;
    const auto c = ActivityTest::At(m->rects->Items()[static_cast<size_t>(plane)]->gameObject());
    // At most 14 rows, y from -66 to 64 around the rect's centre. Each row crosses x from -66 to
    // 66 in 8 moves of 16.5, with a frame after each touch event so that the moves are handled one
    // by one.
    for (float y = -66; y <= 66 && ColoringManager::Instance() && m->index == plane; y += 10) {
      Engine::Input::TouchDown(0, c + Engine::Vector2{-66, y});
      Engine::Runtime::Step(ActivityTest::kFrame);
      for (int i = 1; i <= 8; ++i) {
        Engine::Input::TouchMove(0, c + Engine::Vector2{-66 + 132 * static_cast<float>(i) / 8, y});
        Engine::Runtime::Step(ActivityTest::kFrame);
      }
      Engine::Input::TouchUp(0);
      Engine::Runtime::Step(ActivityTest::kFrame);
    }
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
  std::vector<std::string> problems;
  int sink = 0;
};

TEST_F(ColorsStickerPlaySampleTest, TheColouredPicturesReachTheStickerPlayAndItPlaysTheSampleRow) {
  ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
  root.Install();
  EXPECT_FALSE(AppScenes::IsPlaceholder(ColorsColoringPlayManager::SceneName));
  ActivityTest::OpenPage("vaz_activities_p077");
  ASSERT_NE(ColoringManager::Instance(), nullptr);
  const int planes = ColoringManager::Instance()->Count();
  ASSERT_GT(planes, 0);
  for (int i = 0; i < planes; ++i) {
    // Painting is closed between rects. Strokes made before it opens again could be lost, and the
    // next rect would stay unfinished.
    ASSERT_TRUE(StepUntil([] { return ColoringManager::Instance()->enablePaint; }, 30)) << i;
    PaintCurrent();
  }
  ASSERT_TRUE(StepUntil([] { return ColorsColoringPlayManager::Instance() != nullptr; }, 10));
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), ColorsColoringPlayManager::SceneName);
  auto* play = ColorsColoringPlayManager::Instance();
  // The stickers are read only once the blocking object is off.
  ASSERT_TRUE(StepUntil([play] { return !play->Block()->activeSelf(); }, 30));
  ASSERT_EQ(static_cast<int>(play->stickers.size()), planes);
  const std::vector<std::string> words{"red", "green", "blue"};
  // Stickers, words and toss materials are compared at the same index, so a change of order fails
  // here.
  for (size_t i = 0; i < play->stickers.size() && i < words.size(); ++i) {
    EXPECT_EQ(play->stickers[i]->keyword, words[i]);
    EXPECT_EQ(play->stickers[i]->GetComponent<Engine::Image>()->material, (*Colouring::ColoringToss::TossMaterials())[i]);
  }
  // The streamed message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
