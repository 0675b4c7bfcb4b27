/*
 * Runs the shared activity contract suite on the voice-recording activity for three content
 * tables: rhyme, talk and zentri. Each contract hands the suite the same manager, its own page and
 * a Refuse that spoils one column of the sample rows. The typed suite takes these structs as type
 * parameters, so their member names are part of the contract.
 */
#include "activities/common/ActivityContractTest.h"
#include "activities/speaking/voice_recording/VoiceRecordingManager.h"
#include "activities/speaking/voice_recording/VoiceRecordingScene.h"
#include "masterdata/tables/MasterTables.h"

namespace Common::VoiceRecording {
namespace {

// Fewer than four stamp sounds refuse the row.
struct RhymeContract {
  using Manager = VoiceRecordingManager;
  static constexpr const char* page = "vaz_activities_p094";
  static void RegisterScenes() { RegisterScene(); }
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableRhymeVoiceRecording>("rhyme_voice_recording",
                                                                                  "assessment_sfx = 'a;b;c'");
  }
};
struct TalkContract {
  using Manager = VoiceRecordingManager;
  static constexpr const char* page = "vaz_activities_p088";
  static void RegisterScenes() { RegisterScene(); }
  // ReadContent wants at least as many sounds as keywords, so a single sound is too few for a row
  // with two or more keywords.
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableTalkVoiceRecording>(
        "talk_voice_recording", "keyword_audio = 'only_one'");
  }
};
struct ZentriContract {
  using Manager = VoiceRecordingManager;
  static constexpr const char* page = "vaz_activities_p095";
  static void RegisterScenes() { RegisterScene(); }
  // ReadContent wants equal counts of outro texts and sounds; one sound fails unless the row has
  // exactly one text.
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableZentriVoiceRecording>(
        "zentri_voice_recording", "outro_sentence_audio = 'o'");
  }
};

}  // namespace
}  // namespace Common::VoiceRecording

namespace ActivityTest {
INSTANTIATE_TYPED_TEST_SUITE_P(RhymeVoiceRecording, ActivityContractTest,
                               Common::VoiceRecording::RhymeContract);
INSTANTIATE_TYPED_TEST_SUITE_P(TalkVoiceRecording, ActivityContractTest,
                               Common::VoiceRecording::TalkContract);
INSTANTIATE_TYPED_TEST_SUITE_P(ZentriVoiceRecording, ActivityContractTest,
                               Common::VoiceRecording::ZentriContract);
}  // namespace ActivityTest
