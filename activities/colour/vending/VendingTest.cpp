/*
 * Plays the vending game in its built scene, with made-up rows and short test sounds, and checks
 * what the child would see, hear and leave in the records. The fixture prepares scenes, sounds,
 * recorders and a one-page lesson; a test then loads a row, opens the page and steps time until a
 * state shows. Tests that run through seeds or cases call SetUp and Prepare again on each pass, so
 * that nothing carries over from the last one.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/colour/vending/VMGameManagerColor.h"
#include "activities/colour/vending/VendingScene.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace {

using ActivityTest::StepUntil;
using Manager = VMGameManagerColor;
using Row = std::map<std::string, std::string>;
// Also the ID the scene gives its manager when opened on its own, and part of the picture folder's
// name, VendingMachine10001.
constexpr int kKey = 10001;
// The order counts: the manager's coinEntries are used as indexes into this list to find the
// colour a coin should have.
const std::vector<std::string> kColors{"Red",   "Blue",  "Yellow", "Purple", "Orange",
                                       "Green", "White", "Black",  "Pink",   "Brown"};

// Joins with ";", the separator between coins: Red and Blue with prefix "coin_" give
// "coin_Red;coin_Blue". The separator goes in once `out` has text, so the first item or the prefix
// must not be empty.
std::string Joined(const std::vector<std::string>& items, const std::string& prefix = "",
                   const std::string& suffix = "") {
  std::string out;
  for (auto& item : items) out += (out.empty() ? "" : ";") + prefix + item + suffix;
  return out;
}

// A valid row of ten coins, which the tests alter one column at a time. Coins are parted by ";"
// and a coin's two surprises by ", ", as in "Red_a, Red_b;Blue_a, Blue_b". The blank after the
// comma is there on purpose, to show which columns are trimmed.
Row SampleRow() {
  std::vector<std::string> results, audio;
  for (auto& c : kColors) {
    results.push_back(c + "_a, " + c + "_b");
    audio.push_back("w_" + c + "_a, w_" + c + "_b");
  }
  return {{"color", Joined(kColors)},
          {"image_path", Joined(kColors, "coin_")},
          {"coin_audio", Joined(kColors, "say_")},
          {"image_outline", Joined(kColors, "coin_", "_outline")},
          {"var_result", Joined(results)},
          {"result_path", Joined(results)},
          {"result_audio", Joined(audio)},
          {"sound_bg", "bg"},
          {"sound_coin", "coin"},
          {"sound_drop", "drop"},
          {"sound_bomb", "bomb"},
          {"intro_sentence", "Put a coin in!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

// The constructor prepares the first pass, so a test with a single pass only has to load its row
// and open the page.
class VendingTest : public Engine::TestWorld {
 protected:
  VendingTest() { Prepare(); }

  // Can be called again after SetUp. It loads no row: that is left to LoadRow, so that a test can
  // alter the row first.
  void Prepare() {
    ActivityTest::PrepareScenes(RegisterVendingScene);
    // One slot fewer than the eight coins need, for the refusal test.
    Engine::SceneManager::RegisterScene("VendingSevenSlots",
                                        [](Engine::Scene scene) { BuildVendingScene(scene, 7); });
    // No outro here: the activity base takes outro sounds from another folder.
    for (const char* name : {"intro", "bg", "coin", "drop", "bomb"})
      ActivityTest::Voice(std::string(Manager::kSoundFolder) + "/" + name, 0.3f);
    for (auto& c : kColors) {
      ActivityTest::Voice(std::string(Manager::kSoundFolder) + "/say_" + c, 0.3f);
      ActivityTest::Voice(std::string(Manager::kSoundFolder) + "/w_" + c + "_a", 0.4f);
      // The blank before "w_" belongs to the name: sound names are split at the comma but not
      // trimmed, so "w_Red_a, w_Red_b" asks for " w_Red_b".
      ActivityTest::Voice(std::string(Manager::kSoundFolder) + "/ w_" + c + "_b", 0.4f);
    }
    ActivityTest::RecordInto(events);
    calls.clear();
    LessonTables::Load(LessonTables::Lesson("vaz_vend_a") +
                       LessonTables::Page("p31", "vaz_vend_a", 1, "zentri_vending", 31, kKey));
    ActivityTest::LoadLaunchedScenes();
    ActivityTest::RecordRootCalls(calls);
  }
  void LoadRow(const Row& row = SampleRow()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentriVending>(
        install.Folder().Path() + "/master.db", "zentri_vending", {kKey}, row, 1));
  }
  void OpenAndPlay() {
    ActivityTest::OpenPage("p31");
    ASSERT_NE(M(), nullptr);
    // The message is evaluated only when the assertion fails, so failedChecks() is not indexed
    // while it is empty.
    ASSERT_FALSE(M()->refused()) << M()->failedChecks()[0];
    ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }, 40));
  }
  static Manager* M() { return Manager::Instance(); }
  static Engine::GameObject* Insert() { return Engine::GameObject::Find("Insert"); }
  static void DragCoin(ColorCoin* coin, Engine::Vector2 to) {
    ActivityTest::Drag(ActivityTest::At(coin->gameObject()), to);
  }
  // The flag reads the other way round: useDragState is true while drags are blocked.
  static bool DragsOpen() { return !M()->useDragState; }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
};

// Plays all eight coins in slot order, checking for each the record, the picture, the host's
// reaction and the spoken words.
TEST_F(VendingTest, EightCoinsDropTheirSurprisesAndEndInTheOutro) {
  LoadRow();
  OpenAndPlay();
  ASSERT_EQ(M()->coinList.size(), 8u);
  for (int n = 0; n < 8; ++n) {
    auto* coin = M()->coinList[n].Get();
    auto home = coin->transform()->position();
    // Cleared for each coin, so that the exact comparisons below cover this coin alone.
    events.audio.clear();
    events.records.clear();
    DragCoin(coin, ActivityTest::At(Insert()));
    ASSERT_FALSE(coin->gameObject()->activeSelf()) << n;
    EXPECT_EQ(coin->transform()->position(), home) << n;
    EXPECT_EQ(M()->leftCoin, 7 - n);
    // Drags are shut from the drop until the reaction has ended.
    EXPECT_TRUE(M()->useDragState);
    ASSERT_EQ(events.records.size(), 1u) << n;
    // A find from the back limited to position 0 matches only at the start, so this tests the
    // prefix.
    EXPECT_EQ(events.records[0].rfind("{\"line\":[", 0), 0u) << events.records[0];
    EXPECT_NE(events.records[0].find("],\"isCorrect\":true}"), std::string::npos) << events.records[0];
    // The slot, the drop, the result and the reaction, then drags open again.
    ASSERT_TRUE(StepUntil([&] { return M()->vmResult->gameObject()->activeSelf(); }, 10)) << n;
    EXPECT_EQ(M()->vmResult->result_img->sprite(), coin->CoinResult());
    // The host's reaction: a cheer after the eighth coin, else a clap or a joy.
    ASSERT_TRUE(StepUntil(
        [&] {
          auto state = M()->characterLoader->GetCurrentAnimatorStateInfo(0);
          return n == 7 ? state.IsName("filling_great_02_s")
                        : state.IsName("clap_s") || state.IsName("joyful_s");
        },
        10))
        << n;
    ASSERT_TRUE(StepUntil(DragsOpen, 10)) << n;
    // Exactly two words, in this order: the coin's colour, then the surprise, such as "Red" and
    // "Red_b".
    EXPECT_EQ(events.audio, (std::vector<std::string>{coin->ColorCoinStr(), coin->RandomVMResult()})) << n;
    EXPECT_EQ(coin->RandomVMResult(), coin->ColorCoinStr() + (coin->RandomIndex == 0 ? "_a" : "_b"));
  }
  // The game has finished by itself: the outro step hides the back button, and no leave was asked
  // for.
  EXPECT_TRUE(M()->isAchieved);
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
  EXPECT_TRUE(calls.empty());
}

TEST_F(VendingTest, CoinsDrawDistinctEntriesOfTheFirstTenAndKeepOneSurprise) {
  Row row = SampleRow();
  // Entries past the tenth are never drawn.
  for (auto* column :
       {"color", "image_path", "coin_audio", "image_outline", "var_result", "result_path", "result_audio"})
    row[column] += ";" + std::string(std::string(column) == "color" ? "Gray;Gray" : "x11;x12");
  // Collects the entries drawn over all seeds, to show that each of the ten can come up.
  std::set<int> seen;
  for (int seed = 0; seed < 20; ++seed) {
    // A new world for every seed. Prepare has to follow, as it registers the scenes and sounds
    // anew.
    SetUp();
    Prepare();
    LoadRow(row);
    // Seeded just before the page opens, because the coins are drawn while it opens.
    Engine::Random::InitState(seed);
    ActivityTest::OpenPage("p31");
    ASSERT_FALSE(M()->refused()) << M()->failedChecks()[0];
    std::set<int> entries(M()->coinEntries.begin(), M()->coinEntries.end());
    // A set drops duplicates, so a size of eight means eight different entries.
    EXPECT_EQ(entries.size(), 8u) << seed;
    for (int e : entries) EXPECT_LT(e, 10) << seed;
    seen.insert(entries.begin(), entries.end());
    for (size_t s = 0; s < M()->coinList.size(); ++s) {
      auto* coin = M()->coinList[s].Get();
      // coinList and coinEntries run in the same slot order, so index s fits both.
      auto& color = kColors[M()->coinEntries[s]];
      EXPECT_EQ(coin->ColorCoinStr(), color);
      // Words and pictures are trimmed, sound names kept as they stand.
      EXPECT_EQ(coin->result_value, (std::vector<std::string>{color + "_a", color + "_b"}));
      EXPECT_EQ(coin->result_path, (std::vector<std::string>{"VendingMachine10001/" + color + "_a",
                                                             "VendingMachine10001/" + color + "_b"}));
      EXPECT_EQ(coin->resultSoundList, (std::vector<std::string>{"w_" + color + "_a", " w_" + color + "_b"}));
      EXPECT_EQ(coin->coin_img_path_result, "VendingMachine10001/coin_" + color);
      // Picture and sound are read with the same RandomIndex, so both belong to one surprise.
      EXPECT_EQ(coin->RandomVMResultPath(), coin->result_path[coin->RandomIndex]);
      EXPECT_EQ(coin->RandomVMResultSound(), coin->resultSoundList[coin->RandomIndex]);
    }
  }
  // A single draw leaves out two of the ten; together the twenty seeds must reach them all, and
  // none beyond.
  EXPECT_EQ(seen.size(), 10u);
}

// Two drags that take no coin: a miss, which is still a learning record, and a drag while the
// machine is busy, which is none.
TEST_F(VendingTest, AMissReturnsTheCoinAndABlockedDragLogsNothing) {
  LoadRow();
  OpenAndPlay();
  auto* coin = M()->coinList[0].Get();
  auto home = coin->transform()->position();
  DragCoin(coin, {500, 300});
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("],\"isCorrect\":false}"), std::string::npos) << events.records[0];
  EXPECT_EQ(coin->transform()->position(), home);
  EXPECT_TRUE(coin->gameObject()->activeSelf());
  EXPECT_EQ(M()->leftCoin, 8);
  // While the machine works, a drag starts the sampler and logs nothing.
  DragCoin(coin, ActivityTest::At(Insert()));
  ASSERT_TRUE(M()->useDragState);
  // Drops the record of the coin that went in, so that anything found below comes from the blocked
  // drag.
  events.records.clear();
  auto* other = M()->coinList[1].Get();
  auto otherHome = other->transform()->position();
  DragCoin(other, ActivityTest::At(Insert()));
  EXPECT_TRUE(events.records.empty());
  EXPECT_TRUE(other->gameObject()->activeSelf());
  EXPECT_EQ(other->transform()->position(), otherHome);
  // Seven because of the first coin; the blocked one was not counted.
  EXPECT_EQ(M()->leftCoin, 7);
}

// The second tap falls on a leave already under way and must not ask for another.
TEST_F(VendingTest, BackLeavesOnceWithoutAUnitClose) {
  LoadRow();
  OpenAndPlay();
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(calls, std::vector<std::string>{"back"});
  EXPECT_TRUE(events.closes.empty());
}

// The prompt comes between 9.5 and 11.5 seconds after the intro. It may be the tutorial or the
// blinking coins, so the test notes which one is showing and expects the tutorial to be closed
// only if it was open.
TEST_F(VendingTest, IdlePromptsBlinkTheCoinsAndBlockDragsForAWhile) {
  LoadRow();
  OpenAndPlay();
  StepSeconds(9.5f);
  EXPECT_FALSE(M()->useDragState);
  ASSERT_TRUE(StepUntil([] { return M()->useDragState; }, 2));
  bool tutorial = M()->tutorial->gameObject()->activeSelf();
  ASSERT_TRUE(StepUntil(DragsOpen, 4));
  if (tutorial) {
    EXPECT_FALSE(M()->tutorial->gameObject()->activeSelf());
  }
}

TEST_F(VendingTest, RefusedRowsPlayNothingAndLeaveOnlyTheBackButton) {
  struct Case {
    // `column` gets `value`, or the row stays as it is when `value` is empty; `check` is the
    // failure expected and `scene` the one to open.
    const char* column;
    std::string value;
    const char* check;
    const char* scene;
  };
  // One entry short of the ten that every coin list needs.
  std::string nine = "a;b;c;d;e;f;g;h;i";
  for (auto& c : std::vector<Case>{
           {"color", "", "eight to ten coin slots", "VendingSevenSlots"},
           {"image_path", nine, "ten entries in every coin list", kVendingSceneName},
           {"result_audio", nine, "ten entries in every coin list", kVendingSceneName},
           {"color", "red;Blue;Yellow;Purple;Orange;Green;White;Black;Pink;Brown",
            "coin colours named as the colour list names them", kVendingSceneName},
           {"color", "MAX_COUNT;Blue;Yellow;Purple;Orange;Green;White;Black;Pink;Brown",
            "coin colours named as the colour list names them", kVendingSceneName},
           {"outro_sentence_audio", "outro;outro2", "outro lists of equal length", kVendingSceneName},
       }) {
    SetUp();
    Prepare();
    Row row = SampleRow();
    // The first case keeps the good row, so its refusal comes from the seven slots alone.
    if (!c.value.empty()) row[c.column] = c.value;
    LoadRow(row);
    ActivityTest::OpenScene(c.scene, 31, kKey);
    ASSERT_NE(M(), nullptr) << c.check;
    ASSERT_TRUE(M()->refused()) << c.check;
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.check;
    // Far longer than the 0.3 given to the intro sound, so an intro that started would have been
    // recorded.
    StepSeconds(8);
    EXPECT_TRUE(events.audio.empty()) << c.check;
    EXPECT_TRUE(M()->coinList.empty()) << c.check;
    // A refused game must still let the child leave.
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    EXPECT_EQ(calls, std::vector<std::string>{"back"}) << c.check;
  }
}

// Without the lesson root the manager takes the ID set by the scene and also publishes it as the
// current exercise, which the GlobalStateData checks confirm.
TEST_F(VendingTest, OpenedOnItsOwnItPlaysItsOwnRowOfTheSampleData) {
  ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
  LessonRoot::Current().present = false;
  Engine::SceneManager::LoadScene(kVendingSceneName);
  Step();
  ASSERT_NE(M(), nullptr);
  EXPECT_EQ(M()->launch().exercise.exerciseType, 31);
  EXPECT_EQ(M()->exerciseID, 10001);
  EXPECT_EQ(GlobalStateData::exerciseInfo->exerciseType, 31);
  EXPECT_EQ(GlobalStateData::exerciseInfo->exerciseID, 10001);
  EXPECT_FALSE(M()->refused()) << M()->failedChecks()[0];
  EXPECT_EQ(M()->coinList.size(), 8u);
}

}  // namespace
