#pragma once
// The pieces of onset-rime synthesis: the cup that shows the rime and then the whole word, the
// ice creams that carry onsets and are dragged onto the cup, and the character Kesh.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/DragPiece.h"
#include "activities/common/Feedback.h"
#include "activities/common/PartHost.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/assets/AudioClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace OnsetRimeSythesis {

class OnsetRimeSythesisGameManager;
// The game, handed by the game to its cup and ice creams as it wakes.
using SythesisGame = Activities::PartHost<OnsetRimeSythesisGameManager>;

class OnsetRimeSythesisCupItem : public Engine::MonoBehaviour {
 public:
  // 0 for a one-letter onset, 1 for a two-letter one.
  std::vector<Engine::Ref<Engine::GameObject>> lines;
  Engine::Ref<Engine::Text> questionText, answerText;
  Engine::Ref<Engine::Animator> textAnimator, answerTextAnimator, animator;
  std::string keyword, answer, soundPath;
  bool isLock = false;
  SythesisGame game;

  void Set(const std::string& question, const std::string& answer, const std::string& keyword,
           const std::string& soundPath);
  void ShowText();
  void HideText();
  void PlayApper() { Activities::Trigger(animator, "Apper"); }
  void PlayAffordence() { Activities::Trigger(animator, "Affordence"); }
  void PlayOut() { Activities::Trigger(animator, "Out"); }
  void PlaySuccess();
  void PlayApperText();
  void PlayAnswerText() { Activities::Trigger(answerTextAnimator, "Play"); }
  void StopAnswerText() { Activities::Trigger(answerTextAnimator, "Stop"); }
  void PlayKeywordSound(std::function<void()> onComplete);
  void OnClickButton();

 protected:
  void Awake() override;

 private:
};

class OnsetRimeSythesisIcecreamItem : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> text;
  Engine::Ref<Engine::ParticleSystem> effect;
  Engine::Ref<Engine::Animator> animator;
  std::string keywordSoundPath;
  SythesisGame game;
  Engine::Vector3 startPos;
  bool isMove = false;
  std::function<void(OnsetRimeSythesisIcecreamItem&)> onBeginDragEvent;
  std::function<void(OnsetRimeSythesisIcecreamItem&, Engine::GameObject* dropArea)> onCompleteDrag;

  const std::string& Answer() const { return answer_; }
  void Set(const std::string& answer, const std::string& soundPath);
  bool isLock() const { return isLock_; }
  void SetLock(bool locked);
  // Back to its start in 0.1 s, then its effect; unlocked again after 1 s.
  Engine::Routine GlideBack();
  Activities::DragPiece* drag() const { return drag_.Get(); }

 protected:
  void Awake() override;

 private:
  std::string answer_;
  bool isLock_ = false;
  Engine::Ref<Activities::DragPiece> drag_;
};

class OnsetRimeSythesisKeshAniCtrl : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::SkeletonGraphic> skeleton;
  std::shared_ptr<Engine::AudioClip> touchClip;
  bool isLock = false;

  void PlayAnimation(const std::string& animationName, bool loop);
  void PlaySuccess() { PlayAnimation("happy_01", false); }
  void PlayWrong() { PlayAnimation("wrong_01", false); }
  void PlayAffodence() { PlayAnimation("idle_02", false); }
  void PlayTouch();
  std::string current() const;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace OnsetRimeSythesis
