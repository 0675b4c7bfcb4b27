#pragma once
// Colours as HTML texts: "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA" (hex digits of either case,
// alpha 1 when absent) and the usual colour names ("red", "teal", ...; any case) in, and
// "RRGGBB" / "RRGGBBAA" (upper case, no "#") out.
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/Math.h"

namespace Engine {

// None for any other text (empty, no "#" before digits, a wrong length, a non-hex digit, an
// unknown name).
std::optional<Color> TryParseHtmlColor(std::string_view text);
// Each channel × 255, rounded and clamped to 0..255, as two upper-case hex digits.
std::string ToHtmlStringRGB(Color color);
std::string ToHtmlStringRGBA(Color color);

}  // namespace Engine
