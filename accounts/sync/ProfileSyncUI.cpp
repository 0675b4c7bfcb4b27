/*
 * Links the rows' toggles, the one merge target held by the screen, and the lists kept by
 * DataSync. A toggle change travels from the row to the screen, which may set the target, push a
 * new selection back to the rows and work out again which buttons are enabled. A decision button
 * hands copies of the selected profiles to a DataSync flow, whose callback calls Show; that
 * rebuilds the rows from ProfilesToSync, or moves on to the result once the list is empty. The
 * flows may end later, so their callbacks hold a Ref to the screen and test it before use.
 */
#include "accounts/sync/ProfileSyncUI.h"

#include <algorithm>

#include "appbase/navigation/AppNavigator.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/popups/PopupSceneKit.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "web/WebServerManager.h"

namespace Common {

namespace {

std::vector<DataSync::SyncProfile> ProfilesOf(const std::vector<ProfileSyncItem*>& items) {
  std::vector<DataSync::SyncProfile> out;
  for (auto* item : items) out.push_back(item->Profile());
  return out;
}

}  // namespace

// ---- a row ----

std::string ProfileSyncItem::FindTitle(int gender) {
  switch (gender) {
    case 0:
      return CommonExtension::ToLocalizedText("GENDER_UNSELECTED_TITLE");
    case 1:
      return CommonExtension::ToLocalizedText("GIRL_TITLE");
    case 2:
      return CommonExtension::ToLocalizedText("BOY_TITLE");
    default:
      return {};
  }
}

void ProfileSyncItem::Start() { OnSelectedToggleChange(false); }

void ProfileSyncItem::Selected(bool on) {
  if (selectedToggle) selectedToggle->SetIsOn(on);
}

void ProfileSyncItem::Refresh(const DataSync::SyncProfile& p) {
  profile = p;
  if (nameText) nameText->SetText(p.name);
  if (genderText) genderText->SetText(FindTitle(static_cast<int>(p.gender)));
  if (birthYearText) birthYearText->SetText(p.birthYear);
  if (locationText) locationText->SetText(p.isLocal ? "User's Device" : "Lumeno Center");
}

void ProfileSyncItem::OnSelectedToggleChange(bool on) {
  // An empty target means none is chosen and must match no row. The equality leaves out the side,
  // the decision and the times, so a row matches by its id and profile data.
  bool isTarget = syncUI && !syncUI->TargetProfile().IsEmpty() && profile == syncUI->TargetProfile();
  if (isTarget) {
    // The target stays selected.
    if (!on && selectedToggle) selectedToggle->SetIsOnWithoutNotify(true);
    // An off click on the target was just undone, silently so that this method is not entered
    // again; the images below must follow the corrected value.
    on = true;
    if (selectGraphic) selectGraphic->SetColor(targetedColor);
  } else if (selectGraphic) {
    selectGraphic->SetColor(on ? selectedColor : deselectedColor);
  }
  if (checkImage) checkImage->SetActive(on);
  if (plusImage) plusImage->SetActive(!on);
  if (syncUI) syncUI->RefreshButtons();
}

void ProfileSyncItem::OnTargetToggleChange(bool on) {
  // A single row has nothing to merge with, so its target toggle drops back, without notifying,
  // and no target is set.
  if (on && itemList && itemList->Count() < 2) {
    if (targetToggle) targetToggle->SetIsOnWithoutNotify(false);
    return;
  }
  // Within the group, choosing another row also switches the old one off. That off event clears
  // the target only while the target is still this row, so it can't wipe out a newer choice.
  if (syncUI) {
    if (on)
      syncUI->OnTouchedTarget(this);
    else if (profile == syncUI->TargetProfile())
      syncUI->OnTouchedTarget(nullptr);
  }
  // Comes after the target is set, since OnSelectedToggleChange picks the colour by comparing the
  // row with it.
  Selected(on);
}

// ---- the decision list ----

int ProfileSyncItemList::SelectedCount() const { return static_cast<int>(SelectedItems().size()); }

std::vector<ProfileSyncItem*> ProfileSyncItemList::Items() const {
  std::vector<ProfileSyncItem*> out;
  for (const auto& [p, row] : rows)
    if (row) out.push_back(row.Get());
  return out;
}

std::vector<ProfileSyncItem*> ProfileSyncItemList::SelectedItems() const {
  std::vector<ProfileSyncItem*> out;
  for (auto* item : Items())
    if (item->Selected()) out.push_back(item);
  return out;
}

// Destroys at once rather than later, so old and new rows do not stand together when Show refills
// the list in the same call.
void ProfileSyncItemList::Clear() {
  for (auto& [p, row] : rows)
    if (row) Engine::DestroyImmediate(row->gameObject());
  rows.clear();
}

ProfileSyncItem* ProfileSyncItemList::Add(const DataSync::SyncProfile& p) {
  using namespace PopupSceneKit;
  auto* parent = content ? content.Get() : static_cast<Engine::RectTransform*>(transform());
  // Count is read before this row is added, so rows land at 0, -120, -240 and so on; with a height
  // of 110 that leaves a gap of 10.
  auto* rect = MakeRect("ProfileSyncItem", parent, {0, -120.0f * Count()}, {1400, 110});
  auto* item = rect->gameObject()->AddComponent<ProfileSyncItem>();
  item->syncUI = syncUI;
  item->itemList = this;
  item->nameText = MakeText("Name", rect, {-450, 0}, {400, 80}, 40);
  item->genderText = MakeText("Gender", rect, {-100, 0}, {200, 80}, 36);
  item->birthYearText = MakeText("BirthYear", rect, {100, 0}, {200, 80}, 36);
  item->locationText = MakeText("Location", rect, {350, 0}, {300, 80}, 32);
  item->selectGraphic = MakeImage("Select", rect, {600, 0}, {90, 90});
  item->selectedToggle = item->selectGraphic->gameObject()->AddComponent<Engine::Toggle>();
  item->plusImage = MakeImage("Plus", item->selectGraphic->transform(), {0, 0}, {60, 60})->gameObject();
  item->checkImage = MakeImage("Check", item->selectGraphic->transform(), {0, 0}, {60, 60})->gameObject();
  auto* targetImage = MakeImage("Target", rect, {-650, 0}, {90, 90});
  item->targetToggle = targetImage->gameObject()->AddComponent<Engine::Toggle>();
  if (syncUI && syncUI->targetToggleGroup) item->targetToggle->SetGroup(syncUI->targetToggleGroup.Get());
  // The listeners hold a bare pointer to the row; the toggles sit on children of the row's object
  // and go when it goes.
  item->selectedToggle->onValueChanged.AddListener([item](bool on) { item->OnSelectedToggleChange(on); });
  item->targetToggle->onValueChanged.AddListener([item](bool on) { item->OnTargetToggleChange(on); });
  rows.emplace_back(p, item);
  item->Refresh(p);
  return item;
}

// Sets both states, so it also overrides what the user ticked by hand. The target is not in the
// preselection, but its row undoes the switch-off in OnSelectedToggleChange.
void ProfileSyncItemList::Select(const std::vector<DataSync::SyncProfile>& profiles) {
  for (auto* item : Items())
    item->Selected(std::find(profiles.begin(), profiles.end(), item->Profile()) != profiles.end());
}

// Acts on the parent, in this scene the canvas, so the buttons on it appear and vanish with the
// list.
void ProfileSyncItemList::Switch(bool show) {
  if (auto* parent = transform()->parent()) parent->gameObject()->SetActive(show);
}

// ---- the result list ----

void ProfileResultItem::Refresh(const DataSync::SyncProfile& p) {
  if (nameText) nameText->SetText(p.name);
  // Stays null for types without a title; the text is then emptied, so no earlier title is left
  // standing.
  const char* key = nullptr;
  switch (p.syncedType) {
    case DataSync::eSyncedType::MERGED:
      key = "SYNC_SUCCESSED_MERGE_TITLE";
      break;
    case DataSync::eSyncedType::KEPT:
      key = "SYNC_SUCCESSED_KEEP_TITLE";
      break;
    case DataSync::eSyncedType::DELETED:
      key = "SYNC_SUCCESSED_DELETE_TITLE";
      break;
    case DataSync::eSyncedType::UPDATED:
      key = "SYNC_SUCCESSED_UPDATE_TITLE";
      break;
    default:
      break;
  }
  if (!syncedTypeText) return;
  syncedTypeText->SetText(key ? CommonExtension::ToLocalizedText(key) : std::string());
  auto index = static_cast<size_t>(p.syncedType);
  if (index < colorsPerSyncedType.size()) syncedTypeText->SetColor(colorsPerSyncedType[index]);
}

void ProfileSyncResultList::Clear() {
  for (auto& row : rows)
    if (row) Engine::DestroyImmediate(row->gameObject());
  rows.clear();
}

ProfileResultItem* ProfileSyncResultList::Add(const DataSync::SyncProfile& p) {
  using namespace PopupSceneKit;
  auto* parent = content ? content.Get() : static_cast<Engine::RectTransform*>(transform());
  auto* rect =
      MakeRect("ProfileResultItem", parent, {0, -100.0f * static_cast<float>(rows.size())}, {1200, 90});
  auto* item = rect->gameObject()->AddComponent<ProfileResultItem>();
  item->nameText = MakeText("Name", rect, {-300, 0}, {500, 80}, 40);
  item->syncedTypeText = MakeText("SyncedType", rect, {300, 0}, {500, 80}, 36);
  rows.emplace_back(item);
  item->Refresh(p);
  return item;
}

std::vector<ProfileResultItem*> ProfileSyncResultList::Items() const {
  std::vector<ProfileResultItem*> out;
  for (const auto& row : rows)
    if (row) out.push_back(row.Get());
  return out;
}

void ProfileSyncResultList::Switch(bool show) {
  if (auto* parent = transform()->parent()) parent->gameObject()->SetActive(show);
}

// ---- the screen ----

void ProfileSyncUI::Start() {
  if (mergeButton) mergeButton->onClick.AddListener([this] { OnMerge(); });
  if (keepButton) keepButton->onClick.AddListener([this] { OnKeep(); });
  if (deleteButton) deleteButton->onClick.AddListener([this] { OnDelete(); });
  if (resultButton) resultButton->onClick.AddListener([this] { OnResult(); });
  if (backButton)
    backButton->onClick.AddListener([] {
      MessageBoxPopup::ShowMessageBox(
          "Do you want to go to the Settings screen?",
          [] {
            if (auto* app = AppNavigator::Instance()) app->BeforeSceneChange();
          },
          [] {});
    });
  Show();
}

void ProfileSyncUI::Update() {
  if (!Engine::Application::isEditor() || !Engine::Input::GetKeyDown(Engine::KeyCode::Space)) return;
  WebServerManager::Instance().RequestEmbeddedProfileList([](std::shared_ptr<embed_ProfileListAck> answer) {
    if (!answer) return Debug::Log("RequestEmbeddedProfileList: no answer", DLogType::ProfileSync);
    // The children's names stay out of the log.
    std::string ids;
    for (const auto& profile : answer->profiles) ids += (ids.empty() ? "" : ", ") + profile.profId;
    Debug::Log(Engine::Format("RequestEmbeddedProfileList: {0} profiles ({1})",
                              static_cast<int>(answer->profiles.size()), ids),
               DLogType::ProfileSync);
  });
}

// Does not reset the target: OnMerge does so before it calls this, and keep and delete are enabled
// only without one. itemList must be set when profiles are left to decide.
void ProfileSyncUI::Show() {
  if (DataSync::ProfilesToSync().empty()) return ShowResult();
  // Sorting comes before the rows are made, because they are placed in list order.
  DataSync::SortProfilesByDistance(maxSimilarityDistance);
  SwitchTo(itemList.Get());
  itemList->Clear();
  for (const auto& p : DataSync::ProfilesToSync()) itemList->Add(p);
  RefreshButtons();
}

void ProfileSyncUI::ShowResult() {
  Engine::Ref<ProfileSyncUI> self(this);
  // The result is drawn after the post-process ends, so the current list stays visible until then.
  DataSync::PostProcess(true, [self] {
    if (!self) return;
    self->SwitchTo(self->resultList.Get());
    self->resultList->Clear();
    // Sources of a merge are left out: merging two profiles into a third shows one line, the
    // MERGED target.
    for (const auto& p : DataSync::SyncedProfiles())
      if (p.syncedType != DataSync::eSyncedType::NONE && p.syncedType != DataSync::eSyncedType::MERGE_DELETED)
        self->resultList->Add(p);
  });
}

void ProfileSyncUI::SwitchTo(const Engine::Component* list) {
  // Anything but the decision list, null included, shows the result list, so the two never show
  // together.
  bool items = list && list == itemList.Get();
  if (itemList) itemList->Switch(items);
  if (resultList) resultList->Switch(!items);
}

void ProfileSyncUI::RefreshButtons() {
  if (!itemList) return;
  bool hasTarget = !targetProfile.IsEmpty();
  int selected = itemList->SelectedCount();
  // The target counts as selected itself, so 2 means the target and one source; with no look-alike
  // picked the count is 1 and merging stays off.
  if (mergeButton) mergeButton->SetInteractable(hasTarget && selected >= 2);
  if (keepButton) keepButton->SetInteractable(!hasTarget && selected > 0);
  if (deleteButton) deleteButton->SetInteractable(!hasTarget && selected > 0);
}

void ProfileSyncUI::OnTouchedTarget(ProfileSyncItem* row) {
  std::vector<DataSync::SyncProfile> preselection;
  if (!row) {
    targetProfile = DataSync::SyncProfile();
  } else {
    targetProfile = row->Profile();
    LevenshteinDistance distance;
    // Joon and Joonie are 2 edits apart and are picked together; Ari and Bo are 3 apart and are
    // not, unless they share an id.
    for (const auto& p : DataSync::ProfilesToSync())
      if (!(p == targetProfile) && (distance.LD(p.name, targetProfile.name) < 3 || p.id == targetProfile.id))
        preselection.push_back(p);
  }
  if (itemList) itemList->Select(preselection);
  RefreshButtons();
}

void ProfileSyncUI::OnMerge() {
  if (targetProfile.IsEmpty() || !itemList) return;
  std::vector<DataSync::SyncProfile> sources;
  // The target's own row is selected too and is taken out here. Doubles are found although the
  // stored copies are already tagged, as the equality ignores the type.
  for (const auto& p : ProfilesOf(itemList->SelectedItems()))
    if (!(p == targetProfile) && std::find(sources.begin(), sources.end(), p) == sources.end())
      sources.push_back(p.WithType(DataSync::eSyncedType::MERGE_DELETED));
  Engine::Ref<ProfileSyncUI> self(this);
  auto target = targetProfile;
  MessageBoxPopup::ShowMessageBox(
      CommonExtension::ToLocalizedText("POPUP_SYNC_CONFIRM", static_cast<int>(sources.size()), target.name,
                                       Engine::EnumName(target.gender), target.birthYear),
      [self, target, sources] {
        DataSync::Merge(target.WithType(DataSync::eSyncedType::MERGED), sources, [self] {
          if (!self) return;
          // Cleared before Show, which would otherwise redraw the buttons for a target already
          // merged.
          self->targetProfile = DataSync::SyncProfile();
          self->Show();
        });
      },
      [] {});
}

void ProfileSyncUI::OnKeep() {
  if (!itemList) return;
  Engine::Ref<ProfileSyncUI> self(this);
  // No question is asked here, since Keep brings up its own. After a refusal the profile is still
  // in ProfilesToSync, so the redraw offers it again.
  DataSync::Keep(ProfilesOf(itemList->SelectedItems()), [self] {
    if (self) self->Show();
  });
}

void ProfileSyncUI::OnDelete() {
  if (!itemList) return;
  Engine::Ref<ProfileSyncUI> self(this);
  DataSync::Delete(ProfilesOf(itemList->SelectedItems()), [self] {
    if (self) self->Show();
  });
}

void ProfileSyncUI::OnResult() {
  if (auto* app = AppNavigator::Instance()) app->BeforeSceneChange();
}

void ProfileSyncUI::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* listCanvas = MakeCanvas("ProfileSyncListCanvas", 10);
  auto* resultCanvas = MakeCanvas("ProfileSyncResultCanvas", 10);
  // Apart from both canvases, which take turns to show.
  auto* screen = Engine::GameObject::Create("ProfileSyncUI");
  auto* ui = screen->AddComponent<ProfileSyncUI>();
  ui->targetToggleGroup = screen->AddComponent<Engine::ToggleGroup>();
  // Lets the user switch the target off again, which reaches OnTouchedTarget with null; keep and
  // delete need that state.
  ui->targetToggleGroup->allowSwitchOff = true;
  // Must hang directly under its canvas, because Switch toggles the parent.
  auto* listRect = MakeRect("ItemList", listCanvas, {0, 200}, {1500, 700});
  ui->itemList = listRect->gameObject()->AddComponent<ProfileSyncItemList>();
  ui->itemList->syncUI = ui;
  ui->itemList->content = listRect;
  auto* resultRect = MakeRect("ResultList", resultCanvas, {0, 200}, {1300, 700});
  ui->resultList = resultRect->gameObject()->AddComponent<ProfileSyncResultList>();
  ui->resultList->content = resultRect;
  ui->mergeButton = MakeButton("MergeButton", listCanvas, {-400, -450}, {300, 100}, "Merge");
  ui->keepButton = MakeButton("KeepButton", listCanvas, {0, -450}, {300, 100}, "Keep");
  ui->deleteButton = MakeButton("DeleteButton", listCanvas, {400, -450}, {300, 100}, "Delete");
  ui->backButton = MakeBackButton("BackButton", listCanvas, {-850, 480}, {120, 100});
  ui->resultButton = MakeButton("ResultButton", resultCanvas, {0, -450}, {300, 100}, "OK");
  // Hidden until SwitchTo shows it; the list canvas is the one visible at the start.
  resultCanvas->gameObject()->SetActive(false);
}

// Ties the scene name to BuildScene, so it has to run before the scene is opened by that name.
void ProfileSyncUI::Register() { Engine::SceneManager::RegisterScene(kSceneName, BuildScene); }

}  // namespace Common
