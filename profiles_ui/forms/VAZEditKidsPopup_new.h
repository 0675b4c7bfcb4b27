#pragma once
// The renewal edit form, a panel of the renewal profile hub, opened on one stored profile by its
// details screen. Save reloads the store, checks the input, asks, and sends the changes; an
// unchanged profile only closes. The changes go on a copy of the stored record, which takes them
// only once the store has accepted the edit: a refused edit leaves the record as it was and the
// form open with the child's entries.
// Serves the renewal hub's scene `Settings_VAZKidsInformation_renewal` (the one the settings menu
// opens), opened by `VAZSelectKidsPopup_new`; the older hub has `EditKidsPopup`. Both stand on
// `ProfileForm`.
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Enum.h"
#include "profiles_ui/forms/ProfileForm.h"

namespace ProfilesUi {

class VAZEditKidsPopup_new : public ProfileForm {
 public:
  VESK_ENUM_IN_CLASS(CLICK_EVENT, int, NONE = 0, BACK = 1, EDIT = 2, SAVE = 3, BIRTH_YEAR_EDIT = 4, LEVEL = 5,
                     MAX_COUNT = 6)

  std::string profile_ID;
  std::function<void()> OnUpdate;

  VAZEditKidsPopup_new() { settings.wrapsAvatarIndex = true; }
  void Open(const std::string& profileID, std::function<void()> onUpdate);
  void Initialized();
  void Init();
  void OnClickEvent(CLICK_EVENT event) { DispatchClick(static_cast<int>(event)); }
  bool OnInputDataCheck() override;
  void OnSaveEvent() override;
  void OnClose() override;
  static std::vector<int> GetInterestListFromDic(const std::map<std::string, int>& selection);

  static VAZEditKidsPopup_new* Make(Engine::Transform* parent);

 protected:
  void Awake() override;
  Engine::Routine SaveFlow() override { return OnEditCheckEvent(); }
  void OpenBirthPicker() override { OpenCalendar(); }
};

}  // namespace ProfilesUi
