#include "activities/common/ActivityContractTest.h"
#include "activities/speaking/talk_speaking/TalkSpeakingManager.h"
#include "activities/speaking/talk_speaking/TalkSpeakingScene.h"
#include "masterdata/tables/MasterTables.h"

namespace TalkSpeaking {
namespace {

// Each row a lesson of its own: no distractor to draw, so the row is refused.
struct Contract {
  using Manager = TalkSpeakingManager;
  static constexpr const char* page = "vaz_activities_p105";
  static void RegisterScenes() { RegisterScene(); }
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableTalkSpeakingActivity>(
        "talk_speaking_activity", "lesson = talk_speaking_activity_mid");
  }
};

}  // namespace
}  // namespace TalkSpeaking

namespace ActivityTest {
INSTANTIATE_TYPED_TEST_SUITE_P(TalkSpeaking, ActivityContractTest, TalkSpeaking::Contract);
}  // namespace ActivityTest
