/*
 * Fetches the bundle that a resource path names, waits until it is in memory, then runs the
 * callback that loads the asset. For "Chara/0001/Icon" the bundle is "chara" and the queued item
 * "0001".
 */
#include "content/bundles/AssetbundleExtension.h"

#include "content/bundles/AssetbundleDownloadQueue.h"
#include "content/bundles/AssetbundleManager.h"
#include "content/bundles/ContentNames.h"
#include "content/bundles/ContentState.h"

namespace AssetBundleManager {

Engine::Routine AssetbundleExtension::LoadResoucesTask(std::string path, std::function<void()> deliver) {
  auto slash = path.find('/');
  std::string bundle = ContentNames::Lower(path.substr(0, slash));
  if (ContentState::IsOfflineMode()) {
    AssetbundleManager::StartLoadAssetbundle(bundle, nullptr);
  } else {
    // The queue needs an item name; a path of one segment is queued under its bundle's name.
    std::string item = bundle;
    if (slash != std::string::npos) {
      auto next = path.find('/', slash + 1);
      std::string second = path.substr(slash + 1, next == std::string::npos ? next : next - slash - 1);
      if (!second.empty()) item = ContentNames::Lower(second);
    }
    AssetbundleDownloadQueue::Instance().AddItem(item, {bundle}, {}, true);
  }
  // The wait asks the manager, not the load or queue, whose outcome is not looked at here. With
  // bundles off it ends at once.
  auto loaded = Engine::WaitUntil([bundle] { return AssetbundleManager::IsLoadedBundle(bundle); });
  co_await loaded;
  if (deliver) deliver();
}

}  // namespace AssetBundleManager
