/*
 * Runs the shared activity contract tests on this activity by describing it in one struct: its
 * manager type, its lesson page, how to register its scene and how to spoil its rows.
 */
#include "activities/common/ActivityContractTest.h"
#include "activities/phonics/phoneme_isolation/RhymePhonemeIsolationGameManager.h"
#include "activities/phonics/phoneme_isolation/RhymePhonemeIsolationScene.h"
#include "masterdata/tables/MasterTables.h"

namespace RhymePhonemeIsolation {
namespace {

struct Contract {
  using Manager = RhymePhonemeIsolationGameManager;
  static constexpr const char* page = "vaz_activities_p111";
  static void RegisterScenes() { RhymePhonemeIsolation::RegisterScene(); }
  // Leaves a single effect sound in the sample rows, fewer than the five CheckRow asks for, so the
  // manager must refuse them.
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableRhymePaPisolation>("rhyme_pa_pisolation",
                                                                                "sfx_audio = 'sfx_correct'");
  }
};

}  // namespace
}  // namespace RhymePhonemeIsolation

namespace ActivityTest {
INSTANTIATE_TYPED_TEST_SUITE_P(RhymePhonemeIsolation, ActivityContractTest, RhymePhonemeIsolation::Contract);
}  // namespace ActivityTest
