#include "engine/localization/TextNodeAutoWrapper.h"

#include <gtest/gtest.h>

#include "platform/runtime/Utf8.h"

namespace {

using namespace Localization::Internal;

std::string U8(std::u32string_view text) { return Engine::Utf8::FromUtf32(text); }
std::string Reversed(std::u32string_view text) { return U8(std::u32string(text.rbegin(), text.rend())); }

// Every character is 10 units wide.
class TextNodeAutoWrapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TextNodeAutoWrapper::SetMeasurementParameters(Engine::Font::FixedAdvance(0.5f), Engine::FontStyle::Normal,
                                                  20, 1);
  }
  static std::string Wrap(std::string_view text, float width, bool flip = false) {
    auto nodes = TextTransformer2::ParseText(text);
    TextNodeAutoWrapper::AutoWrapNodes(nodes, width);
    if (flip) nodes = TextTransformer2::FlipNodes(nodes);
    return TextTransformer2::ReconstructText(nodes);
  }
};

TEST_F(TextNodeAutoWrapperTest, MeasuresWithTheFont) {
  EXPECT_FLOAT_EQ(TextNodeAutoWrapper::MeasureLineWidth("abcd"), 40);
  EXPECT_FLOAT_EQ(TextNodeAutoWrapper::MeasureLineWidth("ab cd"), 50);
  EXPECT_FLOAT_EQ(TextNodeAutoWrapper::MeasureLineWidth(""), 0);
}

TEST_F(TextNodeAutoWrapperTest, BreaksAtTheLastWhiteSpaceThatFits) {
  struct Case {
    const char* input;
    float width;
    const char* output;
  };
  for (auto [input, width, output] : {
           Case{"aaaa bbbb cccc dddd eeee ffff", 200, "aaaa bbbb cccc dddd \neeee ffff"},
           Case{"aaaa bbbb cccc dddd eeee ffff", 100, "aaaa bbbb \ncccc dddd \neeee ffff"},
           Case{"aaaa bbbb cccc dddd eeee ffff", 80, "aaaa \nbbbb \ncccc \ndddd \neeee \nffff"},
           Case{"aaaa bbbb", 200, "aaaa bbbb"},
           Case{"aaaaaaaaaaaaaaaaaaaaaaaaa", 200, "aaaaaaaaaaaaaaaaaaaaaaaaa"},
           Case{"aaaaaaaaaaaaaaaaaaaaaaaaa bb", 200, "aaaaaaaaaaaaaaaaaaaaaaaaa bb"},
           Case{"aaa bbbbbbbbbbbbbbbbbbbbbbbbb", 200, "aaa \nbbbbbbbbbbbbbbbbbbbbbbbbb"},
           Case{"aaaa bbbb\ncccc dddd", 60, "aaaa \nbbbb\ncccc \ndddd"},
           // A break at a run's first character replaces that white space.
           Case{"<b>aaaa bbbb</b> cccc", 100, "<b>aaaa bbbb</b>\ncccc"},
           Case{"<b>aaaa bbbb</b> cccc", 60, "<b>aaaa \nbbbb</b>\ncccc"},
           Case{"", 100, ""},
       }) {
    EXPECT_EQ(Wrap(input, width), output) << input << " in " << width;
  }
}

TEST_F(TextNodeAutoWrapperTest, RightToLeftRunKeepsItsFirstWordsOnTheFirstLine) {
  std::u32string w1(5, U'\u0633'), w2(5, U'\u0628'), w3(5, U'\u0645');
  std::string paragraph = U8(w1 + U" " + w2 + U" " + w3);
  EXPECT_EQ(Wrap(paragraph, 120, true), Reversed(w1 + U" " + w2 + U" ") + "\n" + Reversed(w3));
  // A Latin run after the Arabic one is broken in its own place.
  std::string mixed = U8(w1) + " hello world";
  EXPECT_EQ(Wrap(mixed, 120, true), " hello " + Reversed(w1) + "\nworld");
}

TEST_F(TextNodeAutoWrapperTest, FindsTheRunAndCharacter) {
  auto nodes = TextTransformer2::ParseText(U8(U"\u0633\u0633 \u0628\u0628") + " abc defgh");
  std::size_t node = 99, character = 99;
  ASSERT_TRUE(
      TextNodeAutoWrapper::FindSuitableWrapLocation(nodes, 0, nodes.size() - 1, 100, node, character));
  EXPECT_EQ(node, 1u);
  EXPECT_EQ(character, 4u);
  EXPECT_FALSE(
      TextNodeAutoWrapper::FindSuitableWrapLocation(nodes, 0, nodes.size() - 1, 1000, node, character));
}

}  // namespace
