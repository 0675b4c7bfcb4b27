#pragma once
// The earlier hub of the profile popup scene: the profile list, whose add opens the one-page
// create form and whose next sends a profile without a level to the level choice first, and to
// the mode choice otherwise. After a creation the list reloads, then the form closes.
// The app's profile popup scene is driven by the current hub `VAZProfilePopupMgr`; this earlier one
// is kept as the design beside it (with its one-page form and level choice), and no scene of the app
// holds it.
#include "platform/scene/GameObject.h"

namespace ProfilesUi {

class VAZCreateProfilePopup;
class VAZSelectLevelPopup;
class VAZSelectProfilePopup;

class VAZProfilePopupManager : public Engine::MonoBehaviour {
 public:
  Engine::Ref<VAZSelectProfilePopup> SelectProfilePopup;
  Engine::Ref<VAZCreateProfilePopup> CreateProfilePopup;
  Engine::Ref<VAZSelectLevelPopup> SelectLevelPopup;

  void OnNext();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace ProfilesUi
