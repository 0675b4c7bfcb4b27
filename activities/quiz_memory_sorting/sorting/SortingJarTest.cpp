/*
 * Plays the jar game in its real scene with simulated drags and a sample table row. The fixture
 * registers the scene, supplies voices and records events; Open then stores the row, seeds the
 * random draw and opens the scene, so the scene tests begin with it. Tests that drag first wait
 * for Playing, because the opening holds play back. Results are read from the manager and from the
 * recorded events: audio texts, answer records, goals and closes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/quiz_memory_sorting/sorting/SortingJar.h"
#include "activities/quiz_memory_sorting/sorting/SortingJarScene.h"
#include "lessons/frame/SequenceManager.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::SequenceManager;

namespace Exercise_SortingJar {
namespace {

using ActivityTest::StepUntil;
using Manager = SortingJarGameManager;
constexpr int kKey = 10001;
constexpr const char* kFolder = "Sounds_zentri2_sort/";

// The separator goes before each item but the first, so the prefix n gives n1;n2 and so on up to
// n10, with no empty entry at either end.
std::string Numbers(const std::string& prefix) {
  std::string out;
  for (int i = 1; i <= 10; ++i) out += (i > 1 ? ";" : "") + prefix + std::to_string(i);
  return out;
}

// The category, container and keyword lists are parallel: position 1 joins fish, bottle02, s_fish,
// p_fish and the plural fish. Changing the length of one list alone breaks the row. The {0} in the
// outro sentence is the place of the play time.
std::map<std::string, std::string> SampleRow() {
  return {{"sort_type", "stem_jar"},
          {"sort_category", "dog;fish;butterfly"},
          {"sort_object", "kennel01;bottle02;fence"},
          {"sort_bg_img", "sky;grass"},
          {"sound_down_up", ""},
          {"local_value", ""},
          {"sound_allert", "alert"},
          {"sound_BG", "bgm"},
          {"sound_worng", "wrong"},
          {"sound_good", "good"},
          {"sound_start", "start"},
          {"sound_counting", Numbers("n")},
          {"sound_counting_text", Numbers("")},
          {"sound_keyword_single", "s_dog;s_fish;s_butterfly"},
          {"sound_keyword_single_text", "dog;fish;butterfly"},
          {"sound_keyword_plural", "p_dog;p_fish;p_butterfly"},
          {"sound_keyword_plural_text", "dogs;fish;butterflies"},
          {"intro_sentence", "Sort them!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Sorted in {0}!"},
          {"outro_sentence_audio", "outro"}};
}

class SortingJarTest : public Engine::TestWorld {
 protected:
  SortingJarTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    for (const char* name : {"intro", "alert", "bgm", "wrong", "good", "start", "s_dog", "s_fish", "s_butterfly",
                             "p_dog", "p_fish", "p_butterfly"})
      ActivityTest::Voice(kFolder + std::string(name), 0.5f);
    for (int i = 1; i <= 10; ++i) ActivityTest::Voice(kFolder + ("n" + std::to_string(i)), 0.3f);
    ActivityTest::RecordInto(events);
  }
  // An ASSERT in here leaves only Open, not the test that called it, so a failed load still
  // returns to the caller.
  void Open(const std::map<std::string, std::string>& row = SampleRow(), int seed = 4) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentri2Sort>(install.Folder().Path() + "/master.db",
                                                                     "zentri2_sort", {kKey}, row, 1));
    // The seed is set before the scene opens, so the draw of categories and counts repeats for the
    // same row and seed.
    Engine::Random::InitState(seed);
    ActivityTest::OpenScene(kSceneName, 52, kKey);
  }
  static Manager* M() { return Manager::Instance(); }
  static bool Playing() { return !M()->isDoSomeThingNow && !M()->blockTouchPanel->activeSelf(); }
  // Comparing the name match with `right` serves both uses: true finds the container of the
  // category, false finds a destination of some other category. The result is null when no
  // destination fits.
  static SortingJarField* ContainerOf(const std::string& category, bool right = true) {
    for (auto* f : Engine::FindObjectsOfType<SortingJarField>())
      if (f->IsDestination() && (f->TargetName() == category) == right) return f;
    return nullptr;
  }
  // The drag starts where the object is now, so it also works for one that has gone back after a
  // wrong drop.
  static void DragTo(SortingJarDragableObject* item, Engine::Vector2 to) {
    ActivityTest::Drag(ActivityTest::At(item->gameObject()), to);
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
};

// Plays a whole round without a mistake, from the announcements through each drop to the outro.
TEST_F(SortingJarTest, EveryObjectIntoItsContainerEndsWithThePlayTime) {
  Open();
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused());
  int total = M()->leftObjectCount + M()->rightObjectCount;
  EXPECT_EQ(static_cast<int>(M()->instanceList.size()), total);
  EXPECT_GE(total, 2);
  EXPECT_LE(total, 11);
  ASSERT_TRUE(StepUntil(Playing, 30));
  // Both containers announced their count and category.
  const std::map<std::string, std::string> plural = {{"dog", "dogs"}, {"fish", "fish"}, {"butterfly", "butterflies"}};
  // Builds the text expected for an announcement: a count of 3 gives "3 dogs", a count of 1 gives
  // "1 dog". Fish reads the same in both forms.
  auto said = [&](const std::string& category, int count) {
    return std::to_string(count) + " " + (count == 1 ? category : plural.at(category));
  };
  EXPECT_TRUE(ActivityTest::Has(events.audio, said(M()->leftCategory, M()->leftObjectCount)));
  EXPECT_TRUE(ActivityTest::Has(events.audio, said(M()->rightCategory, M()->rightObjectCount)));
  auto* first = M()->instanceList[0].Get();
  DragTo(first, ActivityTest::At(ContainerOf(first->MyName())->gameObject()));
  ASSERT_EQ(events.records.size(), 1u);
  // Searching backwards from position 0 can only match at the start, so a result of 0 means the
  // record begins with this text. The line data after it is left open, and the verdict is checked
  // on its own below.
  EXPECT_EQ(events.records[0].rfind("{\"randomInfo\":{\"animal\":[\"" + M()->leftCategory + "\",\"" +
                                        M()->rightCategory + "\"],\"count\":[\"" +
                                        std::to_string(M()->leftObjectCount) + "\",\"" +
                                        std::to_string(M()->rightObjectCount) + "\"]},\"interactedWord\":\"" +
                                        first->MyName() + "\",\"line\":[",
                                    0),
            0u)
      << events.records[0];
  EXPECT_NE(events.records[0].find("\"isCorrect\":true}"), std::string::npos);
  EXPECT_TRUE(first->isThisDone);
  StepSeconds(3.0f);
  // Starts at 1 because the first object is already in its container.
  for (size_t i = 1; i < M()->instanceList.size(); ++i) {
    auto* item = M()->instanceList[i].Get();
    DragTo(item, ActivityTest::At(ContainerOf(item->MyName())->gameObject()));
  }
  EXPECT_EQ(M()->progressCount, total);
  ASSERT_TRUE(StepUntil([] { return M()->ended(); }, 5));
  EXPECT_EQ(events.goals, 1);
  // One record per drag: with no wrong drop their number equals the number of objects.
  EXPECT_EQ(static_cast<int>(events.records.size()), total);
  int seconds = M()->timer->CurrentTime();
  char time[24];  // two ints of any size
  // Minutes and seconds take at least two digits each, so 75 seconds gives 01:15.
  std::snprintf(time, sizeof time, "%02d:%02d", seconds / 60, seconds % 60);
  // The outro's bubble carries the play time.
  ASSERT_TRUE(StepUntil(
      [&] {
        // The frame and its bubble may not be there in the first steps, so both are checked before
        // the text is read.
        auto* frame = SequenceManager::Instance();
        return frame && frame->speechBubbleText &&
               frame->speechBubbleText->text() == std::string("Sorted in ") + time + "!";
      },
      10));
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
}

// Both failures have to leave the same state: a record marked false, the object not done and no
// progress.
TEST_F(SortingJarTest, AWrongContainerOrNothingSendsTheObjectBackWithARecord) {
  Open();
  ASSERT_TRUE(StepUntil(Playing, 30));
  auto* item = M()->instanceList[0].Get();
  // The parent is noted before the drag, since it is the start slot the object must return to.
  auto* home = item->transform()->parent();
  DragTo(item, ActivityTest::At(ContainerOf(item->MyName(), false)->gameObject()));
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"isCorrect\":false}"), std::string::npos);
  EXPECT_EQ(item->transform()->parent(), home);
  StepSeconds(1.0f);
  // This point stands for a drop on no container at all, which still counts as an answer and adds
  // a second record.
  DragTo(item, {500, 480});
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_NE(events.records[1].find("\"isCorrect\":false}"), std::string::npos);
  EXPECT_FALSE(item->isThisDone);
  EXPECT_EQ(M()->progressCount, 0);
}

// The idle time counts from the start of play, not from the opening of the scene. The two waits
// stand on either side of the limit: 5.5 seconds give no hint, 6.5 seconds give one.
TEST_F(SortingJarTest, TheIdleHintComesAfterSixSecondsOfPlayOnly) {
  Open();
  EXPECT_TRUE(M()->isDoSomeThingNow);
  ASSERT_TRUE(StepUntil(Playing, 30));
  EXPECT_EQ(M()->affordances(), 0);
  StepSeconds(5.5f);
  EXPECT_EQ(M()->affordances(), 0);
  StepSeconds(1.0f);
  EXPECT_EQ(M()->affordances(), 1);
}

// Needs no scene, so it runs without the fixture. A count of 1 keeps the category as it is, and
// butterfly shows that the plural is more than an added s.
TEST(SortingJarSigns, APluralTitleAboveOne) {
  EXPECT_EQ(SignTitle("dog", 1), "dog");
  EXPECT_EQ(SignTitle("dog", 3), "dogs");
  EXPECT_EQ(SignTitle("butterfly", 3), "butterflies");
  EXPECT_EQ(SignTitle("butterfly", 1), "butterfly");
}

// Opens the scene anew for 30 seeds, so the limits are tried on many draws instead of one lucky
// one.
TEST_F(SortingJarTest, CountsAndVariantsFollowTheDraw) {
  for (int seed = 0; seed < 30; ++seed) {
    Open(SampleRow(), seed);
    ASSERT_FALSE(M()->refused());
    int l = M()->leftObjectCount, r = M()->rightObjectCount;
    // Each side gets at least one object and both together at most 11, the number of start slots.
    // One side can therefore hold no more than 10, which matches the ten slots of a container.
    EXPECT_TRUE(l >= 1 && r >= 1 && l + r <= 11) << l << " " << r;
    EXPECT_NE(M()->leftCategory, M()->rightCategory);
    for (auto* panel : Engine::FindObjectsOfType<SortingJarSignPanel>()) {
      bool left = panel->side == Side::LEFT;
      EXPECT_EQ(panel->countText->text(), std::to_string(left ? l : r));
      EXPECT_EQ(panel->titleText->text(), SignTitle(left ? M()->leftCategory : M()->rightCategory, left ? l : r));
    }
  }
}

// A refused row must name the failed check, stay silent and still let the child leave by the back
// button.
TEST_F(SortingJarTest, RowsThatBreakANeedAreRefused) {
  struct Case {
    const char* check;
    std::map<std::string, std::string> changes;
  };
  // Each case overwrites columns of a good row. The second has three containers but one unknown
  // name, the third has known names but only two for three categories; both fail the same check.
  const std::vector<Case> cases = {
      {"two categories", {{"sort_category", "dog"}, {"sort_object", "kennel01"}}},
      {"a kind and container per category", {{"sort_object", "kennel01;box;fence"}}},
      {"a kind and container per category", {{"sort_object", "kennel01;bottle02"}}},
      {"two backgrounds", {{"sort_bg_img", "sky"}}},
      {"counting words to ten", {{"sound_counting", "n1;n2"}}},
      {"keyword sounds per category", {{"sound_keyword_plural_text", "dogs"}}},
  };
  for (const auto& c : cases) {
    auto row = SampleRow();
    for (auto& [column, value] : c.changes) row[column] = value;
    // Clears what the case before recorded; otherwise its close would be counted again in the
    // comparison below.
    events = {};
    Open(row);
    ASSERT_NE(M(), nullptr);
    // Looks for the expected check among the failed ones, so a row may fail others as well.
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.check;
    Engine::Runtime::StepFrames(20, ActivityTest::kFrame);
    EXPECT_TRUE(events.audio.empty()) << c.check;
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    EXPECT_EQ(events.closes, (std::vector<std::string>{"back"})) << c.check;
  }
}

}  // namespace
}  // namespace Exercise_SortingJar
