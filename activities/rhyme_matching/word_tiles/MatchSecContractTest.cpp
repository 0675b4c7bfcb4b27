/*
 * Runs the shared activity contract suite on the word-tile play, with Contract supplying its
 * manager, page, scene registration and a refusal case for the sound column.
 */
#include "activities/common/ActivityContractTest.h"
#include "activities/rhyme_matching/word_tiles/MatchSecGameManager.h"
#include "activities/rhyme_matching/word_tiles/MatchSecScene.h"
#include "masterdata/tables/MasterTables.h"

namespace ExerciseMatchSec {
namespace {

struct Contract {
  using Manager = MatchSecGameManager;
  static constexpr const char* page = "vaz_activities_p061";
  static void RegisterScenes() { ExerciseMatchSec::RegisterScene(); }
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableRhymePlay>("rhyme_play", "sound_keyword = 'a'");
  }
};

}  // namespace
}  // namespace ExerciseMatchSec

namespace ActivityTest {
// Instantiated inside the suite's own namespace, as GoogleTest's type-parameterised suites need.
INSTANTIATE_TYPED_TEST_SUITE_P(MatchSec, ActivityContractTest, ExerciseMatchSec::Contract);
}  // namespace ActivityTest
