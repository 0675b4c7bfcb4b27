#pragma once
// The free-writing board the writing games put in their scenes: a light board the child writes on
// (its own layer and collider), the remove and confirm buttons at its sides and the keyword card
// above it, with the board component wired to them.
#include "engine/widgets/FreePenWriting.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Transform.h"

namespace WritingFrame {

struct FreeWritingBoardLayout {
  Engine::Vector2 boardAt, boardSize;
  // The buttons sit this far left and right of the board's centre, level with it.
  float buttonsApart = 400;
  Engine::Vector2 cardAt, cardSize;
  int penWidth = 6;
  int layer = 8;
};

// The board under `root` (the component sits on `root`).
Common::FreePenWriting::FreePenWriting* MakeFreeWritingBoard(Engine::Transform* root,
                                                             const FreeWritingBoardLayout& layout);

}  // namespace WritingFrame
