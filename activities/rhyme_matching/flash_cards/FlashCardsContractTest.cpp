/*
 * Runs the shared activity contract suite against the flash-card game: the traits struct gives the
 * suite the manager type, the page, the scene registration and a refusal check on sample rows
 * whose effect_sound is replaced by 'a;b'.
 */
#include "activities/common/ActivityContractTest.h"
#include "activities/rhyme_matching/flash_cards/FlashCardsGameManager.h"
#include "activities/rhyme_matching/flash_cards/FlashCardsScene.h"
#include "masterdata/tables/MasterTables.h"

namespace FlashCards {
namespace {

struct Contract {
  using Manager = FlashCardsGameManager;
  static constexpr const char* page = "vaz_activities_p060";
  static void RegisterScenes() { FlashCards::RegisterScene(); }
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableRhymeFlashcard>("rhyme_flashcard",
                                                                             "effect_sound = 'a;b'");
  }
};

}  // namespace
}  // namespace FlashCards

namespace ActivityTest {
INSTANTIATE_TYPED_TEST_SUITE_P(FlashCards, ActivityContractTest, FlashCards::Contract);
}  // namespace ActivityTest
