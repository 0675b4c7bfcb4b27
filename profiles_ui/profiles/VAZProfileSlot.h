#pragma once
// The cells of the profile lists. A cell shows the profile at the list position it is handed
// (the current profile first, as the store orders them) with its avatar, its name and whether it
// is the current one; its select button makes it current and refreshes the other visible cells.
// The hubs' cells (`ProfileSlot` of the older hub, `VAZProfileSlot` of the renewal hub) also open
// the profile's details screen from their edit button; `VAZProfileItem` is the row of the profile
// popup's list.
#include <string>

#include "accounts/profiles/IProfileManager.h"
#include "engine/widgets/VeskScrollView.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace ProfilesUi {

class ProfileDetails;

// What both cells share: the name, the toggle, the select button, the list and the profile.
class ProfileCell : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> nameText;
  // The child's avatar (child "character_img"), when the cell has one.
  Engine::Ref<Engine::Image> characterImg;
  Engine::Ref<Engine::Toggle> toggle;
  Engine::Ref<Engine::Button> selectBtn;
  Engine::Ref<EngineCore::UI::VeskVerticalScrollView> parentScroll;
  int offsetIdx = 0;
  ProfileRef info;

  void ScrollCellIndex(int idx);
  void OnClickEventSelect();
  void OnScrollRefresh();
  // Whether the cell's profile is the store's current one.
  bool IsCurrent() const;
  // Sets the list's count to the store's (0 without a store), applies its scroll-bar rule and
  // refills it from the first cell.
  static void RefreshList(EngineCore::UI::VeskVerticalScrollView* list);

 protected:
  void Awake() override;
  virtual void ShowMark();
};

// A hub's cell, with the current-profile mark and the edit button to the details screen.
class ProfileHubSlot : public ProfileCell {
 public:
  VESK_ENUM_IN_CLASS(CLICK_EVENT, int, NONE = 0, EDIT = 1, SELECT = 2, MAX_COUNT = 3)

  Engine::Ref<Engine::GameObject> selected;
  Engine::Ref<Engine::Button> editBtn;
  Engine::Ref<ProfileDetails> selectKidsInfoPopup;

  void OnClickEvent(CLICK_EVENT event);
  void OnClickEventEdit();

 protected:
  void Awake() override;
  void ShowMark() override;
};

class ProfileSlot : public ProfileHubSlot {};
class VAZProfileSlot : public ProfileHubSlot {};

class VAZProfileItem : public ProfileCell {
 public:
  VESK_ENUM_IN_CLASS(CLICK_EVENT, int, NONE = 0, SELECT = 1, MAX_COUNT = 2)

  void OnClickEvent(CLICK_EVENT event) {
    if (event == CLICK_EVENT::SELECT) OnClickEventSelect();
  }
};

}  // namespace ProfilesUi
