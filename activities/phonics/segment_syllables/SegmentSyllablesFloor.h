#pragma once
// One floor of the building: a character, a sign with the listen button, the whole-word label and
// three slot groups (two, three and four slots), and two sets of answer buttons (three and four).
// It finds its parts by name when created: "Sign" (children "audio", "full", "syllables" in turn,
// "button"), "btn_3" and "btn_4" (the button is the first child of each of their children). Each
// slot holds an animator, a text label and a button, and as its third child a cover with a button.
#include <string>
#include <vector>

#include "activities/common/PromptCount.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace SegmentSyllables {

class SegmentSyllablesManager;
class SegmentSyllablesButton;

class SegmentSyllablesFloor : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::SkeletonGraphic> skeletonGraphic;

  Engine::Ref<Engine::Animator> signAnimator;
  Engine::Ref<Engine::Animator> audioAnimator;
  Engine::Ref<Engine::Button> audioButton;
  Engine::Ref<Engine::Button> keywordButton;
  Engine::Ref<Engine::GameObject> fullKeyword;
  Engine::Ref<Engine::Text> fullKeywordText;
  Engine::Ref<Engine::Animator> fullKeywordAnimator;
  std::string fullKeywordPath;
  std::vector<Engine::Ref<Engine::GameObject>> syllables;
  // Per slot of the current round, in slot order.
  std::vector<Engine::Ref<Engine::Text>> syllableTexts;
  std::vector<Engine::Ref<Engine::Animator>> syllableAnimators;
  std::vector<Engine::Ref<Engine::Button>> syllableButtons;
  std::vector<Engine::Ref<SegmentSyllablesButton>> buttons_three;
  std::vector<Engine::Ref<SegmentSyllablesButton>> buttons_four;
  // The current round's buttons, shuffled.
  std::vector<Engine::Ref<SegmentSyllablesButton>> buttons;
  Engine::Ref<SegmentSyllablesManager> manager;
  int syllableCount = 0;
  // Idle prompts with the voice on this floor.
  Activities::PromptCount affordanceCount{Activities::PromptCount::Counts::Spoken};
  std::vector<std::string> syllableAudioPath;

  Engine::Animator* SignAnimator() const { return signAnimator.Get(); }
  int SyllableCount() const { return syllableCount; }

  // Scans the children for the parts (once); false when one is missing (logged).
  bool FindParts();

  void SetQuiz(const std::string& keyword, int count, const std::vector<std::string>& selectionPool,
               const std::string& keywordPath, const std::string& answerPath, const std::string& poolPath);
  Engine::Routine ShowQuiz();
  Engine::Routine Feedback();
  Engine::Routine Reset();
  Engine::Routine TutorialFlow();
  Engine::Routine AffordanceFlow();
  void SetEnableTouchButton(bool enable, bool allButtons);
  void SetEnableTouchSign(bool enable, bool allButtons);
  void SignSetTrigger(const std::string& trigger);
  void PlayAnimation(const std::string& animationName, bool setPose, bool loop);
  // The texts of the three buttons for words of fewer than three syllables, else of the four.
  std::vector<std::string> GetCurrentButtonsText() const;
  void OnClickKeyword();
  void OnClickSyllable(int index);

 protected:
  void Awake() override;

 private:
  // The cover of a slot (its third child), or none.
  static Engine::GameObject* CoverOf(Engine::Transform* slot);

  bool scanned_ = false;
  bool complete_ = false;
  // The slots of the current round.
  std::vector<Engine::Ref<Engine::GameObject>> slots_;
};

}  // namespace SegmentSyllables
