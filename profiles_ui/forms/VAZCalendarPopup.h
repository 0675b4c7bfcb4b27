#pragma once
// A three-wheel birth-date panel on the snapping wheels: the year and month wheels tell the day
// wheel of each change, so it shows only the days of the chosen month; continue hands the date
// as whole seconds since 1970-01-01 to the finish action and leaves the panel open.
#include <functional>
#include <string>

#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profiles_ui/forms/ScrollingCalendars.h"

namespace ProfilesUi {

class VAZCalendarPopup : public Engine::MonoBehaviour {
 public:
  VESK_ENUM_IN_CLASS(CLICK_EVENT, int, NONE = 0, CONTINUE = 1, BACK = 2, MAX_COUNT = 3)

  Engine::Ref<ScrollingCalendarV2> yearScrollingCalendar;
  Engine::Ref<MonthScrollingCalendarV2> monthScrollingCalendar;
  Engine::Ref<DayScrollingCalendar> dayScrollingCalendar;
  Engine::Ref<Engine::Button> continueButton, backButton;
  Engine::Ref<Engine::Text> TitleText;
  std::function<void(int)> birthEditFinish;
  Engine::Color SelectColor{1, 1, 1, 1};
  Engine::Color ExceptColor{0, 0, 1, 1};

  void Init();
  void Open(const std::string& name, std::function<void(int)> finish);
  void Close() { gameObject()->SetActive(false); }
  void OnClickSave();
  void OnClickBack() { Close(); }
  void OnClickEvent(CLICK_EVENT event);

  // The panel "VAZCalendarPopup" under `parent`, hidden: "YearPanel/YearContainer",
  // "MonthPanel/MonthContainer", "DayPanel/DayContainer", "TitleText", "btn_Continue_s" and
  // "btn_Back".
  static VAZCalendarPopup* Make(Engine::Transform* parent);

 protected:
  void Awake() override;
};

}  // namespace ProfilesUi
