#include "engine/localization/ArabicTextSupport.h"

#include <algorithm>
#include <array>

#include "platform/runtime/Utf8.h"

namespace Localization::Internal {

namespace {

enum class Joining : char { None, Right, Dual, Causing, Transparent };

struct Letter {
  Joining joining = Joining::None;
  char32_t firstForm = 0;  // the isolated presentation form; final, initial, medial follow it
};

// U+0621 to U+064A: how each letter joins and where its presentation forms start.
struct ShapingTable {
  std::array<Letter, 0x064A - 0x0621 + 1> letters{};
  ShapingTable() {
    auto set = [&](char32_t c, Joining j, char32_t form) { letters[c - 0x0621] = {j, form}; };
    for (auto [c, form] : {std::pair<char32_t, char32_t>{0x0622, 0xFE81},
                           {0x0623, 0xFE83},
                           {0x0624, 0xFE85},
                           {0x0625, 0xFE87},
                           {0x0627, 0xFE8D},
                           {0x0629, 0xFE93},
                           {0x062F, 0xFEA9},
                           {0x0630, 0xFEAB},
                           {0x0631, 0xFEAD},
                           {0x0632, 0xFEAF},
                           {0x0648, 0xFEED},
                           {0x0649, 0xFEEF}})
      set(c, Joining::Right, form);
    for (auto [c, form] : {std::pair<char32_t, char32_t>{0x0626, 0xFE89},
                           {0x0628, 0xFE8F},
                           {0x062A, 0xFE95},
                           {0x062B, 0xFE99},
                           {0x062C, 0xFE9D},
                           {0x062D, 0xFEA1},
                           {0x062E, 0xFEA5},
                           {0x0633, 0xFEB1},
                           {0x0634, 0xFEB5},
                           {0x0635, 0xFEB9},
                           {0x0636, 0xFEBD},
                           {0x0637, 0xFEC1},
                           {0x0638, 0xFEC5},
                           {0x0639, 0xFEC9},
                           {0x063A, 0xFECD},
                           {0x0641, 0xFED1},
                           {0x0642, 0xFED5},
                           {0x0643, 0xFED9},
                           {0x0644, 0xFEDD},
                           {0x0645, 0xFEE1},
                           {0x0646, 0xFEE5},
                           {0x0647, 0xFEE9},
                           {0x064A, 0xFEF1}})
      set(c, Joining::Dual, form);
  }
  const Letter* Find(char32_t c) const {
    if (c < 0x0621 || c > 0x064A || letters[c - 0x0621].firstForm == 0) return nullptr;
    return &letters[c - 0x0621];
  }
};

const ShapingTable& Table() {
  static const ShapingTable table;
  return table;
}

constexpr char32_t kLam = 0x0644;

Joining JoiningOf(char32_t c) {
  if (c == 0x0640) return Joining::Causing;  // tatweel
  if ((c >= 0x064B && c <= 0x065F) || c == 0x0670) return Joining::Transparent;
  if (const Letter* letter = Table().Find(c)) return letter->joining;
  return Joining::None;
}

bool JoinsForward(Joining j) { return j == Joining::Dual || j == Joining::Causing; }
bool JoinsBackward(Joining j) { return j == Joining::Dual || j == Joining::Right || j == Joining::Causing; }

// The lam-alef ligature (isolated form) of an alef, or 0.
char32_t LamAlef(char32_t alef) {
  switch (alef) {
    case 0x0622:
      return 0xFEF5;
    case 0x0623:
      return 0xFEF7;
    case 0x0625:
      return 0xFEF9;
    case 0x0627:
      return 0xFEFB;
    default:
      return 0;
  }
}

// The nearest non-mark character left of `index` (step -1) or right of it (step +1).
Joining Neighbour(std::size_t index, std::u32string_view input, int step) {
  for (std::size_t i = index; step < 0 ? i > 0 : i + 1 < input.size();) {
    i = step < 0 ? i - 1 : i + 1;
    Joining j = JoiningOf(input[i]);
    if (j != Joining::Transparent) return j;
  }
  return Joining::None;
}

}  // namespace

bool ArabicTextSupport::HasLeftArabicCharacter(std::size_t index, std::u32string_view input) {
  return JoinsForward(JoiningOf(input[index])) && JoinsBackward(Neighbour(index, input, -1));
}

bool ArabicTextSupport::HasRightArabicCharacter(std::size_t index, std::u32string_view input) {
  return JoinsBackward(JoiningOf(input[index])) && JoinsForward(Neighbour(index, input, +1));
}

CharacterState ArabicTextSupport::GetCharacterState(std::size_t index, std::u32string_view input) {
  bool left = HasLeftArabicCharacter(index, input), right = HasRightArabicCharacter(index, input);
  if (left && right) return CharacterState::Medial;
  if (left) return CharacterState::Initial;
  if (right) return CharacterState::Final;
  return CharacterState::Isolated;
}

char32_t ArabicTextSupport::ContextualizeCharacter(CharacterState state, char32_t character) {
  const Letter* letter = Table().Find(character);
  if (!letter) return character;
  bool dual = letter->joining == Joining::Dual;
  switch (state) {
    case CharacterState::Final:
      return letter->firstForm + 1;
    case CharacterState::Initial:
      return dual ? letter->firstForm + 2 : character;
    case CharacterState::Medial:
      return dual ? letter->firstForm + 3 : letter->firstForm + 1;
    default:
      return character;
  }
}

std::u32string ArabicTextSupport::ContextualizeCharacters(std::u32string_view input) {
  std::u32string out;
  out.reserve(input.size());
  for (std::size_t i = 0; i < input.size(); ++i) {
    char32_t c = input[i];
    // In display order the lam stands right of its alef.
    if (char32_t ligature = LamAlef(c); ligature && i + 1 < input.size() && input[i + 1] == kLam) {
      out += JoinsForward(Neighbour(i + 1, input, +1)) ? ligature + 1 : ligature;
      ++i;
      continue;
    }
    if (!IsArabicCharacter(c)) {
      out += c;
      continue;
    }
    out += ContextualizeCharacter(GetCharacterState(i, input), c);
  }
  return out;
}

std::string ArabicTextSupport::ContextualizeCharacters(std::string_view input) {
  return Engine::Utf8::FromUtf32(ContextualizeCharacters(std::u32string_view(Engine::Utf8::ToUtf32(input))));
}

bool ArabicTextSupport::IsNumber(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669);
}

char32_t ArabicTextSupport::ConvertNumberCharacter(char32_t c) {
  return c >= U'0' && c <= U'9' ? static_cast<char32_t>(0x0660 + (c - U'0')) : c;
}

std::string ArabicTextSupport::ConvertNumbers(std::string_view input, bool flip, bool translate) {
  if (!flip && !translate) return std::string(input);
  std::u32string text = Engine::Utf8::ToUtf32(input);
  for (std::size_t i = 0; i < text.size();) {
    if (!IsNumber(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && IsNumber(text[end])) ++end;
    if (flip)
      std::reverse(text.begin() + static_cast<std::ptrdiff_t>(i),
                   text.begin() + static_cast<std::ptrdiff_t>(end));
    if (translate)
      for (std::size_t k = i; k < end; ++k) text[k] = ConvertNumberCharacter(text[k]);
    i = end;
  }
  return Engine::Utf8::FromUtf32(text);
}

}  // namespace Localization::Internal
