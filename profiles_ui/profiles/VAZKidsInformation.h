#pragma once
// The renewal profile hub of the settings pages: the list of child profiles (cells that open the
// details screen), the create button, which opens the create form after the creation checks, and
// back to the previous scene. In the scene `Settings_KidsInformation` an account without profiles
// is taken straight to the create form; a refused opening shows its message once per visit.
#include "engine/widgets/VeskScrollView.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

class VAZCreateKidsPopup_new;
class VAZEditKidsPopup_new;
class VAZCalendarScrollPopup;
class SelectKidsPopupAbstract;

class VAZKidsInformation : public Engine::MonoBehaviour {
 public:
  VESK_ENUM_IN_CLASS(CLICK_EVENT, int, NONE = 0, CREATE_PROFILE = 1, BACK = 2, MAX_COUNT = 3)

  Engine::Ref<EngineCore::UI::VeskVerticalScrollView> profileScrollView;
  Engine::Ref<Engine::Button> createProfileBtn, backBtn;
  Engine::Ref<VAZCreateKidsPopup_new> createKidsInfo;
  Engine::Ref<SelectKidsPopupAbstract> selectKidsInfo;
  Engine::Ref<VAZEditKidsPopup_new> editKidsPopup;
  Engine::Ref<Engine::GameObject> birthYearPopup;
  bool isOpenCreate = false;

  // False when the checks refused the creation (their message is showing).
  bool OnClickCreateProfileBtn();
  void OnClickBackBtn();
  void OnScrollRefresh();
  void OnClickEvent(CLICK_EVENT event);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override { isOpenCreate = false; }

 private:
  bool autoOpenRefused_ = false;
};
