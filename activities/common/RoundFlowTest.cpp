#include "activities/common/RoundFlow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"

namespace Activities {
namespace {

class Host : public Engine::MonoBehaviour {};

// Counts the rounds it is told of.
class Gauge : public GaugeCountCountingUI {
 public:
  // Must be set before the flow reaches the gauge, since Counting writes through it.
  std::vector<std::string>* log = nullptr;
  void StopGuageCount() override {}
  void Counting(bool, std::function<void()> onComplete) override {
    log->push_back("gauge");
    // Kept rather than called, so a test decides when the effect ends.
    effectDone = std::move(onComplete);
  }
  std::function<void()> effectDone;
};

class RoundFlowTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    host = Engine::GameObject::Create("Manager")->AddComponent<Host>();
  }

  // Logs as the routine starts, before its wait. `what` is taken by value because the coroutine
  // outlives the call that made it.
  Engine::Routine Wait(std::string what, float seconds) {
    log.push_back(what + " " + std::to_string(round.LineUp()));
    co_await Engine::WaitForSeconds(seconds);
  }
  Engine::Routine Run(int total, RoundSteps steps, GaugeCountCountingUI* gauge) {
    co_await PlayRounds(round, total, std::move(steps), gauge);
    log.push_back("outro");
  }
  RoundSteps AllSteps() {
    return {.present = [this] { return Wait("present", 1); },
            .open = [this] { log.push_back("open " + std::to_string(round.LineUp())); },
            .answered = [this] { return answered; },
            .close =
                [this] {
                  // Cleared so that the next round waits for an answer of its own; left true, it
                  // would pass straight through.
                  answered = false;
                  log.push_back("close");
                },
            .feedback = [this] { return Wait("feedback", 0.5f); },
            .leave = [this] { return Wait("leave", 0.5f); }};
  }

  Host* host = nullptr;
  RoundCounter round;
  bool answered = false;
  std::vector<std::string> log;
};

TEST_F(RoundFlowTest, EachRoundWaitsForItsAnswerThenFeedbackGaugeAndLeave) {
  auto* gauge = host->gameObject()->AddComponent<Gauge>();
  gauge->log = &log;
  ++round;  // a leftover count from an earlier play
  host->StartRoutine(Run(2, AllSteps(), gauge));
  // Presenting takes 1 second; the rest is spent waiting for the answer, so the log stops at "open
  // 1".
  StepSeconds(3);
  EXPECT_EQ(log, (std::vector<std::string>{"present 1", "open 1"}));
  answered = true;
  // Feedback, leave and the next present take 0.5 + 0.5 + 1 = 2 seconds, so round 2 is open within
  // these 3.
  StepSeconds(3);
  EXPECT_EQ(log, (std::vector<std::string>{"present 1", "open 1", "close", "feedback 1", "gauge", "leave 1",
                                           "present 2", "open 2"}));
  answered = true;
  StepSeconds(3);
  // The 8 entries so far, then close, feedback, gauge and leave of round 2, and the outro.
  EXPECT_EQ(log.size(), 13u);
  EXPECT_EQ(log.back(), "outro");
  // The counter ends at the total, one past the last round's index.
  EXPECT_EQ(int(round), 2);
}

TEST_F(RoundFlowTest, WaitsForTheGaugeEffectWhenAsked) {
  auto* gauge = host->gameObject()->AddComponent<Gauge>();
  gauge->log = &log;
  RoundSteps steps = AllSteps();
  steps.waitForGauge = true;
  answered = true;
  host->StartRoutine(Run(1, std::move(steps), gauge));
  StepSeconds(3);
  // No one has reported the effect done, so "leave 1" is held back although the time for it has
  // passed.
  EXPECT_EQ(log.back(), "gauge");
  ASSERT_TRUE(gauge->effectDone);
  gauge->effectDone();
  StepSeconds(1);
  EXPECT_EQ(log, (std::vector<std::string>{"present 1", "open 1", "close", "feedback 1", "gauge", "leave 1",
                                           "outro"}));
}

TEST_F(RoundFlowTest, StepsMayBeLeftOutAndNoRoundsGoStraightOn) {
  // A total of 0 is finished at once, so no step is called.
  host->StartRoutine(Run(0, AllSteps(), nullptr));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"outro"}));

  log.clear();
  RoundSteps present;
  present.present = [this] { return Wait("present", 0.25f); };
  host->StartRoutine(Run(3, std::move(present), nullptr));
  // Three rounds of 0.25 seconds fit in this one; with no `answered` step there is nothing else to
  // wait for.
  StepSeconds(1);
  EXPECT_EQ(log, (std::vector<std::string>{"present 1", "present 2", "present 3", "outro"}));
}

// The flow ends with its host; the steps are not called again.
TEST_F(RoundFlowTest, EndsWithItsHost) {
  host->StartRoutine(Run(2, AllSteps(), nullptr));
  // One frame is enough to start the first present, which is still waiting when the host goes.
  Step();
  Engine::Destroy(host->gameObject());
  answered = true;
  StepSeconds(3);
  EXPECT_EQ(log, (std::vector<std::string>{"present 1"}));
}

}  // namespace
}  // namespace Activities
