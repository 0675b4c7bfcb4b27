#pragma once
// The renewal birth-date picker: looping month, day and year wheels; continue hands the date as
// whole seconds since 1970-01-01 to the finish action. A new-profile opening starts at January 1
// of the year four years back and keeps its choice until the picker is closed; an edit opening
// starts at the caller's date each time.
#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/InfiniteScroll.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profiles_ui/forms/ProfileTexts.h"

namespace ProfilesUi {

class VAZCalendarScrollPopup : public Engine::MonoBehaviour {
 public:
  VESK_ENUM_IN_CLASS(InitType, int, NewProfile = 0, EditProfile = 1, NewProfile_Setting = 2)

  InitType initType = InitType::NewProfile;
  Engine::Ref<InfiniteScroll> monthScroll, dayScroll, yearScroll;
  Engine::Ref<Engine::Text> titleText;
  Engine::Ref<Engine::Button> continueButton, backButton;
  std::string selectedMonth, selectedDay, selectedYear;
  ProfileTexts::Date timeFromText;
  bool initialized = false;
  std::function<void(int)> birthEditFinish;

  void Open(const std::string& title, std::function<void(int)> finish, InitType type, bool titleAsIs);
  void Open(ProfileTexts::Date start, std::function<void(int)> finish, InitType type);
  void ShowCalendarScrollPopup(InitType type);
  void Init();
  void Close();
  void OnClickContinue();
  void OnClickBack() { Close(); }

  static std::vector<std::string> GetAllMonths();
  static std::string GetMonthNameByNumber(int month);
  // 1 to 12; 0 (logged) for a text that names no month.
  static int GetMonthNumberByName(const std::string& name);
  std::vector<std::string> GetAllDays();
  static std::vector<std::string> GetAllYears();
  void SetMonth(const std::string& month);
  void SetDay(const std::string& day);
  void SetYear(const std::string& year);

  // The picker "BirthYear_Popup_new" under `parent`, hidden: "TitleText", the wheels
  // "MonthScroll", "DayScroll" and "YearScroll", "ContinueButton" and "BackButton".
  static VAZCalendarScrollPopup* Make(Engine::Transform* parent);

 private:
  // What each showing does: the starting choice and the wheels.
  void OnShown();
  void WireButtons();
  void BuildDayWheel();
  bool wired_ = false;
};

}  // namespace ProfilesUi
