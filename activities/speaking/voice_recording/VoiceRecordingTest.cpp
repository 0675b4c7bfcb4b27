#include "activities/speaking/voice_recording/VoiceRecordingTest.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "activities/speaking/voice_recording/VoiceRecordingRecordsTest.h"

namespace Common::VoiceRecording {
namespace {

TEST_F(VoiceRecordingTest, TheStampShowsThePictureOfItsGrade) {
  auto& peer = UseSocket();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->result->sprites.size(), 3u);
  EXPECT_NE(m->result->sprites[0], m->result->sprites[2]);
  struct Case {
    std::optional<std::string> heard;
    int grade;
  };
  // Each attempt replaces the last one's stamp.
  for (const auto& c : {Case{std::string("dog"), 0}, Case{std::nullopt, 2}}) {
    peer.SetHeard(c.heard);
    StepSeconds(1.1f);
    Tap(m->recordButton);
    ASSERT_TRUE(StepUntil([&] { return m->result->gameObject()->activeSelf(); })) << c.grade;
    EXPECT_EQ(m->lastGrade(), c.grade);
    EXPECT_EQ(m->result->image->sprite(), m->result->sprites[static_cast<size_t>(c.grade)]) << c.grade;
    ASSERT_TRUE(StepUntil(
        [&] { return m->recordButton->button->interactable() && !m->result->gameObject()->activeSelf(); }));
  }
}

TEST_F(VoiceRecordingTest, ThreeKeywordsAreRecordedUploadedAndLogged) {
  UseSocket();
  auto& uploads = UseUploads();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->count(), 3);
  EXPECT_EQ(Counter(m), "03");
  EXPECT_FALSE(Shown(m->nextButton));

  // A tap within a second of the start is ignored: the recording goes on.
  Tap(m->recordButton);
  ASSERT_TRUE(StepUntil([&] { return m->recordState() == RecordState::Recording; }));
  Tap(m->recordButton);
  EXPECT_EQ(m->recordState(), RecordState::Recording) << "locked for a second";
  ASSERT_TRUE(WaitUntil([&] { return m->Cycle().IsExecuting() && m->Cycle().Clip(); }));
  // Nobody taps: stopped after 5 s; then the replay of the recorded time and the stamp.
  ASSERT_TRUE(StepUntil([&] { return m->recordState() == RecordState::Idle; }));
  EXPECT_TRUE(m->nextButton->button->GetComponent<Engine::Image>()->enabled());
  EXPECT_FALSE(m->nextButton->button->interactable()) << "until the stamp is gone";
  ASSERT_TRUE(StepUntil([&] { return m->result->gameObject()->activeSelf(); }));
  EXPECT_EQ(m->lastGrade(), 2);
  ASSERT_TRUE(StepUntil([&] { return Shown(m->nextButton); }));

  // A second, shorter recording replaces the first: only it is uploaded.
  StepSeconds(1.1f);
  RecordFor(m, 1.5f);
  Tap(m->nextButton);
  EXPECT_EQ(m->currentIdx(), 1);
  EXPECT_FALSE(Shown(m->nextButton));
  ASSERT_TRUE(StepUntil([&] { return Counter(m) == "02" && m->recordButton->button->interactable(); }));
  StepSeconds(1.1f);
  RecordFor(m, 1.5f);
  Tap(m->nextButton);
  ASSERT_TRUE(StepUntil([&] { return Counter(m) == "01" && m->recordButton->button->interactable(); }));
  StepSeconds(1.1f);
  RecordFor(m, 1.5f);
  EXPECT_FALSE(m->nextButton->button->GetComponent<Engine::Image>()->enabled());
  EXPECT_TRUE(Shown(m->doneButton)) << "the last keyword ends with done";
  Tap(m->doneButton);
  EXPECT_FALSE(m->backButton->gameObject()->activeSelf());

  ASSERT_TRUE(StepUntil([&] { return uploads.Recordings().size() == 3; }));
  auto recordings = uploads.Recordings();
  EXPECT_TRUE(uploads.Violations().empty());

  // Each recording and each playback, in the record's key order.
  std::vector<std::string> actions;
  for (auto& json : events.records) {
    const LoggedRecord record = ReadRecord(json);
    EXPECT_EQ(record.keys, (std::vector<std::string>{"interactedWord", "learnerAction", "durationRecord"}))
        << json;
    actions.push_back(record.word + ":" + record.action);
  }
  EXPECT_EQ(actions, (std::vector<std::string>{"cat:recorded", "cat:played", "cat:recorded", "cat:played",
                                               "hat:recorded", "hat:played", "bat:recorded", "bat:played"}));
  EXPECT_NEAR(ReadRecord(events.records.front()).durationMs, 5000.0, 1.0);

  // Each keyword's last recording is uploaded: what was recorded, without the silence that pads the
  // clip to whole seconds (an MP3 frame or two give or take).
  std::map<std::string, double> recordedMs;
  for (auto& json : events.records) {
    const LoggedRecord record = ReadRecord(json);
    if (record.action == "recorded") recordedMs[record.word] = record.durationMs;
  }
  // The three uploads run side by side, so the service may take them in any order.
  std::map<std::string, double> uploadedFrames;
  for (const auto& recording : recordings) uploadedFrames[recording.sentence] = recording.frames;
  ASSERT_EQ(uploadedFrames.size(), 3u);
  for (const char* word : {"cat", "hat", "bat"}) {
    const std::string sentence = std::string("a ") + word;
    ASSERT_TRUE(uploadedFrames.contains(sentence)) << sentence;
    EXPECT_NEAR(uploadedFrames[sentence], recordedMs[word] * 16, 2400) << word;
  }
}

}  // namespace
}  // namespace Common::VoiceRecording
