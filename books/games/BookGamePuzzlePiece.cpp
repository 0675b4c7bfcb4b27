/*
 * Follows the pointer while a piece is dragged and, on release, decides by distance whether the
 * piece belongs in its hole. Both outcomes run the same glide, MoveToGoal: a correct drop locks
 * the piece first and ends by hiding hole and piece, a wrong one turns it back to its slot angle.
 * Idle time is switched off while dragging and on again after the drop. The manager must be set
 * first, since the drag handlers ignore input without it.
 */
#include "books/games/BookGamePuzzlePiece.h"

#include "books/games/BookGamePuzzle.h"
#include "platform/anim/Animation.h"

namespace VeskBook2::Game {

namespace {

Engine::Vector3 At(Engine::Vector2 point) { return {point.x, point.y, 0}; }

// An angle in degrees mapped into (-180, 180].
float Signed(float degrees) {
  while (degrees > 180) degrees -= 360;
  while (degrees <= -180) degrees += 360;
  // 300 comes out as -60, the same range as the slot angle kept in rotate, which spares the glide
  // a needless full turn.
  return degrees;
}

}  // namespace

void BookGamePuzzlePiece::MoveEffect(Engine::Vector3 position) {
  if (trailEff) trailEff->transform()->SetLocalPosition(position);
}

void BookGamePuzzlePiece::SetRotate() { transform()->SetLocalEulerAngles({0, 0, 0}); }

void BookGamePuzzlePiece::OnBeginDrag(Engine::PointerEventData&) {
  if (!ableTouch || !puzzleManager) return;
  puzzleManager->SetAbleTimeAdd(false);
  auto at = At(puzzleManager->GetMousePos());
  transform()->SetLocalPosition(at);
  if (trailEff) {
    trailEff->SetActive(true);
    MoveEffect(at);
  }
  SetRotate();
  transform()->SetAsLastSibling();
  if (auto* animation = GetComponent<Engine::Animation>()) animation->Play("ScaleAni");
}

void BookGamePuzzlePiece::OnDrag(Engine::PointerEventData&) {
  if (!ableTouch || !puzzleManager) return;
  puzzleManager->SetAbleTimeAdd(false);
  auto at = At(puzzleManager->GetMousePos());
  transform()->SetLocalPosition(at);
  MoveEffect(at);
}

void BookGamePuzzlePiece::OnEndDrag(Engine::PointerEventData&) {
  if (!ableTouch || !puzzleManager) return;
  auto at = At(puzzleManager->GetMousePos());
  transform()->SetLocalPosition(at);
  MoveEffect(at);
  // The comparison is strict: 200 units away is wrong, 199.9 is right. A piece without a hole
  // counts as wrong.
  bool correct =
      goalPos && Engine::Vector3::Distance(at, goalPos->transform()->localPosition()) < GoalDistance;
  Engine::Vector3 target;
  if (correct) {
    ableTouch = false;
    // Counted before DataCollection runs, so the record of a correct drop includes it.
    puzzleManager->AddPuzzleCount();
    target = goalPos->transform()->localPosition();
    if (soundPlay) soundPlay(2);
  } else {
    target = noGoalPos ? noGoalPos->transform()->localPosition() : at;
    if (soundPlay) soundPlay(3);
  }
  StartRoutine(MoveToGoal(target, correct));
  puzzleManager->DataCollection(correct);
  if (auto* animation = GetComponent<Engine::Animation>()) animation->Stop("ScaleAni");
  transform()->SetLocalScale({1, 1, 1});
  puzzleManager->SetAbleTimeAdd(true);
}

Engine::Routine BookGamePuzzlePiece::MoveToGoal(Engine::Vector3 goal, bool correct) {
  float angle = Signed(transform()->localEulerAngles().z);
  while (true) {
    auto position = transform()->localPosition();
    // Each frame covers 0.3 of what remains, so the steps shrink: from 200 units away the ninth
    // leaves about 8, under ArriveDistance.
    position = position + (goal - position) * PUZZLESPEED;
    transform()->SetLocalPosition(position);
    MoveEffect(position);
    if (!correct) {
      angle += (rotate.z - angle) * PUZZLESPEED;
      transform()->SetLocalEulerAngles({0, 0, angle});
    }
    if (Engine::Vector3::Distance(position, goal) < ArriveDistance) break;
    co_await Engine::NextFrame();
  }
  if (!correct) co_return;
  if (goalPos) goalPos->SetActive(false);
  // Hiding the piece ends this routine, so the game hears of it first.
  if (act) act(index);
  gameObject()->SetActive(false);
}

void BookGamePuzzlePiece::SetPuzzleManager(BookGamePuzzle* value) { puzzleManager = value; }

}  // namespace VeskBook2::Game
