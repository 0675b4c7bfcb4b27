#pragma once
// One character of consonant and short-vowel sounds: a choice that says its letter and is dragged
// onto a seat of the wheel, or the passenger of a seat. Its drag handler, a drag piece of the kit,
// relays taps and drags; a disabled handler takes neither.
#include <functional>
#include <string>
#include <vector>

#include "activities/common/DragPiece.h"
#include "activities/phonics/consonant_short_vowel/ConsonantsAndShortVowelData.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/input/EventSystem.h"

class CNSVFennixDragHandler;

class ConsonantsAndShortVowelFennix : public Engine::MonoBehaviour {
 public:
  using InputEnable = std::function<void(bool, const std::string&)>;

  // Set in the scene.
  Engine::Ref<Engine::SkeletonGraphic> fennixSpine;

  CNSVFennixDragHandler* FennixDragHandler() const { return fennixUIDragHandle.Get(); }
  const ConsonantsAndShortVowelData::Letter& LetterData() const { return letterData; }
  bool IsTalkComplete() const { return isTalkComplete && isTalkAudioComplete; }
  bool IsHappyComplete() const { return isHappyComplete && isHappyAudioComplete; }
  bool IsWrongComplete() const { return isWrongComplete && isWrongAudioComplete; }
  // The skin the figure wears now.
  std::string FennixSkinName() const;
  Engine::GameObject* FennixParent() const { return fennixParent.Get(); }
  // The animation on track 0 ("" when none).
  std::string CurrentAnimation() const;

  void InitFennix(int idx, ConsonantsAndShortVowelData::Letter letter, ConsonantsAndShortVowelData* data,
                  InputEnable onInputEnable);
  void InitFerrisFennix(const std::string& skinName);
  void InitData(ConsonantsAndShortVowelData* data, int index);
  void SetActiveFennix(bool active);
  // Shown after `duration` s: "apper_02" once, then the idle loop.
  void Appear(float duration);
  // Says its letter: "talk_01" with its sound; done when both have ended.
  Engine::Routine Talk();
  // After `duration` s, when shown: "exit_02" once, then hidden.
  void Exit(float duration);
  void Affordance();
  void PlayLoop(const std::string& animation);
  // The passenger's celebration; `onComplete` when its first loop and the letter sound have ended.
  void Celebrate(std::function<void()> onComplete);

  // Relayed by the drag handler; a drop on a seat, or beside every seat.
  void OnTap();
  void OnBeginDrag();
  void OnDrop(Engine::GameObject* seat);

  static std::string GetIdxFennixSkinName(int idx);

 protected:
  void Awake() override;

 private:
  void OnCollectCheck(Engine::GameObject* seatHit);
  void ResetPosition();
  void SendDataCollection(const std::string& question, const std::string& answer, bool isCorrect);
  Engine::Routine TapTalk();
  Engine::Routine WrongReaction();
  Engine::Routine CelebrateFlow(std::function<void()> onComplete);
  void PlayOnce(const std::string& animation, std::function<void()> onEnd = {});
  void PlaySound(const std::string& sound, std::function<void()> onEnd = {}) const;
  void AllInput(bool enable) const;

  Engine::Ref<Engine::GameObject> fennixParent;
  Engine::Vector3 oldPosition;
  bool isTalkComplete = false, isTalkAudioComplete = false;
  bool isHappyComplete = false, isHappyAudioComplete = false;
  bool isWrongComplete = false, isWrongAudioComplete = false;
  bool isDrag = false;
  bool isPlayClickFennixSound = false;
  ConsonantsAndShortVowelData::Letter letterData;
  ConsonantsAndShortVowelData* dataManager = nullptr;
  Engine::Ref<CNSVFennixDragHandler> fennixUIDragHandle;
  InputEnable OnInputEnable;
  std::string currentSkinName;
};

// The character's drag piece: it follows the finger on top of its siblings and drops at the end of
// the drag onto the first seat under it.
class CNSVFennixDragHandler : public Activities::DragPiece {
 public:
  Engine::Ref<ConsonantsAndShortVowelFennix> currentFennix;

 protected:
  void Awake() override;
};
