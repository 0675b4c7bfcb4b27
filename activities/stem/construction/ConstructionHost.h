#pragma once
// What the construction puzzle, its slots, parts and hint hand ask of the game: the puzzle, the
// touch and tutorial flags, the hand, the sounds, the drag's line and record, and a filled slot.
// The game hands itself to the puzzle and its slots and parts as it makes them.
#include "activities/common/PartHost.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"

namespace Construction {

VESK_ENUM(SoundEffect, int, SeparatePart = 0, PickPart = 1, Success = 2, Fail = 3, Complete = 4,
          ChangeView = 5, Boom = 6)

class ConstructionQuest;

class ConstructionHost {
 public:
  virtual ~ConstructionHost() = default;
  virtual ConstructionQuest* Quest() const = 0;
  // Parts take presses only while this holds.
  virtual bool CanClick() const = 0;
  virtual void SetCanClick(bool on) = 0;
  virtual bool IsTutorial() const = 0;
  // The hint hand's holder on the screen's canvas.
  virtual Engine::Transform* HandParent() const = 0;
  virtual void PlayEffectSound(SoundEffect effect) const = 0;
  virtual void PlayKeywordSound() const = 0;
  // The line of a drag is recorded from now.
  virtual void StartLine() = 0;
  virtual void ConstructionDataCollection(bool isCorrect) = 0;
  virtual void FinishConstruction() = 0;
};

using ConstructionPartHost = Activities::PartHost<ConstructionHost>;

}  // namespace Construction
