/*
 * Runs the shared activity contract suite on this activity by giving it one traits struct, which
 * names the manager type, the page, the scene registration and a check that sample rows are
 * refused.
 */
#include "activities/common/ActivityContractTest.h"
#include "activities/phonics/analyzing_word/RhymeAnalyzingWord2to3PhonemeGameManager.h"
#include "activities/phonics/analyzing_word/RhymeAnalyzingWord2to3PhonemeScene.h"
#include "masterdata/tables/MasterTables.h"

namespace RhymeAnalzingWord2to3Phoneme {
namespace {

struct Contract {
  using Manager = RhymeAnalyzingWord2to3PhonemeGameManager;
  static constexpr const char* page = "vaz_activities_p113";
  // Registers both levels in one call, although the suite is instantiated just once for this
  // activity.
  static void RegisterScenes() { RhymeAnalzingWord2to3Phoneme::RegisterScene(); }
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableRhymeAnalyzingWord>("rhyme_analyzing_word",
                                                                                 "keyword_text = ''");
  }
};

}  // namespace
}  // namespace RhymeAnalzingWord2to3Phoneme

namespace ActivityTest {
INSTANTIATE_TYPED_TEST_SUITE_P(RhymeAnalyzingWord2to3Phoneme, ActivityContractTest,
                               RhymeAnalzingWord2to3Phoneme::Contract);
}  // namespace ActivityTest
