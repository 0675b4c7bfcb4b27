/*
 * Runs the shared activity contract suite on syllable counting by handing it a type with the
 * manager, the page, the scene registration and a way to spoil the sample rows.
 */
#include "activities/common/ActivityContractTest.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesManager.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesScene.h"
#include "masterdata/tables/MasterTables.h"

namespace CountThreeSyllables {
namespace {

struct Contract {
  using Manager = CountThreeSyllablesManager;
  static constexpr const char* page = "vaz_activities_p114";
  static void RegisterScenes() { CountThreeSyllables::RegisterScene(); }
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableRhymeCountSyllables>(
        "rhyme_count_syllables", "intro_sentence_audio = ''");
  }
};

}  // namespace
}  // namespace CountThreeSyllables

namespace ActivityTest {
// Stands in ActivityTest because googletest looks the suite's generated names up unqualified.
INSTANTIATE_TYPED_TEST_SUITE_P(CountThreeSyllables, ActivityContractTest, CountThreeSyllables::Contract);
}  // namespace ActivityTest
