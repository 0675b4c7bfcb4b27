/*
 * Plugs rhyme detection into the shared typed activity suite by way of a small traits type.
 */
#include "activities/common/ActivityContractTest.h"
#include "activities/phonics/rhyme_detection/DetectionManager.h"
#include "activities/phonics/rhyme_detection/DetectionScene.h"
#include "masterdata/tables/MasterTables.h"

namespace RhymeDetection {
namespace {

// Holds no state: an alias and static members, handed over as a type.
struct Contract {
  using Manager = DetectionManager;
  static constexpr const char* page = "vaz_activities_p104";
  static void RegisterScenes() { RhymeDetection::RegisterScene(); }
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableRhymeRhymeDetection>(
        "rhyme_rhyme_detection", "intro_sentence_audio = ''");
  }
};

}  // namespace
}  // namespace RhymeDetection

namespace ActivityTest {
// Stands in ActivityTest because googletest requires the instantiation in the suite's own
// namespace.
INSTANTIATE_TYPED_TEST_SUITE_P(Detection, ActivityContractTest, RhymeDetection::Contract);
}  // namespace ActivityTest
