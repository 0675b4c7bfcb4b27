#pragma once
// Free space of the device's external storage in whole mebibytes, as the download checks ask it.
// Tests put a figure of their own in its place.
#include <cstdint>
#include <functional>

namespace AssetBundleManager {

class DeviceStorage {
 public:
  static int64_t FreeMegabytes();
  // A source asked at each query (none: the device's own figure), for this world.
  static void InjectFreeMegabytes(std::function<int64_t()> source);
};

}  // namespace AssetBundleManager
