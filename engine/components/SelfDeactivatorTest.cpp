#include "engine/components/SelfDeactivator.h"

#include <gtest/gtest.h>

#include "engine/components/DragEvent.h"
#include "engine/components/ShadowCreator.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TestWorld.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Font.h"

namespace {

class SmallBehavioursTest : public Engine::TestWorld {};

TEST_F(SmallBehavioursTest, TimedComponentsActAfterTheirDelayOrFrames) {
  struct Case {
    int targetFrames;
    int disabledAfter;
  };
  for (auto c : {Case{5, 5}, Case{1, 1}, Case{0, 1}}) {
    auto* go = Engine::GameObject::Create("Frames");
    auto* other = go->AddComponent<SelfDeactivator>();
    other->delayTime = 100;
    auto* disabler = Engine::GameObject::Create("Disabler")->AddComponent<DisableComponentAfterFrames>();
    disabler->component = other;
    disabler->targetFrames = c.targetFrames;
    StepFrames(c.disabledAfter - 1);
    EXPECT_TRUE(other->enabled()) << c.targetFrames;
    Step();
    EXPECT_EQ(disabler->frameCounter, c.disabledAfter) << c.targetFrames;
    EXPECT_FALSE(other->enabled()) << c.targetFrames;
    EXPECT_FALSE(disabler->enabled());
  }

  auto* go = Engine::GameObject::Create("Blink");
  go->SetActive(false);
  go->AddComponent<SelfDeactivator>()->delayTime = 1.0f;
  go->SetActive(true);
  StepSeconds(0.9f);
  EXPECT_TRUE(go->activeSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(go->activeSelf());

  auto* gone = Engine::GameObject::Create("Gone");
  Engine::Ref<Engine::GameObject> ref = gone;
  gone->AddComponent<DestroyOnAwake>();
  Step();
  EXPECT_FALSE(ref);

  auto* letter = Engine::GameObject::Create("Letter");
  letter->transform()->SetLocalPosition({3, 4, 1});
  auto* marker = Engine::GameObject::Create("Marker")->AddComponent<ParticleController>();
  Engine::Ref<Engine::GameObject> markerObject = marker->gameObject();
  Engine::GameObject* caught = nullptr;
  marker->ShowParticle([&](Engine::GameObject* g) { caught = g; }, letter, 0.5f);
  EXPECT_EQ(marker->transform()->localPosition(), Engine::Vector3(3, 4, -5));
  StepSeconds(0.6f);
  EXPECT_EQ(caught, letter);
  EXPECT_FALSE(markerObject);
}

TEST_F(SmallBehavioursTest, SwipesLongerThanTheDistanceWithinTheTimeTrigger) {
  auto* swipe = Engine::GameObject::Create("Swipe")->AddComponent<DragEvent>();
  int left = 0, right = 0;
  swipe->onLeftEvent = [&] { ++left; };
  swipe->onRightEvent = [&] { ++right; };
  auto gesture = [&](float from, float to, float heldSeconds) {
    Engine::Input::MouseMove({from, 100});
    Engine::Input::MouseButton(0, true);
    Step();
    if (heldSeconds > 0) StepSeconds(heldSeconds);
    Engine::Input::MouseMove({to, 100});
    Engine::Input::MouseButton(0, false);
    Step();
  };
  struct Case {
    float from, to, held;
    int left, right;
  };
  for (auto c : {Case{100, 50, 0, 0, 1}, Case{100, 150, 0, 1, 1}, Case{100, 110, 0, 1, 1},
                 Case{100, 90, 0, 1, 1}, Case{100, 300, 1.5f, 1, 1}}) {
    gesture(c.from, c.to, c.held);
    EXPECT_EQ(left, c.left) << c.from << "->" << c.to;
    EXPECT_EQ(right, c.right) << c.from << "->" << c.to;
  }
  swipe->isLock = true;
  gesture(100, 300, 0);
  EXPECT_EQ(left, 1);
  swipe->isLock = false;
  Engine::SceneManager::RegisterScene("MessagePopup", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("MessagePopup", Engine::LoadSceneMode::Additive);
  Step();
  gesture(100, 300, 0);
  EXPECT_EQ(left, 1);
}

TEST_F(SmallBehavioursTest, TextWidthAndShadowAlpha) {
  auto* label = Engine::GameObject::Create("Label")->AddComponent<Engine::Text>();
  label->SetFont(Engine::Font::FixedAdvance(0.5f));
  label->SetFontSize(20);
  label->SetText("abcd");
  auto* calculator = label->gameObject()->AddComponent<TextWidthCalculator>();
  calculator->label = label;
  EXPECT_EQ(calculator->Calculate(), 40);

  auto* shadowed = Engine::GameObject::Create("Character");
  shadowed->SetActive(false);
  auto* creator = shadowed->AddComponent<ShadowCreator>();
  creator->useShadow = false;
  shadowed->SetActive(true);
  Step();
  creator->SetAlpha(0.3f);
  EXPECT_EQ(creator->alpha, 1.0f);
  creator->SetNewMaterial(true);
  creator->SetAlpha(0.3f);
  EXPECT_EQ(creator->alpha, 0.3f);
  creator->SetShadowPos({1, 2, 3});
  EXPECT_EQ(creator->shadowPos, Engine::Vector3(1, 2, 3));
  EXPECT_FALSE(creator->shadow);
}

}  // namespace
