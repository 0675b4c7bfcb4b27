/*
 * Turns the current page into a jigsaw: some cells of a grid become holes, and their pieces,
 * showing a copy of the rendered page, wait in shuffled slots. InitGame draws the cells and starts
 * two routines side by side, one preparing the pieces and one playing the introduction. After the
 * introduction Update counts idle time and blinks the hint marks. Pieces report back through
 * CheckFinish, which starts the closing routine when none is left to place. `puzzleNum` marks the
 * drawn cells, and a cell number is also the child index under the block's holes, pieces and
 * effects.
 */
#include "books/games/BookGamePuzzle.h"

#include "books/reader/Book.h"
#include "engine/sound/SoundManager.h"
#include "platform/assets/RenderTexture.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"

namespace VeskBook2::Game {

namespace {

// Gives null for a missing parent or an index out of range, so calls can be nested without checks
// in between.
Engine::GameObject* ChildOf(Engine::GameObject* parent, int index) {
  if (!parent || index < 0 || index >= parent->transform()->childCount()) return nullptr;
  return parent->transform()->GetChild(index)->gameObject();
}

// A hole's hint mark: its first child's first child.
Engine::GameObject* HintMark(Engine::GameObject* hole) { return ChildOf(ChildOf(hole, 0), 0); }

// Maps angles from 0 to 360 onto a range around zero: 350 becomes -10, while 180 stays 180.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

void SetImageAlpha(Engine::GameObject* object, float alpha) {
  if (auto* image = object ? object->GetComponent<Engine::Image>() : nullptr)
    image->SetColor({1, 1, 1, alpha});
}

}  // namespace

void BookGamePuzzle::InitGame() {
  block = touchBlock ? touchBlock->GetComponent<BookGamePuzzleBlock>() : nullptr;
  pieceList.clear();
  puzzleNum.fill(false);
  // Draws again until it meets a free cell, so the holes are all different. HoleCount must not
  // exceed CellCount, or the search would never end.
  for (int i = 0; i < HoleCount; ++i) {
    int cell = Engine::Random::Range(0, CellCount);
    while (puzzleNum[cell]) cell = Engine::Random::Range(0, CellCount);
    puzzleNum[cell] = true;
  }
  ableTimeAdd = false;
  time = 0;
  puzzleCount = 0;
  // Both routines use `block` without checking it, so they may start only when there is one.
  if (!block) return;
  StartRoutine(StartInit());
  StartRoutine(Tutorial());
}

Engine::Routine BookGamePuzzle::StartInit() {
  auto* slots = block->PiecePos();
  // Shuffles by moving a random slot to the end five times: with order A B C, picking index 0
  // gives B C A. Only the child order changes, not where the slots lie, and that order decides
  // which slot a piece gets.
  for (int i = 0; i < 5 && slots && slots->transform()->childCount() > 0; ++i)
    slots->transform()->GetChild(Engine::Random::Range(0, HoleCount))->SetAsLastSibling();
  int k = 0;
  for (int cell = 0; cell < CellCount; ++cell) {
    if (!puzzleNum[cell]) continue;
    auto* object = ChildOf(block->PuzzlePos(), cell);
    auto* piece = object ? object->GetComponent<BookGamePuzzlePiece>() : nullptr;
    auto* slot = ChildOf(slots, k++);
    if (!piece) continue;
    piece->SetIndex(cell);
    piece->SetGoalPos(ChildOf(block->BlankPos(), cell));
    piece->SetNoGoalPos(slot);
    if (slot) {
      auto e = slot->transform()->localEulerAngles();
      // Slot angles are given with a sign, so a slight tilt to either side is a small number.
      piece->SetRotate({Signed(e.x), Signed(e.y), Signed(e.z)});
    }
    piece->SetAct([this](int c) { CheckFinish(c); });
    piece->SetSoundPlay([this](int index) { PlaySound(index); });
    piece->SetPuzzleManager(this);
    pieceList.emplace_back(piece);
  }
  // The page must have been rendered without its texts before it is copied.
  co_await Engine::EndOfFrame();
  std::shared_ptr<Engine::Texture2D> picture;
  auto* book = Books::Book::Instance();
  if (auto source = book ? book->GetCurrentRenderTexture() : nullptr) {
    picture =
        Engine::Texture2D::Create(source->width(), source->height(), Engine::TextureFormat::RGB24, false);
    *Engine::RenderTexture::active = source;
    // ReadPixels copies from the active render texture, so the page's texture is made active just
    // before and released after.
    picture->ReadPixels({0, 0, static_cast<float>(source->width()), static_cast<float>(source->height())}, 0,
                        0);
    picture->Apply();
    *Engine::RenderTexture::active = nullptr;
  }
  // Holes and pieces are switched on only once the picture has been taken.
  for (int cell = 0; cell < CellCount; ++cell) {
    if (!puzzleNum[cell]) continue;
    if (auto* hole = ChildOf(block->BlankPos(), cell)) hole->SetActive(true);
    if (auto* piece = ChildOf(block->PuzzlePos(), cell)) piece->SetActive(true);
  }
  for (auto& piece : pieceList) {
    if (!piece) continue;
    if (auto* image = ChildOf(ChildOf(piece->gameObject(), 0), 0)) {
      if (auto* raw = image->GetComponent<Engine::RawImage>()) {
        raw->SetTexture(picture);
        raw->rectTransform()->SetSizeDelta({PictureWidth, PictureHeight});
      }
      // Shifts the picture against the piece's own offset: a piece at (300, -100) gets its picture
      // at (-300, 100), so each piece shows its own part of the page. This must happen while the
      // pieces still lie at their places in the grid, before the next loop moves them to the
      // slots.
      image->transform()->SetLocalPosition(piece->transform()->localPosition() * -1.f);
    }
    // CheckFinish takes this flag as "not placed yet", so the game can end only after every piece
    // has dropped it.
    piece->SetAbleTouch(true);
  }
  for (size_t i = 0; i < pieceList.size(); ++i) {
    auto* slot = ChildOf(slots, static_cast<int>(i));
    if (!pieceList[i] || !slot) continue;
    pieceList[i]->transform()->SetLocalPosition(slot->transform()->localPosition());
    pieceList[i]->transform()->SetLocalRotation(slot->transform()->localRotation());
  }
  if (auto* frame = block->FramePos()) frame->SetActive(true);
}

Engine::Routine BookGamePuzzle::Tutorial() {
  PlaySound(1);
  for (float t = 0; t < 1;) {
    t += Engine::Time::deltaTime();
    SetImageAlpha(block->ButtonPos(), t);
    co_await Engine::NextFrame();
  }
  PlaySound(0);
  // A missing clip has length 0, so the game then starts without a pause for speech.
  co_await Engine::WaitForSeconds(GetSoundLength(0));
  StartPuzzleGame();
}

void BookGamePuzzle::StartPuzzleGame() {
  if (block && block->TutoPos()) block->TutoPos()->SetActive(false);
  ableTimeAdd = true;
}

// While `ableTimeAdd` is off the clock is held at zero, so the introduction and the blinking never
// count as idle time.
void BookGamePuzzle::Update() {
  if (!ableTimeAdd) {
    time = 0;
    return;
  }
  time += Engine::Time::deltaTime();
  if (time > AffordanceTime) {
    time = 0;
    StartRoutine(Affordance());
  }
}

// Blinks the marks of all drawn holes three times, half a second on and half a second off, 3 s in
// all. The flag is off meanwhile, so Update cannot start a second round on top.
Engine::Routine BookGamePuzzle::Affordance() {
  ableTimeAdd = false;
  auto showMarks = [this](bool on) {
    for (int cell = 0; cell < CellCount; ++cell)
      if (puzzleNum[cell])
        if (auto* mark = HintMark(ChildOf(block ? block->BlankPos() : nullptr, cell))) mark->SetActive(on);
  };
  for (int i = 0; i < 3; ++i) {
    showMarks(true);
    co_await Engine::WaitForSeconds(0.5f);
    showMarks(false);
    co_await Engine::WaitForSeconds(0.5f);
  }
  ableTimeAdd = true;
}

void BookGamePuzzle::PlaySound(int index) {
  if (!block || index < 0 || index >= static_cast<int>(block->SoundClips().size())) return;
  SoundManager::PlayOneShot(block->SoundClips()[index], 1, 0);
}

float BookGamePuzzle::GetSoundLength(int index) const {
  if (!block || index < 0 || index >= static_cast<int>(block->SoundClips().size())) return 0;
  auto& clip = block->SoundClips()[index];
  return clip ? clip->length() : 0;
}

// Called by a piece with its cell. The effect plays for each call, but the closing routine starts
// only when no piece can be touched any more.
void BookGamePuzzle::CheckFinish(int cell) {
  SetEffect(cell);
  for (auto& piece : pieceList)
    if (piece && piece->AbleTouch()) return;
  StartRoutine(EndRoutine());
}

Engine::Routine BookGamePuzzle::EndRoutine() {
  auto* frame = block ? block->FramePos() : nullptr;
  for (float t = 0; t < 0.5f;) {
    t += Engine::Time::deltaTime();
    // Fades over half a second: at t = 0.25 the alpha is 0.5. The last frame can overshoot to
    // below zero, so the exact 0 is set after the loop.
    SetImageAlpha(frame, 1 - 2 * t);
    co_await Engine::NextFrame();
  }
  SetImageAlpha(frame, 0);
  co_await Engine::WaitForSeconds(0.5f);
  EndGame(GameType::Puzzle);
  puzzleCount = 0;
  DeleteTouchBlock();
}

void BookGamePuzzle::DataCollection(bool correct) {
  if (auto* book = Books::Book::Instance()) book->BookGameDataCollection("Puzzle", puzzleCount, correct);
}

void BookGamePuzzle::SetEffect(int cell) {
  if (auto* effect = ChildOf(block ? block->EffPos() : nullptr, cell)) {
    // Switching off first makes the effect start over even if it is still active from an earlier
    // call.
    effect->SetActive(false);
    effect->SetActive(true);
  }
}

void BookGamePuzzle::StartLineDataCollection() {
  if (auto* book = Books::Book::Instance()) book->StartRecordingLine();
}

}  // namespace VeskBook2::Game
