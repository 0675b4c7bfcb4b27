/*
 * Runs the shared ActivityContractTest suite against this activity, with Contract supplying the
 * manager type, the page name, the scene registration and a check on refused sample rows.
 */
#include "activities/common/ActivityContractTest.h"
#include "activities/phonics/onset_rime_detection/RhymeOnsetRimeDetectionGameManager.h"
#include "activities/phonics/onset_rime_detection/RhymeOnsetRimeDetectionScene.h"
#include "masterdata/tables/MasterTables.h"

namespace RhymeOnsetRimeDetection {
namespace {

struct Contract {
  using Manager = RhymeOnsetRimeDetectionGameManager;
  static constexpr const char* page = "vaz_activities_p107";
  static void RegisterScenes() { RhymeOnsetRimeDetection::RegisterScene(); }
  // The condition matches rows whose intro_sentence_audio is empty, a column that CheckRow passes
  // to FrameColumns.
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableRhymeOnRimeDetection>(
        "rhyme_on_rime_detection", "intro_sentence_audio = ''");
  }
};

}  // namespace
}  // namespace RhymeOnsetRimeDetection

namespace ActivityTest {
INSTANTIATE_TYPED_TEST_SUITE_P(RhymeOnsetRimeDetection, ActivityContractTest,
                               RhymeOnsetRimeDetection::Contract);
}  // namespace ActivityTest
