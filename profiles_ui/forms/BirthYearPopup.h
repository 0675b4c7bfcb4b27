#pragma once
// The older forms' birth pickers: a panel with one snapping wheel (years, or month names) and a
// yes button that hands the centred text to the finish action and hides the panel.
#include <functional>
#include <string>

#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "profiles_ui/forms/ScrollingCalendars.h"

namespace ProfilesUi {

class BirthWheelPopup : public Engine::MonoBehaviour {
 public:
  VESK_ENUM_IN_CLASS(CLICK_EVENT, int, NONE = 0, SAVE = 1, MAX_COUNT = 2)

  Engine::Ref<Engine::Button> saveBtn;
  Engine::Ref<SnapWheel> scrollingCalendar;
  std::function<void(const std::string&)> birthEditFinish;

  void Open(std::function<void(const std::string&)> finish);
  void Close() { gameObject()->SetActive(false); }
  void OnClickSave(const std::string& text);
  void CalendarSaveFinish(const std::string& text);
  void OnClickEvent(CLICK_EVENT event);

 protected:
  void Awake() override;
  // A panel `name` under `parent`, hidden, with "Panel/Container" (the wheel) and its "YesButton".
  template <class Popup, class Wheel>
  static Popup* Build(const std::string& name, Engine::Transform* parent);
};

class BirthYearPopup : public BirthWheelPopup {
 public:
  // The panel "BirthYear_Popup" under `parent`, hidden, with a year wheel.
  static BirthYearPopup* Make(Engine::Transform* parent);
};

class BirthMonthPopup : public BirthWheelPopup {
 public:
  // The panel "BirthMonth_Popup" under `parent`, hidden, with a month wheel.
  static BirthMonthPopup* Make(Engine::Transform* parent);
};

}  // namespace ProfilesUi
