#pragma once
// One keyword of the sticker board's list: the board's shared button, pulling out a sticker of its
// own picture while the list still scrolls under the drag.
#include "activities/common/StickerBoard.h"

namespace Stickers {

using StickersButton = Activities::BoardStickerButton;

}  // namespace Stickers
