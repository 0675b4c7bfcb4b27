#pragma once
// The hot-air balloon of word blending and what it carries: the row of small balloons (one per
// part of the word, each showing and sounding its part), the basket with its drop target, and
// the character with its hair.
#include <memory>
#include <string>
#include <vector>

#include "activities/phonics/blending_words/BlendingWordsHost.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Material.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Text.h"

namespace BlendingWords {

class BlendingWordsManager;
class BlendingWordsHotAirBalloon;
class BlendingWordsFrontBalloons;

// One small balloon: shows one part of the word and sounds it when tapped. It answers the finger's
// press, not a click as a button (or a choice set) would, so it keeps its own handler.
class BlendingWordsBalloon : public Engine::MonoBehaviour, public Engine::IPointerDownHandler {
 public:
  Engine::Ref<Engine::Text> balloonText;
  Engine::Ref<Engine::Animator> playAnimator;
  Engine::Ref<Engine::ParticleSystem> playFX;
  int index = -1;
  // The game: handed by it when it finds the part at creation.
  BlendingWordsParts host;
  Engine::Ref<BlendingWordsHotAirBalloon> hotAirBalloon;
  Engine::Ref<BlendingWordsFrontBalloons> front;
  bool AbleTouch = false;

  Engine::Animator* PlayAnimator() const { return playAnimator.Get(); }
  Engine::Routine Initialize(std::string part, int partIndex);
  // Sounds the part, then waits `wait` seconds.
  Engine::Routine PlayLetter(float wait);
  void EnableChoicePlayFX(bool enable);
  void OnPointerDown(Engine::PointerEventData&) override;

 protected:
  void Awake() override;
  void Start() override;
};

// The row of small balloons of one hot-air balloon.
class BlendingWordsFrontBalloons : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> animator;
  std::vector<Engine::Ref<BlendingWordsBalloon>> balloons;

  Engine::Routine InitializeBalloon(std::vector<std::string> parts);
  Engine::Routine AllBalloonPlaySound(float wait);
  void SetAbleTouch(bool enable);
  void SetAbleBalloonAnimator(bool enable);
  void SetAbleAnimator(bool enable);
  void SetTriggerFrontBalloons(const std::string& trigger);
  void EnableChoicePlayFX(const BlendingWordsBalloon* keep);

 protected:
  void Awake() override;
};

// The basket: the drop target "blank" and the "sound" shown after a correct drop.
class BlendingWordsBasket : public Engine::MonoBehaviour {
 public:
  Engine::GameObject* Blank() const { return blank_.Get(); }
  Engine::GameObject* Sound() const { return sound_.Get(); }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::GameObject> blank_;
  Engine::Ref<Engine::GameObject> sound_;
};

// The character in the basket.
class BlendingWordsFennix : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> animator;
  // The mesh of the hair (a skinned mesh in the original art).
  Engine::Ref<Engine::Renderer> hairRenderer;

  Engine::Routine InitializeFennix(std::shared_ptr<Engine::Texture> texture);
  void SetTrigger(const std::string& trigger);

 protected:
  void Awake() override;
};

class BlendingWordsHotAirBalloon : public Engine::MonoBehaviour {
 public:
  // The game: handed by it when it finds the balloon at creation.
  BlendingWordsParts host;
  Engine::Animator* animator() const { return animator_.Get(); }
  Engine::ParticleSystem* CorrectFX() const { return correctFX_.Get(); }
  BlendingWordsFrontBalloons* FrontBalloons() const { return frontBalloons_.Get(); }
  BlendingWordsBasket* Basket() const { return basket_.Get(); }
  BlendingWordsFennix* Fennix() const { return fennix_.Get(); }
  // The number of small balloons it carries.
  int BalloonCount() const;

  Engine::Routine InitializeHotAirBalloon(std::vector<std::string> parts,
                                          std::shared_ptr<Engine::Texture> hair);
  Engine::Routine AllBalloonPlaySound(float wait);
  void SetTrigger(const std::string& trigger);

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Animator> animator_;
  Engine::Ref<Engine::ParticleSystem> correctFX_;
  Engine::Ref<BlendingWordsFrontBalloons> frontBalloons_;
  Engine::Ref<BlendingWordsBasket> basket_;
  Engine::Ref<BlendingWordsFennix> fennix_;
};

}  // namespace BlendingWords
