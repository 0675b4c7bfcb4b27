#include "engine/components/AnimationCallBack.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/components/ActiveSwitch.h"
#include "engine/components/TargetStateMachine.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/runtime/Log.h"
#include "platform/scene/WorldTest.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

namespace {

class AnimationComponentsTest : public Engine::TestWorld {
 protected:
  // An animator with one looping state playing `clip`.
  static Engine::Animator* Animated(Engine::GameObject* go, std::shared_ptr<Engine::AnimationClip> clip,
                                    std::shared_ptr<Engine::StateMachineBehaviour> behaviour = nullptr) {
    auto controller = Engine::AnimatorController::Create("c");
    controller->AddParameter("value", Engine::AnimatorControllerParameterType::Int);
    controller->AddParameter("isTouch", Engine::AnimatorControllerParameterType::Bool);
    controller->AddParameter("Play", Engine::AnimatorControllerParameterType::Bool);
    auto& state = controller->AddLayer("Base").AddState("Idle", clip);
    if (behaviour) state.AddBehaviour(behaviour);
    auto* animator = go->AddComponent<Engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    return animator;
  }
};

struct Receiver : Engine::MonoBehaviour {
  std::vector<std::string> got;
  void Awake() override {
    OnMessage("OnClip", [this](const std::any& a) { got.push_back(std::any_cast<std::string>(a)); });
  }
};

// Counts "Ping" messages without an argument and keeps the texts of those with one.
struct PingListener : Engine::MonoBehaviour {
  int plain = 0;
  std::vector<std::string> values;
  void Awake() override {
    OnMessage("Ping", [this](const std::any& a) {
      if (a.has_value())
        values.push_back(std::any_cast<std::string>(a));
      else
        ++plain;
    });
  }
};

TEST_F(AnimationComponentsTest, ExtensionClipEventsReachTheEventControllersMessage) {
  struct Case {
    const char* target;
    const char* value;
    int plain;
    std::vector<std::string> values;
  };
  for (const auto& c : {Case{"Listener", "hello", 0, {"hello"}}, Case{"Listener", "", 1, {}},
                        Case{"Nobody", "hello", 0, {}}}) {
    auto* listener = Engine::GameObject::Create("Listener")->AddComponent<PingListener>();
    auto* go = Engine::GameObject::Create("Character");
    go->SetActive(false);
    auto* animator = Animated(go, Engine::AnimationClip::Create("Wave", 1.0f, true));
    auto* controller = go->AddComponent<AnimationEventController>();
    controller->SetGameObjectName(c.target);
    controller->SetMethodName("Ping");
    controller->SetValueName(c.value);
    go->SetActive(true);
    EngineExtension::AddAnimationEvent(animator, "Wave", 0.5f);
    StepSeconds(0.4f, 0.1f);
    EXPECT_EQ(listener->plain + listener->values.size(), 0u) << c.target << c.value;
    StepSeconds(0.2f, 0.1f);
    EXPECT_EQ(listener->plain, c.plain) << c.target << c.value;
    EXPECT_EQ(listener->values, c.values) << c.target << c.value;
    Engine::Destroy(go);
    Engine::Destroy(listener->gameObject());
    Step();
  }
}

TEST_F(AnimationComponentsTest, ResetAnimatorResumesEveryLayerInItsStateAndTime) {
  auto make = [](bool withReset) {
    auto controller = Engine::AnimatorController::Create("layers");
    auto& base = controller->AddLayer("Base");
    base.AddState("Idle", Engine::AnimationClip::Create("Idle", 2.0f, true));
    base.AddState("Run", Engine::AnimationClip::Create("Run", 2.0f, true));
    auto& face = controller->AddLayer("Face");
    face.AddState("Rest", Engine::AnimationClip::Create("Rest", 4.0f, true));
    face.AddState("Smile", Engine::AnimationClip::Create("Smile", 4.0f, true));
    auto* go = Engine::GameObject::Create(withReset ? "Reset" : "Plain");
    auto* animator = go->AddComponent<Engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    if (withReset) go->AddComponent<resetAnimator>();
    return animator;
  };
  auto* resumed = make(true);
  auto* restarted = make(false);
  Step();
  for (auto* animator : {resumed, restarted}) {
    animator->Play("Run", 0, 0.0f);
    animator->Play("Smile", 1, 0.0f);
  }
  StepSeconds(1.0f, 0.1f);
  std::vector<Engine::AnimatorStateInfo> before;
  for (int layer = 0; layer < 2; ++layer) before.push_back(resumed->GetCurrentAnimatorStateInfo(layer));
  ASSERT_TRUE(before[0].IsName("Run"));
  ASSERT_TRUE(before[1].IsName("Smile"));
  EXPECT_GT(before[0].normalizedTime, 0.4f);
  for (auto* animator : {resumed, restarted}) {
    animator->gameObject()->SetActive(false);
    animator->gameObject()->SetActive(true);
  }
  Step(0);
  for (int layer = 0; layer < 2; ++layer) {
    auto now = resumed->GetCurrentAnimatorStateInfo(layer);
    EXPECT_EQ(now.fullPathHash, before[layer].fullPathHash) << layer;
    EXPECT_NEAR(now.normalizedTime, before[layer].normalizedTime, 1e-4) << layer;
  }
  // Without the component the animator starts again from each layer's entry state.
  EXPECT_TRUE(restarted->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(restarted->GetCurrentAnimatorStateInfo(1).IsName("Rest"));
}

TEST_F(AnimationComponentsTest, CallBackReplacesTheClipEventsOnceAndMessagesTheTarget) {
  auto clip = Engine::AnimationClip::Create("Jump", 2.0f, true);
  auto other = Engine::AnimationClip::Create("Other", 1.0f);
  other->AddEvent({0.1f, "Keep"});
  auto* go = Engine::GameObject::Create("Character");
  go->SetActive(false);
  Animated(go, clip);
  auto* callBack = go->AddComponent<AnimationCallBack>();
  callBack->aniClipName = "Jump";
  callBack->playTime = {0.5f, 1.2f};
  auto* receiver = Engine::GameObject::Create("Receiver")->AddComponent<Receiver>();
  callBack->targetGameObject = receiver->gameObject();
  callBack->targetFunction = "OnClip";
  go->SetActive(true);
  Step(0.01f);
  callBack->Start();
  ASSERT_EQ(clip->events().size(), 2u);
  EXPECT_FLOAT_EQ(clip->events()[0].time, 0.5f);
  EXPECT_FLOAT_EQ(clip->events()[1].time, 1.2f);
  EXPECT_EQ(other->events().size(), 1u);
  StepSeconds(1.0f, 0.1f);
  EXPECT_EQ(receiver->got, std::vector<std::string>{"Jump"});
}

TEST_F(AnimationComponentsTest, ClipEventControllerRunsEventObjectsAtTheirFrames) {
  auto clip = Engine::AnimationClip::Create("Show", 2.0f, false, 30);
  auto* go = Engine::GameObject::Create("Board");
  auto* a = Engine::GameObject::Create("A", go->transform());
  auto* b = Engine::GameObject::Create("B", Engine::GameObject::Create("Deep", go->transform())->transform());
  go->SetActive(false);
  Animated(go, clip);
  auto* hideAll = Engine::GameObject::Create("Events")->AddComponent<ActiveAnimationClipEvent>();
  hideAll->objectNames = {"A", "B", "Missing"};
  hideAll->isEnable = false;
  auto* controller = go->AddComponent<Common::Animation::AnimationClipEventController>();
  controller->clipName = "Show";
  controller->animationEventDatas = {{15, hideAll}};
  go->SetActive(true);
  ASSERT_EQ(clip->events().size(), 1u);
  EXPECT_FLOAT_EQ(clip->events()[0].time, 0.5f);
  StepSeconds(0.4f, 0.1f);
  EXPECT_TRUE(a->activeSelf());
  StepSeconds(0.2f, 0.1f);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());

  Engine::LogCapture log;
  Engine::AnimationEvent empty(0, "CallBackAnimationClipEvent");
  controller->CallBackAnimationClipEvent(empty);
  empty.objectReferenceParameter = std::string("not an event");
  controller->CallBackAnimationClipEvent(empty);
  EXPECT_EQ(log.Count(Engine::LogType::Error, "objectReferenceParameter is null"), 1);
  EXPECT_EQ(log.Count(Engine::LogType::Error, "CommonAnimationClipEvent is null"), 1);
}

TEST_F(AnimationComponentsTest, StateBehavioursSetParametersAndSendDelayedMessages) {
  auto clip = Engine::AnimationClip::Create("Idle", 1.0f, true);
  auto random = std::make_shared<RandomParameters>();
  random->parameterName = "value";
  random->maxValue = 3;
  auto* go = Engine::GameObject::Create("Random");
  auto* animator = Animated(go, clip);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    random->Apply(*animator, {}, 0);
    seen.insert(animator->GetInteger("value"));
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));

  auto moving = std::make_shared<MoveRandomly>();
  moving->parameterName = "value";
  moving->maxValue = 3;
  moving->minWaitingTime = moving->maxWaitingTime = 0.5f;
  seen.clear();
  for (int i = 0; i < 200; ++i) {
    animator->SetInteger("value", -1);
    moving->Apply(*animator, {}, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(animator->GetInteger("value"), -1);
    StepSeconds(0.5f);
    seen.insert(animator->GetInteger("value"));
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(Engine::FindObjectsOfType<CoroutineCaller>().size(), 1u);

  auto* counter = Engine::GameObject::Create("Listener")->AddComponent<PingListener>();
  CallSendMessage send;
  send.gameObjectName = "Listener";
  send.methodName = "Ping";
  send.waitingTime = 1.0f;
  send.Apply(*animator, {}, 0);
  send.valueName = "hello";
  send.Apply(*animator, {}, 0);
  StepSeconds(0.5f);
  EXPECT_EQ(counter->plain, 0);
  StepSeconds(0.6f);
  EXPECT_EQ(counter->plain, 1);
  EXPECT_EQ(counter->values, std::vector<std::string>{"hello"});

  touchAniStateValue touch;
  touch.OnStateEnter(*animator, {}, 0);
  EXPECT_TRUE(animator->GetBool("isTouch"));
  touch.OnStateExit(*animator, {}, 0);
  EXPECT_FALSE(animator->GetBool("isTouch"));
  EXPECT_TRUE(animator->GetBool("Play"));

  CallIntParameter onExit;
  onExit.targetState = TargetState::OnStateExit;
  onExit.parameterName = "value";
  onExit.value = 7;
  onExit.OnStateEnter(*animator, {}, 0);
  EXPECT_NE(animator->GetInteger("value"), 7);
  onExit.OnStateExit(*animator, {}, 0);
  EXPECT_EQ(animator->GetInteger("value"), 7);
}

TEST_F(AnimationComponentsTest, ActiveSwitchTurnsItsGroupOnAndOff) {
  auto* go = Engine::GameObject::Create("Switch");
  go->SetActive(false);
  auto* empty = go->AddComponent<ActiveSwitch>();
  empty->turnOffOnAwake = true;
  go->SetActive(true);
  empty->TurnOnAll();
  EXPECT_FALSE(empty->objects.has_value());

  auto* plain = Engine::GameObject::Create("Plain");
  auto* texted = Engine::GameObject::Create("Texted");
  auto* text = texted->AddComponent<Engine::Text>();
  auto* animated = Engine::GameObject::Create("Animated");
  auto* animator = animated->AddComponent<Engine::Animator>();
  empty->AddObject(plain, DynamicType::GAMEOBJECT);
  empty->AddObject(texted, DynamicType::UI_TEXT);
  empty->AddObject(animated, DynamicType::ANIMATOR);
  empty->AddObject(nullptr, DynamicType::GAMEOBJECT);
  empty->TurnOffAll();
  EXPECT_FALSE(plain->activeSelf());
  EXPECT_FALSE(text->enabled());
  EXPECT_FALSE(animator->enabled());
  EXPECT_TRUE(texted->activeSelf());
  empty->TurnOnAll();
  EXPECT_TRUE(plain->activeSelf());
  EXPECT_TRUE(text->enabled());
  EXPECT_TRUE(animator->enabled());
}

}  // namespace

#include "engine/sound/SoundManager.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"

namespace {

class SoundClipEventTest : public Engine::TestWorld {};

TEST_F(SoundClipEventTest, PlaysTheClipOnItsChannelOrReportsItMissing) {
  auto* sounds = Engine::GameObject::Create("SoundManager");
  sounds->AddComponent<Engine::AudioSource>();
  sounds->AddComponent<Engine::AudioSource>();
  sounds->AddComponent<SoundManager>();
  auto clip = Engine::AudioClip::Create("Pop", 500, 1, 1000);
  Engine::Resources::Register("Sounds/Pop", clip);
  auto* event = Engine::GameObject::Create("Event")->AddComponent<SoundPlayAnimationClipEvent>();
  event->Execute(nullptr);
  EXPECT_FALSE(SoundManager::FindAudioSource(1)->isPlaying());
  event->SetPath("Sounds/Pop");
  event->index = 1;
  event->loop = true;
  event->Execute(nullptr);
  auto* channel = SoundManager::FindAudioSource(1);
  EXPECT_EQ(channel->clip, clip);
  EXPECT_TRUE(channel->loop);
  EXPECT_TRUE(channel->isPlaying());
  Engine::LogCapture log;
  event->SetPath("Sounds/Missing");
  event->Execute(nullptr);
  EXPECT_EQ(log.Count(Engine::LogType::Error, "not found AudioClip : Sounds/Missing"), 1);
}

}  // namespace
