#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

#include "platform/ui/UiSceneTest.h"

namespace Engine {
namespace {

class ToggleTest : public UiTest {};

TEST_F(ToggleTest, InAGroupAndSilentSetters) {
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

}  // namespace
}  // namespace Engine
