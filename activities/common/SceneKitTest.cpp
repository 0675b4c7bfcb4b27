#include "activities/common/SceneKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/scene/TestWorld.h"

namespace Activities {
namespace {

// Receives the clip-end operations of its animator.
class EndListener : public Engine::MonoBehaviour {
 public:
  std::vector<std::string> calls;

 protected:
  void Awake() override {
    OnMessage("DropAfter", [this] { calls.push_back("DropAfter"); });
    OnMessage("SetPotionPos", [this] { calls.push_back("SetPotionPos"); });
  }
};

class SceneKitTest : public Engine::TestWorld {};

TEST_F(SceneKitTest, TriggerClipsCallTheirOperationAtTheirEndOnceAndGoBackToIdle) {
  auto* canvas = SceneKit::Canvas("Canvas");
  auto* point = SceneKit::Rect("Point", canvas->transform())->gameObject();
  auto* listener = point->AddComponent<EndListener>();
  auto* animator =
      SceneKit::TriggerAnimator(point, "Point", {{"Drop", 1.0f, "DropAfter"}, {"Idle2", 0.5f, ""}});
  Step();
  animator->SetTrigger("Drop");
  StepSeconds(0.8f);
  EXPECT_TRUE(listener->calls.empty());
  EXPECT_EQ(animator->CurrentStateName(), "Drop");
  StepSeconds(0.4f);
  EXPECT_EQ(listener->calls, std::vector<std::string>{"DropAfter"});
  EXPECT_EQ(animator->CurrentStateName(), "Entry");
  StepSeconds(2);
  EXPECT_EQ(listener->calls.size(), 1u);

  // A clip without an end operation calls nothing; the trigger plays again when set again.
  animator->SetTrigger("Idle2");
  StepSeconds(1);
  animator->SetTrigger("Drop");
  StepSeconds(1.2f);
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"DropAfter", "DropAfter"}));
  EXPECT_TRUE(animator->runtimeAnimatorController()->Build().empty());
}

TEST_F(SceneKitTest, BuildersMakeNamedObjectsUnderTheirParents) {
  auto* canvas = SceneKit::Canvas("Canvas");
  auto* button = SceneKit::Button("SoundBtn", canvas->transform(), {10, 20});
  auto* text = SceneKit::Text("Syllable0", button->transform());
  auto* effect = SceneKit::Effect("CorrectFX", canvas->transform(), 0.5f);
  auto* figure = SceneKit::Figure("Clap0", text->transform(), {{"clap", 0.4f}, {"out", 0.5f}});
  EXPECT_EQ(Engine::GameObject::Find("Canvas/SoundBtn/Syllable0/Clap0"), figure->gameObject());
  EXPECT_NE(Engine::EventSystem::current(), nullptr);
  EXPECT_FALSE(text->raycastTarget);
  EXPECT_FALSE(effect->isPlaying());
  effect->Play();
  StepSeconds(0.7f);
  EXPECT_FALSE(effect->isPlaying());
  figure->animationState().SetAnimation(0, "clap", false);
}

TEST_F(SceneKitTest, TheBackButtonAndTheGaugeStandAtTheirCorners) {
  auto* root = SceneKit::Canvas("Canvas")->transform();
  EXPECT_EQ(Engine::GameObject::Find("Canvas/BackButton"), SceneKit::BackButton(root)->gameObject());
  auto* counted = SceneKit::Gauge(root);
  EXPECT_EQ(Engine::GameObject::Find("Canvas/Gauge"), counted->gameObject());
  ASSERT_TRUE(counted->countText);
  EXPECT_EQ(counted->countText->gameObject(), Engine::GameObject::Find("Canvas/Gauge/GaugeCount"));
  EXPECT_FALSE(SceneKit::Gauge(root, false)->countText);
}

}  // namespace
}  // namespace Activities
