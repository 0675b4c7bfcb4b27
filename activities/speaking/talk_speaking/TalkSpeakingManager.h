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
#include "activities/speaking/talk_speaking/TalkSpeakingText.h"
#include "masterdata/talk/TalkContentTables.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Enum.h"
#include "platform/ui/Text.h"

namespace TalkSpeaking {

class TalkSpeakingQuiz;
class TalkSpeakingRecord;
class TalkSpeakingResult;

VESK_ENUM(GameState, int, NONE = -1, QUIZ = 0, RECORDING = 1, END = 2)
VESK_ENUM(SFXIndex, int, APPEAR = 0, ZOOM = 1, RECORDING_POPUP = 2, COMPLETE = 3, STAMP = 4,
          RESULT_AWESOME = 5, RESULT_GOODJOB = 6, RESULT_TRYAGAIN = 7, BUTTON_AFFORDANCE = 8, SAVE = 9)
VESK_ENUM(SoundDataIndex, int, QUIZ_IMAGE_INSTRUCTION = 0, QUIZ_TEXT_INSTRUCTION = 1,
          QUIZ_IMAGE_AFFORDANCE = 2, QUIZ_TEXT_AFFORDANCE = 3, RECORDING_INSTRUCTION_1 = 4,
          RECORDING_INSTRUCTION_2 = 5, RECORDING_AFFORDANCE = 6)
VESK_ENUM(SoundIndex, int, BGM = 0, SFX = 1, NARRATION = 2, REPEAT_KEYWORD = 3, KEYWORD = 4)

using Row = Orvane::MasterInfoTalkSpeakingActivity;

class TalkSpeakingManager : public Activities::ActivityManager<TalkSpeakingManager> {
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

  int ExerciseID() const { return exerciseID; }
  const std::vector<Row>& Infos() const { return infos_; }
  const Row& Current() const { return infos_[static_cast<size_t>(roundIdx_)]; }
  int RoundIdx() const { return roundIdx_; }
  GameState State() const { return state_; }
  void SetState(GameState state) { state_ = state; }
  bool IsCleared() const { return isCleared_; }
  void SetIsCleared(bool cleared) { isCleared_ = cleared; }
  const std::string& LessonSentence() const { return lessonSentence_; }
  void SetLessonSentence(std::string sentence) { lessonSentence_ = std::move(sentence); }

  std::string GetCurrentKeyword() const { return TalkSpeakingText::Spaced(Current().Keyword); }
  // The picture of the exercise's folder; none (logged) when missing.
  std::shared_ptr<Engine::Sprite> LoadSprite(int exerciseId, const std::string& imageName) const;
  static void SetFontSize(Engine::Text* text, const std::string& keyword, bool resultHouse);
  // The tutorial hand's animator (when it has one): "fadein" shows it as a touch hand (type 2),
  // "fadeout" fades it; WhitenHand puts the image of its first child back to white.
  static void CueHand(Engine::GameObject* hand, const char* trigger);
  static void WhitenHand(Engine::GameObject* hand);
  // The first entry of the keyword's sound on KEYWORD, reported; `onComplete` after its length.
  void PlayKeywordSound(const std::string& keyword, Action onComplete = {}) const;
  // A sound of the folder on `channel` (stopping what plays there), `onComplete` after its length.
  void PlayOn(const std::string& sound, SoundIndex channel, Action onComplete = {}) const;
  Engine::Routine PlayAndWaitOn(std::string sound, SoundIndex channel) const;
  // Entry `i` of the current row's sound effects.
  const std::string& Effect(SFXIndex i) const;
  const std::string& GuidanceAudio(SoundDataIndex i) const;
  const std::string& GuidanceSentence(SoundDataIndex i) const;

  void TalkSpeakingDataCollection_Quiz(int step, const std::string& question,
                                       std::vector<std::string> choices, const std::string& answer,
                                       bool correct) const;
  void TalkSpeakingDataCollection_Recording(const std::string& text, double duration, double score) const;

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
