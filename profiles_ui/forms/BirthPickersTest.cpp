// The snapping wheels and the older birth pickers, moved by drags, flings and taps.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "accounts/profiles/ProfileStoreTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/SceneKit.h"
#include "engine/extensions/CommonExtension.h"
#include "platform/runtime/DateTime.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "profiles_ui/forms/BirthYearPopup.h"
#include "profiles_ui/forms/ProfileTexts.h"
#include "profiles_ui/forms/ScrollingCalendars.h"
#include "profiles_ui/forms/VAZCalendarPopup.h"
#include "profiles_ui/forms/VAZCalendarScrollPopup.h"

namespace ProfilesUi {

namespace {

using ActivityTest::At;
using ActivityTest::kFrame;

// Fixture that opens all four birth pickers in one scene and works them through simulated touches,
// stepping frames between moves as a player's finger would. The popup pointers stay null until
// OpenHost has run, so each test calls it first. The objects belong to the scene; the fixture only
// looks at them.
class BirthPickersTest : public ProfileStoreTest {
 protected:
  // The base fixture goes first. A failed load here is fatal, so the test body does not run
  // without its master data.
  void SetUp() override {
    ProfileStoreTest::SetUp();
    ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
  }
  void OpenHost() {
    Engine::SceneManager::RegisterScene("PickerHost", [](Engine::Scene) {
      auto* canvas = Activities::SceneKit::Canvas("Canvas");
      BirthYearPopup::Make(canvas->transform());
      BirthMonthPopup::Make(canvas->transform());
      VAZCalendarPopup::Make(canvas->transform());
      VAZCalendarScrollPopup::Make(canvas->transform());
    });
    Engine::SceneManager::LoadScene("PickerHost");
    Step();
    // The lookups pass true to include inactive objects, since popups such as the year and month
    // panels are built hidden. The step before them gives the scene a frame to come up.
    years = Engine::FindObjectOfType<BirthYearPopup>(true);
    months = Engine::FindObjectOfType<BirthMonthPopup>(true);
    calendar = Engine::FindObjectOfType<VAZCalendarPopup>(true);
    scrollCalendar = Engine::FindObjectOfType<VAZCalendarScrollPopup>(true);
  }
  // A looping wheel of the renewal calendar dragged by `items` entries and held, then let go.
  static void DragLoop(InfiniteScroll* wheel, float items) {
    // The distance between two entries is measured on screen, as touches are given in screen
    // units, and taken without its sign because the direction comes from `items`. The first 12
    // unit nudge only starts the drag; the real distance is counted from the nudged point, so the
    // nudge does not shorten or lengthen it.
    auto from = At(wheel->gameObject());
    float item = At(wheel->itemList.front()->gameObject()).y;
    float next = At((*std::next(wheel->itemList.begin()))->gameObject()).y;
    float step = std::fabs(next - item);
    Engine::Input::TouchDown(0, from);
    Engine::Runtime::Step(kFrame);
    auto nudged = from + Engine::Vector2{0, items > 0 ? 12.0f : -12.0f};
    Engine::Input::TouchMove(0, nudged);
    Engine::Runtime::Step(kFrame);
    auto to = nudged + Engine::Vector2{0, step * items};
    for (int i = 1; i <= 4; ++i) {
      Engine::Input::TouchMove(0, nudged + (to - nudged) * (i / 4.0f));
      Engine::Runtime::Step(kFrame);
    }
    // The finger rests for three frames so that little speed is left at release, then thirty
    // frames give the wheel time to settle.
    Engine::Runtime::StepFrames(3, kFrame);
    Engine::Input::TouchUp(0);
    Engine::Runtime::StepFrames(30, kFrame);
  }
  static int Centred(SnapWheel* wheel) { return wheel->scroller->MinElementsNum(); }
  static float PanelY(SnapWheel* wheel) { return wheel->panel->anchoredPosition().y; }
  // At rest: no velocity left and the centred entry on the marker.
  static bool AtRest(SnapWheel* wheel) {
    auto* scroll = wheel->transform()->Find("View")->gameObject()->GetComponent<Engine::ScrollRect>();
    // Entry i sits kEntryStep * i up the panel, so centring it means moving the panel down by as
    // much. With a step of 80, entry 3 is centred at a panel height of -240, and -240 + 240 gives
    // 0. Half a unit of rounding is allowed.
    return scroll->velocity() == Engine::Vector2{} &&
           std::fabs(PanelY(wheel) + SnapWheel::kEntryStep * static_cast<float>(Centred(wheel))) < 0.5f;
  }
  static Engine::Vector2 CentreOf(SnapWheel* wheel) { return At(wheel->center->gameObject()); }
  // The screen distance of one entry step.
  static float Step1(SnapWheel* wheel) {
    // The sign is kept: entry 1 lies above entry 0, so the result is positive and a positive
    // `steps` moves the finger up.
    return At(wheel->entries[1].Get()).y - At(wheel->entries[0].Get()).y;
  }
  // Pressed and nudged until the drag begins (the scroll view follows the finger from there).
  static Engine::Vector2 BeginDrag(SnapWheel* wheel, float steps) {
    auto from = CentreOf(wheel);
    Engine::Input::TouchDown(0, from);
    Engine::Runtime::Step(kFrame);
    auto nudged = from + Engine::Vector2{0, steps > 0 ? 12.0f : -12.0f};
    Engine::Input::TouchMove(0, nudged);
    Engine::Runtime::Step(kFrame);
    // Callers measure their drag from this returned point, not from the centre, so the 12 units
    // spent on starting the drag are not counted as wheel movement.
    return nudged;
  }
  // Dragged by `steps` entries in four moves, held still, released: no fling.
  static void DragAndHold(SnapWheel* wheel, float steps) {
    auto from = BeginDrag(wheel, steps);
    // A positive `steps` lifts the panel and brings lower entries to the marker: 2 steps from
    // entry 5 leaves entry 3 centred, reached in four moves of half an entry each.
    auto to = from + Engine::Vector2{0, Step1(wheel) * steps};
    for (int i = 1; i <= 4; ++i) {
      Engine::Input::TouchMove(0, from + (to - from) * (i / 4.0f));
      Engine::Runtime::Step(kFrame);
    }
    Engine::Runtime::StepFrames(3, kFrame);
    Engine::Input::TouchUp(0);
    Engine::Runtime::Step(kFrame);
  }
  // Dragged by `steps` entries in one frame and let go at once.
  static void Fling(SnapWheel* wheel, float steps) {
    auto from = BeginDrag(wheel, steps);
    // Covering the whole distance in a single frame leaves the scroll view with speed at release,
    // which is what the still frames in DragAndHold take away.
    Engine::Input::TouchMove(0, from + Engine::Vector2{0, Step1(wheel) * steps});
    Engine::Runtime::Step(kFrame);
    Engine::Input::TouchUp(0);
    Engine::Runtime::Step(kFrame);
  }
  static std::string Label(SnapWheel* wheel, int entry) {
    // The true includes inactive objects: day entries beyond the month's end are switched off, yet
    // their labels are still read when searching for a day.
    return wheel->entries[entry]->GetComponentInChildren<Engine::Text>(true)->text();
  }

  BirthYearPopup* years = nullptr;
  BirthMonthPopup* months = nullptr;
  VAZCalendarPopup* calendar = nullptr;
  VAZCalendarScrollPopup* scrollCalendar = nullptr;
};

// Checks the contents and layout of each wheel from one table. The year wheels hold eleven entries
// because both ends count: in 2024 they would run from 2014 to 2024. The day wheel has all 31
// entries whatever the month, as shorter months only hide some. Its entries carry the same "Year_"
// name prefix as those of the year wheel.
TEST_F(BirthPickersTest, WheelsListTheirEntriesEightyUnitsApart) {
  OpenHost();
  years->Open(nullptr);
  months->Open(nullptr);
  calendar->Open("Mia", nullptr);
  StepFrames(2);
  // Expected years come from the clock, so the test holds in any year.
  int now = Engine::DateTime::Now().Year();
  struct Case {
    SnapWheel* wheel;
    size_t count;
    std::string first, last, firstName;
  };
  for (const auto& c : {Case{years->scrollingCalendar.Get(), 11, std::to_string(now - 10),
                             std::to_string(now), "Year_" + std::to_string(now - 10)},
                        Case{months->scrollingCalendar.Get(), 12, "January", "December", "Month_January"},
                        Case{calendar->dayScrollingCalendar.Get(), 31, "1", "31", "Year_1"},
                        Case{calendar->yearScrollingCalendar.Get(), 11, std::to_string(now - 10),
                             std::to_string(now), "Year_" + std::to_string(now - 10)}}) {
    ASSERT_EQ(c.wheel->entries.size(), c.count) << c.first;
    EXPECT_EQ(Label(c.wheel, 0), c.first);
    EXPECT_EQ(Label(c.wheel, static_cast<int>(c.count) - 1), c.last);
    EXPECT_EQ(c.wheel->entries[0]->name(), c.firstName);
    auto* second = dynamic_cast<Engine::RectTransform*>(c.wheel->entries[1]->transform());
    EXPECT_FLOAT_EQ(second->anchoredPosition().y, 80);
    EXPECT_TRUE(AtRest(c.wheel));
    EXPECT_EQ(c.wheel->Current(), Label(c.wheel, Centred(c.wheel)));
  }
  // The calendar's wheels take its colours.
  auto* centred = calendar->dayScrollingCalendar->entries[Centred(calendar->dayScrollingCalendar.Get())]
                      ->GetComponentInChildren<Engine::Text>();
  EXPECT_EQ(centred->color(), calendar->SelectColor);
}

// Follows one wheel through drags and taps, each result building on the last. If start is 10, the
// drag up by 2 rests on 8, the drag down by 1.3 reaches 9.3 and snaps to 9, the tap below goes to
// 8 and the tap above returns to 9.
TEST_F(BirthPickersTest, ADragSnapsToTheEntryOnTheMarkerAndYesHandsItBack) {
  OpenHost();
  std::vector<std::string> results;
  years->Open([&results](const std::string& text) { results.push_back(text); });
  StepFrames(2);
  auto* wheel = years->scrollingCalendar.Get();
  int start = Centred(wheel);
  // The first drag goes two entries down and must not run into the end of the wheel; from 3 it
  // stops at 1, with one entry still below.
  ASSERT_GE(start, 3);
  // The finger two entries up brings the entry two below to the centre.
  DragAndHold(wheel, 2);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return AtRest(wheel); }, 5));
  EXPECT_EQ(Centred(wheel), start - 2);
  // A drag that stops between two entries rests on the nearer one.
  DragAndHold(wheel, -1.3f);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return AtRest(wheel); }, 5));
  EXPECT_EQ(Centred(wheel), start - 1);
  // A tap on the entry below the centre moves one step down, one above one step up.
  ActivityTest::Tap(At(wheel->entries[start - 2].Get()));
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return AtRest(wheel); }, 5));
  EXPECT_EQ(Centred(wheel), start - 2);
  ActivityTest::Tap(At(wheel->entries[start - 1].Get()));
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return AtRest(wheel); }, 5));
  EXPECT_EQ(Centred(wheel), start - 1);
  ActivityTest::Tap(At(years->saveBtn->gameObject()));
  // Comparing the whole list also proves that the finish action ran exactly once.
  EXPECT_EQ(results, std::vector<std::string>{Label(wheel, start - 1)});
  EXPECT_FALSE(years->gameObject()->activeSelf());
}

TEST_F(BirthPickersTest, AFlingRunsOnAndRestsOnAnEntryOrTheEnd) {
  OpenHost();
  months->Open(nullptr);
  StepFrames(2);
  auto* wheel = months->scrollingCalendar.Get();
  wheel->scroller->SnapToElement(0);
  // Waiting for entry 0 as well matters because the wheel may still count as at rest on its old
  // entry before the snap begins to move it.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return AtRest(wheel) && Centred(wheel) == 0; }, 5));
  // A short flick downwards runs on past the two entries the finger covered.
  Fling(wheel, -2);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return AtRest(wheel); }, 10));
  // The finger alone would bring entry 2 to the marker, so anything higher must come from the run
  // after release.
  EXPECT_GT(Centred(wheel), 2);
  EXPECT_EQ(wheel->Current(), Label(wheel, Centred(wheel)));
  // Flung far past either end, the wheel rests on its last or first entry.
  Fling(wheel, -8);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return AtRest(wheel); }, 10));
  EXPECT_EQ(wheel->Current(), "December");
  Fling(wheel, 8);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return AtRest(wheel); }, 10));
  EXPECT_EQ(wheel->Current(), "January");
}

// Checks that a change of month or year hides the days that do not exist and moves the chosen day
// back to the last one that does.
TEST_F(BirthPickersTest, TheDayWheelKeepsToTheChosenMonthsLength) {
  OpenHost();
  std::vector<int> results;
  calendar->Open("Mia", [&results](int stamp) { results.push_back(stamp); });
  StepFrames(2);
  EXPECT_EQ(calendar->TitleText->text(),
            CommonExtension::ToLocalizedText("COMMON_ENTER_BDAY", "<color=#5a86ee>Mia</color>"));
  auto* year = calendar->yearScrollingCalendar.Get();
  auto* month = calendar->monthScrollingCalendar.Get();
  auto* day = calendar->dayScrollingCalendar.Get();
  // Finds an entry by its exact label, hidden entries included, and gives -1 when there is none,
  // which `choose` turns into a failure.
  auto entryOf = [](SnapWheel* wheel, const std::string& text) {
    for (size_t i = 0; i < wheel->entries.size(); ++i)
      if (Label(wheel, static_cast<int>(i)) == text) return static_cast<int>(i);
    return -1;
  };
  // The wheels tell each other of a change in the frames after it.
  auto settle = [&] {
    // Without these frames all three wheels could still pass as at rest before the day wheel has
    // heard of the new month or year.
    Engine::Runtime::StepFrames(2, kFrame);
    return ActivityTest::StepUntil([&] { return AtRest(year) && AtRest(month) && AtRest(day); }, 5);
  };
  auto choose = [&](SnapWheel* wheel, const std::string& text) {
    int entry = entryOf(wheel, text);
    ASSERT_GE(entry, 0) << text;
    wheel->scroller->SnapToElement(entry);
    ASSERT_TRUE(settle());
    ASSERT_EQ(wheel->Current(), text);
  };
  int now = Engine::DateTime::Now().Year();
  // Picks the latest leap year up to now and a common year next to it that the year wheel also
  // lists. In 2023 that is 2020 and 2021; in 2024 it is 2024 and, as 2025 is not on the wheel yet,
  // 2023.
  int leap = now;
  while (ProfileTexts::DaysInMonth(leap, 2) != 29) --leap;
  int common = leap + 1 <= now ? leap + 1 : leap - 1;
  struct Case {
    int year;
    std::string month, day;
    int count;
  };
  for (const auto& c : {Case{leap, "February", "29", 29}, Case{common, "February", "28", 28},
                        Case{common, "April", "30", 30}, Case{leap, "January", "31", 31}}) {
    SCOPED_TRACE(std::to_string(c.year) + " " + c.month);
    // January comes first because it has 31 days: the previous case may have left a shorter month,
    // in which the 31 could not be chosen. The target month comes last, so that its change alone
    // shortens the wheel.
    choose(month, "January");
    choose(year, std::to_string(c.year));
    choose(day, "31");
    choose(month, c.month);
    EXPECT_EQ(day->Current(), c.day);
    EXPECT_EQ(day->currDayCount, c.count);
    // Entries count from 0, so day 28 is entry 27 and the 31st is entry 30.
    EXPECT_EQ(day->entries[c.count - 1]->activeSelf(), true);
    if (c.count < 31) {
      EXPECT_FALSE(day->entries[30]->activeSelf());
    }
    // The days past the end stay out of reach of a drag.
    DragAndHold(day, -3);
    ASSERT_TRUE(settle());
    EXPECT_EQ(day->Current(), c.day);
  }
  // A year change moves a 29 February to the 28th.
  choose(month, "February");
  choose(year, std::to_string(leap));
  choose(day, "29");
  // Only the year changes here, so the shortening must follow from the year wheel as well as from
  // the month wheel.
  choose(year, std::to_string(common));
  EXPECT_EQ(day->Current(), "28");
  // Drops anything reported so far, so that the count below belongs to the continue button alone.
  results.clear();
  ActivityTest::Tap(At(calendar->continueButton->gameObject()));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], *ProfileTexts::BirthTimeStamp({common, 2, 28}));
  // Continue reports the date but leaves this calendar open; the back button hides it and reports
  // nothing further.
  EXPECT_TRUE(calendar->gameObject()->activeSelf());
  ActivityTest::Tap(At(calendar->backButton->gameObject()));
  EXPECT_FALSE(calendar->gameObject()->activeSelf());
  EXPECT_EQ(results.size(), 1u);
}

// Drags two of the three looping wheels and reads the date back. Day 1 moved on by two gives 3,
// and January moved back by one wraps round to December.
TEST_F(BirthPickersTest, TheLoopingCalendarFollowsDragsOfItsWheels) {
  OpenHost();
  std::vector<int> results;
  scrollCalendar->Open(
      "Mia", [&results](int stamp) { results.push_back(stamp); },
      VAZCalendarScrollPopup::InitType::NewProfile_Setting, false);
  StepFrames(3);
  ASSERT_EQ(scrollCalendar->selectedDay, "1");
  ASSERT_EQ(scrollCalendar->selectedMonth, "January");
  // The finger up by two entries brings the day two after to the centre, down by one the month
  // before (the wheels loop).
  DragLoop(scrollCalendar->dayScroll.Get(), 2);
  EXPECT_EQ(scrollCalendar->selectedDay, "3");
  DragLoop(scrollCalendar->monthScroll.Get(), -1);
  EXPECT_EQ(scrollCalendar->selectedMonth, "December");
  ActivityTest::Tap(At(scrollCalendar->continueButton->gameObject()));
  ASSERT_EQ(results.size(), 1u);
  // The year wheel is not touched, so the stamp carries the year the calendar opened with, four
  // before the current one (2020 in 2024). Wrapping from January to December does not take a year
  // off.
  int year = Engine::DateTime::Now().Year() - 4;
  EXPECT_EQ(results[0], *ProfileTexts::BirthTimeStamp({year, 12, 3}));
  // Unlike the snapping calendar above, this one hides itself on continue.
  EXPECT_FALSE(scrollCalendar->gameObject()->activeSelf());
}

}  // namespace

}  // namespace ProfilesUi
