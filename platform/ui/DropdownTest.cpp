#include "platform/ui/Dropdown.h"

#include <gtest/gtest.h>

#include "platform/ui/Toggle.h"

#include "platform/ui/UiSceneTest.h"

namespace Engine {
namespace {

class DropdownTest : public UiTest {};

TEST_F(DropdownTest, ShowsItsOptionsAndTakesAChoice) {
  auto* image = MakeImage("dropdown", {0, 0}, {200, 40});
  auto* dropdown = image->gameObject()->AddComponent<Dropdown>();
  auto* caption = Rect("caption", image->transform(), {0, 0}, {200, 40})->gameObject()->AddComponent<Text>();
  dropdown->captionText = Ref<Text>(caption);
  auto* templ = Rect("Template", image->transform(), {0, -100}, {200, 160});
  auto* item = Rect("Item", templ, {0, 60}, {200, 40});
  item->gameObject()->AddComponent<Image>();
  item->gameObject()->AddComponent<Toggle>();
  Rect("Item Label", item, {0, 0}, {200, 40})->gameObject()->AddComponent<Text>();
  templ->gameObject()->SetActive(false);
  dropdown->templateRect = Ref<RectTransform>(templ);
  dropdown->AddOptions(std::vector<std::string>{"Day", "Month", "Year"});
  EXPECT_EQ(caption->text(), "Day");
  std::vector<int> chosen;
  dropdown->onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
  dropdown->SetValueWithoutNotify(1);
  EXPECT_EQ(caption->text(), "Month");
  Tap({0, 0});
  ASSERT_TRUE(dropdown->IsExpanded());
  ASSERT_EQ(dropdown->items().size(), 3u);
  EXPECT_TRUE(dropdown->items()[1]->isOn());
  dropdown->items()[2]->SetIsOn(true);
  EXPECT_EQ(chosen, (std::vector<int>{2}));
  // A copy made from a control does not call the original's listeners.
  auto* copy = Instantiate(image->gameObject(), canvas->transform())->GetComponent<Dropdown>();
  copy->SetValue(0);
  EXPECT_EQ(chosen, (std::vector<int>{2}));
  EXPECT_EQ(copy->captionText->text(), "Day");
  EXPECT_EQ(caption->text(), "Year");
  EXPECT_FALSE(dropdown->IsExpanded());
  dropdown->SetValue(9);
  EXPECT_EQ(dropdown->value(), 2);
}

}  // namespace
}  // namespace Engine
