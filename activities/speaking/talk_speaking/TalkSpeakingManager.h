#pragma once
// Talk speaking: one round per row of the exercise's lesson, in random order. Each round the
// child drags the keyword's picture and word into the big house (the quiz panel), then reads the
// sentence aloud as often as wanted (the record panel); after the last round the results panel
// lists every keyword and the frame's outro ends the activity. The manager owns the rows, the
// round, the game state that gates touches and idle prompts, and what the panels share.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/speaking/talk_speaking/TalkSpeakingHost.h"
#include "activities/speaking/talk_speaking/TalkSpeakingText.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Enum.h"
#include "platform/ui/Text.h"

namespace TalkSpeaking {

class TalkSpeakingQuiz;
class TalkSpeakingRecord;
class TalkSpeakingResult;

class TalkSpeakingManager : public Activities::ActivityManager<TalkSpeakingManager>, public TalkSpeakingHost {
 public:
  static constexpr const char* SOUND_BUNDLE_NAME = "Sounds_talk_speaking_activity";
  static constexpr const char* IMAGE_BUNDLE_NAME_T1 = "t01_speaking_activity_";
  static constexpr const char* IMAGE_BUNDLE_NAME_T2 = "t02_speaking_activity_";
  // Sound effects a row names, by SFXIndex, and guidance prompts, by SoundDataIndex.
  static constexpr size_t SoundEffectCount = 9;
  static constexpr size_t GuidanceCount = 7;

  TalkSpeakingManager();

  // Set in the scene.
  Engine::Ref<TalkSpeakingQuiz> quizPanel;
  Engine::Ref<TalkSpeakingRecord> recordPanel;
  Engine::Ref<TalkSpeakingResult> resultPanel;
  std::vector<Engine::Ref<Engine::ParticleSystem>> resultFX;
  float reviewTime = 1.0f;

  int ExerciseID() const override { return exerciseID; }
  const std::vector<Row>& Infos() const override { return infos_; }
  const Row& Current() const override { return infos_[static_cast<size_t>(roundIdx_)]; }
  int RoundIdx() const override { return roundIdx_; }
  GameState State() const override { return state_; }
  void SetState(GameState state) override { state_ = state; }
  bool IsCleared() const override { return isCleared_; }
  void SetIsCleared(bool cleared) override { isCleared_ = cleared; }
  const std::string& LessonSentence() const override { return lessonSentence_; }
  void SetLessonSentence(std::string sentence) override { lessonSentence_ = std::move(sentence); }
  const Lessons::ExerciseLaunch& launch() const override { return ActivityBase::launch(); }
  const std::string& soundFolder() const override { return ActivityBase::soundFolder(); }
  Engine::Routine PlayAndWait(std::string sound) const override {
    return ActivityBase::PlayAndWait(std::move(sound));
  }

  std::string GetCurrentKeyword() const override { return TalkSpeakingText::Spaced(Current().Keyword); }
  std::shared_ptr<Engine::Sprite> LoadSprite(int exerciseId, const std::string& imageName) const override;
  void PlayKeywordSound(const std::string& keyword, Action onComplete = {}) const override;
  void PlayOn(const std::string& sound, SoundIndex channel, Action onComplete = {}) const override;
  Engine::Routine PlayAndWaitOn(std::string sound, SoundIndex channel) const override;
  const std::string& Effect(SFXIndex i) const override;
  const std::string& GuidanceAudio(SoundDataIndex i) const override;
  const std::string& GuidanceSentence(SoundDataIndex i) const override;

  void TalkSpeakingDataCollection_Quiz(int step, const std::string& question,
                                       std::vector<std::string> choices, const std::string& answer,
                                       bool correct) const override;
  void TalkSpeakingDataCollection_Recording(const std::string& text, double duration,
                                            double score) const override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  bool ReadRows();
  Engine::Routine GameFlow();

  std::vector<Row> infos_;
  int roundIdx_ = 0;
  GameState state_ = GameState::NONE;
  bool isCleared_ = false;
  std::string lessonSentence_;
};

}  // namespace TalkSpeaking
