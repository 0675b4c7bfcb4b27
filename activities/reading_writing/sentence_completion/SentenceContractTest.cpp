#include "activities/common/ActivityContractTest.h"
#include "activities/reading_writing/sentence_completion/SentenceGameManager.h"
#include "activities/reading_writing/sentence_completion/SentenceScene.h"
#include "masterdata/tables/MasterTables.h"

namespace ReadSentence {
namespace {

// Each row a lesson of its own: too few sentences to play.
struct Contract {
  using Manager = SentenceGameManager;
  static constexpr const char* page = "vaz_activities_p091";
  static void RegisterScenes() { RegisterScene(); }
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableReadSentenceCompletion>(
        "read_sentence_completion", "lesson = read_sentence_completion_mid");
  }
};

}  // namespace
}  // namespace ReadSentence

namespace ActivityTest {
INSTANTIATE_TYPED_TEST_SUITE_P(ReadSentence, ActivityContractTest, ReadSentence::Contract);
}  // namespace ActivityTest
