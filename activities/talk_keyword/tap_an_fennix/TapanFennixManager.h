#pragma once
// Tap-the-character: a voice says the keyword twice, then three characters (four once four
// keywords are found) pop out of their holes holding words; the child taps the one holding the
// keyword within the answer window. The play lasts a set time on a clock that counts the hits;
// the keywords found set the stars.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/talk_keyword/tap_an_fennix/TapanFennixObjects.h"
#include "engine/widgets/TimerCountCountingUI.h"
#include "platform/runtime/Reflection.h"

namespace TapanFennix {

enum class ProjectType { NONE = 0, SOUND = 1, READ = 2 };

// The sound and the read rows, alike.
struct TapanFennixDataInfo {
  int TapanFennixMid = 0;
  int Version = 0;
  std::string BGM;
  std::vector<std::string> EffectAudio, KeywordDC, SoundKeyword;
  std::string IntroSentence, IntroSentenceAudio, InstructionSentence, InstructionSentenceAudio;
  std::vector<int> OutroScore;
  std::vector<std::string> OutroSentence, OutroSentenceAudio;
};

// The learning record of one tap.
struct TapanFennixData {
  std::vector<std::string> randomInfo;
  int lineUp = 0;
  std::string answer;
  std::string question;
  bool isCorrect = false;
  VESK_RECORD(TapanFennixData, randomInfo, lineUp, answer, question, isCorrect)
};

class TapanFennixManagerRenewal : public Activities::ActivityManager<TapanFennixManagerRenewal> {
 public:
  static constexpr const char* SoundBundleName = "Sounds_tap_an_fennix";
  // The star thresholds of a row without two of its own (every read row).
  static constexpr int DefaultOutroScore[2] = {5, 10};

  TapanFennixManagerRenewal() : ActivityManager(SoundBundleName, "TapanFennix") {}

  // Set in the scene.
  ProjectType projectType = ProjectType::NONE;
  float quizTimeLimit = 3.0f;
  float gamePlayTime = 60.0f;
  Engine::Ref<TimerCountCountingUI> timerCountUI;
  Engine::Ref<Engine::Transform> canvas;
  Engine::Ref<Engine::GameObject> tutoHand;

  TapanFennixDataInfo DataInfo;
  std::vector<Engine::Ref<TapanFennixObjectParent>> parentsObjs;
  std::vector<Engine::Ref<TapanFennixObjectParent>> shuffleList;
  std::vector<Engine::Ref<TapanFennixClickObject>> clickObjs;
  std::vector<std::string> fennixHairs;
  std::vector<int> idxList;
  int beforeIdx = -1;
  int roundIdx = -1;
  int roundCount = -1;
  int tempScoreCount = -1;
  bool isTutorial = false;

  bool CheckCorrect(const std::string& word) const;
  int GetStarsByRoundCount(int count) const;
  std::vector<std::string> GetCurrentHoleKeyword() const;
  const std::string& CurrentKeyword() const { return DataInfo.KeywordDC[idxList[roundIdx]]; }
  void OnCompleteCardItem(TapanFennixClickObject* clickObject);
  void StartTutorial() { isTutorial = true; }
  void EnableAllClickObjects(bool enable);
  void ActivateAllParentObj(bool isActive);
  void PlayAnimationAllClickObjects(AniType type, bool setPose, bool loop,
                                    TapanFennixClickObject* clickObject, bool except);

  // The play is over; the stars of its outro.
  bool finished() const { return finished_; }
  int stars() const { return stars_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool ReadDataInfo();
  bool CheckRow();
  void Initialize();
  void CreateQuiz();
  void GameEnd();
  void PlayEffect(int entry) const;
  void TapanFennixDataCollection(const std::string& selected, bool isCorrect) const;
  Engine::Routine PlayAndWaitClip(std::string name, float volume, int channel);
  Engine::Routine GameStart();
  Engine::Routine GameFlow();
  Engine::Routine UpdateClickObjects(int round);
  // Lays the first `holes` of the round's holes side by side in the middle of the places the
  // scene gave all of them, in the scene's order, so that a round of fewer holes leaves no gap.
  void CentreRoundHoles(size_t holes);
  Engine::Routine GameTimer();
  Engine::Routine Correct(Engine::Ref<TapanFennixClickObject> clickObject);
  Engine::Routine Wrong(Engine::Ref<TapanFennixClickObject> clickObject);
  Engine::Routine NextPlay(bool isClear);
  Engine::Routine Tutorial();

  Engine::RoutineHandle answerWindow_;
  // The holes' local x as the scene placed them, left to right.
  std::vector<float> holeXs_;
  bool finished_ = false;
  int stars_ = 0;
};

}  // namespace TapanFennix
