#pragma once

#include "platform/runtime/Math.h"

namespace TracingWords {

// The scene "Zentri_Exercise_TracingWords", its row table and the letter templates.
void RegisterTracingWordsScene();

// Where the background's sun stands: units left of and below the screen's top right corner,
// clear of the score counter there.
inline constexpr Engine::Vector2 kSunFromTopRight{320, 110};

}  // namespace TracingWords
