/*
 * Fills the cells of the profile lists and handles their buttons. The scroll view sends a cell its
 * position as a message, the cell fetches the profile for it from the store, and ShowMark then
 * compares that profile with the current one. A selection goes to the store first and the marks
 * are redrawn from there, so no cell keeps its own idea of which profile is current.
 */
#include "profiles_ui/profiles/VAZProfileSlot.h"

#include "accounts/profiles/ProfileManager.h"
#include "engine/device/DefineUtil.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "profiles_ui/forms/AvatarPictures.h"
#include "profiles_ui/profiles/ProfileDetails.h"

namespace ProfilesUi {

namespace {

// Gives null when either the child or the component is missing, which lets one cell class serve
// layouts that lack some of the widgets.
template <class T>
T* Child(Engine::Transform* root, const char* name) {
  auto* child = root->Find(name);
  return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void ProfileCell::Awake() {
  nameText = Child<Engine::Text>(transform(), "NameText");
  characterImg = Child<Engine::Image>(transform(), "character_img");
  toggle = Child<Engine::Toggle>(transform(), "Toggle");
  selectBtn = Child<Engine::Button>(transform(), "selectBtn");
  Engine::Ref<ProfileCell> self(this);
  if (selectBtn)
    selectBtn->onClick.AddListener([self] {
      if (self) self->OnClickEventSelect();
    });
  // The index arrives as std::any and is accepted only if it holds exactly an int; another type is
  // ignored, where a plain any_cast would throw.
  OnMessage("ScrollCellIndex", [self](const std::any& idx) {
    if (self && idx.type() == typeid(int)) self->ScrollCellIndex(std::any_cast<int>(idx));
  });
}

bool ProfileCell::IsCurrent() const {
  auto* store = ProfileManager::Instance();
  auto current = store ? store->CurrentProfile() : nullptr;
  // Compares IDs rather than pointers, so two record objects of the same profile still match. A
  // cell without a profile is never current.
  return info && current && current->profile_ID() == info->profile_ID();
}

void ProfileCell::ShowMark() {
  // Set without notifying, so drawing the mark does not set off the toggle's own change handlers.
  if (toggle) toggle->SetIsOnWithoutNotify(IsCurrent());
}

void ProfileCell::ScrollCellIndex(int idx) {
  offsetIdx = idx;
  auto* store = ProfileManager::Instance();
  auto profile = store ? store->GetProfileIdx(idx) : nullptr;
  // A position without a profile keeps the cell's previous content.
  if (!profile) return;
  info = profile;
  if (nameText) nameText->SetText(info->name());
  if (characterImg) {
    // The pictures the forms choose from, loaded once per world.
    static Engine::PerWorld<AvatarPictures::Sprites> pictures;
    if (pictures->empty()) *pictures = AvatarPictures::Load();
    auto sprite = DefineUtil::GetSprite(*pictures, info->profileImage());
    // A picture name that matches nothing falls back to the first picture; the sprite stays null
    // only if no pictures were loaded.
    if (!sprite && !pictures->empty()) sprite = pictures->front();
    characterImg->SetSprite(sprite);
  }
  ShowMark();
}

void ProfileCell::OnClickEventSelect() {
  auto* store = ProfileManager::Instance();
  if (!store || !info) return;
  // The store must change before the marks are drawn, because ShowMark asks it which profile is
  // current.
  store->SetCurrentProfile(info, nullptr, nullptr);
  ShowMark();
  OnScrollRefresh();
}

void ProfileCell::OnScrollRefresh() {
  if (parentScroll) parentScroll->OnRefreshCell();
}

void ProfileHubSlot::Awake() {
  ProfileCell::Awake();
  if (auto* mark = transform()->Find("selected")) selected = mark->gameObject();
  editBtn = Child<Engine::Button>(transform(), "editBtn");
  Engine::Ref<ProfileHubSlot> self(this);
  if (editBtn)
    editBtn->onClick.AddListener([self] {
      if (self) self->OnClickEventEdit();
    });
}

void ProfileHubSlot::ShowMark() {
  ProfileCell::ShowMark();
  if (selected) selected->SetActive(IsCurrent());
}

// The numbers differ from those of VAZProfileItem: 1 means edit here but select there, so an event
// value cannot be passed between the two.
void ProfileHubSlot::OnClickEvent(CLICK_EVENT event) {
  if (event == CLICK_EVENT::SELECT) OnClickEventSelect();
  if (event == CLICK_EVENT::EDIT) OnClickEventEdit();
}

void ProfileHubSlot::OnClickEventEdit() {
  if (selectKidsInfoPopup && info) selectKidsInfoPopup->Open(info->profile_ID());
}

void ProfileCell::RefreshList(EngineCore::UI::VeskVerticalScrollView* list) {
  if (!list) return;
  auto* store = ProfileManager::Instance();
  list->SetScrollViewCount(store ? store->ProfileCount() : 0);
  list->VerticalApplyScrollBar();
  list->RefillCells(0);
}

}  // namespace ProfilesUi
