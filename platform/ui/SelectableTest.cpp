#include "platform/ui/Selectable.h"

#include <gtest/gtest.h>

#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTestScene.h"

namespace Engine {
namespace {

class WidgetTest : public UiTest {
 protected:
  void Tap(Vector2 canvasPoint) {
    Input::TouchDown(0, Screen(canvasPoint));
    Input::TouchUp(0);
    StepFrames(2);
  }
};

TEST_F(WidgetTest, ButtonClicksWhileInteractable) {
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

TEST_F(WidgetTest, TogglesInAGroupAndSilentSetters) {
  auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) {
    auto* t = MakeImage("t", {-200.0f + 200 * i, 0}, {100, 100})->gameObject()->AddComponent<Toggle>();
    t->SetGroup(group);
    t->onValueChanged.AddListener(
        [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? " on" : " off")); });
    toggles.push_back(t);
  }
  toggles[0]->SetIsOn(true);
  Tap({200, 0});
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_EQ(log, (std::vector<std::string>{"0 on", "0 off", "2 on"}));
  // Tapping the one that is on cannot switch the group off.
  Tap({200, 0});
  EXPECT_TRUE(toggles[2]->isOn());
  log.clear();
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(group->GetFirstActiveToggle(), toggles[1]);
  EXPECT_EQ(group->ActiveToggles().size(), 1u);
  group->SetAllTogglesOff(false);
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_TRUE(log.empty());
  // Swapping the event out silences a change, as the app's sync helpers do.
  Toggle::ToggleEvent empty;
  Toggle::ToggleEvent saved = toggles[0]->onValueChanged;
  toggles[0]->onValueChanged = empty;
  toggles[0]->SetIsOn(true);
  toggles[0]->onValueChanged = saved;
  EXPECT_TRUE(log.empty());
  group->allowSwitchOff = true;
  toggles[0]->SetIsOn(false);
  EXPECT_EQ(log, (std::vector<std::string>{"0 off"}));
}

TEST_F(WidgetTest, SliderClampsRoundsAndFollowsTheFinger) {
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

TEST_F(WidgetTest, InputFieldTakesTypedTextWithinItsLimit) {
  auto* image = MakeImage("field", {0, 0}, {300, 60});
  auto* field = image->gameObject()->AddComponent<InputField>();
  auto* label = Rect("label", image->transform(), {0, 0}, {300, 60})->gameObject()->AddComponent<Text>();
  field->textComponent = Ref<Text>(label);
  field->characterLimit = 5;
  std::vector<std::string> changes, ends;
  field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
  field->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });
  Input::TypeText("ignored");
  Step();
  EXPECT_EQ(field->text(), "");
  Tap({0, 0});
  EXPECT_TRUE(field->isFocused());
  Input::TypeText("héllo world");
  Step();
  EXPECT_EQ(field->text(), "héllo");
  EXPECT_EQ(label->text(), "héllo");
  Input::PressKey(KeyCode::Backspace);
  StepFrames(2);
  EXPECT_EQ(field->text(), "héll");
  Input::PressKey(KeyCode::Return);
  StepFrames(2);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"héll"}));
  EXPECT_EQ(changes, (std::vector<std::string>{"héllo", "héll"}));
  field->SetTextWithoutNotify("12");
  EXPECT_EQ(changes.size(), 2u);
  field->contentType = InputField::ContentType::IntegerNumber;
  EXPECT_TRUE(field->Accepts("", '-'));
  EXPECT_FALSE(field->Accepts("1", '-'));
  EXPECT_FALSE(field->Accepts("1", 'a'));
  field->contentType = InputField::ContentType::Password;
  field->SetText("abc");
  EXPECT_EQ(label->text(), "***");
}

TEST_F(WidgetTest, DropdownShowsItsOptionsAndTakesAChoice) {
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

TEST_F(WidgetTest, ScrollRectDragsClampsAndReportsItsPosition) {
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
