/*
 * Answers from the injected source when there is one, otherwise from the device state.
 */
#include "content/bundles/DeviceStorage.h"

#include <cmath>

#include "engine/device/CommonDeviceState.h"
#include "platform/runtime/PerWorld.h"

namespace AssetBundleManager {

namespace {
Engine::PerWorld<std::function<int64_t()>> freeSource;
}  // namespace

int64_t DeviceStorage::FreeMegabytes() {
  if (*freeSource) return (*freeSource)();
  // Rounded down so that the figure is never larger than the real space: 99.9 becomes 99.
  return static_cast<int64_t>(std::floor(CommonDeviceState::GetAvailableSpace()));
}

void DeviceStorage::InjectFreeMegabytes(std::function<int64_t()> source) { *freeSource = std::move(source); }

}  // namespace AssetBundleManager
