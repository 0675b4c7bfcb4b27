#include "activities/common/ActivityContractTest.h"
#include "activities/phonics/rime_blending/RimeBlendingManager.h"
#include "activities/phonics/rime_blending/RimeBlendingScene.h"
#include "masterdata/tables/MasterTables.h"

namespace RimeBlending {
namespace {

struct Contract {
  using Manager = RimeBlendingManager;
  static constexpr const char* page = "vaz_activities_p112";
  static void RegisterScenes() { RimeBlending::RegisterScene(); }
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableRhymeOnRimeBlending>("rhyme_on_rime_blending",
                                                                                  "intro_audio = ''");
  }
};

}  // namespace
}  // namespace RimeBlending

namespace ActivityTest {
INSTANTIATE_TYPED_TEST_SUITE_P(RimeBlending, ActivityContractTest, RimeBlending::Contract);
}  // namespace ActivityTest
