/*
 * Builds the list of deletable downloads and removes the chosen ones. ShowClearPanel copies the
 * template for the entries it is given, and each item's toggle reports to OnSelectItem, which
 * scans the list to switch the clear button. A press on that button goes through a message box to
 * ClearSelectedItems, which unloads, deletes and forgets the selected bundles and then saves the
 * history once. The callbacks hold a Ref and test it before use, because the panel may be gone
 * when they run.
 */
#include "profiles_ui/settings/Options_ClearContents.h"

#include "content/bundles/AssetbundleCapacityManager.h"
#include "content/bundles/AssetbundleManager.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"

namespace ProfilesUi {

namespace {
using Bundles = AssetBundleManager::AssetbundleManager;
}  // namespace

void Options_ClearContents::Awake() {
  if (!clearButton) return;
  Engine::Ref<Options_ClearContents> self(this);
  clearButton->onClick.AddListener([self] {
    if (self) self->ClickClearSelectedItems();
  });
}

bool Options_ClearContents::ShowClearPanel(const std::vector<ItemInfo>* items) {
  if (!items) return false;
  loadedItemInfo = *items;
  gameObject()->SetActive(true);
  if (!itemObject || !itemParent) return true;
  // The template may sit under the same parent, so it is spared; the copies of an earlier showing
  // go, or they would stand beside the new ones.
  for (auto* child : itemParent->children())
    if (child->gameObject() != itemObject.Get()) Engine::Destroy(child->gameObject());
  Items.clear();
  SetClearButton(false);
  Engine::Ref<Options_ClearContents> self(this);
  for (const auto& info : loadedItemInfo) {
    auto* copy = Engine::Instantiate(itemObject.Get(), itemParent.Get());
    copy->SetActive(true);
    auto* item = copy->GetComponent<Options_DownloadItem>();
    if (!item) continue;
    item->SetItemName(info.titleName());
    item->SetBundleName(info.bundleName());
    item->RegistSelectEvent([self](bool on) {
      if (self) self->OnSelectItem(on);
    });
    Items.emplace_back(item);
  }
  return true;
}

void Options_ClearContents::OnSelectItem(bool on) {
  bool any = false;
  for (auto& item : Items) any = any || (item && item->IsSelected());
  // The button changes only when the new state and the list agree: with two items selected,
  // switching one off leaves any true, and the button stays enabled.
  if (on && any) SetClearButton(true);
  if (!on && !any) SetClearButton(false);
}

void Options_ClearContents::SetClearButton(bool on) {
  if (clearButton) clearButton->SetInteractable(on);
}

void Options_ClearContents::ClickClearSelectedItems() {
  Engine::Ref<Options_ClearContents> self(this);
  MessageBoxPopup::ShowMessageBox(
      CommonExtension::ToLocalizedText("POPUP_OMBRANS_ASK_CLEAR_CONTENTS"),
      [self] {
        if (self) self->ClearSelectedItems();
      },
      [] {});
}

void Options_ClearContents::ClearSelectedItems() {
  auto& history = AssetBundleManager::AssetbundleCapacityManager::Instance();
  std::string failed;
  // A removal leaves the position at the next item, so the walk looks at it again.
  for (size_t i = 0; i < Items.size();) {
    auto item = Items[i];
    if (!item || !item->IsSelected()) {
      ++i;
      continue;
    }
    const std::string bundle = item->BundleName();
    if (Bundles::IsLoadedBundle(bundle)) Bundles::UnloadAssetbundle(bundle);
    if (!Bundles::ClearCachedVersion(bundle)) {
      // Nothing of it is forgotten: it stays offered, listed and in the history, unselected.
      failed += (failed.empty() ? "" : ", ") + item->ItemName();
      // Switched off without notifying, so OnSelectItem does not run in the middle of the walk.
      if (auto* toggle = item->MyToggle()) toggle->SetIsOnWithoutNotify(false);
      ++i;
      continue;
    }
    history.ForgetBundle(bundle);
    if (onContentRemoved) onContentRemoved(bundle);
    Engine::Destroy(item->gameObject());
    Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Nothing is selected any more at this point: deleted items have left the list and failed ones
  // were switched off.
  SetClearButton(false);
  // Kept on disk too: the next start reads the history again.
  history.Save();
  if (!failed.empty())
    MessageBoxPopup::ShowMessageBox(
        Engine::Format(CommonExtension::ToLocalizedText("POPUP_CLEAR_CONTENTS_FAILED"), failed), [] {});
}

}  // namespace ProfilesUi
