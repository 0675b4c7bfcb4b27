#pragma once
// One piece of the picture puzzle: dragged by its own pointer events, dropped into its hole
// when it lands within 200 book units of it, otherwise glided back to its scatter slot.
#include <functional>

#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

namespace VeskBook2::Game {

class BookGamePuzzle;

class BookGamePuzzlePiece : public Engine::MonoBehaviour,
                            public Engine::IBeginDragHandler,
                            public Engine::IDragHandler,
                            public Engine::IEndDragHandler {
 public:
  static constexpr float PUZZLESPEED = 0.3f;
  // A drop closer than this to the hole is correct.
  static constexpr float GoalDistance = 200;
  // The glide ends closer than this to its target.
  static constexpr float ArriveDistance = 10;

  Engine::Ref<Engine::GameObject> trailEff;

  bool AbleTouch() const { return ableTouch; }
  void SetAbleTouch(bool on) { ableTouch = on; }
  int Index() const { return index; }
  void SetIndex(int value) { index = value; }
  Engine::GameObject* GoalPos() const { return goalPos.Get(); }
  void SetGoalPos(Engine::GameObject* value) { goalPos = value; }
  Engine::GameObject* NoGoalPos() const { return noGoalPos.Get(); }
  void SetNoGoalPos(Engine::GameObject* value) { noGoalPos = value; }
  Engine::Vector3 Rotate() const { return rotate; }
  void SetRotate(Engine::Vector3 value) { rotate = value; }
  BookGamePuzzle* PuzzleManager() const { return puzzleManager.Get(); }
  // Out of line: a handle is made from the complete type.
  void SetPuzzleManager(BookGamePuzzle* value);
  void SetAct(std::function<void(int)> value) { act = std::move(value); }
  void SetSoundPlay(std::function<void(int)> value) { soundPlay = std::move(value); }

  void OnBeginDrag(Engine::PointerEventData&) override;
  void OnDrag(Engine::PointerEventData&) override;
  void OnEndDrag(Engine::PointerEventData&) override;

  void MoveEffect(Engine::Vector3 position);
  // Straightens the piece (Euler angles zero).
  void SetRotate();
  Engine::Routine MoveToGoal(Engine::Vector3 goal, bool correct);

 private:
  bool ableTouch = true;
  int index = -1;
  Engine::Ref<Engine::GameObject> goalPos, noGoalPos;
  Engine::Vector3 rotate;
  Engine::Ref<BookGamePuzzle> puzzleManager;
  std::function<void(int)> act, soundPlay;
};

}  // namespace VeskBook2::Game
