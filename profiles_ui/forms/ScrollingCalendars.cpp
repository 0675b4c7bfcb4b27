/*
 * Builds the wheels for years, month names and days and reads the centred entry back from their
 * scroller. BuildFrame lays out the children, then Awake copies the entry template for the texts
 * of the wheel and hands the copies to the scroller. The V2 wheels and the day wheel poll the
 * centred text in Update, and the V2 wheels report a change through their action. SetYear and
 * SetMonth fit the day wheel to the length of the month.
 */
#include "profiles_ui/forms/ScrollingCalendars.h"

#include <algorithm>
#include <charconv>

#include "activities/common/SceneKit.h"
#include "platform/runtime/DateTime.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "profiles_ui/forms/ProfileTexts.h"

namespace ProfilesUi {

namespace {

int NumberOf(const std::string& text, int fallback) {
  int value = fallback;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly after a leading number, so the test of the end sends "12a" to the
  // fallback.
  return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : fallback;
}

// 1 to 12 by exact spelling, or 0 for a name that is not in MONTHS.
int MonthNumber(const std::string& name) {
  const auto& months = MonthScrollingCalendar::MONTHS();
  auto it = std::find(months.begin(), months.end(), name);
  return it == months.end() ? 0 : static_cast<int>(it - months.begin()) + 1;
}

}  // namespace

// Awake looks the parts up by the names given here, so the two have to change together.
Engine::GameObject* SnapWheel::BuildFrame(const std::string& name, Engine::Transform* parent,
                                          Engine::Vector2 at, Engine::Vector2 size) {
  namespace Kit = Activities::SceneKit;
  auto* frame = Kit::Rect(name, parent, at, size);
  auto* view = Kit::Image("View", frame, {}, size);
  view->SetColor({1, 1, 1, 0});
  auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->horizontal = false;
  // The panel is one entry tall while the column reaches far above it, so movement must not be
  // held to the panel's bounds.
  scroll->movementType = Engine::ScrollRect::MovementType::Unrestricted;
  view->gameObject()->AddComponent<Engine::RectMask2D>();
  auto* panel = Kit::Rect("Panel", view->transform(), {}, {size.x, kEntryStep});
  scroll->content = panel;
  auto* marker = Kit::Image("Center", view->transform(), {}, {size.x, kEntryStep});
  marker->SetColor({1, 1, 1, 0.15f});
  // The marker lies over the panel and must not take the taps meant for the entries.
  marker->raycastTarget = false;
  auto* entry = Kit::Button("Entry", frame, {}, {size.x, kEntryStep});
  if (auto* image = entry->gameObject()->GetComponent<Engine::Image>()) image->SetColor({1, 1, 1, 0});
  Kit::Text("Text", entry->transform(), {}, {size.x, kEntryStep});
  entry->gameObject()->SetActive(false);
  return frame->gameObject();
}

// Parts already assigned are kept and missing ones are looked up by path. Without a panel or a
// template no scroller is made; Current then gives an empty text and the scroll methods do
// nothing.
void SnapWheel::Awake() {
  auto find = [this](const char* child) -> Engine::RectTransform* {
    auto* found = transform()->Find(child);
    return found ? dynamic_cast<Engine::RectTransform*>(found) : nullptr;
  };
  if (!panel) panel = find("View/Panel");
  if (!center) center = find("View/Center");
  if (!entryTemplate)
    if (auto* found = transform()->Find("Entry")) entryTemplate = found->gameObject();
  if (!panel || !entryTemplate) return;
  auto texts = EntryTexts();
  for (size_t i = 0; i < texts.size(); ++i) {
    auto* entry = Engine::Instantiate(entryTemplate.Get(), panel.Get());
    entry->SetActive(true);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(entry->transform())) {
      rect->SetAnchoredPosition({0, kEntryStep * static_cast<float>(i)});
      rect->SetLocalRotation(Engine::Quaternion::identity());
      rect->SetLocalScale({1, 1, 1});
    }
    if (auto* label = entry->GetComponentInChildren<Engine::Text>(true)) label->SetText(texts[i]);
    entry->SetName(EntryName(texts[i]));
    if (!entry->GetComponent<Engine::CanvasGroup>()) entry->AddComponent<Engine::CanvasGroup>();
    entries.emplace_back(entry);
  }
  Engine::Ref<SnapWheel> self(this);
  scroller = gameObject()->AddComponent<EngineCore::UI::Extensions::UIVerticalScrollerV2>(
      panel.Get(), entries, center.Get(), [self](int clicked, int centred) {
        if (self) self->OnClick(clicked, centred);
      });
  // Colours given before Awake were stored by SetColours and reach the scroller here.
  if (Coloured()) {
    scroller->SelectColor = SelectColor;
    scroller->ExceptColor = ExceptColor;
  }
}

std::string SnapWheel::Current() const { return scroller ? scroller->GetResults() : std::string(); }

// A tap moves one step however far away the entry is: with 3 centred, a tap on 6 calls ScrollUp
// once. A tap on the centred entry does nothing.
void SnapWheel::OnClick(int clicked, int centred) {
  if (clicked < centred)
    ScrollDown();
  else if (clicked > centred)
    ScrollUp();
}

void SnapWheel::ScrollUp() {
  if (scroller) scroller->ScrollUp();
}

void SnapWheel::ScrollDown() {
  if (scroller) scroller->ScrollDown();
}

void SnapWheel::ShowPopup(std::function<void(const std::string&)> action) {
  onClickYes = std::move(action);
  gameObject()->SetActive(true);
}

void SnapWheel::Hide() { gameObject()->SetActive(false); }

void SnapWheel::SaveYear() {
  // The text is read before hiding, and the wheel is hidden before the action runs, so the action
  // can show it again.
  auto text = Current();
  Hide();
  if (onClickYes) onClickYes(text);
}

void SnapWheel::OnSaveYear() {
  if (onClickYes) onClickYes(Current());
}

void SnapWheel::SetColours(Engine::Color select, Engine::Color except) {
  SelectColor = select;
  ExceptColor = except;
  hasColours_ = true;
  if (scroller && Coloured()) {
    scroller->SelectColor = select;
    scroller->ExceptColor = except;
  }
}

void SnapWheel::Restart() {
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i])
      if (auto* rect = dynamic_cast<Engine::RectTransform*>(entries[i]->transform()))
        rect->SetAnchoredPosition({0, kEntryStep * static_cast<float>(i)});
  if (scroller) scroller->ScrollInitAnchorAfterBasePos(static_cast<int>(entries.size()));
}

// Eleven years, oldest first: in 2024 they are 2014 to 2024.
std::vector<std::string> ScrollingCalendar::Years() {
  int now = Engine::DateTime::Now().Year();
  std::vector<std::string> years;
  for (int y = now - 10; y <= now; ++y) years.push_back(std::to_string(y));
  return years;
}

void ScrollingCalendarV2::Awake() {
  SnapWheel::Awake();
  isInit = true;
}

void ScrollingCalendarV2::Update() {
  if (!isInit) return;
  auto text = Current();
  // currResult starts empty, so the first centred year is reported too. It is stored before the
  // action runs, so GetYear gives the new year inside the action.
  if (text == currResult) return;
  currResult = text;
  if (OnUpdateYearAction) OnUpdateYearAction(currResult);
}

void ScrollingCalendarV2::Init() { Restart(); }

const std::vector<std::string>& MonthScrollingCalendar::MONTHS() {
  static const std::vector<std::string> months = {"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};
  return months;
}

void MonthScrollingCalendarV2::Awake() {
  SnapWheel::Awake();
  isInit = true;
}

void MonthScrollingCalendarV2::Update() {
  if (!isInit) return;
  auto text = Current();
  if (text == currResult) return;
  currResult = text;
  if (OnUpdateMonthAction) OnUpdateMonthAction(currResult);
}

int MonthScrollingCalendarV2::GetMonthNumber() const {
  int number = MonthNumber(currResult);
  return number == 0 ? 1 : number;
}

void MonthScrollingCalendarV2::Init() { Restart(); }

// All 31 entries are made once and UpdateDayEntries hides the surplus, so index i stays day i + 1;
// for April it hides index 30.
std::vector<std::string> DayScrollingCalendar::EntryTexts() const {
  std::vector<std::string> days;
  for (int d = 1; d <= 31; ++d) days.push_back(std::to_string(d));
  return days;
}

void DayScrollingCalendar::Awake() {
  SnapWheel::Awake();
  isInit = true;
}

void DayScrollingCalendar::Update() {
  if (isInit) currResult = Current();
}

void DayScrollingCalendar::UpdateDayEntries() {
  currDayCount = ProfileTexts::DaysInMonth(year, month);
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i]) entries[i]->SetActive(static_cast<int>(i) < currDayCount);
  currResult = Current();
}

// With 28 days, a chosen 31 snaps to index 27, which is day 28; a chosen 20 is not snapped.
void DayScrollingCalendar::Clamp(int chosenDay) {
  if (!scroller) return;
  scroller->ScrollInitAnchor(currDayCount);
  // A day past the month's end moves to its last day.
  if (chosenDay > currDayCount) scroller->SnapToElement(currDayCount - 1);
}

void DayScrollingCalendar::SetYear(const std::string& text) {
  // An empty result means no day has been read yet, as after Init; the call then leaves the year
  // as it was.
  if (currResult.empty()) return;
  year = NumberOf(text, year);
  UpdateDayEntries();
  Clamp(NumberOf(currResult, 0));
}

void DayScrollingCalendar::SetMonth(const std::string& name) {
  int number = MonthNumber(name);
  // A text such as "Month" is not in MONTHS and leaves the month alone.
  if (number == 0) return;
  month = number;
  UpdateDayEntries();
  Clamp(NumberOf(currResult, 0));
}

void DayScrollingCalendar::Init() {
  Restart();
  // Restart passes the count of all the entries, so the month's own count has to follow it.
  if (scroller) scroller->ScrollInitAnchor(currDayCount);
  currResult.clear();
}

}  // namespace ProfilesUi
