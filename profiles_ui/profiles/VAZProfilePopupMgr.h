#pragma once
// The hub of the profile popup scene: the profile list, whose add opens the creation wizard and
// whose next sends the current profile to the placement test (no level yet) or to the mode
// choice. A first run with the guest profile alone opens the wizard at once.
// Serves the profile popup scene `CreateProfileVAZPopup` the app builds; the earlier hub
// `VAZProfilePopupManager` is kept beside it, with the same list, and no scene of the app holds it.
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

namespace ProfilesUi {

class VAZCreateProfilePopupV2;
class VAZSelectProfilePopup;

class VAZProfilePopupMgr : public Engine::MonoBehaviour {
 public:
  // The name of the guest profile a first run starts with.
  static constexpr const char* kGuestName = "KIVO";

  Engine::Ref<VAZSelectProfilePopup> SelectProfilePopup;
  Engine::Ref<VAZCreateProfilePopupV2> CreateProfilePopup;

  void OnNext();
  // The loading popup, a second's wait on the root object (or on `fallback` without one), then the
  // mode choice; both profile popup hubs leave this way.
  static void LeaveForModeChoice(Engine::MonoBehaviour* fallback);

 protected:
  void Awake() override;
  void Start() override;

 private:
  static Engine::Routine GoOnAfterLoading();
};

}  // namespace ProfilesUi
