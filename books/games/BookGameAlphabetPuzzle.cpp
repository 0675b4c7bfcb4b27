/*
 * Runs a drag-and-drop puzzle of two boards, the upper one first and then the lower. InitGame
 * starts a routine that finds the boards by child names, picks one set of pieces for each, gives
 * the pieces their targets and opens the upper board. A dropped piece locks itself, glides to its
 * target or back to its origin, and reports to Check when it arrives. Check adds up the correct
 * drops over both boards and starts Next when a board is full, which then shows the lower board or
 * ends the game.
 */
#include "books/games/BookGameAlphabetPuzzle.h"

#include <algorithm>

#include "books/reader/Book.h"
#include "engine/debug/Debug.h"
#include "engine/sound/SoundManager.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"

namespace VeskBook2::Game {

namespace {

// Gives null for a missing parent or an index outside the children. LocalOf and SetImageOn accept
// that null, so a slot lookup passed to them needs no test of its own.
Engine::GameObject* ChildOf(Engine::GameObject* parent, int index) {
  if (!parent || index < 0 || index >= parent->transform()->childCount()) return nullptr;
  return parent->transform()->GetChild(index)->gameObject();
}

bool Named(const Engine::GameObject* object, std::string_view part) {
  return object->name().find(part) != std::string::npos;
}

Engine::Vector3 LocalOf(const Engine::GameObject* object) {
  return object ? object->transform()->localPosition() : Engine::Vector3{};
}

float LengthOf(const std::shared_ptr<Engine::AudioClip>& clip) { return clip ? clip->length() : 0; }

void PlayClip(const std::shared_ptr<Engine::AudioClip>& clip) { SoundManager::PlayOneShot(clip, 1, 0); }

void SetImageOn(Engine::GameObject* object, bool on) {
  if (auto* image = object ? object->GetComponent<Engine::Image>() : nullptr) image->SetEnabled(on);
}

void PlayFX(Engine::GameObject* fx) {
  if (auto* particles = fx ? fx->GetComponent<Engine::ParticleSystem>() : nullptr) particles->Play();
}

void StopFX(Engine::GameObject* fx) {
  if (auto* particles = fx ? fx->GetComponent<Engine::ParticleSystem>() : nullptr) particles->Stop();
}

// Makes an object a sibling of its former parent. Callers set its local position afterwards, since
// the old one was relative to that parent. Without a grandparent it stays where it is.
void UpToGrandparent(Engine::GameObject* object) {
  auto* parent = object ? object->transform()->parent() : nullptr;
  if (parent && parent->parent()) object->transform()->SetParent(parent->parent(), false);
}

}  // namespace

// ---- a piece ----

void BookGameAlphabetPuzzlePiece::OnEnable() {
  // A zero origin means it has not been recorded yet. The picture's offset is moved into the piece
  // before the origin is stored, so drags and distance checks act on the picture's own place: a
  // piece at (10, 0) with its picture at (3, 2) becomes (13, 2) with the picture at zero.
  if (originPos == Engine::Vector3{}) {
    if (auto* picture = ChildOf(gameObject(), 0)) {
      auto offset = picture->transform()->localPosition();
      if (offset != Engine::Vector3{}) {
        transform()->SetLocalPosition(transform()->localPosition() + offset);
        picture->transform()->SetLocalPosition({});
      }
    }
    originPos = transform()->localPosition();
  }
}

void BookGameAlphabetPuzzlePiece::OnBeginDrag(Engine::PointerEventData&) {
  if (!ableDrag || !manager) return;
  manager->StartLineDataCollection();
  manager->SetAbleAffordance(false);
  dragging = true;
  Move(manager->GetMousePos(), true);
  // The dragged piece becomes the last child, which changes the child order; ResetSibling restores
  // it from the stored indexes.
  transform()->SetAsLastSibling();
  transform()->SetLocalEulerAngles({0, 0, 0});
  if (auto* animation = GetComponent<Engine::Animation>()) animation->Play("ScaleAni");
  if (auto* fx = manager->Block() ? manager->Block()->DragFX() : nullptr) {
    fx->transform()->SetParent(transform()->parent(), false);
    fx->transform()->SetAsFirstSibling();
    fx->transform()->SetLocalPosition(transform()->localPosition());
    PlayFX(fx);
  }
}

void BookGameAlphabetPuzzlePiece::OnDrag(Engine::PointerEventData&) {
  if (!ableDrag || !dragging || !manager) return;
  Move(manager->GetMousePos(), true);
}

void BookGameAlphabetPuzzlePiece::OnEndDrag(Engine::PointerEventData&) {
  if (!ableDrag || !dragging || !manager) return;
  dragging = false;
  // Locks the piece while it glides. MoveToPos unlocks it after a wrong drop, and a placed piece
  // stays locked.
  ableDrag = false;
  if (auto* animation = GetComponent<Engine::Animation>()) animation->Stop();
  transform()->SetLocalScale({1, 1, 1});
  auto at = transform()->localPosition();
  Debug::Log(Engine::Format("Current Pos : {0}, {1}", at.x, at.y));
  Debug::Log(Engine::Format("Correct Pos : {0}, {1}", correctPos.x, correctPos.y));
  Debug::Log(Engine::Format("Drop Pos : {0}, {1}", at.x, at.y));
  bool correct = Engine::Vector3::Distance(at, correctPos) < GoalDistance;
  auto* block = manager->Block();
  if (correct) {
    if (auto* fx = block ? block->PuzzleFX() : nullptr) {
      fx->transform()->SetParent(transform()->parent(), false);
      fx->transform()->SetLocalPosition(correctPos);
      fx->transform()->SetAsLastSibling();
      // Check raises the count only when the glide ends, so this piece is not in it yet. The
      // effect plays at counts 0, 1 and 3 and is merely placed at the others.
      int before = manager->Count();
      if (before == 0 || before == 1 || before == 3) PlayFX(fx);
    }
    PlayClip(block ? block->PuzzleSound() : nullptr);
  } else {
    PlayClip(block ? block->WrongSound() : nullptr);
  }
  StartMoveToPos(correct);
}

// The pointer position is made local to the set by taking off the board's and the set's offsets,
// which holds while the holder between them sits at zero. A pointer at (100, 50) with the board at
// (-200, 0) and the set at (20, 10) gives (280, 40).
void BookGameAlphabetPuzzlePiece::Move(Engine::Vector2 position, bool) {
  auto* set = transform()->parent();
  auto* holder = set ? set->parent() : nullptr;
  auto* board = holder ? holder->parent() : nullptr;
  auto boardAt = board ? board->localPosition() : Engine::Vector3{};
  auto setAt = set ? set->localPosition() : Engine::Vector3{};
  Engine::Vector3 at{position.x - boardAt.x - setAt.x, position.y - boardAt.y - setAt.y, 0};
  transform()->SetLocalPosition(at);
  if (auto* fx = manager && manager->Block() ? manager->Block()->DragFX() : nullptr)
    fx->transform()->SetLocalPosition(at);
}

void BookGameAlphabetPuzzlePiece::StartMoveToPos(bool correct) {
  if (glide) return;
  glide = StartRoutine(MoveToPos(correct ? correctPos : originPos, correct));
}

Engine::Routine BookGameAlphabetPuzzlePiece::MoveToPos(Engine::Vector3 target, bool correct) {
  auto* fx = manager && manager->Block() ? manager->Block()->DragFX() : nullptr;
  while (true) {
    auto at = transform()->localPosition();
    // Each frame covers the share moveSpeed of what is left, so with 0.5 a gap of 100 shrinks to
    // 50, 25 and 12.5 without reaching zero. ArriveDistance therefore ends the loop, and the piece
    // is then set exactly on the target. The pace follows the frame rate, and a moveSpeed of 0
    // would keep the loop running.
    at = at + (target - at) * moveSpeed;
    transform()->SetLocalPosition(at);
    if (fx) fx->transform()->SetLocalPosition(at);
    if (Engine::Vector3::Distance(at, target) < ArriveDistance) break;
    co_await Engine::NextFrame();
  }
  StopFX(fx);
  transform()->SetLocalPosition(target);
  // The piece is unlocked before Check is called, because Check may lock the whole board and start
  // the next stage.
  if (!correct) ableDrag = true;
  if (manager) manager->Check(correct);
}

void BookGameAlphabetPuzzlePiece::StartAffordance() { StartRoutine(Affordance()); }

Engine::Routine BookGameAlphabetPuzzlePiece::Affordance() {
  if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger("Affordance");
  auto* block = manager ? manager->Block() : nullptr;
  float length = block && block->AffordanceAni() ? block->AffordanceAni()->length : 0;
  co_await Engine::WaitForSeconds(length);
}

void BookGameAlphabetPuzzlePiece::ResetPiece() {
  // A glide left running would go on moving the piece and report to Check after the counters were
  // cleared.
  if (glide) StopRoutine(glide);
  dragging = false;
  ableDrag = false;
  transform()->SetLocalPosition(originPos);
}

void BookGameAlphabetPuzzlePiece::ResetSibling() {
  auto* set = transform()->parent();
  if (!set) return;
  std::vector<BookGameAlphabetPuzzlePiece*> order;
  // The pieces are gathered first, since moving siblings would change the list being walked.
  // Initialize pairs child k with slot k, so the order matters: after piece 0 of three was
  // dragged, the children stand as 1, 2, 0 and go back to 0, 1, 2.
  for (int i = 0; i < set->childCount(); ++i)
    if (auto* piece = set->GetChild(i)->GetComponent<BookGameAlphabetPuzzlePiece>()) order.push_back(piece);
  std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
  for (size_t i = 0; i < order.size(); ++i) order[i]->transform()->SetSiblingIndex(static_cast<int>(i));
}

// ---- the game ----

void BookGameAlphabetPuzzle::InitGame() {
  puzzles.clear();
  pieceList.clear();
  pieces.clear();
  correctPos.clear();
  block = touchBlock ? touchBlock->GetComponent<BookGameAlphabetPuzzleBlock>() : nullptr;
  // Initialize waits for the end of the frame before it does its work, so the counters below are
  // set in time. The block has to be looked up first, because the routine stops without it.
  StartRoutine(Initialize());
  count = 0;
  afforCount = 0;
  afforTimer = 0;
}

Engine::GameObject* BookGameAlphabetPuzzle::Board(Case board) const {
  size_t i = static_cast<size_t>(board);
  return i < puzzles.size() ? puzzles[i].Get() : nullptr;
}

// Children without the piece component are passed over, such as the drag and puzzle effects that
// are moved into the set during play. The result is empty until Initialize has chosen the sets,
// and again after ResetGame.
std::vector<BookGameAlphabetPuzzlePiece*> BookGameAlphabetPuzzle::PiecesOf(Case board) const {
  std::vector<BookGameAlphabetPuzzlePiece*> out;
  size_t i = static_cast<size_t>(board);
  auto* set = i < pieces.size() ? pieces[i].Get() : nullptr;
  if (!set) return out;
  for (int k = 0; k < set->transform()->childCount(); ++k)
    if (auto* piece = set->transform()->GetChild(k)->GetComponent<BookGameAlphabetPuzzlePiece>())
      out.push_back(piece);
  return out;
}

Engine::Routine BookGameAlphabetPuzzle::Initialize() {
  co_await Engine::EndOfFrame();
  if (!block) {
    Debug::LogError("not set BookGameAlphabetPuzzleBlock");
    co_return;
  }
  for (int i = 0; i < transform()->childCount(); ++i) {
    auto* child = transform()->GetChild(i)->gameObject();
    // Child order decides the roles: the first match is the lower board and the second the upper
    // one.
    if (Named(child, "puzzle")) puzzles.emplace_back(child);
  }
  if (puzzles.size() != 2) {
    Debug::LogError("not found puzzle.");
    co_return;
  }
  if (touchBlock) touchBlock->transform()->SetSiblingIndex(puzzles[0]->transform()->GetSiblingIndex());
  for (auto& board : puzzles) {
    for (int i = 0; i < board->transform()->childCount(); ++i) {
      auto* child = board->transform()->GetChild(i)->gameObject();
      if (Named(child, "Pos")) {
        pieceList.emplace_back(child);
      } else if (Named(child, "Puzzles")) {
        correctPos.emplace_back(child);
        for (int k = 0; k < child->transform()->childCount(); ++k) SetImageOn(ChildOf(child, k), false);
      }
    }
  }
  if (pieceList.size() != 2) {
    Debug::LogError("not found puzzle Pos.");
    co_return;
  }
  if (correctPos.size() != 2) {
    Debug::LogError("not found puzzle Correct Pos.");
    co_return;
  }
  // The smaller count keeps one index valid for both boards: holders with 3 and 4 sets give a
  // choice among the first 3, and both boards show the set at the same index.
  int sets = std::min(pieceList[0]->transform()->childCount(), pieceList[1]->transform()->childCount());
  random = Engine::Random::Range(0, sets);
  Debug::Log(Engine::Format("Random index : {0}", random));
  for (auto& holder : pieceList) {
    for (int i = 0; i < holder->transform()->childCount(); ++i)
      ChildOf(holder.Get(), i)->SetActive(i == random);
    pieces.emplace_back(ChildOf(holder.Get(), random));
  }
  auto countOf = [](Engine::GameObject* set) { return set ? set->transform()->childCount() : 0; };
  // Counted before the drag and puzzle effects join the sets as extra children, so they don't
  // raise the totals that Check compares with.
  lowerCount = countOf(pieces[0].Get());
  upperCount = countOf(pieces[1].Get());
  for (size_t b = 0; b < pieces.size(); ++b) {
    auto* set = pieces[b].Get();
    if (!set) continue;
    auto* setAnimator = set->GetComponent<Engine::Animator>();
    if (!setAnimator) setAnimator = set->AddComponent<Engine::Animator>();
    setAnimator->set_runtimeAnimatorController(block->EndAni());
    auto setAt = set->transform()->localPosition();
    for (int idx = 0; idx < set->transform()->childCount(); ++idx) {
      auto* object = ChildOf(set, idx);
      auto* animation = object->GetComponent<Engine::Animation>();
      if (!animation) {
        animation = object->AddComponent<Engine::Animation>();
        if (animation) {
          // With automatic play off, the clip waits for a drag; OnBeginDrag starts it by the name
          // given here.
          animation->playAutomatically = false;
          animation->clip = block->ScaleAni();
          if (block->ScaleAni()) animation->AddClip(block->ScaleAni(), "ScaleAni");
        }
      }
      if (!animation) {
        Debug::LogError("not found EngineCore.Animation Component.");
        continue;
      }
      auto* animator = object->GetComponent<Engine::Animator>();
      if (!animator) {
        animator = object->AddComponent<Engine::Animator>();
        if (animator) animator->set_runtimeAnimatorController(block->Ani());
      }
      if (!animator) {
        Debug::LogError("not found Animator Component.");
        continue;
      }
      auto* piece = object->GetComponent<BookGameAlphabetPuzzlePiece>();
      if (!piece) piece = object->AddComponent<BookGameAlphabetPuzzlePiece>();
      if (!piece) {
        Debug::LogError("not found BookGameAlphabetPuzzlePiece Component.");
        continue;
      }
      piece->SetManager(this);
      piece->SetIndex(idx);
      // Slot and piece are paired by child index. The piece's position is relative to its set, so
      // the set's offset is taken off the slot's position: a slot at (150, 80) and a set at (50,
      // 30) give (100, 50).
      auto slot = LocalOf(ChildOf(correctPos[b].Get(), idx));
      piece->SetCorrectPos(setAt != Engine::Vector3{} ? slot - setAt : slot);
    }
  }
  Board(Case::Lower)->SetActive(false);
  UpToGrandparent(block->CorrectFX());
  if (IsTutorial()) {
    StartRoutine(Tutorial());
    co_return;
  }
  co_await Open(Case::Upper);
}

// The board's instruction in full, then its pieces become draggable and the idle timer runs.
Engine::Routine BookGameAlphabetPuzzle::Open(Case board) {
  auto narr = board == Case::Upper ? block->UpperNarr() : block->LowerNarr();
  PlayClip(narr);
  co_await Engine::WaitForSeconds(LengthOf(narr));
  if (board == Case::Upper) PlayClip(block->AppearSound());
  PuzzleDragSet(true, static_cast<int>(board));
  isAffordance = true;
}

Engine::Routine BookGameAlphabetPuzzle::Tutorial() {
  // The pieces stay locked through the demonstration and are released after the instruction has
  // had its full length.
  PuzzleDragSet(false, static_cast<int>(Case::Upper));
  auto* board = Board(Case::Upper);
  auto* set = pieces[1].Get();
  auto base = LocalOf(set) + LocalOf(board);
  auto start = LocalOf(ChildOf(set, 0)) + base;
  auto target = LocalOf(ChildOf(correctPos[1].Get(), 0)) + base;
  auto* hand = block->TutorialHand();
  if (hand) {
    UpToGrandparent(hand);
    hand->transform()->SetLocalPosition(start);
    hand->SetActive(true);
    if (auto* animator = hand->GetComponent<Engine::Animator>()) {
      animator->SetTrigger("fadein");
      animator->SetInteger("type", 2);
    }
  }
  co_await Engine::WaitForSeconds(2);
  for (float t = 0;;) {
    co_await Engine::NextFrame();
    t += Engine::Time::deltaTime();
    // The path takes 0.8 s, with the halfway point at 0.4 s. The end test follows the move, so the
    // loop stops after a step with a ratio above 1.
    if (hand) hand->transform()->SetLocalPosition(Engine::Vector3::Lerp(start, target, t / 0.8f));
    if (t / 0.8f > 1) break;
  }
  co_await Engine::WaitForSeconds(0.5f);
  if (hand)
    if (auto* animator = hand->GetComponent<Engine::Animator>()) animator->SetTrigger("fadeout");
  co_await Engine::WaitForSeconds(1);
  if (hand) hand->SetActive(false);
  PlayClip(block->UpperNarr());
  co_await Engine::WaitForSeconds(LengthOf(block->UpperNarr()));
  PlayClip(block->AppearSound());
  PuzzleDragSet(true, static_cast<int>(Case::Upper));
  isAffordance = true;
}

void BookGameAlphabetPuzzle::PuzzleDragSet(bool able, int board) {
  auto set = [able](const std::vector<BookGameAlphabetPuzzlePiece*>& list) {
    for (auto* piece : list) piece->SetAbleDrag(able);
  };
  if (board == 0 || board == 1) {
    set(PiecesOf(static_cast<Case>(board)));
  } else {
    set(PiecesOf(Case::Lower));
    set(PiecesOf(Case::Upper));
  }
}

// The count runs on over both boards: with 5 upper and 4 lower pieces, 5 ends the upper board and
// 9 the lower. The active flag is tested because a wrong drop on the lower board also comes here
// with the count still at 5, and the hidden upper board must not finish again.
void BookGameAlphabetPuzzle::Check(bool correct) {
  if (correct) {
    ++count;
  } else {
    isAffordance = true;
  }
  Debug::Log(Engine::Format("count : {0}", count));
  DataCollection(correct);
  auto* upper = Board(Case::Upper);
  auto* lower = Board(Case::Lower);
  if (count == upperCount && upper && upper->activeSelf()) {
    isAffordance = false;
    PuzzleDragSet(false, static_cast<int>(Case::Upper));
    StartRoutine(Next());
  } else if (count == upperCount + lowerCount && lower && lower->activeSelf()) {
    isAffordance = false;
    PuzzleDragSet(false, static_cast<int>(Case::Lower));
    StartRoutine(Next());
  }
}

Engine::Routine BookGameAlphabetPuzzle::Next() {
  Debug::Log("Next");
  if (auto* fx = block->CorrectFX()) {
    fx->transform()->SetLocalPosition(LocalOf(Board(Case::Lower)));
    PlayFX(fx);
  }
  PlayClip(block->CorrectSound());
  co_await Engine::WaitForSeconds(LengthOf(block->CorrectSound()) / 2);
  bool upperDone = count == upperCount;
  Debug::Log(upperDone ? "펑" : "끝");
  auto which = upperDone ? Case::Upper : Case::Lower;
  auto* board = Board(which);
  SetImageOn(board, false);
  if (auto* set = pieces[static_cast<size_t>(which)].Get())
    if (auto* animator = set->GetComponent<Engine::Animator>()) animator->SetTrigger("End");
  // The flag is shared with the callback, so it stays valid even if the callback runs after this
  // routine is gone.
  auto sounded = std::make_shared<bool>(false);
  SoundManager::PlayOneShot(alphabetAudio, 2, 1, [sounded] { *sounded = true; });
  while (!*sounded) co_await Engine::NextFrame();
  co_await Engine::WaitForSeconds(1);
  if (!upperDone) {
    StartRoutine(End());
    co_return;
  }
  board->SetActive(false);
  PlayClip(block->DisappearSound());
  co_await Engine::WaitForSeconds(LengthOf(block->DisappearSound()) / 3);
  Debug::Log("Lower Start");
  Board(Case::Lower)->SetActive(true);
  PlayClip(block->AppearSound());
  co_await Engine::WaitForSeconds(LengthOf(block->AppearSound()) / 2);
  auto narrated = std::make_shared<bool>(false);
  SoundManager::PlayOneShot(block->LowerNarr(), 1, 0, [narrated] { *narrated = true; });
  while (!*narrated) co_await Engine::NextFrame();
  PuzzleDragSet(true, static_cast<int>(Case::Lower));
  isAffordance = true;
}

Engine::Routine BookGameAlphabetPuzzle::End() {
  co_await Engine::NextFrame();
  if (auto* lower = Board(Case::Lower)) lower->SetActive(false);
  // These objects may have been moved out of the block during play, so they are destroyed one by
  // one before the game ends.
  for (auto* object : {block->DragFX(), block->PuzzleFX(), block->CorrectFX(), block->TutorialHand()})
    if (object) Engine::Destroy(object);
  EndGame(GameType::AlphabetPuzzle);
}

void BookGameAlphabetPuzzle::Update() {
  if (!isAffordance) {
    // Zeroed while hints are off, so the next waiting period is counted from its own start.
    afforTimer = 0;
    return;
  }
  afforTimer += Engine::Time::deltaTime();
  if (afforTimer > AffordanceTime) {
    Affordance();
    afforTimer = 0;
  }
}

void BookGameAlphabetPuzzle::Affordance() {
  Debug::Log("Affordance");
  Case board;
  // The count picks the board: with 5 upper and 4 lower pieces, 0 to 4 means the upper, 5 to 8 the
  // lower, and 9 leaves nothing to hint.
  if (count < upperCount) {
    board = Case::Upper;
  } else if (count < upperCount + lowerCount) {
    board = Case::Lower;
  } else {
    return;
  }
  // The narration comes with the first three hints, counted over both boards together; later hints
  // are animation alone.
  if (afforCount < 3 && block) PlayClip(board == Case::Upper ? block->UpperNarr() : block->LowerNarr());
  ++afforCount;
  // Placed pieces stay locked, so the animation goes to those still to be placed.
  for (auto* piece : PiecesOf(board))
    if (piece->AbleDrag()) piece->StartAffordance();
}

void BookGameAlphabetPuzzle::DataCollection(bool correct) {
  if (auto* book = Books::Book::Instance()) book->BookGameDataCollection("AlphabetPuzzle", count, correct);
}

void BookGameAlphabetPuzzle::StartLineDataCollection() {
  if (auto* book = Books::Book::Instance()) book->StartRecordingLine();
}

// The boards and their sets are shown again for the next Initialize, which picks a set anew. The
// pieces are put back before the list of chosen sets is cleared, because PiecesOf reads that list.
void BookGameAlphabetPuzzle::ResetGame() {
  BookGameManager::ResetGame();
  for (auto& board : puzzles) {
    if (!board) continue;
    board->SetActive(true);
    SetImageOn(board.Get(), true);
  }
  for (auto& holder : pieceList) {
    if (!holder) continue;
    for (int i = 0; i < holder->transform()->childCount(); ++i) ChildOf(holder.Get(), i)->SetActive(true);
  }
  for (auto board : {Case::Lower, Case::Upper}) {
    auto list = PiecesOf(board);
    for (auto* piece : list) piece->ResetPiece();
    if (!list.empty()) list.front()->ResetSibling();
  }
  pieces.clear();
  count = 0;
  afforCount = 0;
  afforTimer = 0;
}

}  // namespace VeskBook2::Game
