#pragma once
// Rhyme detection: a top train of quiz cars drives past and each round one car stops and says a
// word; a bottom train brings three characters, each holding a word, and the child drags the one
// whose word rhymes into the car's blank. `RoundCount` rounds from one row, then the outro. The
// two levels are one design; the row's key picks the level (DetectionLevel).
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/PromptCount.h"
#include "activities/common/RoundCounter.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "platform/assets/AudioClip.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Reflection.h"

namespace RhymeDetection {

class DetectionTopTrain;
class DetectionBottomTrain;
class DetectionQuiz;
class DetectionFennix;

// Sound channels.
VESK_ENUM(SoundIndex, int, Word = 0, Sfx = 1, Bgm = 2)
// Positions of the row's effect sounds.
VESK_ENUM(EffectIndex, int, TopTrainStart = 0, NotUsed = 1, BottomTrainIn = 2, BottomTrainOut = 3,
          Correct = 4, Wrong = 5, Affordance = 6)

// One word of the row: a question or a choice.
struct KeywordData {
  int index = 0;
  std::string audio;
  std::string keyword;
  bool isAnswer = false;
};

// What the level changes. Level two is every row above 20000.
struct DetectionLevel {
  const char* sceneName;
  // Effects the row must give.
  size_t effectCount;
  // From the fourth idle prompt on, effect 6 plays (level one: only the animation).
  bool affordanceEffect;
  static const DetectionLevel& For(int exerciseID);
};

class DetectionManager : public Activities::ActivityManager<DetectionManager> {
 public:
  static constexpr const char* SOUND_BUNDLE_NAME = "Sounds_rhyme_rhyme_detection";
  using Row = Orvane::MasterInfoRhymeRhymeDetection;

  // The learning record of one drop.
  struct DetectionData {
    int lineUp = 0;
    std::string question;
    std::vector<std::string> randomInfo;
    std::string answer;
    bool isCorrect = false;
    VESK_RECORD(DetectionData, lineUp, question, randomInfo, answer, isCorrect)
  };

  DetectionManager() : ActivityManager(SOUND_BUNDLE_NAME, "RhymeDetection") {}

  // Set in the scene.
  Engine::Ref<DetectionBottomTrain> bottomTrainObj;
  float minCameraSize = 5;
  float maxCameraSize = 7;
  int RoundCount = 6;

  std::shared_ptr<const Row> info;
  std::shared_ptr<Engine::AudioClip> bgm;
  Engine::Ref<DetectionTopTrain> TopTrain;
  std::vector<Engine::Ref<DetectionBottomTrain>> BottomTrains;
  Activities::RoundCounter RoundIdx;
  bool IsRoundStart = true;
  int StartIdx = 0;
  Activities::PromptCount AffordanceCount;
  std::vector<int> idxList;
  std::vector<KeywordData> choiceList;
  std::string InstructionInfo, InstructionInfoText, AffordanceInfo, AffordanceInfoText, AffordanceSound;

  const DetectionLevel& Level() const { return DetectionLevel::For(exerciseID); }

  // One clip of the folder on `index`; `onComplete` at its end, while this manager lives.
  void PlayOneShotSound(const std::string& name, SoundIndex index, Action onComplete = {});
  Engine::Routine PlayOneShotSoundAndWait(std::string name, SoundIndex index);
  // Seconds; 0 for an empty path or a missing clip.
  float GetAudioClipLength(const std::string& audioPath) const;
  const std::string& Effect(EffectIndex index) const;
  void PlaySFX(bool isCorrect);
  void SetFennixCollider(bool enabled, DetectionFennix* fennix);
  Engine::Routine PlayFennixSound(DetectionFennix* fennix);
  void DetectionDataCollection(const std::string& answer, bool isCorrect);

  DetectionQuiz* CurrentQuiz() const;
  DetectionBottomTrain* CurrentBottomTrain() const;
  // The rounds: each one's trains and question (PlayRound) until a character is right
  // (OnRoundAnswered), its celebration, the gauge, then the next round or the end.
  Engine::Routine RoundsFlow();
  void OnRoundAnswered(DetectionFennix* fennix);
  // The current question: the car's speaker, the word, until its end.
  Engine::Routine PlayQuestion();
  bool finished() const { return finished_; }
  bool answering() const { return answering_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Initialize();
  bool CheckRow();
  void ChooseBlock();
  Engine::Routine CreateQuiz();
  void CreateChoices(int question);
  Engine::Routine PlayQuiz();
  Engine::Routine PlayRound();
  Engine::Routine RoundFeedback();
  void End();

  bool finished_ = false;
  bool answering_ = false;
  Engine::Ref<DetectionFennix> answeredBy_;
};

}  // namespace RhymeDetection
