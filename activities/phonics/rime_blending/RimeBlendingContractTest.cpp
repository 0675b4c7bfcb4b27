/*
 * Runs the shared activity contract suite on rime blending, through a struct that supplies the
 * manager type, the page, the scene registration and the row check.
 */
#include "activities/common/ActivityContractTest.h"
#include "activities/phonics/rime_blending/RimeBlendingManager.h"
#include "activities/phonics/rime_blending/RimeBlendingScene.h"
#include "masterdata/tables/MasterTables.h"

namespace {

// Holds only a type alias and static members, since the suite takes the struct as a type
// parameter.
struct RimeBlendingContract {
  using Manager = RimeBlendingManager;
  static constexpr const char* page = "vaz_activities_p112";
  static void RegisterScenes() { RegisterRimeBlendingScene(); }
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableRhymeOnRimeBlending>("rhyme_on_rime_blending",
                                                                                  "intro_audio = ''");
  }
};

}  // namespace

namespace ActivityTest {
INSTANTIATE_TYPED_TEST_SUITE_P(RimeBlending, ActivityContractTest, RimeBlendingContract);
}  // namespace ActivityTest
