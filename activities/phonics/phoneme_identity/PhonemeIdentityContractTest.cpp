/*
 * Runs the shared activity contract tests on this activity; the struct below supplies the manager
 * type, page, scene registration and row refusal for them.
 */
#include "activities/common/ActivityContractTest.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityManager.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityScene.h"
#include "masterdata/tables/MasterTables.h"

namespace PhonemeIdentity {
namespace {

struct Contract {
  using Manager = PhonemeIdentityManager;
  static constexpr const char* page = "vaz_activities_p108";
  static void RegisterScenes() { PhonemeIdentity::RegisterScenes(); }
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableRhymePaPidentity>("rhyme_pa_pidentity",
                                                                               "intro_audio = ''");
  }
};

}  // namespace
}  // namespace PhonemeIdentity

namespace ActivityTest {
// The first argument becomes part of the generated test names, so it has to differ from the prefix
// of other instantiations of this suite.
INSTANTIATE_TYPED_TEST_SUITE_P(PhonemeIdentity, ActivityContractTest, PhonemeIdentity::Contract);
}  // namespace ActivityTest
