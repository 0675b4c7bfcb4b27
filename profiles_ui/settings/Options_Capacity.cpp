/*
 * Lets the user choose the storage limit for downloaded content on a slider that moves in fixed
 * steps. The slider changes only currentSize and its label. The limit itself is set when the user
 * leaves the options: Start registers a back action with SettingPopup, which runs
 * CheckChangeCapacity and goes on once that has finished.
 */
#include "profiles_ui/settings/Options_Capacity.h"

#include "content/bundles/AssetbundleCapacityManager.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "masterdata/tables/MasterTables.h"
#include "platform/scene/GameObject.h"
#include "profiles_ui/settings/SettingPopup.h"

namespace ProfilesUi {

namespace {

// A missing table or row gives 0, which Start takes to mean that there are no steps.
int ConstantNumber(const char* key) {
  auto row =
      Orvane::MasterTableConstantValue::GetDic() ? Orvane::MasterTableConstantValue::GetInfo(key) : nullptr;
  return row ? row->ConstantNumber : 0;
}

}  // namespace

// Counts 1000 MB to the GB and cuts off after one decimal without rounding: 999 gives "999MB",
// 2000 gives "2GB" and 2560 gives "2.5GB".
std::string Options_Capacity::GetCapacityText(int megabytes) {
  if (megabytes < 1000) return std::to_string(megabytes) + "MB";
  int whole = megabytes / 1000, tenth = (megabytes % 1000) / 100;
  return std::to_string(whole) + (tenth ? "." + std::to_string(tenth) : std::string()) + "GB";
}

void Options_Capacity::Start() {
  minCapacity = *CommonGlobalStateData::minCapacityLimit;
  maxCapacity = *CommonGlobalStateData::maxCapacityLimit;
  capacityStep = ConstantNumber("vaz_capacity_move");
  if (!CommonGlobalStateData::Option_capacity()) gameObject()->SetActive(false);
  if (!capacitySlider) capacitySlider = GetComponentInChildren<Engine::Slider>(true);
  Engine::Ref<Options_Capacity> self(this);
  if (capacitySlider) {
    capacitySlider->SetWholeNumbers(true);
    capacitySlider->onValueChanged.AddListener([self](float value) {
      if (self) self->OnSliderChanged(value);
    });
  }
  if (minText) minText->SetText("\n" + GetCapacityText(minCapacity));
  if (maxText) maxText->SetText("\n" + GetCapacityText(maxCapacity));
  auto& capacity = AssetBundleManager::AssetbundleCapacityManager::Instance();
  currentSize = capacity.LimitSize();
  if (capacitySlider) {
    // Slider positions are step numbers, not megabytes. From 1000 to 5000 in steps of 500 there
    // are 8 steps, and a limit of 2300 sits at 2, which is 2000. Both numbers are worked out
    // before the range is set, as that could fire the listener and change currentSize.
    int steps = capacityStep ? (maxCapacity - minCapacity) / capacityStep : 0;
    int at = capacityStep ? (currentSize - minCapacity) / capacityStep : 0;
    capacitySlider->SetMinValue(0);
    capacitySlider->SetMaxValue(static_cast<float>(steps));
    // Setting the value brings the chosen size onto the grid.
    capacitySlider->SetValue(static_cast<float>(at));
    // Called directly as well, so the label and size are set even if SetValue changes nothing and
    // raises no event.
    OnSliderChanged(capacitySlider->value());
  }
  *SettingPopup::backButtonClickedAtOptions = [self](std::function<void()> onFinish) {
    // With the page gone there is nothing to ask, but leaving must still go on.
    if (self)
      self->CheckChangeCapacity(std::move(onFinish));
    else if (onFinish)
      onFinish();
  };
}

void Options_Capacity::OnDestroy() {
  AssetBundleManager::AssetbundleCapacityManager::Instance().SetOnCompleteCalcCapactiy(nullptr);
}

void Options_Capacity::OnSliderChanged(float value) {
  currentSize = minCapacity + capacityStep * static_cast<int>(value);
  if (sliderText) sliderText->SetText(GetCapacityText(currentSize));
}

// Runs onFinish on every way out: no change, change declined, or change applied. Only the last one
// stores the new limit.
void Options_Capacity::CheckChangeCapacity(std::function<void()> onFinish) {
  auto finish = [onFinish] {
    if (onFinish) onFinish();
  };
  auto& capacity = AssetBundleManager::AssetbundleCapacityManager::Instance();
  if (currentSize == capacity.LimitSize()) return finish();
  // Copied, so the answer applies the size the user was asked about.
  int size = currentSize;
  MessageBoxPopup::ShowMessageBox(
      CommonExtension::ToLocalizedText("COMMON_POPUP_APPLY_CHANGES"),
      [size, finish] {
        auto& manager = AssetBundleManager::AssetbundleCapacityManager::Instance();
        // A limit that holds everything stored is applied at once. With 3200 stored, 4000 takes
        // this path, while 2000 goes on to the loading popup.
        if (size >= manager.TotalAssetSize()) {
          manager.SetLimitSize(size);
          ConfigPlayerPrefs::setInt(CONFIGIDX::CAPACITY_INITIALIZE, size);
          return finish();
        }
        // Registered before SetLimitSize runs, so that the completion finds its callback and can
        // take the loading popup down.
        manager.SetOnCompleteCalcCapactiy([finish] {
          LoadingPopup::Hide();
          finish();
        });
        LoadingPopup::Show([size] {
          AssetBundleManager::AssetbundleCapacityManager::Instance().SetLimitSize(size);
          ConfigPlayerPrefs::setInt(CONFIGIDX::CAPACITY_INITIALIZE, size);
        });
      },
      finish);
}

}  // namespace ProfilesUi
