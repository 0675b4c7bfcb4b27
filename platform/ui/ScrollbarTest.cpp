#include "platform/ui/Scrollbar.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/UiSceneTest.h"

namespace Engine {
namespace {

class ScrollbarTest : public UiTest {
 protected:
  // A 400 × 40 scrollbar at the canvas centre with a handle a quarter of its length.
  void SetUp() override {
    UiTest::SetUp();
    auto* image = MakeImage("scrollbar", {0, 0}, {400, 40});
    bar = image->gameObject()->AddComponent<Scrollbar>();
    handle = Rect("handle", image->transform(), {0, 0}, {0, 0});
    handle->SetAnchorMin({0, 0});
    handle->SetAnchorMax({1, 1});
    bar->handleRect = Ref<RectTransform>(handle);
    bar->SetSize(0.25f);
    bar->onValueChanged.AddListener([this](float v) { values.push_back(v); });
  }
  Scrollbar* bar = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> values;
};

TEST_F(ScrollbarTest, ValuesClampRoundToStepsAndPlaceTheHandle) {
  struct Case {
    int steps;
    float set, value;
  };
  for (auto [steps, set, value] : {Case{0, 0.5f, 0.5f}, Case{0, 2, 1}, Case{0, -1, 0}, Case{5, 0.3f, 0.25f},
                                   Case{5, 0.4f, 0.5f}, Case{2, 0.4f, 0}, Case{20, 0.62f, 0.6f}}) {
    bar->SetNumberOfSteps(steps);
    bar->SetValue(set);
    EXPECT_FLOAT_EQ(bar->value(), value) << steps << " " << set;
    // The handle moves over the length that its size leaves free.
    EXPECT_FLOAT_EQ(handle->anchorMin().x, value * 0.75f) << steps << " " << set;
    EXPECT_FLOAT_EQ(handle->anchorMax().x, value * 0.75f + 0.25f) << steps << " " << set;
    // Across, the handle keeps its anchors.
    EXPECT_FLOAT_EQ(handle->anchorMin().y, 0);
    EXPECT_FLOAT_EQ(handle->anchorMax().y, 1);
  }
  // Eleven steps at most: 0.62 of twenty steps rounds as of eleven (to 0.6, not 0.63).
  EXPECT_EQ(bar->numberOfSteps(), 11);
}

TEST_F(ScrollbarTest, OnlyChangesAreHeardAndSilentSettersTellNoListener) {
  bar->SetValue(0.5f);
  bar->SetValue(0.5f);
  bar->SetValueWithoutNotify(0.25f);
  bar->SetValue(1);
  bar->SetNumberOfSteps(3);  // 1 stays 1
  bar->SetValue(0.7f);       // rounds to 0.5
  EXPECT_EQ(values, (std::vector<float>{0.5f, 1, 0.5f}));
}

TEST_F(ScrollbarTest, DirectionsPlaceTheHandleFromTheirStart) {
  struct Case {
    Scrollbar::Direction direction;
    int axis;
    float min, max;
  };
  for (auto [direction, axis, min, max] : {Case{Scrollbar::Direction::LeftToRight, 0, 0, 0.25f},
                                           Case{Scrollbar::Direction::RightToLeft, 0, 0.75f, 1},
                                           Case{Scrollbar::Direction::BottomToTop, 1, 0, 0.25f},
                                           Case{Scrollbar::Direction::TopToBottom, 1, 0.75f, 1}}) {
    bar->direction = direction;
    bar->SetValue(0);
    bar->SetSize(0.25f);
    EXPECT_FLOAT_EQ(handle->anchorMin()[axis], min) << static_cast<int>(direction);
    EXPECT_FLOAT_EQ(handle->anchorMax()[axis], max) << static_cast<int>(direction);
  }
}

TEST_F(ScrollbarTest, DraggingTheHandleKeepsItUnderTheFinger) {
  bar->SetValue(0);  // the handle spans -200..-100 on the canvas
  Input::TouchDown(0, Screen({-150, 0}));
  Step();
  Input::TouchMove(0, Screen({0, 0}));  // the handle's centre moves 150 of the 300 it can move
  Step();
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);
  Input::TouchMove(0, Screen({400, 0}));
  Step();
  Input::TouchUp(0);
  Step();
  EXPECT_FLOAT_EQ(bar->value(), 1);
  // Not while it is not interactable.
  bar->SetInteractable(false);
  Input::TouchDown(0, Screen({150, 0}));
  Step();
  Input::TouchMove(0, Screen({-150, 0}));
  Step();
  Input::TouchUp(0);
  Step();
  EXPECT_FLOAT_EQ(bar->value(), 1);
}

}  // namespace
}  // namespace Engine
