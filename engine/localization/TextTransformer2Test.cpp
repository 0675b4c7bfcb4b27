#include "engine/localization/TextTransformer2.h"

#include <gtest/gtest.h>

#include "engine/localization/StringUtility.h"
#include "platform/runtime/Utf8.h"

namespace {

using namespace Localization::Internal;

std::string U8(std::u32string_view text) { return Engine::Utf8::FromUtf32(text); }
std::string Reversed(std::u32string_view text) { return U8(std::u32string(text.rbegin(), text.rend())); }

// "salam" and "kitab" in reading order.
const std::u32string kSalam = U"\u0633\u0644\u0627\u0645";
const std::u32string kKitab = U"\u0643\u062A\u0627\u0628";

std::string Flip(std::string_view text) {
  return TextTransformer2::ReconstructText(TextTransformer2::FlipNodes(TextTransformer2::ParseText(text)));
}
std::string Rebuild(std::string_view text) {
  return TextTransformer2::ReconstructText(TextTransformer2::ParseText(text));
}

// (text, right to left) of every run; "<tag>" and "\n" for the others.
std::vector<std::pair<std::string, bool>> Runs(const NodeList& nodes) {
  std::vector<std::pair<std::string, bool>> out;
  for (const auto& node : nodes) {
    if (auto* text = dynamic_cast<const Text*>(node.get()))
      out.emplace_back(U8(text->data), text->rtl);
    else
      out.emplace_back(U8(node->ToString()), false);
  }
  return out;
}

using RunList = std::vector<std::pair<std::string, bool>>;

TEST(TextTransformer2Test, SplitsRunsByDirectionAtWhiteSpace) {
  struct Case {
    std::string input;
    RunList runs;
  };
  for (const auto& [input, runs] : {
           Case{U8(kSalam) + " Hello", {{U8(kSalam), true}, {" Hello", false}}},
           Case{"Hello " + U8(kSalam), {{"Hello ", false}, {U8(kSalam), true}}},
           Case{"abc cab", {{"abc cab", false}}},
           Case{U8(kSalam) + " 123", {{U8(kSalam), true}, {" 123", false}}},
           Case{U8(kSalam) + "abc", {{U8(kSalam) + "abc", true}}},
           Case{"a\n\rb", {{"a", false}, {"\n\r", false}, {"b", false}}},
           Case{"a\r\nb", {{"a\r", false}, {"\n", false}, {"b", false}}},
           Case{"a\\nb", {{"a", false}, {"\n", false}, {"b", false}}},
           Case{"<b>x</b>", {{"<b>", false}, {"x", false}, {"</b>", false}}},
           Case{"!?", {{"!?", false}}},
       }) {
    EXPECT_EQ(Runs(TextTransformer2::ParseText(input)), runs) << input;
  }
}

TEST(TextTransformer2Test, FlipsRunsWithinEachLine) {
  struct Case {
    std::string input, flipped, rebuilt;
  };
  for (const auto& [input, flipped, rebuilt] : {
           Case{U8(kSalam) + " Hello", " Hello" + Reversed(kSalam), Reversed(kSalam) + " Hello"},
           Case{"Hello " + U8(kSalam), Reversed(kSalam) + "Hello ", "Hello " + Reversed(kSalam)},
           Case{U8(kSalam) + " 123", " 123" + Reversed(kSalam), Reversed(kSalam) + " 123"},
           Case{U8(kSalam) + "abc", "cba" + Reversed(kSalam), "cba" + Reversed(kSalam)},
           Case{"Hi " + U8(kSalam) + "\nYo " + U8(kKitab),
                Reversed(kSalam) + "Hi \n" + Reversed(kKitab) + "Yo ",
                Reversed(kSalam) + "Hi \n" + Reversed(kKitab) + "Yo "},
           Case{"Hello <b>" + U8(kSalam) + "</b>", "<b>" + Reversed(kSalam) + "</b>Hello ",
                "Hello <b>" + Reversed(kSalam) + "</b>"},
       }) {
    EXPECT_EQ(Flip(input), flipped) << input;
    if (input.find('\n') == std::string::npos) {
      EXPECT_EQ(Rebuild(input), rebuilt) << input;
    }
  }
}

TEST(TextTransformer2Test, TagPairsAcrossLineBreaksAreSplitPerLine) {
  struct Case {
    const char* input;
    const char* flipped;
  };
  for (auto [input, flipped] : {
           Case{"<b>one\ntwo</b>", "<b>one</b>\n<b>two</b>"},
           Case{"<i><b>a\nb</b></i>", "<i><b>a</b></i>\n<i><b>b</b></i>"},
           Case{"<color=red>a\n\nb</color>", "<color=red>a</color>\n\n<color=red>b</color>"},
           Case{"<b></b>x", "x<b></b>"},
           Case{"<b>a</b> <i>b</i>", "<i>b</i> <b>a</b>"},
       }) {
    EXPECT_EQ(Flip(input), flipped) << input;
  }
}

TEST(TextTransformer2Test, UnbalancedMarkupKeepsItsText) {
  struct Case {
    const char* input;
    const char* flipped;
  };
  for (auto [input, flipped] : {
           // A "<" that no ">" follows, and a stray ">", are text.
           Case{"a < b", "a < b"},
           Case{"<", "<"},
           Case{"a > b", "a > b"},
           Case{">", ">"},
           Case{"x > y <b>z</b>", "<b>z</b>x > y "},
           // An unclosed group ends with the text; a closing tag with no group stays in place.
           Case{"<b>abc", "<b>abc"},
           Case{"abc</b>", "</b>abc"},
           Case{"a</b>\nb", "</b>a\nb"},
           Case{"<b>a\nb", "<b>a\n<b>b"},
       }) {
    EXPECT_EQ(Flip(input), flipped) << input;
  }
  EXPECT_EQ(Rebuild("a < b > c <"), "a < b > c <");
  EXPECT_EQ(Rebuild("<b>abc"), "<b>abc");
}

TEST(TextTransformer2Test, TokenizerMovesAndReverts) {
  Tokenizer tokenizer(U"ab>cd");
  EXPECT_EQ(tokenizer.GetNextCharacter(), U'a');
  EXPECT_TRUE(tokenizer.MoveToNextOccurence(U'>'));
  EXPECT_EQ(tokenizer.CurrentCharacter(), U'c');
  tokenizer.RevertRelativePosition(-1);
  EXPECT_EQ(tokenizer.GetSubstring(tokenizer.scanLocation, 5), U">cd");
  EXPECT_FALSE(tokenizer.MoveToNextOccurence(U'<'));
  EXPECT_TRUE(tokenizer.HasReachedEnd());
  tokenizer.RevertToPosition(0);
  EXPECT_EQ(tokenizer.CurrentCharacter(), U'a');
  EXPECT_EQ(NodeHierarchy::ReverseRange({}, 0, 3).size(), 0u);
}

TEST(StringUtilityTest, FlipsLinesAndDropsEmptyOnes) {
  EXPECT_EQ(StringUtility::FlipString(""), "");
  EXPECT_EQ(StringUtility::FlipString("abc"), "cba");
  EXPECT_EQ(StringUtility::FlipString(U8(kSalam)), Reversed(kSalam));
  EXPECT_EQ(StringUtility::FlipText("abc\\ndef"), "cba\nfed");
  EXPECT_EQ(StringUtility::FlipText("ab\n\ncd\n"), "ba\ndc\n");
  EXPECT_EQ(StringUtility::FlipText("ab\\r"), "\rba");
}

}  // namespace
