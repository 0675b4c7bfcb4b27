/*
 * Hands the toggle's changes to the action in OnSelect and reads the selection from the toggle
 * itself, so there is no second copy of the state to keep in step.
 */
#include "profiles_ui/settings/Options_DownloadItem.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace ProfilesUi {

void Options_DownloadItem::Awake() {
  auto* toggle = MyToggle();
  if (!toggle) return;
  Engine::Ref<Options_DownloadItem> self(this);
  toggle->onValueChanged.AddListener([self](bool on) {
    if (self) self->ClickToggle(on);
  });
}

Engine::Toggle* Options_DownloadItem::MyToggle() {
  if (!myToggle) myToggle = GetComponentInChildren<Engine::Toggle>(true);
  return myToggle.Get();
}

void Options_DownloadItem::ClickToggle(bool on) {
  if (OnSelect) OnSelect(on);
}

bool Options_DownloadItem::IsSelected() {
  auto* toggle = MyToggle();
  // An item without a toggle counts as unselected, so the clearing walk passes over it.
  return toggle && toggle->isOn();
}

void Options_DownloadItem::SetItemName(const std::string& name) {
  itemName = name;
  if (auto* text = GetComponentInChildren<Engine::Text>(true)) text->SetText(name);
}

}  // namespace ProfilesUi
