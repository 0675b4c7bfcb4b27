#include "engine/localization/ArabicTextSupport.h"

#include <gtest/gtest.h>

#include "platform/runtime/Utf8.h"

namespace {

using Localization::Internal::ArabicTextSupport;
using Localization::Internal::CharacterState;

std::u32string Shape(std::u32string_view displayOrder) {
  return ArabicTextSupport::ContextualizeCharacters(displayOrder);
}

TEST(ArabicTextSupportTest, ShapesLettersInDisplayOrder) {
  struct Case {
    std::u32string display, shaped;
  };
  for (const auto& [display, shaped] : {
           // beh between meem (on its left) and seen (on its right): medial
           Case{U"\u0645\u0628\u0633", U"\uFEE2\uFE92\uFEB3"},
           // reading beh, dal, reh: beh initial, dal final, reh alone
           Case{U"\u0631\u062F\u0628", U"\u0631\uFEAA\uFE91"},
           Case{U"\u0628", U"\u0628"},
           // alef after beh takes its final form; beh after alef does not join it
           Case{U"\u0627\u0628", U"\uFE8E\uFE91"},
           Case{U"\u0628\u0627", U"\u0628\u0627"},
           // right-joining letters between two joined letters: final, never isolated
           Case{U"\u0628\u0648\u0628", U"\u0628\uFEEE\uFE91"},
           Case{U"\u0628\u0629\u0628", U"\u0628\uFE94\uFE91"},
           // lam-alef ligatures, alone and after a joining letter
           Case{U"\u0627\u0644", U"\uFEFB"},
           Case{U"\u0627\u0644\u0628", U"\uFEFC\uFE91"},
           Case{U"\u0623\u0644", U"\uFEF7"},
           Case{U"\u0622\u0644\u0633", U"\uFEF6\uFEB3"},
           // hamza joins nothing; vowel marks are skipped; tatweel joins both sides
           Case{U"\u0628\u0621", U"\u0628\u0621"},
           Case{U"\u062F\u064E\u0628", U"\uFEAA\u064E\uFE91"},
           Case{U"\u0628\u0640\u0628", U"\uFE90\u0640\uFE91"},
           // Latin text and punctuation pass through and break joining
           Case{U"a\u0628 \u0628b", U"a\u0628 \u0628b"},
       }) {
    EXPECT_EQ(Shape(display), shaped) << Engine::Utf8::FromUtf32(display);
  }
  // salam in display order: seen initial, lam-alef final, meem alone after the alef.
  EXPECT_EQ(ArabicTextSupport::ContextualizeCharacters(Engine::Utf8::FromUtf32(U"\u0645\u0627\u0644\u0633")),
            Engine::Utf8::FromUtf32(U"\u0645\uFEFC\uFEB3"));
}

TEST(ArabicTextSupportTest, StatesAndForms) {
  std::u32string display = U"\u0645\u0628\u0633";
  EXPECT_EQ(ArabicTextSupport::GetCharacterState(1, display), CharacterState::Medial);
  EXPECT_EQ(ArabicTextSupport::GetCharacterState(0, display), CharacterState::Final);
  EXPECT_EQ(ArabicTextSupport::GetCharacterState(2, display), CharacterState::Initial);
  EXPECT_TRUE(ArabicTextSupport::HasLeftArabicCharacter(2, display));
  EXPECT_FALSE(ArabicTextSupport::HasRightArabicCharacter(2, display));
  struct Case {
    CharacterState state;
    char32_t in, out;
  };
  for (auto [state, in, out] :
       {Case{CharacterState::Initial, 0x0628, 0xFE91}, Case{CharacterState::Medial, 0x0628, 0xFE92},
        Case{CharacterState::Final, 0x0628, 0xFE90}, Case{CharacterState::Isolated, 0x0628, 0x0628},
        Case{CharacterState::Final, 0x062F, 0xFEAA}, Case{CharacterState::Medial, 0x062F, 0xFEAA},
        Case{CharacterState::Initial, 0x062F, 0x062F}, Case{CharacterState::Final, 0x0621, 0x0621},
        Case{CharacterState::Final, U'x', U'x'}}) {
    EXPECT_EQ(ArabicTextSupport::ContextualizeCharacter(state, in), out) << static_cast<int>(in);
  }
}

TEST(ArabicTextSupportTest, ConvertsDigitRuns) {
  using Engine::Utf8::FromUtf32;
  struct Case {
    std::string input;
    bool flip, translate;
    std::string output;
  };
  for (const auto& [input, flip, translate, output] : {
           Case{"2023", false, true, FromUtf32(U"\u0662\u0660\u0662\u0663")},
           Case{"2023", false, false, "2023"},
           Case{"a12 b345", true, false, "a21 b543"},
           Case{"x 2" + FromUtf32(U"\u0663") + "4", true, true, FromUtf32(U"x \u0664\u0663\u0662")},
           Case{"", false, true, ""},
       }) {
    EXPECT_EQ(ArabicTextSupport::ConvertNumbers(input, flip, translate), output) << input;
  }
  EXPECT_TRUE(ArabicTextSupport::IsNumber(0x0669));
  EXPECT_FALSE(ArabicTextSupport::IsNumber(0x066A));
  EXPECT_EQ(ArabicTextSupport::ConvertNumberCharacter(U'7'), 0x0667u);
}

}  // namespace
