/*
 * Tests the battery display, the low-battery messages and their translated texts against levels
 * set by hand. Simulated time drives the routines, while the warning rules are mostly tested by
 * calling Check directly. Cases run in sequence on one component, so each expectation also depends
 * on the state the earlier cases left.
 */
#include "engine/device/BatteryIndicator.h"

#include <gtest/gtest.h>

#include "engine/extensions/CommonExtension.h"
#include "engine/localization/LocalizedTextManager.h"
#include "platform/device/Battery.h"
#include "platform/runtime/Log.h"
#include "platform/scene/WorldTest.h"

namespace {

class BatteryTest : public Engine::TestWorld {};

TEST_F(BatteryTest, IndicatorShowsOneLevelPictureAndTheChargingMark) {
  struct Case {
    float level;
    Engine::BatteryStatus status;
    int picture;  // 0 quarter, 1 half, 2 full
    bool charging;
  };
  // Set before the component wakes, because its first reading comes at once: 0.8 selects the full
  // picture.
  Engine::Battery::Set(0.8f, Engine::BatteryStatus::Discharging);
  auto* root = Engine::GameObject::Create("Battery");
  std::vector<Engine::GameObject*> pictures;
  for (auto name : {"Quater", "Half", "Full"})
    pictures.push_back(Engine::GameObject::Create(name, root->transform()));
  auto* mark = Engine::GameObject::Create("Charging", root->transform());
  mark->SetActive(false);
  auto* gauge = Engine::GameObject::Create("Gage", root->transform())->AddComponent<Engine::Image>();
  // Kept inactive while the fields are filled, so that Awake and its first Refresh run only at the
  // activation below, with every slot in place.
  root->SetActive(false);
  auto* indicator = root->AddComponent<BatteryIndicator>();
  indicator->batteryGage = gauge;
  indicator->batteryPercentQuater = pictures[0];
  indicator->batteryPercentHalf = pictures[1];
  indicator->batteryPercentFull = pictures[2];
  indicator->batteryCharging = mark;
  root->SetActive(true);
  EXPECT_TRUE(pictures[2]->activeSelf());
  EXPECT_FALSE(mark->activeSelf());
  // The mark's state carries over: Charging switches it on, Full leaves it on, Discharging
  // switches it off and Unknown leaves it off. The levels sit on the picture limits or just past
  // one.
  for (auto c : {Case{0.1f, Engine::BatteryStatus::Charging, 0, true},
                 Case{0.5f, Engine::BatteryStatus::Full, 1, true},
                 Case{0.51f, Engine::BatteryStatus::Discharging, 2, false},
                 Case{-1.0f, Engine::BatteryStatus::Unknown, 0, false}}) {
    Engine::Battery::Set(c.level, c.status);
    // One second lets the waiting routine take its next reading.
    StepSeconds(1.0f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pictures[i]->activeSelf(), i == c.picture) << c.level;
    EXPECT_EQ(mark->activeSelf(), c.charging) << c.level;
    // The fill amount does not go below zero, so a level of -1 shows an empty gauge.
    EXPECT_FLOAT_EQ(gauge->fillAmount(), std::max(c.level, 0.0f));
  }
}

TEST_F(BatteryTest, WarningsShowOncePerDescentBelowTheirThreshold) {
  std::vector<std::string> shown;
  *BatteryManager::showMessageBox = [&](const std::string& text) { shown.push_back(text); };
  struct Case {
    float level;
    std::vector<std::string> shownAfter;
  };
  // The texts of the shipped UI text table, in the app's first language.
  const std::string w5 = "Only 5% battery left. Please charge your device.",
                    w10 = "Only 10% battery left. Please charge your device soon.";
  auto* manager = Engine::GameObject::Create("Battery")->AddComponent<BatteryManager>();
  // Creating the component already ran one check on whatever level was set, so its flags and
  // messages are cleared before the table starts.
  manager->isMessageShow5 = manager->isMessageShow10 = false;
  shown.clear();
  // The second 0.1 is needed: the first shows the 10 % message and returns early, and only the
  // next pass arms the 5 % warning again, so 0.05 can repeat it. Likewise 0.5 arms both, which
  // lets the last 0.1 warn again.
  for (const auto& c :
       {Case{0.04f, {w5}}, Case{0.1f, {w5, w10}}, Case{0.1f, {w5, w10}}, Case{0.05f, {w5, w10, w5}},
        Case{-1.0f, {w5, w10, w5}}, Case{0.5f, {w5, w10, w5}}, Case{0.1f, {w5, w10, w5, w10}}}) {
    manager->Check(c.level);
    EXPECT_EQ(shown, c.shownAfter) << c.level;
  }
  // The routine checks once a second.
  Engine::Battery::Set(0.03f, Engine::BatteryStatus::Discharging);
  shown.clear();
  manager->isMessageShow5 = false;
  // Slightly more than the one-second wait, so the routine gets a pass; the flag would hold back a
  // second message.
  StepSeconds(1.05f);
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(BatteryTest, WarningTextsExistInEveryLanguageOfTheTable) {
  struct Case {
    const char* key;
    const char* number;
  };
  // Opened before the lookups so that it records what they log.
  Engine::LogCapture log;
  for (auto language : {Engine::SystemLanguage::Korean, Engine::SystemLanguage::English,
                        Engine::SystemLanguage::Vietnamese, Engine::SystemLanguage::Spanish,
                        Engine::SystemLanguage::ChineseSimplified, Engine::SystemLanguage::Indonesian}) {
    LocalizedTextManager::SetLanguage(language);
    for (auto c : {Case{"POPUP_REMAINING_BATTERY5", "5"}, Case{"POPUP_REMAINING_BATTERY10", "10"}}) {
      std::string text = CommonExtension::ToLocalizedText(c.key);
      // A text equal to its key would mean that no translation was found.
      EXPECT_NE(text, c.key) << Engine::EnumName(language);
      // Spanish writes a space before the sign.
      std::string number = c.number;
      EXPECT_TRUE(text.find(number + "%") != std::string::npos ||
                  text.find(number + " %") != std::string::npos)
          << text;
    }
  }
  // None of the twelve lookups, two keys in six languages, may log an error that mentions UiText.
  EXPECT_EQ(log.Count(Engine::LogType::Error, "UiText"), 0);
}

}  // namespace
