#include "platform/runtime/HtmlColor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/runtime/Hex.h"

namespace Engine {

namespace {

struct NamedColor {
  std::string_view name;
  uint32_t rgba;
};

constexpr std::array<NamedColor, 23> kNames{{
    {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},   {"blue", 0x0000FFFF},    {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF},  {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},  {"silver", 0xC0C0C0FF},  {"grey", 0x808080FF},
    {"gray", 0x808080FF},      {"black", 0x000000FF},  {"orange", 0xFFA500FF},  {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},    {"green", 0x008000FF},  {"olive", 0x808000FF},   {"navy", 0x000080FF},
    {"teal", 0x008080FF},      {"aqua", 0x00FFFFFF},   {"magenta", 0xFF00FFFF},
}};

Color FromRgba(uint32_t v) {
  return Color(Color32(static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                       static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)));
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

// Rounded halves to even, as colours become bytes everywhere else; clamped first, which gives
// the same byte and keeps huge values and NaN in range.
uint8_t Channel(float v) {
  if (std::isnan(v)) return 0;
  return static_cast<uint8_t>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

void AppendHex(std::string& out, float v) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  uint8_t b = Channel(v);
  out += kDigits[b >> 4];
  out += kDigits[b & 15];
}

}  // namespace

std::optional<Color> TryParseHtmlColor(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text[0] != '#') {
    for (const auto& named : kNames)
      if (SameIgnoringCase(named.name, text)) return FromRgba(named.rgba);
    return std::nullopt;
  }
  std::string_view digits = text.substr(1);
  int values[8];
  if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
    return std::nullopt;
  for (std::size_t i = 0; i < digits.size(); ++i)
    if ((values[i] = HexDigitValue(digits[i])) < 0) return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  // One digit a channel stands for the digit twice: "#F80" is "#FF8800".
  bool shortForm = digits.size() <= 4;
  std::size_t count = shortForm ? digits.size() : digits.size() / 2;
  for (std::size_t i = 0; i < count; ++i) {
    int byte = shortForm ? values[i] * 17 : values[2 * i] * 16 + values[2 * i + 1];
    channels[i] = static_cast<float>(byte) / 255.0f;
  }
  return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::string ToHtmlStringRGB(Color color) {
  std::string out;
  AppendHex(out, color.r);
  AppendHex(out, color.g);
  AppendHex(out, color.b);
  return out;
}

std::string ToHtmlStringRGBA(Color color) {
  std::string out = ToHtmlStringRGB(color);
  AppendHex(out, color.a);
  return out;
}

}  // namespace Engine
