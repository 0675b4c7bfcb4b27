/*
 * Checks the clock text for chosen times, then the counting itself in a stepped test world with a
 * label as the clock's child.
 */
#include <gtest/gtest.h>

#include <string>

#include "activities/nature/mazehunter/MazeHunterTimer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Text.h"

namespace MazeHunter {
namespace {

class MazeHunterTimerTest : public Engine::TestWorld {};

TEST_F(MazeHunterTimerTest, TimeTexts) {
  auto* clock = Engine::GameObject::Create("Clock")->AddComponent<MazeHunterTimer>();
  struct Case {
    float seconds;
    const char* text;
  };
  // 9.9 shows that fractions are cut, not rounded.
  for (auto c : {Case{0, "00:00"}, Case{9.9f, "00:09"}, Case{61, "01:01"}, Case{600, "10:00"},
                 Case{5999.5f, "99:59"}, Case{6000, "99:00"}}) {
    clock->currentTime = c.seconds;
    EXPECT_EQ(clock->GetTimeText(), c.text) << c.seconds;
  }
}

TEST_F(MazeHunterTimerTest, CountsWhileStartedShowsWholeSecondsAndStopsAt9959) {
  auto* object = Engine::GameObject::Create("Clock");
  auto* text = Engine::GameObject::Create("Time", object->transform())->AddComponent<Engine::Text>();
  auto* clock = object->AddComponent<MazeHunterTimer>();
  Step();
  StepSeconds(3);
  // The clock has not been started, so no frame has been counted and the label has not been
  // written.
  EXPECT_EQ(clock->CurrentTime(), 0);
  EXPECT_EQ(text->text(), "");
  clock->StartTimer();
  // The extra 0.05 keeps the total clear of 2 exactly, where summed frame times could fall on
  // either side.
  StepSeconds(2.05f);
  EXPECT_EQ(clock->CurrentTime(), 2);
  EXPECT_EQ(text->text(), "00:02");
  clock->StopTimer();
  StepSeconds(5);
  EXPECT_EQ(clock->CurrentTime(), 2);
  // Both fields move together, so the next whole-second change is 5998 to 5999, which gives
  // "99:59" and stops the clock early in the five seconds.
  clock->currentTime = clock->beforeTime = 5998.5f;
  clock->StartTimer();
  StepSeconds(5);
  EXPECT_EQ(text->text(), "99:59");
  EXPECT_FALSE(clock->isStarted);
  EXPECT_EQ(clock->CurrentTime(), 5999);
}

}  // namespace
}  // namespace MazeHunter
