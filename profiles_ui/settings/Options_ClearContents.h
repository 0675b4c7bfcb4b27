#pragma once
// The clear-downloads selection panel, normally hidden: one item per downloaded item offered, each
// with a toggle, and a clear button enabled while any item is selected. Clearing asks first, then
// deletes each selected item's stored bundle; an item whose deletion fails stays, listed, stored
// and named in a report.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "profiles_ui/settings/Options_DownloadItem.h"

namespace ProfilesUi {

class Options_ClearContents : public Engine::MonoBehaviour {
 public:
  // One downloaded item that may be deleted: the title shown and its content bundle.
  class ItemInfo {
   public:
    ItemInfo(std::string title, std::string bundle)
        : titleName_(std::move(title)), bundleName_(std::move(bundle)) {}
    const std::string& titleName() const { return titleName_; }
    const std::string& bundleName() const { return bundleName_; }

   private:
    std::string titleName_, bundleName_;
  };

  Engine::Ref<Engine::GameObject> itemObject;
  Engine::Ref<Engine::Transform> itemParent;
  Engine::Ref<Engine::Button> clearButton;
  std::vector<ItemInfo> loadedItemInfo;
  std::vector<Engine::Ref<Options_DownloadItem>> Items;
  // Run with each bundle whose stored copy was deleted, so the owner forgets it as offered; the
  // owning options page installs it before showing the panel.
  std::function<void(const std::string& bundleName)> onContentRemoved;

  // Keeps the items, shows the panel and builds one item per entry from the template (nothing is
  // built without a template or a parent). False for no array.
  bool ShowClearPanel(const std::vector<ItemInfo>* items);
  // Asks, then deletes the selected items in order.
  void ClickClearSelectedItems();
  void HidePanel() { gameObject()->SetActive(false); }

 protected:
  void Awake() override;

 private:
  void OnSelectItem(bool on);
  void SetClearButton(bool on);
  void ClearSelectedItems();
};

}  // namespace ProfilesUi
