#pragma once
// One downloaded item of the clear-downloads selection panel: the name shown, its content bundle,
// and a toggle among its children that selects it for deletion.
#include <functional>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Toggle.h"

namespace ProfilesUi {

class Options_DownloadItem : public Engine::MonoBehaviour {
 public:
  std::function<void(bool)> OnSelect;

  void RegistSelectEvent(std::function<void(bool)> action) { OnSelect = std::move(action); }
  // The toggle's handler: the select action with the toggle's new state; nothing without one.
  void ClickToggle(bool on);
  bool IsSelected();
  const std::string& ItemName() const { return itemName; }
  // Also shows the name in the item's text.
  void SetItemName(const std::string& name);
  const std::string& BundleName() const { return bundleName; }
  void SetBundleName(const std::string& name) { bundleName = name; }
  // The item's toggle, found among its children on first use.
  Engine::Toggle* MyToggle();

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Toggle> myToggle;
  std::string itemName, bundleName;
};

}  // namespace ProfilesUi
