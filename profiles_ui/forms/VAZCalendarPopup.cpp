/*
 * Runs a birth-date panel made of three snapping wheels. Awake finds the wheels by path, passes
 * year and month changes on to the day wheel and connects the buttons. Open stores the finish
 * action, sets the title and shows the panel; continue then reads the three wheels and hands the
 * resulting stamp to that action. Make builds the object tree under the same names that Awake
 * looks up, so the two must change together.
 */
#include "profiles_ui/forms/VAZCalendarPopup.h"

#include <charconv>

#include "activities/common/SceneKit.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "platform/scene/GameObject.h"
#include "profiles_ui/forms/ProfileTexts.h"

namespace ProfilesUi {

namespace {

// Gives null both for a missing path and for an object without the component, so one null check at
// the caller covers both.
template <class Wheel>
Wheel* WheelAt(Engine::Transform* root, const char* path) {
  auto* found = root->Find(path);
  return found ? found->gameObject()->GetComponent<Wheel>() : nullptr;
}

// Accepts a text only if the whole of it is one number: "07" gives 7, while "", "12a" and a value
// too large for int give 0.
int NumberOf(const std::string& text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void VAZCalendarPopup::Awake() {
  // A wheel assigned beforehand is kept; the path lookup fills only the empty fields.
  if (!yearScrollingCalendar)
    yearScrollingCalendar = WheelAt<ScrollingCalendarV2>(transform(), "YearPanel/YearContainer");
  if (!monthScrollingCalendar)
    monthScrollingCalendar = WheelAt<MonthScrollingCalendarV2>(transform(), "MonthPanel/MonthContainer");
  if (!dayScrollingCalendar)
    dayScrollingCalendar = WheelAt<DayScrollingCalendar>(transform(), "DayPanel/DayContainer");
  if (!continueButton)
    if (auto* found = transform()->Find("btn_Continue_s"))
      continueButton = found->gameObject()->GetComponent<Engine::Button>();
  // The callbacks hold this Ref by value and test it at each call. Without a day wheel they are
  // still installed and simply do nothing.
  Engine::Ref<DayScrollingCalendar> day(dayScrollingCalendar.Get());
  if (yearScrollingCalendar)
    yearScrollingCalendar->OnUpdateYearAction = [day](const std::string& year) {
      if (day) day->SetYear(year);
    };
  if (monthScrollingCalendar)
    monthScrollingCalendar->OnUpdateMonthAction = [day](const std::string& month) {
      if (day) day->SetMonth(month);
    };
  // The three wheels have different types, so each is cast to SnapWheel* to let one list hold
  // them.
  for (SnapWheel* wheel : {static_cast<SnapWheel*>(yearScrollingCalendar.Get()),
                           static_cast<SnapWheel*>(monthScrollingCalendar.Get()),
                           static_cast<SnapWheel*>(dayScrollingCalendar.Get())})
    if (wheel) wheel->SetColours(SelectColor, ExceptColor);
  Engine::Ref<VAZCalendarPopup> self(this);
  if (continueButton)
    continueButton->onClick.AddListener([self] {
      if (self) self->OnClickEvent(CLICK_EVENT::CONTINUE);
    });
  // Unlike the continue button, this one has no path lookup, so it must be assigned before Awake
  // runs.
  if (backButton)
    backButton->onClick.AddListener([self] {
      if (self) self->OnClickEvent(CLICK_EVENT::BACK);
    });
}

// Neither Awake nor Open calls this; the wheels' own Init is left to the caller.
void VAZCalendarPopup::Init() {
  if (yearScrollingCalendar) yearScrollingCalendar->Init();
  if (monthScrollingCalendar) monthScrollingCalendar->Init();
  if (dayScrollingCalendar) dayScrollingCalendar->Init();
}

void VAZCalendarPopup::Open(const std::string& name, std::function<void(int)> finish) {
  birthEditFinish = std::move(finish);
  if (TitleText)
    TitleText->SetText(
        CommonExtension::ToLocalizedText("COMMON_ENTER_BDAY", ProfileTexts::TitleName(name, 6)));
  gameObject()->SetActive(true);
}

void VAZCalendarPopup::OnClickSave() {
  if (!yearScrollingCalendar || !monthScrollingCalendar || !dayScrollingCalendar) return;
  // Wheels at "2019", month 3 and "7" give the date {2019, 3, 7}; a year or day text that is no
  // number enters as 0.
  ProfileTexts::Date date{NumberOf(yearScrollingCalendar->currResult),
                          monthScrollingCalendar->GetMonthNumber(),
                          NumberOf(dayScrollingCalendar->GetResult())};
  auto stamp = ProfileTexts::BirthTimeStamp(date);
  if (!stamp) {
    Debug::LogError("VAZCalendarPopup: the wheels name no birth date yet");
    return;
  }
  // The action stays stored, so pressing continue again calls it again.
  if (birthEditFinish) birthEditFinish(*stamp);
}

void VAZCalendarPopup::OnClickEvent(CLICK_EVENT event) {
  if (event == CLICK_EVENT::BACK) Close();
  if (event == CLICK_EVENT::CONTINUE) OnClickSave();
}

VAZCalendarPopup* VAZCalendarPopup::Make(Engine::Transform* parent) {
  namespace Kit = Activities::SceneKit;
  auto* panel = Kit::Image("VAZCalendarPopup", parent, {}, {900, 560});
  panel->gameObject()->SetActive(false);
  auto* title = Kit::Text("TitleText", panel->transform(), {0, 240}, {800, 60});
  title->SetFontSize(ProfileTexts::kTitleSize);
  auto* monthPanel = Kit::Rect("MonthPanel", panel->transform(), {-240, 10}, {260, 400});
  SnapWheel::Make<MonthScrollingCalendarV2>("MonthContainer", monthPanel, {}, {260, 400});
  auto* dayPanel = Kit::Rect("DayPanel", panel->transform(), {0, 10}, {200, 400});
  SnapWheel::Make<DayScrollingCalendar>("DayContainer", dayPanel, {}, {200, 400});
  auto* yearPanel = Kit::Rect("YearPanel", panel->transform(), {240, 10}, {200, 400});
  SnapWheel::Make<ScrollingCalendarV2>("YearContainer", yearPanel, {}, {200, 400});
  auto* next = Kit::Button("btn_Continue_s", panel->transform(), {140, -240}, {220, 60});
  Kit::Text("Text", next->transform(), {}, {220, 60})->SetText("Continue");
  auto* back = Kit::Button("btn_Back", panel->transform(), {-140, -240}, {220, 60});
  Kit::Text("Text", back->transform(), {}, {220, 60})->SetText("Back");
  auto* popup = panel->gameObject()->AddComponent<VAZCalendarPopup>();
  // Only the title and the back button are handed over here; Awake finds the wheels and the
  // continue button by their names.
  popup->TitleText = title;
  popup->backButton = back;
  return popup;
}

}  // namespace ProfilesUi
