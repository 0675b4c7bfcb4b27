/*
 * Keeps each piece's home, slot and drag permission in the piece itself, while the puzzle holds
 * the chosen set, the counts and the idle-hint timer for both boards. Pieces become draggable only
 * after the tutorial hand, if it is shown, and the spoken instruction. A drop starts a glide, and
 * its outcome feeds the count, the play record and the hint switch. Once both boards are filled,
 * the puzzle's layer goes away and the page is read.
 */
#pragma once
// The alphabet puzzle before a page: an upper-case and a lower-case letter board, each with a
// randomly chosen set of pieces that the child drags into their slots, upper case first.
#include <array>
#include <memory>
#include <vector>

#include "books/games/BookGameManager.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/AudioClip.h"
#include "platform/input/EventSystem.h"

namespace VeskBook2::Game {

class BookGameAlphabetPuzzle;

// The root of the alphabet puzzle's template: sounds, effects, piece animations, the hand.
class BookGameAlphabetPuzzleBlock : public Engine::MonoBehaviour {
 public:
  std::shared_ptr<Engine::AudioClip> appearSound, disappearSound, puzzleSound, wrongSound, correctSound,
      upperNarr, lowerNarr;
  Engine::Ref<Engine::GameObject> puzzleFX, dragFX, correctFX;
  std::shared_ptr<Engine::AnimationClip> scaleAni, affordanceAni;
  std::shared_ptr<Engine::AnimatorController> ani, endAni;
  Engine::Ref<Engine::GameObject> tutorialHand;

  const std::shared_ptr<Engine::AudioClip>& AppearSound() const { return appearSound; }
  const std::shared_ptr<Engine::AudioClip>& DisappearSound() const { return disappearSound; }
  const std::shared_ptr<Engine::AudioClip>& PuzzleSound() const { return puzzleSound; }
  const std::shared_ptr<Engine::AudioClip>& WrongSound() const { return wrongSound; }
  const std::shared_ptr<Engine::AudioClip>& CorrectSound() const { return correctSound; }
  const std::shared_ptr<Engine::AudioClip>& UpperNarr() const { return upperNarr; }
  const std::shared_ptr<Engine::AudioClip>& LowerNarr() const { return lowerNarr; }
  Engine::GameObject* PuzzleFX() const { return puzzleFX.Get(); }
  Engine::GameObject* DragFX() const { return dragFX.Get(); }
  Engine::GameObject* CorrectFX() const { return correctFX.Get(); }
  const std::shared_ptr<Engine::AnimationClip>& ScaleAni() const { return scaleAni; }
  const std::shared_ptr<Engine::AnimationClip>& AffordanceAni() const { return affordanceAni; }
  const std::shared_ptr<Engine::AnimatorController>& Ani() const { return ani; }
  const std::shared_ptr<Engine::AnimatorController>& EndAni() const { return endAni; }
  Engine::GameObject* TutorialHand() const { return tutorialHand.Get(); }
};

// One letter piece: dragged by its own events, glides into its slot when dropped within 100
// units of it, else glides home.
class BookGameAlphabetPuzzlePiece : public Engine::MonoBehaviour,
                                    public Engine::IBeginDragHandler,
                                    public Engine::IDragHandler,
                                    public Engine::IEndDragHandler {
 public:
  // The goal limit is exclusive: a piece let go 99 units from its slot is placed, one let go at
  // exactly 100 goes home. After either glide it sits exactly on its target, not merely within
  // ArriveDistance of it.
  static constexpr float moveSpeed = 0.1f, GoalDistance = 100, ArriveDistance = 10;

  void SetManager(BookGameAlphabetPuzzle* value) { manager = value; }
  void SetCorrectPos(Engine::Vector3 value) { correctPos = value; }
  Engine::Vector3 CorrectPosition() const { return correctPos; }
  Engine::Vector3 OriginPos() const { return originPos; }
  bool AbleDrag() const { return ableDrag; }
  void SetAbleDrag(bool on) { ableDrag = on; }
  int Index() const { return index; }
  void SetIndex(int value) { index = value; }
  bool Dragging() const { return dragging; }
  bool Gliding() const { return static_cast<bool>(glide); }

  void OnBeginDrag(Engine::PointerEventData&) override;
  void OnDrag(Engine::PointerEventData&) override;
  void OnEndDrag(Engine::PointerEventData&) override;

  void Move(Engine::Vector2 position, bool dragging);
  void StartMoveToPos(bool correct);
  Engine::Routine MoveToPos(Engine::Vector3 target, bool correct);
  void StartAffordance();
  Engine::Routine Affordance();
  void ResetPiece();
  // Puts the set's pieces back in the order of their indices.
  void ResetSibling();

 protected:
  void OnEnable() override;

 private:
  Engine::Ref<BookGameAlphabetPuzzle> manager;
  // Both are local to the piece's set, not to the board. With the set at (100, 0, 0) and the slot
  // at (-100, 50, 0), correctPos is (-200, 50, 0).
  Engine::Vector3 originPos, correctPos;
  Engine::RoutineHandle glide;
  // ableDrag goes false once the piece is placed, so it cannot be pulled out of its slot; a wrong
  // drop leaves the piece draggable again after its glide.
  bool dragging = false, ableDrag = false;
  // Index 0 belongs to the first slot. The index also restores the drawing order, because a
  // dragged piece becomes the last of its siblings.
  int index = -1;
};

class BookGameAlphabetPuzzle : public BookGameManager {
 public:
  // The values are positions in Puzzles() and Pieces(), although play starts with Upper.
  enum class Case { Lower = 0, Upper = 1 };
  static constexpr float AffordanceTime = 7;

  // Set in the page template.
  std::shared_ptr<Engine::AudioClip> alphabetAudio;

  BookGameAlphabetPuzzle() { type = GameType::AlphabetPuzzle; }

  void ResetGame() override;
  // Only a right drop raises count, and the record carries the raised value: a wrong drop followed
  // by a right one gives records with 0 and then 1.
  void Check(bool correct);
  void DataCollection(bool correct);
  void PuzzleDragSet(bool able, int board);
  void StartLineDataCollection();
  void Affordance();

  BookGameAlphabetPuzzleBlock* Block() const { return block.Get(); }
  bool AbleAffordance() const { return isAffordance; }
  void SetAbleAffordance(bool on) { isAffordance = on; }
  int Count() const { return count; }
  int RandomIndex() const { return random; }
  int UpperCount() const { return upperCount; }
  int LowerCount() const { return lowerCount; }
  int AfforCount() const { return afforCount; }
  const std::vector<Engine::Ref<Engine::GameObject>>& Puzzles() const { return puzzles; }
  const std::vector<Engine::Ref<Engine::GameObject>>& Pieces() const { return pieces; }
  std::vector<BookGameAlphabetPuzzlePiece*> PiecesOf(Case board) const;

 protected:
  void InitGame() override;
  void Update() override;

 private:
  Engine::GameObject* Board(Case board) const;
  Engine::Routine Initialize();
  Engine::Routine Tutorial();
  Engine::Routine Next();
  Engine::Routine End();
  Engine::Routine Open(Case board);

  // pieces holds the chosen set of each board, so it has two entries after a good start and stays
  // empty when a board, one of its holders or the block is missing.
  std::vector<Engine::Ref<Engine::GameObject>> puzzles, pieceList, pieces, correctPos;
  Engine::Ref<BookGameAlphabetPuzzleBlock> block;
  bool isAffordance = false;
  // Both boards use random, so it must fit the smaller one: with five lower-case and three
  // upper-case sets it is 0, 1 or 2. count runs on across the boards, reaching 4 with two pieces
  // on each.
  int random = -1, count = 0, upperCount = 0, lowerCount = 0, afforCount = 0;
  float afforTimer = 0;
};

}  // namespace VeskBook2::Game
