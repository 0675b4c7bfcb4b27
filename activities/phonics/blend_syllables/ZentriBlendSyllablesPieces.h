#pragma once
// The pieces of syllable blending: the animation controller of the question, the syllable blocks,
// the stage and the three characters; the blocks that speak their syllable when clicked; the stage
// (drop zone); and the characters the child presses and drags onto the stage, as drag pieces of the
// kit behind the manager's gate.
#include <string>
#include <vector>

#include "activities/common/DragPiece.h"
#include "activities/common/Feedback.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Text.h"

namespace ZentriBlendSyllables {

class ZentriBlendSyllablesGameManager;

class ZentriBlendSyllablesAnimationController : public Engine::MonoBehaviour {
 public:
  enum class FennixState {
    idle_01 = 0,
    idle_02 = 1,
    talk_01 = 2,
    happy_01 = 3,
    wrong_01 = 4,
    appear_02 = 5,
    exit_02 = 6
  };

  // Set in the scene.
  Engine::Ref<Engine::Animator> questionAppear;
  std::vector<Engine::Ref<Engine::Animator>> twoSyllablesBlend, threeSyllablesBlend, fourSyllablesBlend;
  Engine::Ref<Engine::Animator> dropZoneEffects;
  std::vector<Engine::Ref<Engine::SkeletonGraphic>> fennixAnimation;

  int QuestionCount() const { return questionCount; }
  void SetQuestionCount(int count) { questionCount = count; }
  bool IsIdle02Go() const { return isIdle02Go; }
  void SetIsIdle02Go(bool go) { isIdle02Go = go; }

  void Fennix(int fennixIndex, FennixState state, bool isLoop = false);
  void PlayFennixAnimation(int fennixIndex, const std::string& animationName, bool loop);
  void FennixModifyAlpha(float alpha);
  void BlendSyllables(int index);
  void SetCompleteForIdle();
  void DeSetComplete();
  void QuestionAppear();
  void QuestionMerge() { Activities::Trigger(questionAppear, "merge"); }
  void QuestionEnd() { Activities::Trigger(questionAppear, "end"); }
  void StageAfford() { Activities::Trigger(dropZoneEffects, "stageAfford"); }
  void StageLightStart() { Activities::Trigger(dropZoneEffects, "stageLightStart"); }
  void StageLightEnd() { Activities::Trigger(dropZoneEffects, "stageLightEnd"); }
  // The animation character `fennixIndex` plays on track 0 ("" when none).
  std::string CurrentAnimation(int fennixIndex) const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  const std::vector<Engine::Ref<Engine::Animator>>* BlocksFor(int count) const;
  void DebugKeys();

  int questionCount = 2;
  float idleTimer = 0;
  bool isIdle02Go = false;
  // Per character: the id of its idle hand-back handler while SetCompleteForIdle holds.
  std::vector<int> completeHandlers_;
};

class ZentriBlendSyllablesSyllableObjects : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Text> text;
  int index = 0;

  Engine::Text* Text() const { return text.Get(); }
  void SetButtonFunction(const std::string& soundBundleName, const std::string& audioPath,
                         ZentriBlendSyllablesAnimationController* animationController);

 protected:
  void Awake() override;

 private:
  void OnClick();
  std::string soundBundleName_;
  std::string audioPath_;
  Engine::Ref<ZentriBlendSyllablesAnimationController> animationController_;
};

class ZentriBlendSyllablesDropoint : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Transform> dropTransform;
  Engine::Transform* DropTransform() const { return dropTransform ? dropTransform.Get() : transform(); }
};

class ZentriBlendSyllablesFennix : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Canvas> mainCanvas;
  Engine::Ref<Engine::GraphicRaycaster> graphicRaycaster;
  Engine::Ref<ZentriBlendSyllablesDropoint> dropoint;
  Engine::Ref<Engine::GameObject> item, shadow;
  int index = 0;
  Engine::Ref<Engine::Text> testText;
  // The game, handed by the game as it wakes.
  Engine::Ref<ZentriBlendSyllablesGameManager> _instance;

  void Initialization(const std::string& answerSet, const std::string& soundBundleName,
                      const std::vector<std::string>& soundEffect,
                      ZentriBlendSyllablesAnimationController* animationController);
  void PlayStartFennix();
  void ResetFennix();
  void ActivateItemShadow(bool isOn);

  const std::string& answer() const { return answer_; }
  bool isCorrectFennix() const { return isCorrectFennix_; }
  Engine::Vector3 defaultPos() const { return defaultPos_; }

  Activities::DragPiece* drag() const { return drag_.Get(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnBeginDrag();
  void OnDrop(Engine::GameObject* stageHit);
  void PlayEffect(size_t position) const;

  Engine::Ref<ZentriBlendSyllablesAnimationController> animationController;
  Engine::Ref<Activities::DragPiece> drag_;
  Engine::Vector3 defaultPos_;
  Engine::Ref<Engine::Transform> originalParent;
  std::vector<std::string> soundEffect;
  std::string soundbundleName;
  std::string answer_;
  std::string answerAudioPath;
  bool isCorrectFennix_ = false;
};

}  // namespace ZentriBlendSyllables
