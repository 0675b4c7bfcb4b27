/*
 * Shows what is left to download for offline use, one row per download type, and goes offline when
 * nothing is missing. OfflineModeUpdate starts Refresh, which asks the DownloadAllAssets hook for
 * each row's size, waits until Answer has counted the replies and then lays out the rows. A
 * finished download calls OfflineModeUpdate again through the DownloadComplete hook. Only one
 * refresh runs at a time, and the loading popup is up for as long as it does.
 */
#include "profiles_ui/settings/Setting_OfflineMode.h"

#include <string>

#include "content/offline/DownloadWholeAssetbundles.h"
#include "content/offline/DownloadWholeAssetbundlesLoadingManger.h"
#include "engine/popups/LoadingPopup.h"
#include "platform/scene/GameObject.h"
#include "profiles_ui/settings/Setting_Options.h"

namespace ProfilesUi {

void Setting_OfflineMode_Item::Awake() {
  if (!onClickButton) onClickButton = GetComponentInChildren<Engine::Button>(true);
  Engine::Ref<Setting_OfflineMode_Item> self(this);
  if (onClickButton)
    onClickButton->onClick.AddListener([self] {
      if (self) self->OnClickDownload();
    });
}

void Setting_OfflineMode_Item::UpdateSize(DownloadType type, int megabytes,
                                          std::function<void(DownloadType)> click) {
  itemType = type;
  // Only the stored action is replaced. The button keeps its one listener from Awake, so repeated
  // refreshes do not make a press count twice.
  clickItem = std::move(click);
  if (curriculumSizeText) curriculumSizeText->SetText(std::to_string(megabytes) + " MB");
}

void Setting_OfflineMode_Item::OnClickDownload() {
  if (clickItem) clickItem(itemType);
}

void Setting_OfflineMode::Start() {
  // Rows assigned beforehand win over the search. Their order matters, because a row's index gives
  // its type: row 0 is asked for as type 1, row 1 as type 2.
  if (offlineItems.empty() && itemParent)
    for (auto* child : itemParent->children())
      if (auto* item = child->gameObject()->GetComponent<Setting_OfflineMode_Item>())
        offlineItems.emplace_back(item);
  auto& complete = AssetBundleManager::DownloadWholeAssetbundlesLoadingManger::DownloadComplete();
  // There is a single hook, so the earlier one is kept here and put back in OnDestroy.
  previousComplete_ = complete;
  Engine::Ref<Setting_OfflineMode> self(this);
  complete = [self] {
    if (self) self->OfflineModeUpdate();
  };
  OfflineModeUpdate();
}

void Setting_OfflineMode::OnDestroy() {
  AssetBundleManager::DownloadWholeAssetbundlesLoadingManger::DownloadComplete() = previousComplete_;
  // A page destroyed in the middle of a refresh does not reach the Hide at the routine's end, so
  // the popup is closed here.
  if (refreshing_) LoadingPopup::Hide();
}

void Setting_OfflineMode::OfflineModeUpdate() {
  // A second routine would show and hide the same popup and switch the same rows, so a call during
  // a refresh only asks the running one for another pass.
  if (refreshing_) {
    again_ = true;
    return;
  }
  refreshing_ = true;
  StartRoutine(Refresh());
}

Engine::Routine Setting_OfflineMode::Refresh() {
  LoadingPopup::Show(nullptr);
  co_await Engine::WaitForSeconds(0.1f);
  for (;;) {
    again_ = false;
    // Each pass counts its own answers; a late answer of an earlier pass changes nothing here.
    auto counts = std::make_shared<Counts>();
    if (!*Setting_Options::DownloadAllAssets) break;
    int asked = Ask(counts);
    // The routine's own shared_ptr keeps the counts alive across the wait, so the bare pointer
    // stays valid.
    auto* raw = counts.get();
    co_await Engine::WaitUntil([raw, asked] { return raw->answers >= asked; });
    // A download finished meanwhile: these sizes may be stale, ask again.
    if (again_) continue;
    // Nothing missing is known only when every size came.
    if (counts->items == 0 && counts->unknown == 0) {
      // Cleared before leaving, so that OnDestroy does not hide the loading popup once more.
      refreshing_ = false;
      LoadingPopup::Hide();
      OnClickGoToOffLineMode();
      co_return;
    }
    ResizeList();
    break;
  }
  refreshing_ = false;
  LoadingPopup::Hide();
}

int Setting_OfflineMode::Ask(const std::shared_ptr<Counts>& counts) {
  Engine::Ref<Setting_OfflineMode> self(this);
  int asked = static_cast<int>(offlineItems.size());
  for (int i = 0; i < asked; ++i) {
    // Held weakly: when the routine drops a pass, its counts die, and a reply that comes later
    // fails to lock them.
    std::weak_ptr<Counts> pass = counts;
    (*Setting_Options::DownloadAllAssets)(static_cast<DownloadType>(i + 1), [self, pass, i](int megabytes) {
      auto c = pass.lock();
      if (self && c) self->Answer(*c, i, megabytes);
    });
  }
  return asked;
}

void Setting_OfflineMode::Answer(Counts& counts, int index, int megabytes) {
  auto& item = offlineItems[index];
  // Tested before the size, so the unknown mark is not taken for an amount and the row is not
  // hidden by mistake.
  if (megabytes == AssetBundleManager::DownloadWholeAssetbundles::kUnknownSize) {
    // No size to be had: the row stays as it was.
    ++counts.unknown;
  } else if (megabytes < 1) {
    if (item) item->gameObject()->SetActive(false);
  } else if (item) {
    ++counts.items;
    item->gameObject()->SetActive(true);
    Engine::Ref<Setting_OfflineMode> self(this);
    item->UpdateSize(static_cast<DownloadType>(index + 1), megabytes, [self](DownloadType type) {
      if (self) self->OnClickItem(type);
    });
  }
  // Counted in every branch, or Refresh would wait for ever. Replies of 120, 0 and kUnknownSize
  // leave items at 1, unknown at 1 and answers at 3.
  ++counts.answers;
}

void Setting_OfflineMode::ResizeList() {
  if (!itemParent) return;
  float sum = 0;
  std::vector<Engine::RectTransform*> shown;
  for (auto& item : offlineItems)
    if (item && item->gameObject()->activeSelf())
      if (auto* rect = dynamic_cast<Engine::RectTransform*>(item->transform())) {
        shown.push_back(rect);
        sum += rect->sizeDelta().y;
      }
  // One under the other from the top of the resized list.
  float y = (sum + 30) / 2 - 15;
  // Here y is the upper edge of the next row, measured from the list's middle. Two rows of 100
  // give a sum of 200 and a start of 100, so they are placed at 50 and -50 in a list 230 high,
  // with 15 free at either end.
  for (auto* rect : shown) {
    float h = rect->sizeDelta().y;
    rect->SetAnchoredPosition({rect->anchoredPosition().x, y - h / 2});
    y -= h;
  }
  itemParent->SetSizeDelta({itemParent->sizeDelta().x, sum + 30});
  if (auto* parent = dynamic_cast<Engine::RectTransform*>(itemParent->parent()))
    parent->SetSizeDelta({parent->sizeDelta().x, sum + 30});
  if (listContent) listContent->SetAnchoredPosition({0, 0});
}

void Setting_OfflineMode::OnClickItem(DownloadType type) {
  // The same hook serves two uses: Ask passes a callback to receive a size, while a press on a row
  // passes none.
  if (*Setting_Options::DownloadAllAssets) (*Setting_Options::DownloadAllAssets)(type, nullptr);
}

void Setting_OfflineMode::OnClickGoToOffLineMode() {
  AssetBundleManager::DownloadWholeAssetbundles::GoToOffline();
}

}  // namespace ProfilesUi
