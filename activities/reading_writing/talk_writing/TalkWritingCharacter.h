#pragma once
#include <functional>

#include "activities/reading_writing/talk_writing/TalkWritingHelper.h"
#include "platform/scene/Routine.h"

// What the character meets on its walk; the name of this object's parent says what it is ("star",
// "Log", "hills").
class TalkWritingContact : public Engine::MonoBehaviour {
 public:
  bool touching = false;

 protected:
  void Awake() override;
};

// The walking character.
class TalkWritingCharacter : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> kivo_main, kivo_happy;
  TalkWritingHelper::CharacterAni aniState = TalkWritingHelper::CharacterAni::IDLE;

  bool IsReady() const { return aniState != TalkWritingHelper::CharacterAni::WALK; }
  void SetAnimation(TalkWritingHelper::CharacterAni state);
  void MoveNextPosition(float distance, std::function<void()> onFinish);

 protected:
  void Update() override;

 private:
  Engine::Routine Walk(float distance, std::function<void()> onFinish);
};
