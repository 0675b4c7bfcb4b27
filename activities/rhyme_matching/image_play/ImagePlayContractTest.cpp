/*
 * Runs the shared activity contract suite on the picture-slot play, with Contract naming its
 * manager, page, scenes and a row to refuse.
 */
#include "activities/common/ActivityContractTest.h"
#include "activities/rhyme_matching/image_play/ImagePlayManager.h"
#include "activities/rhyme_matching/image_play/ImagePlayScene.h"
#include "masterdata/tables/MasterTables.h"

namespace ImagePlay {
namespace {

struct Contract {
  using Manager = ImagePlayManager;
  static constexpr const char* page = "vaz_activities_p061_20";
  static void RegisterScenes() { ImagePlay::RegisterScene(); }
  // The keyword value 'a;b' cannot cover the six slots, which the row check in Awake demands.
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableRhymePlay>("rhyme_play", "keyword_DC = 'a;b'");
  }
};

}  // namespace
}  // namespace ImagePlay

namespace ActivityTest {
INSTANTIATE_TYPED_TEST_SUITE_P(ImagePlay, ActivityContractTest, ImagePlay::Contract);
}  // namespace ActivityTest
