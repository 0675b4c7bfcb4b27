#pragma once
// Onset-rime detection: a box on a belt shows an onset and a rime; the activity says the onset,
// the rime and the blended word and asks whether it is a real word; the child answers yes or no.
// Six rounds use every onset pair once, three real words and three made-up ones.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/ChoiceSet.h"
#include "activities/common/PromptCount.h"
#include "activities/common/RoundCounter.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/runtime/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace RhymeOnsetRimeDetection {

// The box art of one lesson number.
struct BoxsEachLesson {
  Engine::Ref<Engine::GameObject> realBox;
  Engine::Ref<Engine::Button> realBox_leftButton, realBox_rightButton;
  Engine::Ref<Engine::Text> realBox_leftText, realBox_rightText;
  Engine::Ref<Engine::Animator> realBox_leftTextAnim, realBox_rightTextAnim;
  Engine::Ref<Engine::GameObject> notRealBox;
  Engine::Ref<Engine::Text> notRealBox_leftText, notRealBox_rightText;
  Engine::Ref<Engine::Animator> notRealBox_appearAnim, notRealBox_leftTextAnim, notRealBox_rightTextAnim;
  Engine::Ref<Engine::GameObject> presentBox;
  Engine::Ref<Engine::Text> presentBox_text;
  Engine::Ref<Engine::Animator> presentBox_appearAnim;
};

class RhymeOnsetRimeDetectionBoxObjects : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> boxInOutAnim;
  std::vector<BoxsEachLesson> boxsEachLesson;
};

// One answer.
struct RhymeOnsetRimeDetectionDataCollection {
  int lineUp = 0;
  std::vector<std::string> question;
  bool questionPseudo = false;
  std::string answer;
  bool isCorrect = false;
  VESK_RECORD(RhymeOnsetRimeDetectionDataCollection, lineUp, question, questionPseudo, answer, isCorrect)
};

class RhymeOnsetRimeDetectionGameManager
    : public Activities::ActivityManager<RhymeOnsetRimeDetectionGameManager,
                                         Activities::InstanceRule::NewestWins> {
 public:
  static constexpr const char* kSceneName = "Rhyme_OnsetRimeDetection_scene";
  static constexpr const char* kInstructionSound = "sound_voice/narr_inst";
  static constexpr const char* kQuestionText = "Is this a real word?";
  static constexpr int kFallbackRow = 10001;
  using Row = Orvane::MasterInfoRhymeOnRimeDetection;

  RhymeOnsetRimeDetectionGameManager()
      : ActivityManager("Sounds_rhyme_on_rime_detection", "RhymeOnsetRimeDetection") {}

  // Set in the scene.
  Engine::Ref<RhymeOnsetRimeDetectionBoxObjects> boxObjects;
  Engine::Ref<Engine::Animator> beltInOutAnim, machineAnim, buttonAffordAnim, bottomPanelAnim;
  Engine::Ref<Engine::Button> yesButton, noButton;
  // The yes and no buttons.
  Activities::ChoiceSet answers;
  Engine::Ref<Engine::ParticleSystem> yesButtonParticle, noButtonParticle;
  std::array<Engine::Ref<Engine::ParticleSystem>, 4> machineAndBoxSFX;
  Engine::Ref<Engine::GameObject> tutorialHand, tutorialHandSecond;
  int totalRoundCount = 6;

  std::shared_ptr<const Row> masterInfo;
  int lessonNumber = 0;
  BoxsEachLesson boxSet;
  std::vector<int> randomTextIndex;
  std::vector<int> randomRealNotRealIndex;
  std::vector<std::string> audioList_eachRound;
  std::vector<std::string> dc_onSetNRime;
  Activities::RoundCounter currentRoundCount;
  Activities::PromptCount affordanceCount;
  bool isTutorial = false;
  bool isAffordMonitoring = false;

  void Initialization();
  void SetBoxInfo(int roundCount);
  void AllButtonOnNOff(bool isOn);
  // The rounds: each shown and said (MainPlaySequences), answered until right (a wrong answer
  // reopens the buttons after its reaction), the right box shown, then the belt cleared.
  Engine::Routine RoundsFlow();
  Engine::Routine MainPlaySequences();
  // The machine's answer to a press: it stops for a wrong one (and the round stays open), or opens
  // the box into the present of a real word (`isRealOrNot`, yes pressed) or the pseudo box.
  Engine::Routine SecondMainPlaySequence(bool isCorrect, bool isRealOrNot);
  Engine::Routine LeaveRound();
  void YesOrNoButtonClicked(const Activities::ChoiceSet::Answer& answer);
  void OnLeftOrRightBoxClicked();
  void RhymeOnsetRimeDetectionDataCollection(const std::vector<std::string>& onSetAndRime, bool isPseudo,
                                             const std::string& yesOrNo, bool isCorrect);
  void EndGame();
  Engine::Routine TutorialAndAffordance();
  bool isPseudoRound() const { return randomRealNotRealIndex.at(currentRoundCount) != 0; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool CheckRow();
  void PlayOneShot(const std::string& sound, Action onComplete = {}) const;
  void PlayEffect(int position) const { PlayOneShot(masterInfo->EffectAudio.at(position)); }
  void PlayMachineFX(int n) const;
  bool answeredRight_ = false;
  bool answeredYes_ = false;
};

}  // namespace RhymeOnsetRimeDetection
