/*
 * Runs the shared typed activity tests against the blending-words game, with one struct supplying
 * the manager type, page, scene registration and row-refusal check.
 */
#include "activities/common/ActivityContractTest.h"
#include "activities/phonics/blending_words/BlendingWordsManager.h"
#include "activities/phonics/blending_words/BlendingWordsScene.h"
#include "masterdata/tables/MasterTables.h"

namespace BlendingWords {
namespace {

struct Contract {
  using Manager = BlendingWordsManager;
  static constexpr const char* page = "vaz_activities_p110";
  // The namespace qualifier is needed: an unqualified call would find this member itself and
  // recurse.
  static void RegisterScenes() { BlendingWords::RegisterScenes(); }
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableRhymeBlendingWord>("rhyme_blending_word",
                                                                                "intro_sentence_audio = ''");
  }
};

}  // namespace
}  // namespace BlendingWords

namespace ActivityTest {
INSTANTIATE_TYPED_TEST_SUITE_P(BlendingWords, ActivityContractTest, BlendingWords::Contract);
}  // namespace ActivityTest
