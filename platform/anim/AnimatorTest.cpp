#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include "platform/runtime/Log.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSceneTest.h"

namespace Engine {
namespace {

struct Recorder : StateMachineBehaviour {
  std::vector<std::string>* lines;
  explicit Recorder(std::vector<std::string>* lines) : lines(lines) {}
  void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override {
    lines->push_back("enter " + info.name);
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override {
    lines->push_back("exit " + info.name);
  }
};

// Idle (1 s, looping) --Play--> Jump (0.5 s, event at 0.25 s) --end--> Idle.
std::shared_ptr<AnimatorController> JumpController(std::vector<std::string>* lines) {
  auto controller = AnimatorController::Create("Jumper");
  controller->AddParameter("Play", AnimatorControllerParameterType::Trigger);
  auto& layer = controller->AddLayer("Base Layer");
  auto jumpClip = AnimationClip::Create("jump", 0.5f);
  jumpClip->AddEvent(AnimationEvent(0.25f, "OnJumpPeak", "peak"));
  auto& idle = layer.AddState("Idle", AnimationClip::Create("idle", 1, true));
  idle.AddTransition("Jump").When("Play");
  auto& jump = layer.AddState("Jump", jumpClip);
  jump.AddTransition("Idle").AfterExitTime(1);
  jump.AddBehaviour(std::make_shared<Recorder>(lines));
  return controller;
}

TEST(AnimatorTest, TriggerStateEventAndEndInExactFrames) {
  std::vector<std::string> lines;
  Animator animator;
  animator.set_runtimeAnimatorController(JumpController(&lines));
  animator.eventReceiver = [&](const AnimationEvent& e) {
    lines.push_back(e.functionName + " " + e.stringParameter);
  };
  struct Frame {
    bool trigger;
    std::string state;
    float normalizedTime;
  };
  const Frame frames[] = {
      {false, "Idle", 0.25f}, {true, "Jump", 0},      {false, "Jump", 0.5f},
      {false, "Idle", 0},     {false, "Idle", 0.25f},
  };
  int frame = 0;
  for (const auto& [trigger, state, normalizedTime] : frames) {
    if (trigger) animator.SetTrigger("Play");
    animator.Update(0.25f);
    auto info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.name, state) << "frame " << frame;
    EXPECT_FLOAT_EQ(info.normalizedTime, normalizedTime) << "frame " << frame;
    ++frame;
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"enter Jump", "OnJumpPeak peak", "exit Jump"}));
  EXPECT_EQ(animator.CurrentClipLength(0), 1);
}

TEST(AnimatorTest, TriggersStayUntilConsumedAndResetClearsThem) {
  std::vector<std::string> lines;
  auto controller = JumpController(&lines);
  Animator animator;
  animator.set_runtimeAnimatorController(controller);
  animator.Update(0);
  // A trigger set while no transition can take it waits for one.
  animator.Play("Jump");
  animator.SetTrigger("Play");
  animator.Update(0.25f);
  EXPECT_EQ(animator.CurrentStateName(), "Jump");
  animator.Update(0.25f);
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  animator.Update(0.01f);
  EXPECT_EQ(animator.CurrentStateName(), "Jump");
  animator.Play("Idle");
  animator.SetTrigger("Play");
  animator.ResetTrigger("Play");
  animator.Update(0.1f);
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

class AnimatorObjectTest : public TestWorld {};

TEST_F(AnimatorObjectTest, ShownAgainItStartsOverAndKeepsATriggerSetAfterwards) {
  std::vector<std::string> lines;
  auto* object = GameObject::Create("Jumper");
  auto* animator = object->AddComponent<Animator>();
  animator->set_runtimeAnimatorController(JumpController(&lines));
  Step(0.25f);
  animator->SetTrigger("Play");
  Step(0.25f);
  EXPECT_EQ(animator->CurrentStateName(), "Jump");
  object->SetActive(false);
  object->SetActive(true);
  animator->SetTrigger("Play");
  Step(0.25f);
  // Back in its default state, the trigger set after it was shown takes it on.
  EXPECT_EQ(animator->CurrentStateName(), "Jump");
  // A trigger set before it was hidden is gone.
  animator->Play("Idle");
  Step(0.25f);
  animator->SetTrigger("Play");
  object->SetActive(false);
  object->SetActive(true);
  Step(0.25f);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST(AnimatorTest, ConditionsOnBoolsIntegersAndFloats) {
  auto controller = AnimatorController::Create("Conditions");
  controller->AddParameter("on", AnimatorControllerParameterType::Bool);
  controller->AddParameter("count", AnimatorControllerParameterType::Int);
  controller->AddParameter("level", AnimatorControllerParameterType::Float);
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Start", AnimationClip::Create("a", 1, true));
  layer.AddState("BoolOn", AnimationClip::Create("b", 1, true))
      .AddExitTransition()
      .AddCondition(AnimatorConditionMode::IfNot, 0, "on");
  layer.AddState("CountIs3", AnimationClip::Create("c", 1, true));
  layer.AddState("LevelHigh", AnimationClip::Create("d", 1, true));
  layer.AddAnyStateTransition("BoolOn").AddCondition(AnimatorConditionMode::If, 0, "on").canTransitionToSelf =
      false;
  layer.AddAnyStateTransition("CountIs3")
      .AddCondition(AnimatorConditionMode::Equals, 3, "count")
      .canTransitionToSelf = false;
  layer.AddAnyStateTransition("LevelHigh")
      .AddCondition(AnimatorConditionMode::Greater, 0.5f, "level")
      .canTransitionToSelf = false;
  Animator animator;
  animator.set_runtimeAnimatorController(controller);
  struct Step {
    std::function<void()> change;
    std::string state;
  };
  const Step steps[] = {
      {[] {}, "Start"},
      {[&] { animator.SetInteger("count", 2); }, "Start"},
      {[&] { animator.SetInteger("count", 3); }, "CountIs3"},
      {[&] { animator.SetInteger("count", 4); }, "CountIs3"},
      {[&] { animator.SetFloat("level", 0.5f); }, "CountIs3"},
      {[&] { animator.SetFloat("level", 0.75f); }, "LevelHigh"},
      {[&] { animator.SetBool("on", true); }, "BoolOn"},
      {[&] { animator.SetBool("on", false); }, "Start"},
  };
  for (const auto& [change, state] : steps) {
    change();
    animator.Update(0);
    animator.SetFloat("level", 0);
    EXPECT_EQ(animator.CurrentStateName(), state);
  }
  EXPECT_EQ(animator.GetInteger("count"), 4);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Start"));
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Start"));
}

// The frames in which no transition can be taken are skipped cheaply: the answer must still
// change the frame a parameter is written, or the state is changed by Play.
TEST(AnimatorTest, AWaitingStateTakesItsTransitionTheFrameItsParameterIsWritten) {
  auto controller = AnimatorController::Create("Waiting");
  controller->AddParameter("go", AnimatorControllerParameterType::Bool);
  controller->AddParameter("far", AnimatorControllerParameterType::Int);
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Wait", AnimationClip::Create("w", 1, true))
      .AddTransition("Gone")
      .AddCondition(AnimatorConditionMode::If, 0, "go");
  layer.AddState("Gone", AnimationClip::Create("g", 1, true))
      .AddExitTransition()
      .AddCondition(AnimatorConditionMode::IfNot, 0, "go");
  layer.AddState("Far", AnimationClip::Create("f", 1, true));
  layer.AddAnyStateTransition("Far")
      .AddCondition(AnimatorConditionMode::Greater, 1, "far")
      .canTransitionToSelf = false;
  Animator animator;
  animator.set_runtimeAnimatorController(controller);
  struct Step {
    std::function<void()> change;
    int quietFrames;
    std::string state;
  };
  const Step steps[] = {
      {[] {}, 5, "Wait"},
      {[&] { animator.SetBool("go", true); }, 0, "Gone"},
      {[] {}, 5, "Gone"},
      {[&] { animator.Play("Wait"); }, 0, "Gone"},  // "go" still holds
      {[&] { animator.SetBool("go", false); }, 0, "Wait"},
      {[] {}, 5, "Wait"},
      {[&] { animator.SetInteger("far", 1); }, 3, "Wait"},
      {[&] { animator.SetInteger("far", 2); }, 0, "Far"},
      {[&] { animator.Play("Wait"); }, 0, "Far"},  // the any-state transition holds again
  };
  int step = 0;
  for (const auto& [change, quietFrames, state] : steps) {
    for (int i = 0; i < quietFrames; ++i) animator.Update(0.1f);
    change();
    animator.Update(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), state) << "step " << step;
    ++step;
  }
}

TEST(AnimatorTest, LoopingClipsFireEventsEveryLoopAndPlaySetsTime) {
  auto controller = AnimatorController::Create("Loop");
  auto clip = AnimationClip::Create("spin", 1, true);
  clip->AddEvent(AnimationEvent(0, "Start"));
  clip->AddEvent(AnimationEvent(0.5f, "Half"));
  controller->AddLayer("Base Layer").AddState("Spin", clip);
  auto& second = controller->AddLayer("Overlay", 0);
  second.AddState("Blink", AnimationClip::Create("blink", 0.5f, true))
      .motion->AddEvent(AnimationEvent(0.25f, "Blink"));
  Animator animator;
  animator.set_runtimeAnimatorController(controller);
  std::vector<std::string> names;
  animator.eventReceiver = [&](const AnimationEvent& e) { names.push_back(e.functionName); };
  for (int i = 0; i < 10; ++i) animator.Update(0.25f);  // 2.5 s; layer 1 has weight 0: silent
  EXPECT_EQ(names, (std::vector<std::string>{"Start", "Half", "Start", "Half", "Start", "Half"}));
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5f);
  names.clear();
  animator.SetLayerWeight(1, 0.5f);
  animator.Update(0.25f);
  EXPECT_EQ(names, (std::vector<std::string>{"Blink"}));
  EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.5f);
  animator.Play("Spin", 0, 0.25f);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
  animator.speed = 2;
  names.clear();
  animator.Update(0.125f);
  EXPECT_EQ(names, (std::vector<std::string>{"Half"}));
}

// Layers that settle in a state with nothing to decide still move on in time; a behaviour, a clip
// event added later or a written parameter still reach them.
TEST(AnimatorTest, SettledLayersMoveOnAndStillHearBehavioursEventsAndParameters) {
  struct Counter : StateMachineBehaviour {
    int* updates;
    explicit Counter(int* updates) : updates(updates) {}
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++*updates; }
  };
  int updates = 0;
  auto controller = AnimatorController::Create("Settled");
  controller->AddParameter("go", AnimatorControllerParameterType::Bool);
  auto& base = controller->AddLayer("Base Layer");
  auto idleClip = AnimationClip::Create("idle", 1, true);
  base.AddState("Idle", idleClip).AddTransition("Run").AddCondition(AnimatorConditionMode::If, 0, "go");
  base.AddState("Run", AnimationClip::Create("run", 1, true));
  auto& watched = controller->AddLayer("Watched");
  watched.AddState("Look", AnimationClip::Create("look", 2, true)).AddBehaviour(std::make_shared<Counter>(&updates));
  Animator animator;
  animator.set_runtimeAnimatorController(controller);
  std::vector<std::string> names;
  animator.eventReceiver = [&](const AnimationEvent& e) { names.push_back(e.functionName); };
  for (int i = 0; i < 8; ++i) animator.Update(0.25f);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(1).normalizedTime, 1.0f);
  EXPECT_EQ(updates, 8);
  idleClip->AddEvent(AnimationEvent(0.5f, "Half"));
  for (int i = 0; i < 4; ++i) animator.Update(0.25f);
  EXPECT_EQ(names, (std::vector<std::string>{"Half"}));
  EXPECT_EQ(updates, 12);
  animator.SetBool("go", true);
  animator.Update(0.25f);
  EXPECT_EQ(animator.CurrentStateName(), "Run");
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(1).normalizedTime, 1.625f);
}

TEST(AnimatorTest, BuildLogsTriggersThatLeadNowhere) {
  auto controller = AnimatorController::Create("Broken");
  controller->AddParameter("Play", AnimatorControllerParameterType::Trigger);
  controller->AddParameter("Unused", AnimatorControllerParameterType::Trigger);
  controller->AddParameter("Empty", AnimatorControllerParameterType::Trigger);
  auto& layer = controller->AddLayer("Base Layer");
  auto& idle = layer.AddState("Idle", AnimationClip::Create("idle", 1, true));
  idle.AddTransition("Missing").When("Play");
  idle.AddTransition("Nothing").When("Empty");
  idle.AddTransition("Idle").When("Undeclared");
  layer.AddState("Nothing");
  LogCapture capture;
  Animator animator;
  animator.set_runtimeAnimatorController(controller);
  EXPECT_EQ(capture.Count(LogType::Error, "trigger 'Unused' leads to no state"), 1);
  EXPECT_EQ(capture.Count(LogType::Error, "trigger 'Play' leads to no state with a clip length"), 1);
  EXPECT_EQ(capture.Count(LogType::Error, "trigger 'Empty' leads to no state with a clip length"), 1);
  EXPECT_EQ(capture.Count(LogType::Error, "to the missing state 'Missing'"), 1);
  EXPECT_EQ(capture.Count(LogType::Error, "undeclared parameter 'Undeclared'"), 1);
  // Built once: a second animator on the same controller logs nothing more.
  Animator other;
  other.set_runtimeAnimatorController(controller);
  EXPECT_EQ(capture.Count(LogType::Error), 5);
  other.SetTrigger("Nope");
  EXPECT_EQ(capture.Count(LogType::Warning, "no parameter"), 1);
  std::vector<std::string> lines;
  EXPECT_TRUE(JumpController(&lines)->Build().empty());
}

class SelectableAnimationTest : public UiTest {};

// A control with the Animation transition sets the trigger of its state on its animator.
TEST_F(SelectableAnimationTest, StatesSetTheirTriggersOnTheAnimator) {
  auto controller = AnimatorController::Create("ButtonLook");
  for (const char* trigger : {"Normal", "Pressed", "Disabled"})  // no "Highlighted" or "Selected"
    controller->AddParameter(trigger, AnimatorControllerParameterType::Trigger);
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Idle", AnimationClip::Create("idle", 1, true)).AddTransition("Off").When("Disabled");
  layer.AddState("Off", AnimationClip::Create("off", 1, true)).AddTransition("Idle").When("Normal");
  auto* image = MakeImage("button", {0, 0}, {100, 50});
  auto* animator = image->gameObject()->AddComponent<Animator>();
  animator->set_runtimeAnimatorController(controller);
  auto* button = image->gameObject()->AddComponent<Button>();
  button->transition = Selectable::Transition::Animation;
  StepFrames(2);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  button->SetInteractable(false);
  StepFrames(2);
  EXPECT_EQ(animator->CurrentStateName(), "Off");
  button->SetInteractable(true);
  StepFrames(2);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  // Its tint is left alone.
  EXPECT_EQ(image->rendererColor(), Color::white());
}

}  // namespace
}  // namespace Engine
