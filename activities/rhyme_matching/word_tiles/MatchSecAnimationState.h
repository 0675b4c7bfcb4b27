#pragma once
// One picture object of the word-tile play, on its name tag: the tag fitted to its word (shown
// only once the word is dropped on it), the object's reaction to a right drop, its hint while its
// word is dragged after a wrong drop, its glow at the end, and the taps on picture and tag.
#include <string>

#include "activities/rhyme_matching/word_tiles/MatchSecHost.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ExerciseMatchSec {

VESK_ENUM(AnimationType, int, TurnAround = 0, ScaleUp = 1, RotateY = 2, OnOff = 3, RedOnOff = 4,
          ShakeLeftRight = 5, ShakeRappidly = 6, None = 7, RotateLeftRight = 8)

class MatchSecAnimationState : public Engine::MonoBehaviour {
 public:
  static constexpr float reactionDelay = 1.5f;
  static constexpr float reactionLength = 2.5f;

  // Handed by the game as it loads the picture.
  Host host;

  // Set in the template.
  Engine::Ref<Engine::GameObject> animateOBJ;
  Engine::Ref<Engine::GameObject> animRedDots;
  Engine::Ref<Engine::Transform> animHeartDots;
  AnimationType animationType = AnimationType::ScaleUp;
  bool isHeartAnimGo = false;
  int playCount = 0;

  const std::string& thisText() const { return thisText_; }
  Engine::Color TextBoxColor() const { return textBoxColor_; }
  void SetTextBoxColor(Engine::Color c);
  const std::string& AudioClipPath() const { return audioClipText_; }
  void SetAudioClipPath(std::string path) { audioClipText_ = std::move(path); }
  bool isFirstFail() const { return isFirstFail_; }
  bool isReview() const { return isReview_; }
  Engine::Text* TagText() const { return text_.Get(); }
  Engine::Animator* TagAnimator() const { return GetComponent<Engine::Animator>(); }
  bool Glowing() const { return glow_; }

  void FitWidthToText();
  void MainNameTagClicked();
  void MainImageClicked();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnMatchTried(bool isSuccess, const std::string& value);
  void OnDragStart(bool isStart, const std::string& word, bool isClicked);
  void OnGameEnd();
  void PlayVoice();
  Engine::Routine AnimationState(AnimationType type, float delay);
  Engine::Routine OnOffAnim(Engine::Ref<Engine::GameObject> target);
  Engine::Routine HeartAnim(Engine::Ref<Engine::Transform> heart, float delay);
  Engine::Routine Glow();

  std::string thisText_, checkText_, audioClipText_;
  Engine::Ref<Engine::Text> text_;
  Engine::Ref<Engine::Image> textBoxImage_, textBoxBorderImage_, textBoxBorderLightImage_;
  Engine::Ref<Engine::GameObject> particleEffect_;
  Engine::Color textBoxColor_{1, 1, 1, 1};
  Engine::Vector2 defaultHeartPos_;
  bool isFirstFail_ = false;
  bool isReview_ = false;
  bool glow_ = false;
  int triedId_ = 0, dragId_ = 0, endId_ = 0;
};

}  // namespace ExerciseMatchSec
