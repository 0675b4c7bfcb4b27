#pragma once
// The renewal details screen's abstract base: the shared details with the English level and the
// renewal edit form.
// Serves as the type the renewal hub and its cells hold; its one screen is `VAZSelectKidsPopup_new`.
// The older hub's details screen, `SelectKidsPopup`, stands on `ProfileDetails` beside it.
#include "profiles_ui/profiles/ProfileDetails.h"

namespace ProfilesUi {

class VAZEditKidsPopup_new;

class SelectKidsPopupAbstract : public ProfileDetails {
 public:
  Engine::Ref<Engine::Text> levelText;
  Engine::Ref<VAZEditKidsPopup_new> editKidsPopup;
};

}  // namespace ProfilesUi
