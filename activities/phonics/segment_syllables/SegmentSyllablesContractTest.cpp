/*
 * Runs the shared activity contract suite on this activity, through a type that supplies its
 * manager, its page, its scene registration and its refusal case.
 */
#include "activities/common/ActivityContractTest.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesManager.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesScene.h"
#include "masterdata/tables/MasterTables.h"

namespace SegmentSyllables {
namespace {

struct Contract {
  using Manager = SegmentSyllablesManager;
  static constexpr const char* page = "vaz_activities_p120";
  static void RegisterScenes() { SegmentSyllables::RegisterScene(); }
  // Works on the intro audio column, which CheckRow hands to FrameColumns among its row checks.
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableZentriSegmentSyllables>(
        "zentri_segment_syllables", "intro_sentence_audio = ''");
  }
};

}  // namespace
}  // namespace SegmentSyllables

namespace ActivityTest {
INSTANTIATE_TYPED_TEST_SUITE_P(SegmentSyllables, ActivityContractTest, SegmentSyllables::Contract);
}  // namespace ActivityTest
