/*
 * Runs the shared activity contract tests on the shadow play by giving them its manager type, a
 * page name, the scene registration and a way to spoil the sample rows.
 */
#include "activities/common/ActivityContractTest.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReGameManager.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchScene.h"
#include "masterdata/tables/MasterTables.h"

namespace {

struct ShadowMatchContract {
  using Manager = ShadowMatchReGameManager;
  static constexpr const char* page = "vaz_activities_p064";
  static void RegisterScenes() { ShadowMatchScene::RegisterScene(); }
  // Cuts the keyword sounds to the single entry a, which the contract expects to be refused.
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableRhymeShadowMatching>("rhyme_shadow_matching",
                                                                                  "sound_keyword = 'a'");
  }
};

}  // namespace

namespace ActivityTest {
INSTANTIATE_TYPED_TEST_SUITE_P(ShadowMatch, ActivityContractTest, ShadowMatchContract);
}  // namespace ActivityTest
