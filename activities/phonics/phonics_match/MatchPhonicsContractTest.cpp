/*
 * Plugs the phonics matching game into the shared GoogleTest activity suite by handing it a
 * Contract type with the manager, the page name, scene registration and a refusal check on the
 * game's own table.
 */
#include "activities/common/ActivityContractTest.h"
#include "activities/phonics/phonics_match/MatchPhonicsGameManager.h"
#include "activities/phonics/phonics_match/MatchPhonicsScene.h"
#include "masterdata/tables/MasterTables.h"

namespace ZentriExerciseMatch_Phonics {
namespace {

struct Contract {
  using Manager = MatchPhonicsGameManager;
  static constexpr const char* page = "vaz_activities_p080";
  static void RegisterScenes() { ZentriExerciseMatch_Phonics::RegisterScene(); }
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableZentriPhonicsMatching>(
        "zentri_phonics_matching", "intro_sentence_audio = ''");
  }
};

}  // namespace
}  // namespace ZentriExerciseMatch_Phonics

namespace ActivityTest {
// Runs the suite's type-parameterised tests with Contract as the type, so its member names must
// match what the suite looks up.
INSTANTIATE_TYPED_TEST_SUITE_P(MatchPhonics, ActivityContractTest, ZentriExerciseMatch_Phonics::Contract);
}  // namespace ActivityTest
