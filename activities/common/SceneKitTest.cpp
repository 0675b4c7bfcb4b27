#include "activities/common/SceneKit.h"
#include "activities/common/ScreenShapesTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/components/TutorialHands.h"
#include "engine/widgets/ThemeIcons.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/RectTransform.h"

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

// The hint hand, placed on what it points at (the kit's hand, and the tutorial's hand on its start
// mark), lies beside it: its fingertip just down and right of the point, the hand's picture clear
// of the point itself, so the child still sees the number or letter it shows.
TEST_F(SceneKitTest, TheHintHandPointsFromBesideWhatItShowsNotOverIt) {
  auto* canvas = SceneKit::Canvas("Canvas");
  auto* target = SceneKit::Text("Seven", canvas->transform(), {120, -40}, {80, 80});
  target->SetText("7");
  auto* hand = SceneKit::HandImage("Hand", canvas->transform(), {120, -40}, {70, 70});
  auto* marks = SceneKit::TutorialHandMarks(canvas->transform(), {120, -40}, {-200, 0});
  marks->hand->gameObject()->SetActive(true);
  Step();
  auto worldBox = [](Engine::Transform* t) {
    Engine::Vector3 corners[4];
    static_cast<Engine::RectTransform*>(t)->GetWorldCorners(corners);
    return Engine::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);
  };
  Engine::Vector2 point = worldBox(target->transform()).center();
  for (Engine::Transform* shown : {hand->transform(), marks->hand.Get()}) {
    auto b = worldBox(shown);
    SCOPED_TRACE(shown->gameObject()->name());
    EXPECT_FALSE(b.Contains(point));
    Engine::Vector2 tip{b.x + EngineCore::UI::Theme::kFingertip.x * b.width,
                        b.y + EngineCore::UI::Theme::kFingertip.y * b.height};
    EXPECT_GT(tip.x, point.x);
    EXPECT_LT(tip.y, point.y);
    EXPECT_LT(std::hypot(tip.x - point.x, tip.y - point.y), 0.6f * b.width);
  }
}

// At every shape of screen the back button stands in the screen's top left corner and the gauge
// in its top right one, level with it, both wholly on the screen: over the margin a wide or a tall
// screen leaves beyond the layout, not over the layout's own corners.
TEST_F(SceneKitTest, TheCornerControlsStayInTheScreensCornersAtEveryShape) {
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    Engine::Screen::SetResolution(width, height);
    auto* canvas = SceneKit::Canvas("Canvas");
    auto* back = SceneKit::BackButton(canvas->transform());
    auto* gauge = SceneKit::Gauge(canvas->transform());
    Step();
    auto box = [](Engine::Component* c) {
      Engine::Vector3 corners[4];
      static_cast<Engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
      auto low = Engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]);
      auto high = Engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[2]);
      return Engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    float unit = std::min(width / 1000.0f, height / 500.0f);
    float margin = SceneKit::kCornerMargin * unit, side = SceneKit::kCornerControlSize * unit;
    auto b = box(back), g = box(gauge);
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    EXPECT_NEAR(b.xMin(), margin, 1);
    EXPECT_NEAR(b.yMax(), height - margin, 1);
    EXPECT_NEAR(b.width, side, 1);
    EXPECT_NEAR(g.xMax(), width - margin, 1);
    EXPECT_NEAR(g.center().y, b.center().y, 1);
    // The layout's top left corner (1000 x 500 units in the screen's middle) is clear of the back
    // button wherever the screen leaves room beside or above it.
    float layoutLeft = width / 2.0f - 500 * unit, layoutTop = height / 2.0f + 250 * unit;
    if (layoutLeft >= margin + side || height - layoutTop >= margin + side) {
      EXPECT_TRUE(b.xMax() <= layoutLeft + 1 || b.yMin() >= layoutTop - 1);
    }
    Engine::DestroyImmediate(canvas->gameObject());
  }
}

}  // namespace
}  // namespace Activities
