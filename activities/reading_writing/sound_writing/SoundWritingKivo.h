#pragma once
#include <functional>
#include <string>
#include <vector>

#include "activities/reading_writing/sound_writing/SoundWritingDataInfo.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/Routine.h"

namespace SoundWriting {

// Kivo, who jumps from island to island along a curve through each jump's points.
class SoundWritingKivo : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> kivo_main, kivo_happy, shadow;
  Engine::Ref<Engine::Animator> mainAnimator, happyAnimator;
  CharacterAni aniState = CharacterAni::IDLE;
  bool true_left_false_right = true;
  std::function<void()> OnJumpStart, OnJumpComplete, OnHiComplete, OnWonderComplete;

  void SetAnimation(CharacterAni state);
  void KivoJump(std::vector<Engine::Vector3> points, float duration, std::string sound,
                std::function<void()> onStart, std::function<void()> onComplete);
  void KivoHappy(std::function<void()> onComplete);
  void KivoTurn();
  void HI(std::function<void()> onComplete);
  void Wonder(std::function<void()> onComplete);
  // Called by the animation clips.
  void Jumping();
  void KivoHiFinish();
  void KivoWonderFinish();

 protected:
  void Awake() override;

 private:
  Engine::Routine Jump();
  Engine::Routine HappyThen(std::function<void()> onComplete);
  std::vector<Engine::Vector3> currJumpPath_;
  float jumpDuration_ = 1;
  std::string kivoJumpSound_;
};

// Passes the character's animation events from its figures to the character.
class SoundWritingKivoEvents : public Engine::MonoBehaviour {
 protected:
  void Awake() override;
};

}  // namespace SoundWriting
