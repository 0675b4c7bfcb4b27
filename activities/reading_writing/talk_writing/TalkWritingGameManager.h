#pragma once
// Talk writing: every sentence of the lesson is a bridge of word logs with the key word's log
// missing. The child drags the right log into the gap, the view rises to a keyboard where the word is
// spelled letter by letter, then the character walks over the bridge collecting its stars while the
// world scrolls on to the next bridge. After the last one the outro shows the stars collected.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/reading_writing/talk_writing/TalkWritingCharacter.h"
#include "activities/reading_writing/talk_writing/TalkWritingKeyboard.h"
#include "activities/reading_writing/talk_writing/TalkWritingStage.h"
#include "masterdata/talk/TalkContentTables.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/RectTransform.h"

class TalkWritingGameManager : public Activities::ActivityManager<TalkWritingGameManager> {
 public:
  using Row = Orvane::MasterInfoTalkWritingActivity;
  static constexpr const char* kSoundFolder = "Sounds_talk_writing_activity";

  TalkWritingGameManager();

  // Set in the scene.
  float stageDistance = 1883;
  std::string talkWritingSoundPath = kSoundFolder;
  float characterMovingSpeed = 3, toSkyMovingSpeed = 3, toStageMovingSpeed = 10;
  Engine::Ref<Engine::RectTransform> standardTransform;
  Engine::Ref<Engine::Transform> stageParentTransform;
  std::function<TalkWritingStage*(Engine::Transform* parent)> stageTemplate;
  Engine::Ref<TalkWritingKeyboard> Keyboard;
  Engine::Ref<TalkWritingCharacter> Character;
  Engine::Ref<Engine::Animator> HandAnim;
  // Per effect: a particle object made under the given parent.
  std::vector<std::function<Engine::ParticleSystem*(Engine::Transform* parent)>> effects;

  float lastCanvasRevicePos = 400;
  float lastCharacterRevicePos = 540;
  int starCountInAStage = 3;
  std::vector<Row> writingInfo;
  Engine::Ref<TalkWritingStage> currentStage;
  int currentGameCount = 0;
  bool AbleTouch = false;
  bool isPlayingBgm = false;
  std::vector<Engine::Ref<TalkWritingContact>> contacts;

  const Row& CurrentWritingInfo() const;
  bool IsLastQuestion() const { return currentGameCount >= static_cast<int>(writingInfo.size()); }
  bool IsFirstQuestion() const { return currentGameCount == 0; }
  std::string CurrentAnswer() const;
  float CurrntStagePosx() const { return stageDistance * static_cast<float>(currentGameCount); }
  TalkWritingStage* CurrentStage() const { return currentStage.Get(); }
  bool HasRecord() const { return static_cast<bool>(dataCollection_); }
  bool Outro() const { return outro_; }
  // Stars the character has collected.
  int Collected() const { return collected_; }

  void PlaySound(TalkWritingHelper::Sound sound);
  void StopSound(TalkWritingHelper::Sound sound);
  void PlayAlphabetSound(int index);
  void PlayCurrentAnswerSound();
  void PlayEffect(TalkWritingHelper::Effect type, float x, float y, std::function<void()> onFinish = {});
  void OnCorrectBridge();
  void PrepareCurrentStars();
  Engine::Routine MoveQuestionView(bool toGround);
  void NextStage(std::function<void()> startAction);
  Engine::Routine MoveStage();
  void WaitAndPlay(float seconds, std::function<void()> action);
  void InitializeDataCollection(std::vector<std::string> randomInfo, int step);
  void DataCollectionOnAnswer(const std::string& answer, const std::string& question);
  int GetStarByScore() const;
  // The character met a contact.
  void OnContact(TalkWritingContact* contact);

 protected:
  void Awake() override;
  void Start() override;
  void OnLeaving() override;

 private:
  bool Initialize();
  void SetUpFrame();
  Engine::Routine Question();
  Engine::Routine Wait(float seconds, std::function<void()> action);
  Engine::Routine MoveView(Engine::Vector2 target);
  void WalkToNext();
  void ShowOutro();

  std::unique_ptr<TalkWritingHelper::DataCollection> dataCollection_;
  bool outro_ = false;
  int collected_ = 0;
};
