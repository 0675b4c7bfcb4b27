#include "activities/common/ActivityContractTest.h"
#include "activities/speaking/read_speaking/ReadSpeakingGameManager.h"
#include "activities/speaking/read_speaking/ReadSpeakingScene.h"
#include "masterdata/tables/MasterTables.h"

namespace ReadSpeaking {
namespace {

// Too few instruction sounds for the prompts: the row is refused.
struct Contract {
  using Manager = ReadSpeakingGameManager;
  static constexpr const char* page = "vaz_activities_p103";
  static void RegisterScenes() { RegisterScene(); }
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableReadSpeakingActivity>("read_speaking_activity",
                                                                                   "instruction_audio = 'a'");
  }
};

}  // namespace
}  // namespace ReadSpeaking

namespace ActivityTest {
INSTANTIATE_TYPED_TEST_SUITE_P(ReadSpeaking, ActivityContractTest, ReadSpeaking::Contract);
}  // namespace ActivityTest
