/*
 * Polls the battery from coroutines, one driving the display and the other the low-battery
 * messages. Each routine does its work first and then waits a second, so the first reading comes
 * without delay.
 */
#include "engine/device/BatteryIndicator.h"

#include "engine/extensions/CommonExtension.h"
#include "platform/device/Battery.h"

namespace {

// A slot left unset in the scene is skipped.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void BatteryIndicator::Awake() { StartRoutine(CheckBattery()); }

Engine::Routine BatteryIndicator::CheckBattery() {
  const Engine::WaitForSeconds second(1.0f);
  while (true) {
    Refresh();
    co_await second;
  }
}

void BatteryIndicator::Refresh() {
  float level = Engine::Battery::level();
  if (batteryGage) batteryGage->SetFillAmount(level);
  // Switching the three pictures off first leaves exactly one on, whatever was shown before.
  SetActive(batteryPercentQuater, false);
  SetActive(batteryPercentHalf, false);
  SetActive(batteryPercentFull, false);
  // Limits are inclusive: 0.1 gives the quarter picture, 0.5 the half and 0.51 the full one. An
  // unreported -1 also lands here.
  if (level <= 0.1f)
    SetActive(batteryPercentQuater, true);
  else if (level <= 0.5f)
    SetActive(batteryPercentHalf, true);
  else
    SetActive(batteryPercentFull, true);
  auto status = Engine::Battery::status();
  if (!batteryCharging) return;
  bool shown = batteryCharging->activeInHierarchy();
  // Statuses other than these two, such as Full, leave the mark as it was.
  if (status == Engine::BatteryStatus::Charging && !shown)
    batteryCharging->SetActive(true);
  else if (status == Engine::BatteryStatus::Discharging && shown)
    batteryCharging->SetActive(false);
}

void BatteryManager::Awake() { StartRoutine(CheckBattery()); }

Engine::Routine BatteryManager::CheckBattery() {
  const Engine::WaitForSeconds second(1.0f);
  while (true) {
    Check(Engine::Battery::level());
    co_await second;
  }
}

void BatteryManager::Check(float level) {
  // An unreported level changes neither flag, so it cannot make a warning repeat.
  if (level == -1.0f) return;
  auto show = [](const char* key) {
    if (*showMessageBox) (*showMessageBox)(CommonExtension::ToLocalizedText(key));
  };
  // Once the 5 % message has been shown, lower levels stay in this branch and do not fall through
  // to the 10 % message.
  if (level <= 0.05f) {
    if (!isMessageShow5) {
      show("POPUP_REMAINING_BATTERY5");
      isMessageShow5 = true;
      return;
    }
  } else if (level <= 0.1f && !isMessageShow10) {
    show("POPUP_REMAINING_BATTERY10");
    isMessageShow10 = true;
    return;
  }
  // A warning is armed again only by a pass above its limit that showed no message, because the
  // branches above return after showing one.
  if (level > 0.1f && isMessageShow10) isMessageShow10 = false;
  if (level > 0.05f && isMessageShow5) isMessageShow5 = false;
}
