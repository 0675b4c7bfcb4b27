/*
 * Checks a button's event from both ends: simulated taps on an image with runtime listeners, and
 * direct presses on an instantiated template with persistent ones. The first test walks one button
 * through its disabled states; the second follows where each binding points after copying.
 */
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include "platform/ui/UiSceneTest.h"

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
  // The id returned by AddListener takes out that listener alone, so the second one goes on
  // counting.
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
  // The button's own flag is on again, so it is the group on its object that holds back the next
  // tap.
  image->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
  Tap({0, 0});
  EXPECT_EQ(second, 2);
  button->onClick.RemoveAllListeners();
  // The counting listeners are gone by now: first jumps to 100 while second stays at 2.
  button->onClick.SetListener([&] { first = 100; });
  image->GetComponent<CanvasGroup>()->interactable = true;
  Tap({0, 0});
  EXPECT_EQ(first, 100);
  EXPECT_EQ(second, 2);
}

// A page part that counts the calls its template's buttons make on it.
struct Counter : MonoBehaviour {
  std::vector<int> calls;
};

TEST_F(ButtonTest, TemplateBindingsFollowTheCopyAndOutliveRemoveAll) {
  auto* templ = GameObject::CreateTemplate("page");
  auto* buttonObject = GameObject::Create("next", templ->transform());
  auto* button = buttonObject->AddComponent<Button>();
  auto* inside = GameObject::Create("animation", templ->transform())->AddComponent<Counter>();
  auto* outside = GameObject::Create("book")->AddComponent<Counter>();
  // The bound argument travels as std::any and must hold exactly an int, or any_cast throws.
  auto count = [](Counter& c, const std::any& a) { c.calls.push_back(std::any_cast<int>(a)); };
  button->onClick.AddPersistentListener<Counter>(inside, "Play", count, 1);
  button->onClick.AddPersistentListener<Counter>(outside, "Turn", count, 2);
  int runtime = 0;
  button->onClick.AddListener([&] { ++runtime; });

  // Copying redirects the target inside the template to its counterpart in the copy, keeps the
  // target outside it, and leaves the runtime listener behind.
  auto* copy = Instantiate(templ)->GetComponentInChildren<Button>();
  auto* copiedInside = copy->transform()->parent()->GetComponentInChildren<Counter>();
  ASSERT_NE(copiedInside, inside);
  ASSERT_EQ(copy->onClick.GetPersistentEventCount(), 2);
  EXPECT_EQ(copy->onClick.GetPersistentTarget(0), copiedInside);
  EXPECT_EQ(copy->onClick.GetPersistentTarget(1), outside);
  EXPECT_EQ(copy->onClick.GetPersistentMethodName(0), "Play");
  EXPECT_EQ(copy->onClick.GetListenerCount(), 0);
  EXPECT_THROW(copy->onClick.GetPersistentTarget(2), ArgumentOutOfRangeException);

  // This clears runtime listeners only; both persistent bindings still fire on the press below.
  copy->onClick.RemoveAllListeners();
  copy->Press();
  EXPECT_EQ(copiedInside->calls, std::vector<int>{1});
  EXPECT_EQ(outside->calls, std::vector<int>{2});
  EXPECT_TRUE(inside->calls.empty());
  EXPECT_EQ(runtime, 0);
  // A destroyed target is skipped.
  DestroyImmediate(copiedInside->gameObject());
  EXPECT_EQ(copy->onClick.GetPersistentTarget(0), nullptr);
  copy->Press();
  EXPECT_EQ(outside->calls, (std::vector<int>{2, 2}));
  // Invoke goes straight to the event, past the checks in Press, and reaches the template's own
  // target and its runtime listener.
  button->onClick.Invoke();
  EXPECT_EQ(inside->calls, std::vector<int>{1});
  EXPECT_EQ(runtime, 1);
}

}  // namespace
}  // namespace Engine
