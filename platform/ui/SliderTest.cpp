#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include "platform/ui/UiSceneTest.h"

namespace Engine {
namespace {

class SliderTest : public UiTest {};

TEST_F(SliderTest, ClampsRoundsAndFollowsTheFinger) {
  auto* image = MakeImage("slider", {0, 0}, {400, 40});
  auto* slider = image->gameObject()->AddComponent<Slider>();
  auto* fill = Rect("fill", image->transform(), {0, 0}, {0, 0});
  slider->fillRect = Ref<RectTransform>(fill);
  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  slider->SetMaxValue(10);
  slider->SetValue(12);
  EXPECT_EQ(slider->value(), 10);
  slider->SetWholeNumbers(true);
  slider->SetValue(3.4f);
  EXPECT_EQ(slider->value(), 3);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.3f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.3f);
  slider->SetValueWithoutNotify(5);
  EXPECT_EQ(values, (std::vector<float>{10, 3}));
  Input::TouchDown(0, Screen({100, 0}));  // 3/4 along
  Step();
  EXPECT_EQ(slider->value(), 8);
  Input::TouchMove(0, Screen({-200, 0}));
  Step();
  Input::TouchUp(0);
  Step();
  EXPECT_EQ(slider->value(), 0);
}

}  // namespace
}  // namespace Engine
