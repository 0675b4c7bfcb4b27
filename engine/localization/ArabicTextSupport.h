#pragma once
// Arabic letters in their contextual presentation forms (Arabic Presentation Forms-B) for a
// renderer that draws base forms only, and Arabic-Indic digits. Shaping reads text already in
// display order: a letter's left neighbour follows it in reading order, its right neighbour
// precedes it. Joining follows the standard rules: a letter joins the one before it when that one
// joins forward (dual-joining letters and tatweel), and joins the one after it when it is itself
// dual-joining; vowel marks are skipped; lam before alef becomes one ligature. (A table that gives
// right-joining letters between two letters their isolated form, leaves alef unshaped and forms no
// lam-alef would draw words with visible breaks in them.)
#include <string>
#include <string_view>

#include "platform/runtime/Enum.h"

namespace Localization::Internal {

VESK_ENUM(CharacterState, int, Isolated = 0, Initial = 1, Medial = 2, Final = 3)

class ArabicTextSupport {
 public:
  // The four forms of one letter; `Isolated` is the base letter itself.
  // Kept as a named part of the module's surface; nothing in the app uses it yet.
  struct ContextCharacter {
    char32_t Isolated = 0, Initial = 0, Medial = 0, Final = 0;
  };

  static std::string ContextualizeCharacters(std::string_view input);
  static std::u32string ContextualizeCharacters(std::u32string_view input);
  static char32_t ContextualizeCharacter(CharacterState state, char32_t character);
  static CharacterState GetCharacterState(std::size_t index, std::u32string_view input);
  // This letter joins the letter on its left (the next one in reading order).
  static bool HasLeftArabicCharacter(std::size_t index, std::u32string_view input);
  // The letter on the right (the previous one in reading order) joins this one.
  static bool HasRightArabicCharacter(std::size_t index, std::u32string_view input);

  // Each maximal run of digits, reversed when `flip`, with 0-9 as U+0660-U+0669 when `translate`.
  static std::string ConvertNumbers(std::string_view input, bool flip, bool translate);
  static char32_t ConvertNumberCharacter(char32_t character);
  static bool IsNumber(char32_t character);
  static bool IsArabicCharacter(char32_t character) { return character >= 0x0600 && character <= 0x06FF; }
};

}  // namespace Localization::Internal
