#pragma once
// The profile list of the profile popup scene: the parent picks the profile to continue with,
// adds a profile (the scene's add action, after the profile limit) or closes the list and goes
// on to the mode choice with the current profile.
#include <functional>

#include "engine/widgets/VeskScrollView.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ProfilesUi {

class VAZSelectProfilePopup : public Engine::MonoBehaviour {
 public:
  VESK_ENUM_IN_CLASS(CLICK_EVENT, int, NONE = 0, ADD = 1, NEXT = 2, CLOSE = 3, MAX_COUNT = 4)

  Engine::Ref<EngineCore::UI::VeskVerticalScrollView> profileScrollView;
  Engine::Ref<Engine::Button> addButton, nextButton, closeButton;
  // Says why the list is empty when the store holds no profile (not signed in, or none made yet).
  Engine::Ref<Engine::Text> emptyText;
  std::function<void()> OnAddEvent, OnNextEvent;

  void Open() { gameObject()->SetActive(true); }
  void Close() { gameObject()->SetActive(false); }
  // Reloads the store and refreshes the list, then runs `completion`; nothing without a profile.
  void OnRefresh(std::function<void()> completion);
  void OnClickAdd();
  void OnClickNext();
  void OnClickClose();
  void OnClickEvent(CLICK_EVENT event);

 protected:
  void Awake() override;
  void OnEnable() override {
    ShowWhyEmpty();
    OnRefresh(nullptr);
  }
  void Start() override;

 private:
  static Engine::Routine CloseAfterLoading();
  void ShowWhyEmpty();
};

}  // namespace ProfilesUi
