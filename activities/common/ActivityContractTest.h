#pragma once
// The contract every activity keeps, as a typed test suite over the packaged sample: its sample
// page plays; a refused row plays no round and leaves only the back button; back twice reports one
// unit close and one leave; the activity reports the unit open at most once (the loading scene
// reports it for the others). An activity instantiates it with a description of itself:
//
//   struct Contract {
//     using Manager = CountThreeSyllablesManager;          // an ActivityManager
//     static void RegisterScenes() { RegisterScene(); }     // its scenes
//     static constexpr const char* page = "vaz_activities_p114";  // its sample page
//     static bool Refuse() {                                // breaks a need of every sample row
//       return ActivityTest::RefuseSampleRows<Orvane::MasterTableRhymeCountSyllables>(
//           "rhyme_count_syllables", "intro_sentence_audio = ''");
//     }
//   };
//   namespace ActivityTest { INSTANTIATE_TYPED_TEST_SUITE_P(CountThreeSyllables, ActivityContractTest,
//   Contract); }
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "engine/popups/LoadingPopup.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace ActivityTest {

// Every row of `table` in the packaged sample changed by `set` (an SQL SET list), loaded into `Table`.
template <class Table>
bool RefuseSampleRows(const std::string& table, const std::string& set) {
  return LoadChangedSampleTable<Table>(table, "UPDATE " + table + " SET " + set);
}

// An activity that reads its row under the loading overlay, opened on its page: nothing sounds
// until `rowRead`, the overlay shows meanwhile and goes once the row is there, and the intro then
// plays to its end. Call it inside ASSERT_NO_FATAL_FAILURE.
template <class Manager>
void ExpectRowReadUnderTheOverlay(Manager* m, const Events& events, const std::function<bool()>& rowRead) {
  ASSERT_NE(m, nullptr);
  bool overlayUp = false;
  for (int frame = 0; !rowRead() && !m->refused(); ++frame) {
    ASSERT_LT(frame, 50);
    EXPECT_TRUE(events.audio.empty());
    Engine::Runtime::Step(0.1f);  // a test world's frame
    overlayUp = overlayUp || Engine::SceneManager::IsSceneLoaded(LoadingPopup::sceneName);
  }
  EXPECT_TRUE(overlayUp);
  EXPECT_FALSE(m->refused());
  EXPECT_TRUE(StepUntil([] { return !Engine::SceneManager::IsSceneLoaded(LoadingPopup::sceneName); }, 2));
  EXPECT_TRUE(StepUntil([m] { return m->introEnded(); }, 30));
}

template <class Activity>
class ActivityContractTest : public Engine::TestWorld {
 protected:
  ActivityContractTest() {
    PrepareScenes(Activity::RegisterScenes);
    RecordInto(events);
    LoadLaunchedScenes();
    loaded = LoadSampleMasterData();
    root.Install();
  }

  static Activities::ActivityBase* Manager() { return Activity::Manager::Instance(); }
  static void TapBack() {
    auto* manager = Manager();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->backButton);
    Tap(At(manager->backButton->gameObject()));
  }
  static bool IntroEnded() { return Manager() && Manager()->introEnded(); }
  static std::string Failed() {
    std::string out;
    if (Manager())
      for (auto& check : Manager()->failedChecks()) out += "\"" + check + "\" ";
    return out;
  }

  Peers::TestInstall install;
  Events events;
  RootStandIn root;
  bool loaded = false;
};

TYPED_TEST_SUITE_P(ActivityContractTest);

TYPED_TEST_P(ActivityContractTest, TheSamplePagePlays) {
  ASSERT_TRUE(this->loaded);
  OpenPage(TypeParam::page);
  ASSERT_NE(this->Manager(), nullptr);
  EXPECT_FALSE(this->Manager()->refused()) << this->Failed();
  EXPECT_TRUE(StepUntil(this->IntroEnded, 30));
  EXPECT_LE(this->events.opens, 1);
  EXPECT_TRUE(this->events.closes.empty());
}

TYPED_TEST_P(ActivityContractTest, ARefusedRowPlaysNoRoundAndOnlyBackWorks) {
  ASSERT_TRUE(this->loaded);
  ASSERT_TRUE(TypeParam::Refuse());
  OpenPage(TypeParam::page);
  ASSERT_NE(this->Manager(), nullptr);
  // Some activities read their row under the loading overlay, a few frames after the scene starts.
  ASSERT_TRUE(StepUntil([this] { return this->Manager() && this->Manager()->refused(); }, 5));
  this->StepSeconds(15);
  EXPECT_FALSE(this->Manager()->introEnded());
  EXPECT_TRUE(this->events.audio.empty());
  EXPECT_TRUE(this->events.records.empty());
  this->TapBack();
  EXPECT_EQ(this->events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(this->root.backs, 1);
}

TYPED_TEST_P(ActivityContractTest, BackTwiceReportsOneUnitClose) {
  ASSERT_TRUE(this->loaded);
  OpenPage(TypeParam::page);
  ASSERT_TRUE(StepUntil(this->IntroEnded, 30)) << this->Failed();
  this->TapBack();
  this->TapBack();
  EXPECT_EQ(this->events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(this->root.backs, 1);
  EXPECT_LE(this->events.opens, 1);
}

REGISTER_TYPED_TEST_SUITE_P(ActivityContractTest, TheSamplePagePlays, ARefusedRowPlaysNoRoundAndOnlyBackWorks,
                            BackTwiceReportsOneUnitClose);

}  // namespace ActivityTest
