#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "platform/ui/UiSceneTest.h"

namespace Engine {
namespace {

class ScrollRectTest : public UiTest {};

TEST_F(ScrollRectTest, DragsClampsAndReportsItsPosition) {
  auto* view = MakeImage("view", {0, 0}, {200, 200});
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  auto* content = Rect("content", view->transform(), {0, 0}, {200, 600});
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 600});
  content->SetAnchoredPosition({0, 0});
  scroll->content = Ref<RectTransform>(content);
  scroll->horizontal = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  scroll->inertia = false;
  std::vector<float> positions;
  scroll->onValueChanged.AddListener([&](Vector2 p) { positions.push_back(p.y); });
  Step();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  // Drag up by 200: the content shows its middle.
  Input::TouchDown(0, Screen({0, -50}));
  Step();
  Input::TouchMove(0, Screen({0, 0}));
  Step();
  Input::TouchMove(0, Screen({0, 150}));
  Step();
  Input::TouchUp(0);
  Step();
  // The drag starts where the pointer passed the threshold: 150 of the 200 move the content.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 150);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.625f);
  EXPECT_FALSE(positions.empty());
  // Clamped at the end.
  scroll->SetVerticalNormalizedPosition(-1);
  Step();
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
  scroll->SetVerticalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  scroll->SetVelocity({0, 100});
  scroll->StopMovement();
  EXPECT_EQ(scroll->velocity(), Vector2());
}

}  // namespace
}  // namespace Engine
