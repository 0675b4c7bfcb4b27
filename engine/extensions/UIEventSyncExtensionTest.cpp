#include "engine/extensions/UIEventSyncExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"

namespace {

class UIEventSyncExtensionTest : public Engine::TestWorld {
 protected:
  template <class T>
  T* Make(std::string name) {
    return Engine::GameObject::Create(std::move(name))->AddComponent<T>();
  }
  std::vector<std::string> heard;
};

TEST_F(UIEventSyncExtensionTest, ControlsChangeWithoutTheirListenersAndKeepThem) {
  auto* slider = Make<Engine::Slider>("Slider");
  auto* toggle = Make<Engine::Toggle>("Toggle");
  auto* input = Make<Engine::InputField>("Input");
  auto* dropdown = Make<Engine::Dropdown>("Dropdown");
  dropdown->options = {{"a", nullptr}, {"b", nullptr}, {"c", nullptr}};
  slider->onValueChanged.AddListener([&](float v) { heard.push_back("slider " + std::to_string(v)); });
  toggle->onValueChanged.AddListener([&](bool v) { heard.push_back(v ? "toggle on" : "toggle off"); });
  input->onValueChanged.AddListener([&](const std::string& v) { heard.push_back("input " + v); });
  dropdown->onValueChanged.AddListener([&](int v) { heard.push_back("dropdown " + std::to_string(v)); });

  UIEventSyncExtension::SetValue(slider, 0.5f);
  UIEventSyncExtension::SetValue(toggle, true);
  UIEventSyncExtension::SetValue(input, std::string("hi"));
  UIEventSyncExtension::SetValue(dropdown, 2);
  EXPECT_EQ(slider->value(), 0.5f);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(input->text(), "hi");
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_TRUE(heard.empty());

  // Their own events are back.
  slider->SetValue(1);
  toggle->SetIsOn(false);
  input->SetText("ho");
  dropdown->SetValue(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"slider 1.000000", "toggle off", "input ho", "dropdown 1"}));
  UIEventSyncExtension::SetValue(static_cast<Engine::Slider*>(nullptr), 1.0f);
}

TEST_F(UIEventSyncExtensionTest, ASilentSetFromTheControlsOwnListener) {
  auto* slider = Make<Engine::Slider>("Slider");
  slider->onValueChanged.AddListener([&](float v) {
    heard.push_back("first " + std::to_string(v));
    UIEventSyncExtension::SetValue(slider, 0.25f);
  });
  slider->onValueChanged.AddListener([&](float v) { heard.push_back("second " + std::to_string(v)); });
  slider->SetValue(0.75f);
  EXPECT_EQ(slider->value(), 0.25f);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 0.750000", "second 0.750000"}));
  EXPECT_EQ(slider->onValueChanged.GetListenerCount(), 2);
}

TEST_F(UIEventSyncExtensionTest, GroupTogglesAreSetOnlyWhenOn) {
  auto* group = Make<Engine::ToggleGroup>("Group");
  group->allowSwitchOff = true;
  std::vector<Engine::Toggle*> toggles;
  for (std::string name : {"A", "B", "C"}) {
    auto* t = Make<Engine::Toggle>(name);
    t->SetGroup(group);
    t->onValueChanged.AddListener([&, name](bool v) { heard.push_back(name + (v ? " on" : " off")); });
    toggles.push_back(t);
  }
  toggles[1]->SetIsOnWithoutNotify(true);
  UIEventSyncExtension::SetToggleValue(group, toggles[0], true);
  EXPECT_FALSE(toggles[0]->isOn()) << "A is not on, so it is left alone";
  UIEventSyncExtension::SetToggleValue(group, toggles[1], false);
  EXPECT_FALSE(toggles[1]->isOn());
  EXPECT_TRUE(heard.empty());

  toggles[2]->SetIsOnWithoutNotify(true);
  UIEventSyncExtension::SetAllTogglesValue(group, false);
  for (auto* t : toggles) EXPECT_FALSE(t->isOn()) << t->name();
  EXPECT_TRUE(heard.empty());
  UIEventSyncExtension::SetAllTogglesValue(nullptr, false);
}

}  // namespace
