#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include "platform/ui/UiTestScene.h"

namespace Engine {
namespace {

class ButtonTest : public UiTest {};

TEST_F(ButtonTest, ClicksWhileInteractable) {
  auto* image = MakeImage("ok", {0, 0}, {100, 50});
  auto* button = image->gameObject()->AddComponent<Button>();
  int first = 0, second = 0;
  int id = button->onClick.AddListener([&] { ++first; });
  button->onClick.AddListener([&] { ++second; });
  Tap({0, 0});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  button->onClick.RemoveListener(id);
  Tap({0, 0});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  button->SetInteractable(false);
  Tap({0, 0});
  EXPECT_EQ(second, 2);
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
  EXPECT_EQ(image->rendererColor(), button->colors.disabledColor);
  button->SetInteractable(true);
  image->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
  Tap({0, 0});
  EXPECT_EQ(second, 2);
  button->onClick.RemoveAllListeners();
  button->onClick.SetListener([&] { first = 100; });
  image->GetComponent<CanvasGroup>()->interactable = true;
  Tap({0, 0});
  EXPECT_EQ(first, 100);
  EXPECT_EQ(second, 2);
}

}  // namespace
}  // namespace Engine
