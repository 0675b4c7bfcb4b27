#pragma once
// What the profile hubs of the settings pages share: the list of child profiles, the create
// button, which opens the hub's create form after the creation checks, and back to the previous
// scene. In the scene `Settings_KidsInformation` an account without profiles is taken straight to
// the create form; a refused opening shows its message once per visit. Each hub says which
// panels it has and where its controls are found.
#include <vector>

#include "engine/widgets/VeskScrollView.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace ProfilesUi {

class ProfileHub : public Engine::MonoBehaviour {
 public:
  VESK_ENUM_IN_CLASS(CLICK_EVENT, int, NONE = 0, CREATE_PROFILE = 1, BACK = 2, MAX_COUNT = 3)

  Engine::Ref<EngineCore::UI::VeskVerticalScrollView> profileScrollView;
  Engine::Ref<Engine::Button> createProfileBtn, backBtn;
  Engine::Ref<Engine::GameObject> birthYearPopup;
  bool isOpenCreate = false;

  // False when the checks refused the creation (their message is showing).
  bool OnClickCreateProfileBtn();
  virtual void OnClickBackBtn();
  void OnScrollRefresh();
  void OnClickEvent(CLICK_EVENT event);

 protected:
  // Where a hub finds its controls when it is created; a null name keeps the field as set.
  struct Layout {
    const char* createBtn = nullptr;
    const char* backBtn = nullptr;
    const char* list = nullptr;
    const char* birthYear = "BirthYear_Popup";
  };
  explicit ProfileHub(Layout layout) : layout_(layout) {}

  // Opens the hub's create form; false when the hub has none.
  virtual bool OpenCreatePanel() = 0;
  // The create, details and edit panels the hub has, hidden when it starts.
  virtual std::vector<Engine::GameObject*> Panels() = 0;
  // Whether the back button is shown when the hub starts (else it stays as it is).
  virtual bool ShowsBackOnStart() const { return true; }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override { isOpenCreate = false; }

 private:
  Layout layout_;
  bool autoOpenRefused_ = false;
};

}  // namespace ProfilesUi
