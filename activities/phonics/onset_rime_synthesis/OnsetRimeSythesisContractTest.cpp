/*
 * Runs the shared activity contract tests on the onset-rime synthesis game, with Contract
 * supplying its manager, page and scene.
 */
#include "activities/common/ActivityContractTest.h"
#include "activities/phonics/onset_rime_synthesis/OnsetRimeSythesisGameManager.h"
#include "activities/phonics/onset_rime_synthesis/OnsetRimeSythesisScene.h"
#include "masterdata/tables/MasterTables.h"

namespace OnsetRimeSythesis {
namespace {

struct Contract {
  using Manager = OnsetRimeSythesisGameManager;
  static constexpr const char* page = "vaz_activities_p109";
  static void RegisterScenes() { OnsetRimeSythesis::RegisterScene(); }
  // Blanks the intro's sound in the sample rows; the manager's CheckRow passes that column to its
  // frame check, so the game should refuse to start.
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableRhymeOnRimeSynthesis>(
        "rhyme_on_rime_synthesis", "intro_sentence_audio = ''");
  }
};

}  // namespace
}  // namespace OnsetRimeSythesis

namespace ActivityTest {
INSTANTIATE_TYPED_TEST_SUITE_P(OnsetRimeSythesis, ActivityContractTest, OnsetRimeSythesis::Contract);
}  // namespace ActivityTest
