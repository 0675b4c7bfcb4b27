/*
 * Opens the voice-recording scene through the shared fixture and checks its info setter and its
 * keyword, record, play, save and next buttons by tapping them and stepping time. The scene tests
 * expect the content of exercise 10001, whose first keyword is "cat". They call UseSocket before
 * Open, and what the activity reports is read back from the fixture's `events`. One test opens no
 * scene and runs bare InfoSetter objects through a table of cases instead.
 */
#include <string>

#include "activities/speaking/voice_recording/VoiceRecordingRecordsTest.h"
#include "activities/speaking/voice_recording/VoiceRecordingTest.h"

namespace Common::VoiceRecording {
namespace {

TEST_F(VoiceRecordingTest, TheScenesInfoSetterHoldsTheExerciseAndItsContent) {
  UseSocket();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->infoSetter);
  EXPECT_EQ(m->infoSetter->gameObject(), m->gameObject()) << "a component of the activity's object";
  EXPECT_EQ(m->infoSetter->projectType, ProjectType::RHYME_1);
  EXPECT_EQ(m->infoSetter->exerciseID, 10001);
  EXPECT_EQ(m->infoSetter->SoundBundleName, "Sounds_rhyme_voice_recording");
  EXPECT_EQ(m->infoSetter->ImageBundleName, "rh01_voicerecording_10001");
  EXPECT_EQ(m->infoSetter->MasterInfo.CommonVoiceRecordingMid, 10001);
  // The upload texts differ from the keywords: the first keyword is "cat", but its recording goes
  // up with "a cat".
  EXPECT_EQ(m->infoSetter->MasterInfo.KeywordTextUpload,
            (std::vector<std::string>{"a cat", "a hat", "a bat"}));
  // The manager forwards what the info setter chose.
  EXPECT_EQ(&m->MasterInfo(), &m->infoSetter->MasterInfo);
  // The content above is compared by address, so a manager that handed out a copy would fail; the
  // bundle names are compared by value.
  EXPECT_EQ(m->ImageBundleName(), m->infoSetter->ImageBundleName);
  EXPECT_EQ(m->SoundBundleName(), m->infoSetter->SoundBundleName);
}

TEST_F(VoiceRecordingTest, AnInfoSetterReadsItsSeriesTableOrNothing) {
  struct Case {
    ProjectType type;
    int id;
    bool read;
    const char* sounds;
    const char* images;
    const char* firstKeyword;
  };
  // The last three cases fail for two reasons: 77777 has no row in the rhyme table, while READ and
  // SOUND have no table at all.
  for (const auto& c : {
           Case{ProjectType::RHYME_1, 10001, true, "Sounds_rhyme_voice_recording",
                "rh01_voicerecording_10001", "cat"},
           Case{ProjectType::TALK_1, 10001, true, "Sounds_talk_voice_recording", "t01_voicerecording_10001",
                "ball"},
           Case{ProjectType::RHYME_1, 77777, false, "", "", ""},
           Case{ProjectType::READ, 10001, false, "", "", ""},
           Case{ProjectType::SOUND, 10001, false, "", "", ""},
       }) {
    auto* info = Engine::GameObject::Create("Info")->AddComponent<InfoSetter>();
    info->projectType = c.type;
    EXPECT_EQ(info->exerciseID, 10001) << "until set-up";
    EXPECT_EQ(info->Initialize(c.id), c.read) << c.id;
    // The id is taken even when the read fails, so the 77777 case ends with 77777 here.
    EXPECT_EQ(info->exerciseID, c.id);
    EXPECT_EQ(info->MasterInfo.KeywordText.empty() ? "" : info->MasterInfo.KeywordText[0], c.firstKeyword);
    // Bundle names are not checked for a missing row; for READ and SOUND they must be empty.
    if (c.read || c.type == ProjectType::READ || c.type == ProjectType::SOUND) {
      EXPECT_EQ(info->SoundBundleName, c.sounds) << c.id;
      EXPECT_EQ(info->ImageBundleName, c.images) << c.id;
    }
    if (c.read) {
      EXPECT_EQ(info->MasterInfo.CommonVoiceRecordingMid, c.id);
    }
    // Each case gets a new object, so content read in one cannot pass for a result of the next.
    Engine::DestroyImmediate(info->gameObject());
  }
}

TEST_F(VoiceRecordingTest, ATapOnTheKeywordSoundsItWithThePlayingSignAndHoldsTheButtons) {
  UseSocket();
  // The keyword's sound gets a length of one second, so the sign and the held buttons can be
  // checked while it still plays.
  ActivityTest::Voice("Sounds_rhyme_voice_recording/kw_cat", 1.0f);
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto& keyword = m->keywordButton;
  ASSERT_TRUE(keyword && keyword->playingImage);
  EXPECT_FALSE(keyword->playingImage->gameObject()->activeSelf()) << "hidden at start";
  // Anything reported during opening is dropped, so the list checked below holds the tap's report
  // alone.
  events.audio.clear();
  Tap(keyword);
  EXPECT_TRUE(keyword->PlayingImage());
  EXPECT_TRUE(keyword->playingImage->gameObject()->activeSelf());
  EXPECT_FALSE(keyword->button->interactable());
  EXPECT_FALSE(m->recordButton->button->interactable());
  EXPECT_EQ(events.audio, (std::vector<std::string>{"cat"})) << "reported with the keyword's text";
  ASSERT_TRUE(StepUntil([&] { return !keyword->PlayingImage(); }));
  EXPECT_FALSE(keyword->playingImage->gameObject()->activeSelf());
  EXPECT_TRUE(keyword->button->interactable());
  EXPECT_TRUE(m->recordButton->button->interactable());
}

TEST_F(VoiceRecordingTest, TheRecordButtonShowsItsStateRingAndPrompt) {
  UseSocket();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto& record = m->recordButton;
  ASSERT_TRUE(record && record->affordancer && record->recordingTimeIndicatorImage);
  EXPECT_EQ(record->state(), RecordState::Idle);
  EXPECT_TRUE(record->affordancer->running()) << "idle with its prompt";
  EXPECT_FLOAT_EQ(record->affordancer->affordanceTime, 7.0f);
  EXPECT_EQ(record->affordancer->sfx, "affordance_sfx_10001");
  EXPECT_EQ(record->affordancer->sfxFolderPath, "Sounds_rhyme_voice_recording");

  SpeakingTest::UseMicrophoneWav(SpeakingTest::TestWav("cat"));
  Tap(record);
  // Time is stepped only once the cycle runs and has its clip, so that the 2.5 s below count from
  // a real recording.
  ASSERT_TRUE(WaitUntil([&] { return m->Cycle().IsExecuting() && m->Cycle().Clip(); }));
  EXPECT_TRUE(record->IsRecording());
  EXPECT_FALSE(record->affordancer->running()) << "no prompt while recording";
  EXPECT_FALSE(m->playButton->button->interactable());
  StepSeconds(2.5f);
  // 2.5 s of the 5 s recording length is a fill of about 0.5; the bounds leave 1 s of slack either
  // way.
  EXPECT_GT(record->recordingTimeIndicatorImage->fillAmount(), 0.3f) << "the ring fills over 5 s";
  EXPECT_LT(record->recordingTimeIndicatorImage->fillAmount(), 0.7f);
  // This tap counts because the one-second lock from the start has run out by now.
  Tap(record);
  EXPECT_EQ(record->state(), RecordState::Idle);
  EXPECT_FLOAT_EQ(record->recordingTimeIndicatorImage->fillAmount(), 0.0f);
  EXPECT_FALSE(record->affordancer->running()) << "a stop leaves the prompt off";
  // The lock works through the button's `enabled`, not its `interactable`.
  EXPECT_FALSE(record->button->enabled()) << "a second's tap lock";
  StepSeconds(1.1f);
  EXPECT_TRUE(record->button->enabled());
}

TEST_F(VoiceRecordingTest, ThePlayButtonReplaysTheRecordingAndTheSaveButtonChangesNothing) {
  UseSocket();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  Tap(m->saveButton);
  EXPECT_FALSE(m->saveButton->button->interactable()) << "not interactable before a recording";
  RecordFor(m, 1.5f);
  ASSERT_TRUE(m->playButton->button->interactable());
  ASSERT_TRUE(m->saveButton->button->interactable());
  // The count is taken after the recording has logged, so only the save and play taps can change
  // it.
  const auto records = events.records.size();
  Tap(m->saveButton);
  Step();
  EXPECT_EQ(events.records.size(), records) << "a save changes nothing";
  EXPECT_FALSE(m->playButton->IsPlaying);
  EXPECT_TRUE(m->recordButton->button->interactable());
  EXPECT_EQ(m->currentIdx(), 0);

  Tap(m->playButton);
  EXPECT_TRUE(m->playButton->IsPlaying);
  ASSERT_EQ(events.records.size(), records + 1);
  const LoggedRecord played = ReadRecord(events.records.back());
  EXPECT_EQ(played.action, "played");
  EXPECT_EQ(played.word, "cat");
  // The first record is the recording's own; its playback must carry the same duration to within 1
  // ms.
  EXPECT_NEAR(played.durationMs, ReadRecord(events.records.front()).durationMs, 1.0);
  // Playing stops once the recorded time has passed.
  StepSeconds(played.durationMs / 1000.0f + 0.2f);
  EXPECT_FALSE(m->playButton->IsPlaying);
}

TEST_F(VoiceRecordingTest, TheNextButtonPromptsOnlyWhileShown) {
  UseSocket();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto& next = m->nextButton;
  ASSERT_TRUE(next && next->affordancer);
  EXPECT_FALSE(next->Enabled());
  EXPECT_FALSE(next->affordancer->running());
  RecordFor(m, 1.5f);
  EXPECT_TRUE(next->Enabled());
  EXPECT_TRUE(next->affordancer->running());
  // This is the first of three keywords; done takes the place of next only on the last.
  EXPECT_FALSE(m->doneButton->Enabled());
  Tap(next);
  EXPECT_FALSE(next->Enabled());
  EXPECT_FALSE(next->affordancer->running());
  EXPECT_FALSE(m->recordButton->button->interactable());
}

}  // namespace
}  // namespace Common::VoiceRecording
