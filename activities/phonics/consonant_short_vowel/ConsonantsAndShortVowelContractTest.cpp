/*
 * Runs the shared activity contract tests on the consonant and short-vowel activity.
 */
#include "activities/common/ActivityContractTest.h"
#include "activities/phonics/consonant_short_vowel/ConsonantsAndShortVowelManager.h"
#include "activities/phonics/consonant_short_vowel/ConsonantsAndShortVowelScene.h"
#include "masterdata/tables/MasterTables.h"

namespace {

// The suite receives this as a type parameter and no object of it, so its members are static or
// types.
struct ConsonantsAndShortVowelContract {
  using Manager = ConsonantsAndShortVowelManager;
  static constexpr const char* page = "vaz_activities_p121";
  static void RegisterScenes() { RegisterConsonantsAndShortVowelScene(); }
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableZentriPaCnvSounds>("zentri_pa_cnv_sounds",
                                                                                "intro_sentence_audio = ''");
  }
};

}  // namespace

namespace ActivityTest {
// Placed in ActivityTest because the macro refers to the suite's generated names without a
// namespace.
INSTANTIATE_TYPED_TEST_SUITE_P(ConsonantsAndShortVowel, ActivityContractTest,
                               ConsonantsAndShortVowelContract);
}  // namespace ActivityTest
