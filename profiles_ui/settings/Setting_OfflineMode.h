#pragma once
// The offline-mode page: what is still to download, one item for everything and one per
// curriculum with its size in megabytes; pressing an item downloads it. When nothing is left the
// app goes into the offline mode.
#include <functional>
#include <memory>
#include <vector>

#include "content/offline/DownloadWholeAssetbundles.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ProfilesUi {

class Setting_OfflineMode_Item : public Engine::MonoBehaviour {
 public:
  using DownloadType = AssetBundleManager::DownloadType;

  Engine::Ref<Engine::Text> curriculumSizeText;
  DownloadType itemType = DownloadType::total;
  std::function<void(DownloadType)> clickItem;
  Engine::Ref<Engine::Button> onClickButton;

  void UpdateSize(DownloadType type, int megabytes, std::function<void(DownloadType)> click);
  void OnClickDownload();

 protected:
  void Awake() override;
};

class Setting_OfflineMode : public Engine::MonoBehaviour {
 public:
  using DownloadType = AssetBundleManager::DownloadType;

  Engine::Ref<Engine::RectTransform> listContent, itemParent;
  // Item i stands for the download type i + 1.
  std::vector<Engine::Ref<Setting_OfflineMode_Item>> offlineItems;

  // Refreshes the list; asked during a refresh, the next one follows it.
  void OfflineModeUpdate();
  void OnClickItem(DownloadType type);
  void OnClickGoToOffLineMode();
  bool IsRefreshing() const { return refreshing_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  struct Counts {
    int items = 0, answers = 0, unknown = 0;
  };
  Engine::Routine Refresh();
  // Asks the size of every item's type; returns how many were asked.
  int Ask(const std::shared_ptr<Counts>& counts);
  void Answer(Counts& counts, int index, int megabytes);
  void ResizeList();

  bool refreshing_ = false, again_ = false;
  std::function<void()> previousComplete_;
};

}  // namespace ProfilesUi
