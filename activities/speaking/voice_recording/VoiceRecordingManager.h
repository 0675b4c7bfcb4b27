#pragma once
// The voice-recording activity: the child works through a short list of keywords, one at a time:
// sees the keyword's picture, may hear it, records itself saying it (the record-and-score cycle),
// hears the recording, gets a stamp with sounds, may record again, and moves on with next; after
// the last keyword done ends with the outro. The last recording of each keyword is uploaded when
// the child moves on; each recording and each playback is logged. One design for seven scenes:
// the scene's project type picks the content table and the bundles.
#include <string>

#include "activities/common/ActivityBase.h"
#include "activities/common/recorder/RecordCycle.h"
#include "activities/speaking/voice_recording/VoiceRecordingParts.h"
#include "engine/widgets/NumberCounter.h"
#include "platform/scene/GameObject.h"

namespace Common::VoiceRecording {

class VoiceRecordingManager : public Activities::ActivityManager<VoiceRecordingManager>,
                              public VoiceRecordingHost {
 public:
  static constexpr int KeywordChannel = 1;
  static constexpr const char* ServiceUnreachableText = "The speech service cannot be reached.";

  explicit VoiceRecordingManager(ProjectType type = ProjectType::RHYME_1);

  // Set in the scene; the info setter and the buttons other than next and done are found when
  // not set.
  Engine::Ref<NextButton> nextButton, doneButton;
  Engine::Ref<RecordButton> recordButton;
  Engine::Ref<PlayButton> playButton;
  Engine::Ref<SaveButton> saveButton;
  Engine::Ref<KeywordButton> keywordButton;
  Engine::Ref<Common::NumberCounter> numberCounter;
  Engine::Ref<Result> result;
  Engine::Ref<Engine::GameObject> hand;
  Engine::Ref<InfoSetter> infoSetter;

  ProjectType projectType() const { return infoSetter ? infoSetter->projectType : ProjectType::NONE; }
  const MasterInfoCommonVoiceRecording& MasterInfo() const override;
  const std::string& SoundBundleName() const override { return soundFolder(); }
  const std::string& ImageBundleName() const;
  bool IsTutorial() const override { return isTutorial_; }
  float VoiceLevel() const override { return cycle_.VoiceLevel(); }
  float CurrentScore() const override;
  Engine::MonoBehaviour* Runner() override { return this; }
  int currentIdx() const { return currentIdx_; }
  int count() const { return count_; }
  RecordState recordState() const { return recordButton ? recordButton->state() : RecordState::None; }
  bool IsPlaying() const { return playButton && playButton->IsPlaying; }
  const std::string& recordingText() const { return recordingText_; }
  const Speaking::RecordCycle& Cycle() const { return cycle_; }
  // The grade of the last stamp (0 too when the recognizer could not start), -1 before any.
  int lastGrade() const { return lastGrade_; }

  void OnClickRecord();
  void OnClickKeyword();
  void OnClickPlay();
  void OnClickSave();
  void OnClickNext();
  void OnClickDone();

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  bool ReadContent();
  void Initialize();
  void ShowKeyword(int i);
  Engine::Routine StartFlow();
  Engine::Routine Tutorial();
  Engine::Routine Narration(int n);
  Engine::Routine KeywordAudio(int i);
  Engine::Routine PlayKeyword();
  Engine::Routine Attempt();
  Engine::Routine AutoStop();
  void Stop();
  Engine::Routine AfterStop();
  Engine::Routine Playback();
  Engine::Routine ShowResult();
  Engine::Routine NextKeyword();
  void ShowNextOrDone();
  void Upload();
  void LogAction(const char* action);
  Engine::Routine PlayOn(std::string sound, int channel);

  Speaking::RecordCycle cycle_;
  int currentIdx_ = 0;
  int count_ = 0;
  bool isTutorial_ = false;
  bool starting_ = false;
  bool stopWhenStarted_ = false;
  bool recording_ = false;
  int lastGrade_ = -1;
  std::string recordingText_;
  Engine::RoutineHandle autoStop_;
};

}  // namespace Common::VoiceRecording
