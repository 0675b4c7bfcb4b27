#pragma once
// The snacks: eight snacks wait by a basket; one at a time a snack slides to the waiting spot and
// the child drags it onto the friend (the tag "Player"); it flies to its place on the plate, the
// friends react and the count is spoken. After the eighth the friends and the basket finish, the
// goal is reported and the outro follows. A waiting snack blinks after 5 s without a touch; a
// first press on the first snack (its name spoken) comes before any drag.
#include <vector>

#include "activities/common/drag3d/Cursor.h"
#include "activities/counting/counting_frame/NumbersGameManager.h"
#include "lessons/character/LessonCharacterLoader.h"
#include "platform/anim/Animator.h"

namespace ZentriExerciseNumbersSnacks {

class SnacksGameManager : public ZentriExerciseNumbers::NumbersGameManager {
 public:
  static constexpr int totalCount = 8;

  Engine::Ref<Engine::Animator> basketAnimator;
  Engine::Ref<Engine::Transform> startTr;
  Engine::Ref<Engine::Transform> endTr;
  float movingTimeToThePosOnThePlate = 0.5f;
  float changingLayerTime = 0.35f;
  std::vector<Engine::Ref<Lessons::LessonCharacterLoader>> fennixLoaders;
  std::vector<Engine::Ref<Engine::GameObject>> snackPositionsOnThePlate;
  Engine::Ref<ZentriExerciseCommon::Cursor> cursor;
  Engine::Ref<Engine::GameObject> currentDraggingObj;
  Engine::Vector3 snackOriginScale;
  bool shouldBlink = false;
  int count = 0;
  bool inTutorial = false;

  void OnLoad();
  // With eight entries or more: as many swaps of two distinct random entries as there are entries.
  static void Mix(std::vector<Engine::Ref<Engine::GameObject>>& list);
  void OnPress(ZentriExerciseNumbers::DragHandler* handler);
  void OnReleaseFromDrag(ZentriExerciseNumbers::DragHandler* handler, Engine::Transform* target);
  void ShowNext();
  Engine::Routine BlinkSnack();
  void StartGame() override;

 protected:
  bool CheckRow(const Row& row) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine Tutorial();
  ZentriExerciseNumbers::DragHandler* HandlerOf(int index) const;
  void ToCharacters(const char* trigger);
  int pressToken_ = 0;
  int releaseToken_ = 0;
};

}  // namespace ZentriExerciseNumbersSnacks
