#pragma once
// The crayon colours of both colouring families. Their names are the colour texts of the content
// rows and of the learning records; value i is palette entry i (0 the eraser).
#include "platform/runtime/Enum.h"

namespace Colouring {

VESK_ENUM(ColoringColorType, int, none = -1, eraser = 0, red = 1, blue = 2, yellow = 3, purple = 4,
          orange = 5, green = 6, pink = 7, brown = 8, black = 9, gray = 10, white = 11)

VESK_ENUM(ColoringPaletteColor, int, Eraser = 0, Red = 1, Blue = 2, Yellow = 3, Purple = 4, Orange = 5,
          Green = 6, Pink = 7, Brown = 8, Black = 9, Gray = 10, White = 11)

}  // namespace Colouring
