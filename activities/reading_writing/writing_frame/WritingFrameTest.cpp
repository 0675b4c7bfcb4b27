#include "activities/reading_writing/writing_frame/TriggerAndWait.h"
#include "activities/reading_writing/writing_frame/WritingFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/common/SceneKit.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"

namespace WritingFrame {
namespace {

// A flow that writes what each state does; Move changes on to Play inside its own enter.
class Flow : public Engine::MonoBehaviour, public IWritingFlow {
 public:
  static inline Flow* current = nullptr;
  static Flow* Instance() { return current; }
  StateMachine machine;
  std::vector<std::string> log;

  Engine::Routine EnterStep(WritingStep step) override {
    log.push_back("enter " + std::string(Engine::EnumName(step)));
    if (step == WritingStep::Move)
      co_await machine.Change(std::make_shared<ManagerState<Flow, WritingStep::Play>>());
    co_await Engine::NextFrame();
  }
  Engine::Routine UpdateStep(WritingStep step) override {
    log.push_back("update " + std::string(Engine::EnumName(step)));
    co_await Engine::NextFrame();
  }
  Engine::Routine ExitStep(WritingStep step) override {
    log.push_back("exit " + std::string(Engine::EnumName(step)));
    co_await Engine::NextFrame();
  }
};

class WritingFrameTest : public Engine::TestWorld {};

TEST_F(WritingFrameTest, ANestedChangeEndsWithTheUpdateOfTheStateCurrentThen) {
  auto* flow = Engine::GameObject::Create("Flow")->AddComponent<Flow>();
  Flow::current = flow;
  flow->StartRoutine(flow->machine.Change(std::make_shared<ManagerState<Flow, WritingStep::Writing>>()));
  StepFrames(5);
  flow->log.clear();
  flow->StartRoutine(flow->machine.Change(std::make_shared<ManagerState<Flow, WritingStep::Move>>()));
  StepFrames(10);
  EXPECT_EQ(flow->log, (std::vector<std::string>{"exit Writing", "enter Move", "exit Move", "enter Play",
                                                 "update Play", "update Play"}));
  EXPECT_EQ(flow->machine.Current(), WritingStep::Play);
  Flow::current = nullptr;
}

// A state whose activity is gone takes one frame for each step and changes nothing else.
TEST_F(WritingFrameTest, AStateWithoutItsActivityTakesOneFrame) {
  Flow::current = nullptr;
  auto* host = Engine::GameObject::Create("Host")->AddComponent<Flow>();
  StateMachine machine;
  auto change = host->StartRoutine(machine.Change(std::make_shared<ManagerState<Flow, WritingStep::End>>()));
  StepFrames(4);
  EXPECT_TRUE(change.IsDone());
  EXPECT_EQ(machine.Current(), WritingStep::End);
  EXPECT_EQ(machine.Entered(), std::vector<WritingStep>{WritingStep::End});
  EXPECT_TRUE(host->log.empty());
}

TEST_F(WritingFrameTest, ChoicesHoldTheAnswerAndTakeOutOnlyOneCopyOfIt) {
  Engine::Random::InitState(7);
  const Keyword cat{"cat", "a_cat", ""}, sun{"sun", "a_sun", ""}, fish{"fish", "a_fish", ""};
  for (int i = 0; i < 20; ++i) {
    auto choices = RoundChoices(cat, {cat, sun, fish, sun}, 2);
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(std::count(choices.begin(), choices.end(), cat), 1);
  }
  // The answer twice in the row: its second copy may come up as a choice too.
  bool twice = false;
  for (int i = 0; i < 50 && !twice; ++i) {
    auto choices = RoundChoices(cat, {cat, cat, sun}, 2);
    twice = std::count(choices.begin(), choices.end(), cat) == 2;
  }
  EXPECT_TRUE(twice);
  // Fewer keywords than choices asked for: what there is.
  EXPECT_EQ(RoundChoices(cat, {cat, sun}, 2).size(), 2u);
}

TEST_F(WritingFrameTest, FrameListsNameEachFailedNeed) {
  struct Case {
    FrameLists lists;
    std::vector<std::string> failed;
  };
  const std::vector<Case> cases = {
      {{3, 3, 5, 5, 3, 3, 3, 2, 2}, {}},
      {{3, 2, 5, 5, 3, 3, 3, 2, 2}, {"Keyword count is 3, KeywordAudio count is 2"}},
      {{3, 3, 6, 5, 3, 3, 3, 2, 2}, {"SoundEffect count is 6, expect count is 5"}},
      {{3, 3, 5, 5, 2, 3, 3, 2, 2}, {"GuidanceSentence count is 2, expect count is 3"}},
      {{3, 3, 5, 5, 3, 1, 3, 2, 2}, {"GuidanceAudio count is 1, expect count is 3"}},
      // Stem and nature writing names both guidance lists.
      {{3, 3, 6, 6, 3, 2, 2, 2, 2, true}, {"guidanceSentence count is 3, expect count is 2"}},
      {{3, 3, 6, 6, 2, 1, 2, 2, 1, true},
       {"guidanceAudio count is 1, expect count is 2",
        "OutroSentence count is 2, OutroSentenceAudio count is 1"}},
      {{0, 0, 5, 5, 3, 3, 3, 0, 0}, {"a keyword"}},
  };
  for (const auto& c : cases) {
    Activities::RowChecks need;
    CheckFrameLists(need, c.lists);
    EXPECT_EQ(need.failed(), c.failed);
  }
}

// A behaviour that plays one trigger from its next update, as a scene's routine does, and notes
// when the wait for its clip ends.
class TriggerPlayer : public Engine::MonoBehaviour {
 public:
  bool ended = false;
  void Play(Engine::Animator* animator, std::string trigger) {
    ended = false;
    animator_ = animator;
    trigger_ = std::move(trigger);
    pending_ = true;
  }

 protected:
  void Update() override {
    if (!pending_) return;
    pending_ = false;
    StartRoutine([](TriggerPlayer* self, Engine::Animator* animator, std::string trigger) -> Engine::Routine {
      co_await TriggerAndWait(animator, self, std::move(trigger));
      self->ended = true;
    }(this, animator_, trigger_));
  }

 private:
  Engine::Animator* animator_ = nullptr;
  std::string trigger_;
  bool pending_ = false;
};

// The wait lasts the clip the trigger starts, and ends at once without an animator.
TEST_F(WritingFrameTest, TriggerAndWaitLastsTheClipItStarts) {
  auto* canvas = Activities::SceneKit::Canvas("Canvas");
  auto* object = Activities::SceneKit::Rect("Board", canvas->transform())->gameObject();
  auto* animator = Activities::SceneKit::TriggerAnimator(object, "Board", {{"hide", 1.0f}, {"show", 0.3f}});
  auto* player = object->AddComponent<TriggerPlayer>();
  // Frames short against the clips, so that the wait's few frames around the clip do not count.
  constexpr float kStep = 0.02f;
  Step();
  player->Play(animator, "hide");
  StepSeconds(0.9f, kStep);
  EXPECT_FALSE(player->ended);
  StepSeconds(0.3f, kStep);
  EXPECT_TRUE(player->ended);

  player->Play(animator, "show");
  StepSeconds(0.2f, kStep);
  EXPECT_FALSE(player->ended);
  StepSeconds(0.3f, kStep);
  EXPECT_TRUE(player->ended);

  player->Play(nullptr, "hide");
  Step();
  EXPECT_TRUE(player->ended);
}

}  // namespace
}  // namespace WritingFrame
