/*
 * Checks the manager's queries against results worked out by hand. `SetUp` opens a database seeded
 * with three program words and twenty-one activities; each test then writes visits, exposures or
 * answers through the `Log` methods and reads them back through one or more queries. Times are
 * Unix milliseconds counted from `kT0`, and small offsets such as `kT0 + 3` put events in a known
 * order and right on a window's edge.
 */
#include <algorithm>
#include <map>
#include "platform/runtime/DateTime.h"

#include "records/database/SharedDataTest.h"

namespace {

using VeskData::ExposureType;
using VeskData::InfoValue;

class QueriesTest : public SharedDataTest {
 protected:
  static constexpr int64_t kMinute = 60'000;
  void SetUp() override {
    SharedDataTest::SetUp();
    VeskData::SharedDataManager::Seeds seeds;
    // Each line is program, subprogram, word. "zebra", used below, is left out on purpose so that
    // it belongs to no program.
    seeds.programWords = Csv("sound,sound1,cat\nsound,sound1,dog\nrhyme,rhyme1,hen");
    std::vector<VeskData::Row> activities;
    // Twenty "sound" activities and one "rhyme" activity make the totals that the completion test
    // expects.
    for (int i = 0; i < 20; ++i) activities.push_back({SoundId(i), std::nullopt});
    activities.push_back({"activity.launcher.rhyme1-lesson2-rhyme_play-9.x.y", std::nullopt});
    seeds.activityWords = Rows(activities);
    Open(seeds);
  }
  static std::string SoundId(int i) {
    // Lessons cycle through 1 to 3 while the last number stays unique: `SoundId(4)` is lesson 2,
    // number 104.
    return "activity.launcher.sound1-lesson" + std::to_string(i % 3 + 1) + "-book-" +
           std::to_string(100 + i) + ".x.y";
  }
  // The type is stored as "book" whatever the id says. Leave `close` absent for a visit that was
  // never closed.
  void Play(const std::string& profile, const std::string& id, int64_t open, std::optional<int64_t> close,
            const std::string& user = "u") {
    db->LogTimeSpent("app", user, profile, id, "book", open, close);
  }
  static int64_t SharedDataManagerToUnix(Engine::DateTime t) {
    return *VeskData::SharedDataManager::ToUnixTime(t);
  }
  // Minutes after kT0.
  static Engine::DateTime AtMinute(int64_t minutes) { return At(kT0 + minutes * kMinute); }
};

TEST_F(QueriesTest, DateRangeIsTheFirstOpeningAndTheLastTimeInLocalTime) {
  // The zone is shared state, so the test sets it back at its end. A fixed offset makes the
  // expected text the same on any machine.
  Engine::TimeZone::SetLocal(std::make_shared<Engine::FixedOffsetTimeZone>(Engine::TimeSpan(9, 0, 0)));
  auto empty = db->GetDateRange("p", std::nullopt);
  EXPECT_EQ(empty.first, std::nullopt);
  EXPECT_EQ(empty.second, std::nullopt);
  Play("p", SoundId(0), kT0, std::nullopt);
  auto open = db->GetDateRange("p", std::nullopt);
  // Stops the test here if either end is absent, since the lines below dereference both.
  ASSERT_TRUE(open.first && open.second);
  EXPECT_EQ(open.first->Kind(), Engine::DateTimeKind::Local);
  // 12:26:40 UTC is 21:26:40 at nine hours east.
  EXPECT_EQ(open.first->ToString("yyyy-MM-dd HH:mm:ss"), "2020-09-13 21:26:40");
  // A visit without a closing time counts with its opening, so both ends are the same moment.
  EXPECT_EQ(*open.second, *open.first);
  EXPECT_EQ(SharedDataManagerToUnix(*open.first), kT0);
  Play("p", SoundId(1), kT0 + kHour, kT0 + 2 * kHour);
  // This later visit belongs to another profile and must not move the end of "p".
  Play("q", SoundId(1), kT0 + 5 * kHour, kT0 + 6 * kHour);
  auto range = db->GetDateRange("p", std::nullopt);
  EXPECT_EQ(SharedDataManagerToUnix(*range.second), kT0 + 2 * kHour);
  Engine::TimeZone::SetLocal(nullptr);
}

TEST_F(QueriesTest, TimeSpentClipsOpeningsToTheWindowAndCapsThem) {
  Play("p", SoundId(0), kT0, kT0 + 10 * kMinute);
  Play("p", SoundId(1), kT0 + kHour, kT0 + 3 * kHour);
  Play("p", SoundId(2), kT0 + 4 * kHour, std::nullopt);
  Play("p", "activity.launcher.rhyme1-lesson2-rhyme_play-9.x.y", kT0 + 5 * kHour, kT0 + 5 * kHour + kMinute);
  auto minutes = [](Engine::TimeSpan span) { return span.TotalMinutes(); };
  // From minute 4 the first visit keeps 6 of its 10 minutes, the second gives 120 and the last 1.
  // The visit never closed adds nothing, here and in the sums below.
  EXPECT_EQ(
      minutes(db->GetTimeSpent("p", std::nullopt, std::nullopt, AtMinute(4), std::nullopt, std::nullopt)),
      6 + 120 + 1);
  // Until minute 5 the first visit gives 5 minutes; the others open after the window.
  EXPECT_EQ(
      minutes(db->GetTimeSpent("p", std::nullopt, std::nullopt, std::nullopt, AtMinute(5), std::nullopt)), 5);
  // The cap applies to each visit, not to the sum: 120 minutes become 30, while 10 and 1 stay as
  // they are.
  EXPECT_EQ(minutes(db->GetTimeSpent("p", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                     Engine::TimeSpan::FromMinutes(30))),
            10 + 30 + 1);
  EXPECT_EQ(minutes(db->GetTimeSpent("p", std::nullopt, std::string("rhyme"), std::nullopt, std::nullopt,
                                     std::nullopt)),
            1);
  EXPECT_EQ(
      minutes(db->GetTimeSpent("q", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt)),
      0);
}

TEST_F(QueriesTest, WordCountsOnlyCountProgramWords) {
  db->LogExposure("app", "u", "p", SoundId(0), "book", "cat", ExposureType::Text, kT0);
  db->LogExposure("app", "u", "p", SoundId(0), "book", "cat", ExposureType::Audio, kT0 + 1);
  db->LogExposure("app", "u", "p", SoundId(0), "book", "zebra", ExposureType::Text, kT0 + 2);
  db->LogExposure("app", "u", "p", SoundId(0), "book", "hen", ExposureType::Text, kT0 + 3);
  // "cat" was seen twice but counts once, "zebra" is in no program, and "hen" makes two.
  EXPECT_EQ(db->GetWordsExposedCount("p", std::nullopt, std::nullopt, std::nullopt, std::nullopt), 2);
  EXPECT_EQ(db->GetWordsExposedCount("p", std::nullopt, std::string("sound"), std::nullopt, std::nullopt), 1);
  // The start of the window is inclusive: "hen" lies exactly on it.
  EXPECT_EQ(db->GetWordsExposedCount("p", std::nullopt, std::nullopt, At(kT0 + 3), std::nullopt), 1);
  EXPECT_EQ(db->GetWordsExposedCount("p", std::string("other"), std::nullopt, std::nullopt, std::nullopt), 0);
  auto [count, latest] = db->GetWordsExposedCountWithLatestTimestamp("p", std::nullopt, std::nullopt,
                                                                     std::nullopt, std::nullopt);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(latest, At(kT0 + 3));
  auto [none, epoch] = db->GetWordsExposedCountWithLatestTimestamp("q", std::nullopt, std::nullopt,
                                                                   std::nullopt, std::nullopt);
  EXPECT_EQ(none, 0);
  // With no rows the time is the Unix epoch in UTC, not an absent value, so callers must look at
  // the count first.
  EXPECT_EQ(epoch, Engine::DateTime::UnixEpoch());
  EXPECT_EQ(epoch.Kind(), Engine::DateTimeKind::Utc);

  // Memorized: the last two or more answers correct.
  for (bool correct : {true, false, true, true}) {
    static int64_t t = kT0;
    // `t` is static, so it keeps growing over the loop: the answers fall at hours 10, 20, 30 and
    // 40, in the order given. The wrong second answer breaks the run and the last two restore it.
    db->LogRecallAttempt("app", "u", "p", SoundId(0), "book", "cat", t += 10 * kHour, correct);
  }
  // A single correct answer makes "dog" a recalled word but not a memorized one, hence 1 and 2
  // below.
  db->LogRecallAttempt("app", "u", "p", SoundId(0), "book", "dog", kT0, true);
  EXPECT_EQ(db->GetWordsMemorizedCount("p", std::nullopt, std::nullopt, std::nullopt, std::nullopt), 1);
  EXPECT_EQ(db->GetWordsRecallCount("p", std::nullopt, std::nullopt, std::nullopt, std::nullopt), 2);
}

TEST_F(QueriesTest, ProgramCompletionCountsDistinctActivitiesPerProfile) {
  for (int i = 0; i < 5; ++i) Play("p", SoundId(i), kT0 + i * kHour, kT0 + i * kHour + kMinute);
  // Repeats the first activity, so six visits still count as five completed activities.
  Play("p", SoundId(0), kT0 + 10 * kHour, kT0 + 10 * kHour + kMinute);
  auto rows = db->GetProgramCompletion("p", std::nullopt, std::nullopt, std::nullopt);
  std::vector<std::string> texts;
  for (const auto& row : rows) texts.push_back(row.ToString());
  // The comparison must not depend on the order in which the query returns programs.
  std::sort(texts.begin(), texts.end());
  // A program with no visits is still listed, with an empty profile and zero completed.
  EXPECT_EQ(texts,
            (std::vector<std::string>{
                "Program: 'rhyme', ProfileId: '', CompletedActivityCount: '0', TotalActivityCount: '1'",
                "Program: 'sound', ProfileId: 'p', CompletedActivityCount: '5', TotalActivityCount: '20'"}));
}

TEST_F(QueriesTest, LatestActivityIsTheLastLessonOpening) {
  EXPECT_TRUE(db->GetLatestActivityInfo("p", std::nullopt, std::nullopt).empty());
  Play("p", SoundId(4), kT0, kT0 + 1);
  // Opened last of all, yet skipped, because its id does not have the lesson form.
  Play("p", "ombrans.12", kT0 + 10, kT0 + 20);
  // This activity is not among the seeds, so the answer has to come from the id itself. Neither
  // "LESSONx" nor "q" holds a number.
  Play("p", "activity.launcher.talk1-LESSONx-quiz-q.x.y", kT0 + 5, std::nullopt);
  auto info = db->GetLatestActivityInfo("p", std::nullopt, std::nullopt);
  std::vector<std::string> keys;
  for (const auto& [key, value] : info) keys.push_back(key);
  // The keys keep this fixed order, and parts without a number stay in the map with an empty value
  // instead of being dropped.
  EXPECT_EQ(keys, (std::vector<std::string>{"program", "subprogram", "lessonNumber", "activityType", "mid"}));
  EXPECT_EQ(std::get<std::string>(info["program"]), "talk");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(info["lessonNumber"]));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(info["mid"]));
  // The window ends before the "talk" visit, which brings back `SoundId(4)`.
  auto earlier = db->GetLatestActivityInfo("p", std::nullopt, At(kT0 + 4));
  EXPECT_EQ(std::get<int64_t>(earlier["lessonNumber"]), 2);
  EXPECT_EQ(std::get<int64_t>(earlier["mid"]), 104);
}

TEST_F(QueriesTest, ActivityTypesCountDistinctActivitiesWithoutEpisodes) {
  Play("p", SoundId(0), kT0, kT0 + 100);
  Play("p", SoundId(1), kT0 + 200, kT0 + 300);
  // A second visit to the same activity leaves the count at 2. Having no closing time, it does not
  // move the latest timestamp either, which stays at +300.
  Play("p", SoundId(1), kT0 + 400, std::nullopt);
  // Later than the rest, but its type is left out of the result altogether.
  db->LogTimeSpent("app", "u", "p", "ombrans.5", "ombrans", kT0 + 500, kT0 + 900);
  auto rows = db->GetActivityTypeCountWithTimestamps("p", std::nullopt, std::nullopt, std::nullopt);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].ToString(), "activityType: 'book', typeCount: '2', typeLatestTimestamp: '" +
                                    std::to_string(kT0 + 300) + "' ");
}

}  // namespace
