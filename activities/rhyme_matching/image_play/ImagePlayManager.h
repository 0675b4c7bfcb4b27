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
#include "masterdata/rhyme/RhymeContentTables.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Reflection.h"
#include "platform/scene/GameObject.h"

namespace ImagePlay {

class ImagePlayAnswer;
class ImagePlayQuestion;
class ImagePlayUI;

VESK_ENUM(ImagePlayState, int, None = -1, Sequence = 0, Tutorial = 1, Game = 2, Review = 3)

inline constexpr const char* kSceneName = "Exercise_ImagePlay";

class ImagePlayManager : public Activities::ActivityManager<ImagePlayManager> {
 public:
  using Row = Orvane::MasterInfoRhymePlay;
  static constexpr const char* Sound = "Sounds_rhyme_play";

  struct Point {
    float x = 0, y = 0;
    VESK_RECORD(Point, x, y)
  };
  // One drop or review tap.
  struct ImagePlayDataCollectionInfo {
    std::string interactedWord;
    Point coordinate;
    std::vector<Point> line;
    std::string imageMatched;
    bool isCorrect = false;
    bool inReview = false;
    VESK_RECORD(ImagePlayDataCollectionInfo, interactedWord, coordinate, line, imageMatched, isCorrect,
                inReview)
  };

  ImagePlayManager() : ActivityManager(Sound, "ImagePlay") {}

  // Settings.
  int Total = 6;
  float TutorialHoldDuration = 10, AffordanceDuration = 5;
  int AffordanceRepeat = 2;
  float DelayClickDuration = 0.5f, DelayDragDuration = 2;
  float answerAffordanceIntensity = 1.5f, answerAffordanceDelay = 0.5f;
  bool useDataCollection = true;
  std::string soundCorrect = "common_answer_correct", soundWrong = "common_answer_wrong",
              soundAlarm = "common_alarm";

  // Set in the scene.
  Engine::Ref<ImagePlayUI> ui;
  Engine::Ref<Engine::Transform> questionRoot;
  Engine::Ref<ImagePlayQuestion> question;
  Engine::Ref<ImagePlayAnswer> answer;

  const std::vector<std::string>& Keywords() const { return keywords_; }
  ImagePlayState State() const { return state_; }
  void SetState(ImagePlayState s) { state_ = s; }
  bool EnableClick() const { return enableClick_; }
  bool EnableDrag() const { return enableDrag_; }
  bool IsDrag() const { return isDrag_; }
  void SetIsDrag(bool drag) {
    isDrag_ = drag;
    affordanceTime_ = 0;
  }
  int currentAnswerItemIndex = -1;
  const std::map<int, bool>& clears() const { return clears_; }

  // The voice of keyword `index`, reported; nothing for an index without one.
  void PlayVoice(int index);
  void PlaySound(const std::string& name);
  void PlaySoundCorrect(int index);
  void PlaySoundWrong() { PlaySound(soundWrong); }
  void PlaySoundAlarm() { PlaySound(soundAlarm); }
  void Click();
  void ApplyClearIndex(int index);
  // The answer record; nothing without useDataCollection.
  void DataCollectionAction(const ImagePlayDataCollectionInfo& info);
  void DataCollectionGoalAchieved();
  // The back button's leave; nothing without useDataCollection.
  void DataCollectionUnitClose();
  void DataCollectionTextDisplayed(const std::string& keyword) { ShowText(keyword); }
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
