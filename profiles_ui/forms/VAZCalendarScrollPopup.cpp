/*
 * Runs a birth-date picker whose state is three texts: the selected year, month and day. Both Open
 * overloads go through ShowCalendarScrollPopup, which connects the buttons, activates the panel
 * and lets OnShown set the starting choice and build the wheels. The wheel callbacks write the
 * texts back, and a new month or year rebuilds the day wheel to the right length. Continue turns
 * the texts into a stamp for the finish action.
 */
#include "profiles_ui/forms/VAZCalendarScrollPopup.h"

#include <charconv>
#include <memory>

#include "activities/common/SceneKit.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/widgets/Theme.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/DateTime.h"
#include "platform/ui/ScrollRect.h"
#include "profiles_ui/forms/ProfileTexts.h"

namespace ProfilesUi {

namespace {

// These names are both the wheel's entries and the keys for finding the month number, which is the
// index plus one, so their order and spelling matter.
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

// Gives the fallback unless the whole text is one number: with fallback 1, "15" gives 15 but
// "15th" and "" give 1.
int NumberOf(const std::string& text, int fallback) {
  int value = fallback;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// The list becomes const once shared, so a different set of days needs a new list and a new
// InitializeScroll call.
InfiniteScroll::Items Shared(std::vector<std::string> items) {
  return std::make_shared<const std::vector<std::string>>(std::move(items));
}

// Builds one wheel: a clipped view five rows high (5 * 60 = 300), a content rect that the
// ScrollRect moves, a template row and a centre object that carries the InfiniteScroll.
InfiniteScroll* MakeWheel(const std::string& name, Engine::Transform* parent, float x) {
  namespace Kit = Activities::SceneKit;
  constexpr float kItem = 60, kWidth = 240;
  auto* view = Kit::Image(name, parent, {x, 0}, {kWidth, kItem * 5});
  auto* scrollRect = view->gameObject()->AddComponent<Engine::ScrollRect>();
  scrollRect->horizontal = false;
  // Unrestricted movement lets the content travel past its own edges, which a looping wheel needs;
  // a clamped one would stop at the content's end.
  scrollRect->movementType = Engine::ScrollRect::MovementType::Unrestricted;
  view->gameObject()->AddComponent<Engine::EventTrigger>();
  view->gameObject()->AddComponent<Engine::RectMask2D>();
  // The chosen row lies on a band across the wheel's middle, under the entries.
  Kit::Still("Selection", view->transform(), {}, {kWidth, kItem}, {0.84f, 0.9f, 1, 1});
  auto* content = Kit::Rect("Content", view->transform(), {}, {kWidth, kItem});
  scrollRect->content = content;
  auto* prototype = Kit::Text("Item", view->transform(), {}, {kWidth, kItem});
  prototype->gameObject()->AddComponent<InfiniteScrollItem>();
  // The template row is switched off so that it does not show over the wheel itself.
  prototype->gameObject()->SetActive(false);
  auto* centre = Kit::Rect("Center", view->transform(), {}, {kWidth, kItem});
  auto* wheel = centre->gameObject()->AddComponent<InfiniteScroll>();
  wheel->scrollParent = content;
  wheel->itemPrototype = prototype->rectTransform();
  // The largest entry, the chosen one, still fits its row ("September" included); the others
  // are in a grey that reads on the white panel.
  wheel->maxSize = 38;
  wheel->minSize = 28;
  wheel->nearColor = EngineCore::UI::Theme::kDarkInk;
  wheel->farColor = {0.38f, 0.4f, 0.46f, 1};
  return wheel;
}

}  // namespace

// Each showing calls this, and AddListener adds up, so without the flag a second showing would
// make one press of continue run the finish action twice.
void VAZCalendarScrollPopup::WireButtons() {
  if (wired_) return;
  wired_ = true;
  Engine::Ref<VAZCalendarScrollPopup> self(this);
  if (continueButton)
    continueButton->onClick.AddListener([self] {
      if (self) self->OnClickContinue();
    });
  if (backButton)
    backButton->onClick.AddListener([self] {
      if (self) self->Close();
    });
}

// This overload leaves timeFromText alone, so with EditProfile the wheels start at whatever date
// is already stored there.
void VAZCalendarScrollPopup::Open(const std::string& title, std::function<void(int)> finish, InitType type,
                                  bool titleAsIs) {
  ShowCalendarScrollPopup(type);
  birthEditFinish = std::move(finish);
  if (!titleText) return;
  titleText->SetText(
      titleAsIs ? title
                : CommonExtension::ToLocalizedText("COMMON_ENTER_BDAY", ProfileTexts::TitleName(title, 6)));
}

void VAZCalendarScrollPopup::Open(ProfileTexts::Date start, std::function<void(int)> finish, InitType type) {
  // The date must be stored before the showing, because OnShown reads it. It is used only for
  // EditProfile, and the title text is left as it was.
  timeFromText = start;
  ShowCalendarScrollPopup(type);
  birthEditFinish = std::move(finish);
}

void VAZCalendarScrollPopup::ShowCalendarScrollPopup(InitType type) {
  WireButtons();
  initType = type;
  // The wheels are built once the picker and its wheels are active.
  gameObject()->SetActive(true);
  OnShown();
}

// Only hides the panel. Unlike Close it leaves `initialized` set, so a new-profile choice survives
// it.
void VAZCalendarScrollPopup::Init() { gameObject()->SetActive(false); }

// Sets the three selected texts first and builds the wheels from them afterwards.
void VAZCalendarScrollPopup::OnShown() {
  if (initType == InitType::EditProfile) {
    selectedYear = std::to_string(timeFromText.year);
    // A month outside 1 to 12 gives an empty name here; GetAllDays then logs it and counts the
    // days of January.
    selectedMonth = GetMonthNameByNumber(timeFromText.month);
    selectedDay = std::to_string(timeFromText.day);
    Debug::Log("VAZCalendarScrollPopup start year : " + selectedYear);
    Debug::Log("VAZCalendarScrollPopup start month : " + selectedMonth);
    Debug::Log("VAZCalendarScrollPopup start day : " + selectedDay);
  } else {
    // A repeated new-profile showing stops here, so the wheels and the choice stay as they were.
    if (initialized) return;
    initialized = true;
    selectedMonth = "January";
    selectedDay = "1";
    // In 2025 this gives "2021", which lies inside the ten years that GetAllYears offers.
    selectedYear = std::to_string(Engine::DateTime::Now().Year() - 4);
  }
  Engine::Ref<VAZCalendarScrollPopup> self(this);
  if (monthScroll)
    monthScroll->InitializeScroll(
        Shared(GetAllMonths()), selectedMonth,
        [self](const std::string& v) {
          if (self) self->SetMonth(v);
        },
        false);
  // The day list depends on the selected texts, not on the other wheels, so it can be built before
  // the year wheel.
  BuildDayWheel();
  if (yearScroll)
    yearScroll->InitializeScroll(
        Shared(GetAllYears()), selectedYear,
        [self](const std::string& v) {
          if (self) self->SetYear(v);
        },
        false);
}

void VAZCalendarScrollPopup::BuildDayWheel() {
  // GetAllDays may lower selectedDay, so it has to run before selectedDay is passed on below.
  // Inside the call's argument list the order of the two would not be fixed.
  auto days = GetAllDays();
  if (!dayScroll) return;
  Engine::Ref<VAZCalendarScrollPopup> self(this);
  dayScroll->InitializeScroll(
      Shared(std::move(days)), selectedDay,
      [self](const std::string& v) {
        if (self) self->SetDay(v);
      },
      false);
}

std::vector<std::string> VAZCalendarScrollPopup::GetAllMonths() {
  return {std::begin(kMonths), std::end(kMonths)};
}

// The inverse of GetMonthNumberByName: 3 gives "March", and a number outside 1 to 12 gives an
// empty text instead of reading past the table.
std::string VAZCalendarScrollPopup::GetMonthNameByNumber(int month) {
  return month >= 1 && month <= 12 ? kMonths[month - 1] : std::string();
}

int VAZCalendarScrollPopup::GetMonthNumberByName(const std::string& name) {
  for (int i = 0; i < 12; ++i)
    if (name == kMonths[i]) return i + 1;
  Debug::LogError("VAZCalendarScrollPopup: not a month name : " + name);
  return 0;
}

// Lists the days of the selected month and also pulls selectedDay back into it. With day "31" and
// a change from January to February 2023, the last day is 28 and selectedDay becomes "28";
// returning to January does not bring the 31 back.
std::vector<std::string> VAZCalendarScrollPopup::GetAllDays() {
  int year = NumberOf(selectedYear, Engine::DateTime::Now().Year());
  int month = GetMonthNumberByName(selectedMonth);
  // An unknown month (0) is counted as January, so the wheel still gets a full list of 31 days.
  int last = ProfileTexts::DaysInMonth(year, month == 0 ? 1 : month);
  if (last < NumberOf(selectedDay, 1)) selectedDay = std::to_string(last);
  Debug::Log("VAZCalendarScrollPopup days of " + std::to_string(year) + "-" + std::to_string(month) + " : " +
             std::to_string(last) + ", day : " + selectedDay);
  std::vector<std::string> days;
  for (int d = 1; d <= last; ++d) days.push_back(std::to_string(d));
  return days;
}

// Ten years with the current one last: in 2025 the list runs from 2016 to 2025.
std::vector<std::string> VAZCalendarScrollPopup::GetAllYears() {
  int now = Engine::DateTime::Now().Year();
  std::vector<std::string> years;
  for (int y = now - 9; y <= now; ++y) years.push_back(std::to_string(y));
  return years;
}

void VAZCalendarScrollPopup::SetMonth(const std::string& month) {
  // A report of the month already selected ends here and spares the day wheel a rebuild.
  if (month == selectedMonth) return;
  selectedMonth = month;
  Debug::Log("VAZCalendarScrollPopup month : " + month);
  BuildDayWheel();
}

// The year matters to the days only through February: going from 2020 to 2021 with the 29th
// selected makes it the 28th.
void VAZCalendarScrollPopup::SetYear(const std::string& year) {
  if (year == selectedYear) return;
  selectedYear = year;
  Debug::Log("VAZCalendarScrollPopup year : " + year);
  BuildDayWheel();
}

void VAZCalendarScrollPopup::SetDay(const std::string& day) {
  if (day == selectedDay) return;
  selectedDay = day;
  Debug::Log("VAZCalendarScrollPopup day : " + day);
}

void VAZCalendarScrollPopup::OnClickContinue() {
  // The fallbacks are 0 here, not the current year and day 1 as in GetAllDays, so an unreadable
  // text is not silently replaced by a plausible date.
  ProfileTexts::Date date{NumberOf(selectedYear, 0), GetMonthNumberByName(selectedMonth),
                          NumberOf(selectedDay, 0)};
  Debug::Log("VAZCalendarScrollPopup continue year : " + selectedYear);
  Debug::Log("VAZCalendarScrollPopup continue month : " + selectedMonth);
  Debug::Log("VAZCalendarScrollPopup continue day : " + selectedDay);
  auto stamp = ProfileTexts::BirthTimeStamp(date);
  if (!stamp) {
    Debug::LogError("VAZCalendarScrollPopup: the chosen date cannot be a birth date");
    return;
  }
  if (birthEditFinish) birthEditFinish(*stamp);
  // The action runs before the panel closes, so it can still read the choice. After a NewProfile
  // opening the panel stays up, and closing it is left to others.
  if (initType == InitType::EditProfile || initType == InitType::NewProfile_Setting) Close();
}

void VAZCalendarScrollPopup::Close() {
  // Clearing the flag makes the next new-profile showing start at January 1 again.
  if (initType == InitType::NewProfile || initType == InitType::NewProfile_Setting) initialized = false;
  gameObject()->SetActive(false);
}

VAZCalendarScrollPopup* VAZCalendarScrollPopup::Make(Engine::Transform* parent) {
  namespace Kit = Activities::SceneKit;
  // The size of the wizard's other steps, which it covers whole.
  auto* panel = Kit::Image("BirthYear_Popup_new", parent, {}, {1000, 500});
  panel->gameObject()->SetActive(false);
  // The class has no Awake; the buttons are connected at the first showing, when the fields filled
  // below are in place.
  auto* picker = panel->gameObject()->AddComponent<VAZCalendarScrollPopup>();
  picker->titleText = Kit::Text("TitleText", panel->transform(), {0, 200}, {800, 60});
  picker->titleText->SetFontSize(ProfileTexts::kTitleSize);
  // Wheels 240 wide at steps of 270 leave a gap of 30 between neighbours.
  picker->monthScroll = MakeWheel("MonthScroll", panel->transform(), -270);
  picker->dayScroll = MakeWheel("DayScroll", panel->transform(), 0);
  picker->yearScroll = MakeWheel("YearScroll", panel->transform(), 270);
  picker->continueButton = Kit::LabelledButton("ContinueButton", panel->transform(), {0, -200}, {260, 64},
                                               "Continue", ProfileTexts::kWordSize);
  picker->backButton = Kit::BackButton(panel->transform());
  return picker;
}

}  // namespace ProfilesUi
