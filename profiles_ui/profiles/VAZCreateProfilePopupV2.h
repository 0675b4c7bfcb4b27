#pragma once
// The first-run creation wizard: avatar, name, birth date and interests, each step a panel above
// the previous one, whose back returns to the previous step. The last step creates the profile;
// once the store holds it, it is made current and the placement test starts on it. A creation
// the store refuses keeps the wizard on the interest step.
// Serves the profile popup scene the app builds, through its current hub `VAZProfilePopupMgr`; the
// earlier hub `VAZProfilePopupManager` opens the one-page form `VAZCreateProfilePopup` instead.
#include <map>
#include <string>
#include <vector>

#include "accounts/profiles/IProfileManager.h"
#include "platform/scene/GameObject.h"

namespace ProfilesUi {

class VAZCalendarScrollPopup;
class VAZChooseInterestPopup;
class VAZChooseProfileImgPopup;
class VAZCreateProfilePopupName;

class VAZCreateProfilePopupV2 : public Engine::MonoBehaviour {
 public:
  static const std::vector<std::string>& picturesNames();

  Engine::Ref<VAZChooseProfileImgPopup> vazChooseProfileImgPopup;
  Engine::Ref<VAZCreateProfilePopupName> vazCreateProfilePopupName;
  Engine::Ref<VAZCalendarScrollPopup> vazCalendarPopup;
  Engine::Ref<VAZChooseInterestPopup> vazChooseInterestPopup;
  std::string profileName;
  int avataridx = 0;
  int birthTimeStamp = 0;
  std::map<std::string, int> selectInterestList;

  void Open();
  void OpenProfileNamePopup(int avatar);
  void OpenBirthPopup(const std::string& name);
  void birthSaveFinish(int seconds);
  void chooseInterestNextFinish(const std::map<std::string, int>& selection);
  void createProfile();

 protected:
  void Start() override {
    profileName.clear();
    avataridx = 0;
  }

 private:
  void OnCreated(ProfileRef record, std::string latestBefore);
};

}  // namespace ProfilesUi
