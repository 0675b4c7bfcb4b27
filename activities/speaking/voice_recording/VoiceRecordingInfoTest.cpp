/*
 * Checks two pure lookups that need no scene: the bundle names derived from project type and
 * exercise id, and the text under which a recording is uploaded.
 */
#include "activities/speaking/voice_recording/VoiceRecordingManager.h"

#include <gtest/gtest.h>

namespace Common::VoiceRecording {
namespace {

TEST(VoiceRecordingInfoTest, BundlesFollowTheSeries) {
  struct Case {
    ProjectType type;
    int id;
    const char* sounds;
    const char* images;
  };
  // Rhyme and talk names carry the id divided by 10000, so 20003 gives t02; zentri names take
  // their prefix from the type instead. READ has no content table and gets empty names.
  for (auto [type, id, sounds, images] : {
           Case{ProjectType::RHYME_1, 10001, "Sounds_rhyme_voice_recording", "rh01_voicerecording_10001"},
           Case{ProjectType::TALK_2, 20003, "Sounds_talk_voice_recording", "t02_voicerecording_20003"},
           Case{ProjectType::ZENTRI_NATURE, 30002, "Sounds_zentri_voice_recording",
                "ztn_voicerecording_30002"},
           Case{ProjectType::ZENTRI_STEM, 20001, "Sounds_zentri_voice_recording", "zts_voicerecording_20001"},
           Case{ProjectType::ZENTRI_1, 10001, "Sounds_zentri_voice_recording", "zt_voicerecording_10001"},
           Case{ProjectType::READ, 10001, "", ""},
       }) {
    EXPECT_EQ(InfoSetter::SoundBundleFor(type), sounds);
    EXPECT_EQ(InfoSetter::ImageBundleFor(type, id), images);
  }
}

// Index 1 has an empty upload text and index 2 lies past the end of the list; both fall back.
TEST(VoiceRecordingInfoTest, AShortUploadListFallsBackToTheKeyword) {
  MasterInfoCommonVoiceRecording info;
  info.KeywordText = {"cat", "dog", "pig"};
  info.KeywordTextUpload = {"a cat", ""};
  EXPECT_EQ(info.UploadText(0), "a cat");
  EXPECT_EQ(info.UploadText(1), "dog");
  EXPECT_EQ(info.UploadText(2), "pig");
}

}  // namespace
}  // namespace Common::VoiceRecording
