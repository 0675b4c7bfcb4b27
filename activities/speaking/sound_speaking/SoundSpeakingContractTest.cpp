/*
 * Runs the shared activity contract suite on sound speaking. Contract hands the suite the manager
 * type, the page, the scene registration and a row that has to be refused.
 */
#include "activities/common/ActivityContractTest.h"
#include "activities/speaking/sound_speaking/SoundSpeakingManager.h"
#include "activities/speaking/sound_speaking/SoundSpeakingScene.h"
#include "masterdata/tables/MasterTables.h"

namespace SoundSpeaking {
namespace {

// Too few activity sounds: the row is refused.
struct Contract {
  using Manager = SoundSpeakingManager;
  static constexpr const char* page = "vaz_activities_p106";
  static void RegisterScenes() { RegisterScene(); }
  // The override touches the column for which SoundSpeakingDataManager::Checks demands at least
  // nine entries.
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableSoundSpeakActivity>("sound_speak_activity",
                                                                                 "activity_sfx = 'a;b'");
  }
};

}  // namespace
}  // namespace SoundSpeaking

namespace ActivityTest {
INSTANTIATE_TYPED_TEST_SUITE_P(SoundSpeaking, ActivityContractTest, SoundSpeaking::Contract);
}  // namespace ActivityTest
