/*
 * Turns a drag across the letter grid into a word and shows the outcome on the blocks.
 * SettingBoard has to run first, since it gives the blocks the row, column and letter that a swipe
 * reads. OnBeginDrag and OnDrag append blocks to swipeBlocks, while Judge holds the run to one
 * direction through swipeDirection, blockRow and blockCol. OnEndDrag sends the word to the manager
 * but keeps swipeBlocks, because AfterCheck still needs them for colours and effects before it
 * empties the list.
 */
#include "activities/talk_keyword/word_search/WordSearchBoard.h"

#include <algorithm>

#include "activities/talk_keyword/word_search/WordSearchManager.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/ui/RectTransform.h"

namespace TalkWordSearch {

namespace {
// Row and column step for each SwipeDirection value: 0 is Idle and has no step, 1 goes right, 2
// down, 3 diagonally down to the right. Judge casts between this index and the enum, so the two
// orders must match.
constexpr int kSteps[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};

void ScaleTo(WordSearchBlock* block, float scale) {
  Engine::TweenScale(block->transform(), scale, 0.3f).SetEase(Engine::Ease::OutCubic);
}
}  // namespace

// Position, letter and slots are stored before the sprite is looked up, so a block whose picture
// is missing still takes part in a swipe.
void WordSearchBlock::Initialize(int row_, int column_, const std::string& letter_,
                                 const std::vector<int>& slots, int exerciseID) {
  row = row_;
  column = column_;
  letter = letter_;
  Index = slots;
  IsDone.assign(slots.size(), false);
  std::string path = std::string(exerciseID >= 20001 ? T2Alphabet : T1Alphabet) + letter;
  auto sprite = Resources::Load<Engine::Sprite>(path);
  if (!sprite) {
    Debug::LogError(Engine::Format("Not Loaded Sprite Resource : {0}", path));
    return;
  }
  Engine::Image* alphabet = nullptr;
  // Inactive children are searched too, and the last image whose object name contains "alphabet"
  // wins.
  for (auto* image : GetComponentsInChildren<Engine::Image>(true))
    if (image->gameObject()->name().find("alphabet") != std::string::npos) alphabet = image;
  if (!alphabet) {
    Debug::LogError("No alphabet image under the block " + gameObject()->name());
    return;
  }
  alphabet->SetSprite(sprite);
  alphabet->SetEnabled(true);
}

void WordSearchBlock::ChangeState(ColorState state, int keywordIndex) {
  // Slot 0 takes Colors[2] and slot 5 takes Colors[7], the last one. A slot of 6 or more fails
  // this test and is handled by state alone, as if no slot had been given.
  if (keywordIndex >= 0 && keywordIndex + 2 < static_cast<int>(Colors.size())) {
    prevBlockColor = Colors[keywordIndex + 2];
    hasKeywordColor_ = true;
    if (blockColor) blockColor->SetColor(prevBlockColor);
    return;
  }
  if (state == ColorState::idle) {
    // A block that already belongs to a found keyword goes back to that keyword's colour, so a
    // later swipe across it does not wipe the mark.
    if (blockColor) blockColor->SetColor(hasKeywordColor_ ? prevBlockColor : Colors[0]);
  } else if (state == ColorState::swipe) {
    if (blockColor) blockColor->SetColor(Colors[1]);
  } else {
    Debug::LogError("Not set keyword index");
  }
}

void WordSearchBoard::Awake() {
  boardPlacement = GetComponent<WordSearchBoardPlacement>();
  for (auto* block : GetComponentsInChildren<WordSearchBlock>(true)) {
    // The order of the children becomes the grid order: BlockAt expects them row by row, so block
    // 15 is row 2, column 3.
    blocks.emplace_back(block);
    if (block->blockColor) block->blockColor->SetColor(block->Colors[0]);
  }
  if (correctFX.empty())
    Debug::LogError("WordSearchBlockFX is null.");
  else if (correctFX.size() != BoardSize)
    Debug::LogError("correctFX length differs from BoardSize.");
}

WordSearchBlock* WordSearchBoard::BlockAt(int row, int column) const {
  // A negative position wraps to a huge value here, but the tests on row and column below reject
  // it before it is used as an index.
  size_t at = static_cast<size_t>(row * BoardSize + column);
  return row >= 0 && column >= 0 && row < BoardSize && column < BoardSize && at < blocks.size()
             ? blocks[at].Get()
             : nullptr;
}

bool WordSearchBoard::SettingBoard(const std::vector<std::string>& keywords,
                                   const std::string& swipeAudioPath) {
  if (!boardPlacement) {
    Debug::LogError("WordSearchBoardPlacement is null.");
    return false;
  }
  // The placement runs before a block is touched, so a failure leaves the board as it was.
  if (!boardPlacement->BoardSetting(keywords)) return false;
  const auto& grid = boardPlacement->Blocks();
  swipeSFX = WordSearchManager::LoadClip(swipeAudioPath, "Not Loaded Audio : {0}");
  int exerciseID = host ? host.Get()->ExerciseID() : 0;
  for (int r = 0; r < BoardSize; ++r)
    for (int c = 0; c < BoardSize; ++c) {
      auto* block = BlockAt(r, c);
      if (!block) continue;
      const auto& cell = grid[r][c];
      block->Initialize(r, c, cell.letter, cell.index, exerciseID);
      if (cell.isFirst) firstLetterBlcoks.emplace_back(block);
    }
  return true;
}

bool WordSearchBoard::Blocked() const {
  auto* m = host.Get();
  return !m || m->isTutorial || m->isCorrectFlow;
}

bool WordSearchBoard::Selected(const WordSearchBlock* block) const {
  return std::any_of(swipeBlocks.begin(), swipeBlocks.end(), [block](auto& b) { return b.Get() == block; });
}

// A hit graphic is a child of its block, so the block is looked up on the parent. Several graphics
// of one block may be hit at once, and the block is still returned once.
std::vector<WordSearchBlock*> WordSearchBoard::BlocksUnder(Engine::Vector2 screenPoint) {
  std::vector<WordSearchBlock*> out;
  if (!graphicRaycaster) return out;
  for (auto& hit : graphicRaycaster->RaycastAt(screenPoint)) {
    auto* parent = hit.gameObject ? hit.gameObject->transform()->parent() : nullptr;
    auto* block = parent ? parent->GetComponent<WordSearchBlock>() : nullptr;
    if (block && std::find(out.begin(), out.end(), block) == out.end()) out.push_back(block);
  }
  return out;
}

void WordSearchBoard::MoveSwipeFX(Engine::Vector2 screenPoint) {
  if (!swipeFX) return;
  swipeFX->transform()->SetPosition(Engine::Vector3(screenPoint.x, screenPoint.y, 0));
}

void WordSearchBoard::OnBeginDrag(Engine::PointerEventData& eventData) {
  if (Blocked() || isWrongDir) return;
  for (auto* block : BlocksUnder(eventData.position)) {
    if (Selected(block)) continue;
    swipeBlocks.emplace_back(block);
    block->ChangeState(ColorState::swipe);
    ScaleTo(block, swipeBlockSize);
    // The starting block fixes no direction yet; its row and column are the origin from which
    // Judge measures the first step.
    swipeDirection = SwipeDirection::Idle;
    blockRow = block->row;
    blockCol = block->column;
  }
  MoveSwipeFX(eventData.position);
  if (swipeFX) swipeFX->Play();
}

void WordSearchBoard::OnDrag(Engine::PointerEventData& eventData) {
  if (isWrongDir || Blocked()) return;
  // Drag events keep coming while the finger moves, so this flag starts the sound once per drag.
  // OnEndDrag stops it by the same number 3.
  if (!isSwipe) {
    isSwipe = true;
    if (swipeSFX) SoundManager::Play(swipeSFX, true, 1.0f, 3);
  }
  MoveSwipeFX(eventData.position);
  for (auto* block : BlocksUnder(eventData.position)) {
    // Judge may have broken the line on the previous block of this same event; the remaining ones
    // must not start a new run.
    if (isWrongDir) return;
    if (Selected(block)) {
      // Returning to the last block but one takes back the newest block. Touching the current
      // block or an older one changes nothing.
      if (swipeBlocks.size() >= 2 && swipeBlocks[swipeBlocks.size() - 2].Get() == block) {
        auto* last = swipeBlocks.back().Get();
        ScaleTo(last, ResetBlockSize);
        last->ChangeState(ColorState::idle);
        swipeBlocks.pop_back();
        ScaleTo(block, swipeBlockSize);
      }
      continue;
    }
    WordSearchBlock* before = swipeBlocks.empty() ? nullptr : swipeBlocks.back().Get();
    swipeBlocks.emplace_back(block);
    block->ChangeState(ColorState::swipe);
    ScaleTo(block, swipeBlockSize);
    Judge(block);
    // After a break the list is empty and BreakLine has already reset the sizes. Otherwise the
    // previous block shrinks, leaving the newest one enlarged.
    if (!swipeBlocks.empty() && before) ScaleTo(before, ResetBlockSize);
  }
}

void WordSearchBoard::Judge(WordSearchBlock* block) {
  // The second block sets the direction: from (2, 1) to (3, 2) the difference is (1, 1), which is
  // direction 3. From then on each new block must be exactly one such step further, here (4, 3).
  if (swipeDirection == SwipeDirection::Idle) {
    if (swipeBlocks.size() < 2) return;
    int dRow = block->row - blockRow, dCol = block->column - blockCol;
    for (int d = 1; d <= 3; ++d)
      if (dRow >= 0 && dCol >= 0 && dRow == kSteps[d][0] && dCol == kSteps[d][1]) {
        swipeDirection = static_cast<SwipeDirection>(d);
        blockRow = block->row;
        blockCol = block->column;
        return;
      }
    BreakLine();
    return;
  }
  int d = static_cast<int>(swipeDirection);
  int row = blockRow + kSteps[d][0], col = blockCol + kSteps[d][1];
  if (row >= BoardSize || col >= BoardSize || BlockAt(row, col) != block) {
    BreakLine();
    return;
  }
  blockRow = row;
  blockCol = col;
}

void WordSearchBoard::BreakLine() {
  // Stays set until OnEndDrag, so the rest of the drag is ignored and no word is checked.
  isWrongDir = true;
  for (auto& block : swipeBlocks) {
    if (!block) continue;
    block->ChangeState(ColorState::idle);
    ScaleTo(block.Get(), ResetBlockSize);
  }
  swipeBlocks.clear();
}

void WordSearchBoard::OnEndDrag(Engine::PointerEventData&) {
  if (isSwipe) {
    SoundManager::Stop(3);
    isSwipe = false;
  }
  std::string word;
  for (auto& block : swipeBlocks)
    if (block) word += block->letter;
  if (!swipeBlocks.empty() && !isWrongDir) {
    if (auto* last = swipeBlocks.back().Get()) ScaleTo(last, ResetBlockSize);
    // Must come before the resets below, since it passes swipeDirection. A run of a single block
    // is handed over with Idle.
    if (auto* m = host.Get()) m->CheckCorrect(swipeDirection, word);
  }
  if (swipeFX) swipeFX->Stop();
  blockRow = blockCol = -1;
  swipeDirection = SwipeDirection::Idle;
  isWrongDir = false;
}

void WordSearchBoard::AfterCheck(bool isCorrect, int keywordIndex) {
  for (size_t i = 0; i < swipeBlocks.size(); ++i) {
    auto* block = swipeBlocks[i].Get();
    if (!block) continue;
    if (isCorrect) {
      block->ChangeState(ColorState::idle, keywordIndex);
      // Effect i goes to the i-th block of the run, so blocks beyond the length of correctFX get
      // their colour without an effect.
      if (i < correctFX.size() && correctFX[i]) {
        correctFX[i]->transform()->SetPosition(block->transform()->position());
        correctFX[i]->Play();
      }
    } else {
      block->ChangeState(ColorState::idle);
    }
  }
  swipeBlocks.clear();
}

// The index is a keyword slot, not a position in the grid. The search ends at the first match, so
// a single block is triggered.
void WordSearchBoard::BoardAffordance(int index) {
  for (auto& block : firstLetterBlcoks)
    if (block && std::find(block->Index.begin(), block->Index.end(), index) != block->Index.end()) {
      if (block->animator) block->animator->SetTrigger("Affordance");
      return;
    }
}

}  // namespace TalkWordSearch
