/*
 * Runs the shared activity contract suite on this game, which supplies its manager, sample page,
 * scene registration and a way to make its row unusable.
 */
#include "activities/common/ActivityContractTest.h"
#include "activities/phonics/blend_syllables/ZentriBlendSyllablesGameManager.h"
#include "activities/phonics/blend_syllables/ZentriBlendSyllablesScene.h"
#include "masterdata/tables/MasterTables.h"

namespace ZentriBlendSyllables {
namespace {

struct Contract {
  using Manager = ZentriBlendSyllablesGameManager;
  static constexpr const char* page = "vaz_activities_p119";
  static void RegisterScenes() { ZentriBlendSyllables::RegisterScene(); }
  // Blanks the intro sound in the sample rows, one of the columns the manager hands to its row
  // checks.
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableZentriBlendSyllables>(
        "zentri_blend_syllables", "intro_sentence_audio = ''");
  }
};

}  // namespace
}  // namespace ZentriBlendSyllables

namespace ActivityTest {
INSTANTIATE_TYPED_TEST_SUITE_P(ZentriBlendSyllables, ActivityContractTest, ZentriBlendSyllables::Contract);
}  // namespace ActivityTest
