#pragma once
// One word sticker of the free sticker board: the board's shared sticker.
#include "activities/common/StickerBoard.h"

namespace Stickers {

using StickersSticker = Activities::BoardSticker;

}  // namespace Stickers
