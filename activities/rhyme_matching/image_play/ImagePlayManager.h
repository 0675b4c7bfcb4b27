#pragma once
// The picture-slot rhyme play: a question picture with six slots and six keyword pictures in
// shuffled places; the child drags each picture onto its slot, hears the keyword and sees the
// slot light up. When every slot is filled the slots flicker and offer their words again, and the
// finish button leads to the outro.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/rhyme_matching/image_play/ImagePlayHost.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Reflection.h"
#include "platform/scene/GameObject.h"

namespace ImagePlay {

class ImagePlayAnswer;
class ImagePlayQuestion;
class ImagePlayUI;

inline constexpr const char* kSceneName = "Exercise_ImagePlay";

class ImagePlayManager : public Activities::ActivityManager<ImagePlayManager>, public ImagePlayHost {
 public:
  using Row = Orvane::MasterInfoRhymePlay;
  static constexpr const char* Sound = "Sounds_rhyme_play";

  ImagePlayManager() : ActivityManager(Sound, "ImagePlay") {}

  // Settings (those the pictures read are the host's).
  int Total = 6;
  float TutorialHoldDuration = 10, AffordanceDuration = 5;
  float DelayClickDuration = 0.5f, DelayDragDuration = 2;
  bool useDataCollection = true;
  std::string soundCorrect = "common_answer_correct", soundWrong = "common_answer_wrong",
              soundAlarm = "common_alarm";

  // Set in the scene.
  Engine::Ref<ImagePlayUI> ui;
  Engine::Ref<Engine::Transform> questionRoot;
  Engine::Ref<ImagePlayQuestion> question;
  Engine::Ref<ImagePlayAnswer> answer;

  const std::vector<std::string>& Keywords() const override { return keywords_; }
  ImagePlayState State() const override { return state_; }
  void SetState(ImagePlayState s) override { state_ = s; }
  bool EnableClick() const override { return enableClick_; }
  bool EnableDrag() const override { return enableDrag_; }
  bool IsDrag() const override { return isDrag_; }
  void SetIsDrag(bool drag) override {
    isDrag_ = drag;
    affordanceTime_ = 0;
  }
  const std::map<int, bool>& clears() const { return clears_; }

  void PlayVoice(int index) override;
  void PlaySound(const std::string& name);
  void PlaySoundCorrect(int index) override;
  void PlaySoundWrong() override { PlaySound(soundWrong); }
  void PlaySoundAlarm() { PlaySound(soundAlarm); }
  void Click() override;
  void ApplyClearIndex(int index) override;
  void HideTutorial() override;
  void DataCollectionAction(const ImagePlayDataCollectionInfo& info) override;
  void DataCollectionGoalAchieved();
  // The back button's leave; nothing without useDataCollection.
  void DataCollectionUnitClose();
  void DataCollectionTextDisplayed(const std::string& keyword) override { ShowText(keyword); }
  void DataCollectionAudioPlayed(const std::string& keyword) { ReportAudio(keyword); }
  void OnClickFinishButton();
  void GameStart();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnLeaving() override;
  bool ReportsUnitClose() const override { return false; }

 private:
  // The question (the scene's, then the row's template's), the answer and each of their pictures
  // take this game as their host.
  void HandHost();
  Engine::Routine EndCheck();
  Engine::Routine BlockDrag(float seconds);
  Engine::Routine BlockClick(float seconds);

  std::shared_ptr<const Row> info_;
  std::vector<std::string> keywords_, voices_, voiceTexts_;
  std::string bgm_;
  std::map<int, bool> clears_;
  ImagePlayState state_ = ImagePlayState::None;
  float affordanceTime_ = 0;
  bool isDrag_ = false;
  bool enableClick_ = true, enableDrag_ = true;
  int dragBlocks_ = 0, clickBlocks_ = 0;
};

}  // namespace ImagePlay
