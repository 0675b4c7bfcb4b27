#pragma once
// What the quiz, record and results panels of talk speaking ask of the game: the rows and the
// round, the game state and the cleared flag, the sentence the quiz hands the record panel, the
// pictures and sounds of the exercise, and the answer records. Each part takes the game from
// `TalkSpeakingManager::Instance()` when it starts; a conveyor house when it is shown.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/PartHost.h"
#include "activities/common/SoundPort.h"
#include "lessons/state/ExerciseLaunch.h"
#include "masterdata/talk/TalkContentTables.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Text.h"

namespace TalkSpeaking {

VESK_ENUM(GameState, int, NONE = -1, QUIZ = 0, RECORDING = 1, END = 2)
VESK_ENUM(SFXIndex, int, APPEAR = 0, ZOOM = 1, RECORDING_POPUP = 2, COMPLETE = 3, STAMP = 4,
          RESULT_AWESOME = 5, RESULT_GOODJOB = 6, RESULT_TRYAGAIN = 7, BUTTON_AFFORDANCE = 8, SAVE = 9)
VESK_ENUM(SoundDataIndex, int, QUIZ_IMAGE_INSTRUCTION = 0, QUIZ_TEXT_INSTRUCTION = 1,
          QUIZ_IMAGE_AFFORDANCE = 2, QUIZ_TEXT_AFFORDANCE = 3, RECORDING_INSTRUCTION_1 = 4,
          RECORDING_INSTRUCTION_2 = 5, RECORDING_AFFORDANCE = 6)
VESK_ENUM(SoundIndex, int, BGM = 0, SFX = 1, NARRATION = 2, REPEAT_KEYWORD = 3, KEYWORD = 4)

using Row = Orvane::MasterInfoTalkSpeakingActivity;

class TalkSpeakingHost : public virtual Activities::SoundPort {
 public:
  virtual ~TalkSpeakingHost() = default;

  virtual int ExerciseID() const = 0;
  virtual const Lessons::ExerciseLaunch& launch() const = 0;
  virtual const std::string& soundFolder() const = 0;
  virtual const std::vector<Row>& Infos() const = 0;
  virtual const Row& Current() const = 0;
  virtual int RoundIdx() const = 0;
  virtual GameState State() const = 0;
  virtual void SetState(GameState state) = 0;
  virtual bool IsCleared() const = 0;
  virtual void SetIsCleared(bool cleared) = 0;
  virtual const std::string& LessonSentence() const = 0;
  virtual void SetLessonSentence(std::string sentence) = 0;
  virtual std::string GetCurrentKeyword() const = 0;

  // The picture of the exercise's folder; none (logged) when missing.
  virtual std::shared_ptr<Engine::Sprite> LoadSprite(int exerciseId, const std::string& imageName) const = 0;
  virtual Engine::Routine PlayAndWait(std::string sound) const = 0;
  // The first entry of the keyword's sound on KEYWORD, reported; `onComplete` after its length.
  virtual void PlayKeywordSound(const std::string& keyword, Action onComplete = {}) const = 0;
  // A sound of the folder on `channel` (stopping what plays there), `onComplete` after its length.
  virtual void PlayOn(const std::string& sound, SoundIndex channel, Action onComplete = {}) const = 0;
  virtual Engine::Routine PlayAndWaitOn(std::string sound, SoundIndex channel) const = 0;
  // Entry `i` of the current row's sound effects.
  virtual const std::string& Effect(SFXIndex i) const = 0;
  virtual const std::string& GuidanceAudio(SoundDataIndex i) const = 0;
  virtual const std::string& GuidanceSentence(SoundDataIndex i) const = 0;

  virtual void TalkSpeakingDataCollection_Quiz(int step, const std::string& question,
                                               std::vector<std::string> choices, const std::string& answer,
                                               bool correct) const = 0;
  virtual void TalkSpeakingDataCollection_Recording(const std::string& text, double duration,
                                                    double score) const = 0;

  static void SetFontSize(Engine::Text* text, const std::string& keyword, bool resultHouse);
  // The tutorial hand's animator (when it has one): "fadein" shows it as a touch hand (type 2),
  // "fadeout" fades it; WhitenHand puts the image of its first child back to white.
  static void CueHand(Engine::GameObject* hand, const char* trigger);
  static void WhitenHand(Engine::GameObject* hand);
};

using Host = Activities::PartHost<TalkSpeakingHost>;

}  // namespace TalkSpeaking
