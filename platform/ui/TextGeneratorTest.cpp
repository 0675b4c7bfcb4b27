#include "platform/ui/TextGenerator.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Fixed-advance font: every character is size / 2 wide and lines are `size` high.
TextGenerationSettings Fixed(float width, float height, int size = 20) {
  TextGenerationSettings s;
  s.font = Font::FixedAdvance(0.5f);
  s.fontSize = size;
  s.generationExtents = {width, height};
  s.pivot = {0, 1};  // origin at the top-left corner
  return s;
}

TEST(TextGeneratorTest, WrapsAtSpacesAndBreaksLongWords) {
  struct Case {
    std::string text;
    float width;
    std::vector<int> lineStarts;
  };
  const Case cases[] = {
      {"Hello world", 200, {0}},         {"Hello world", 100, {0, 6}}, {"Hello big world", 100, {0, 10}},
      {"abcdefghijklmno", 100, {0, 10}}, {"one\ntwo", 200, {0, 4}},    {"a\n\nb", 200, {0, 2, 3}},
  };
  for (const auto& [text, width, lineStarts] : cases) {
    TextGenerator generator;
    ASSERT_TRUE(generator.Populate(text, Fixed(width, 1000)));
    std::vector<int> starts;
    for (const auto& line : generator.lines()) starts.push_back(line.startCharIdx);
    EXPECT_EQ(starts, lineStarts) << text;
  }
}

TEST(TextGeneratorTest, PreferredSizesComeFromMetrics) {
  TextGenerator generator;
  auto s = Fixed(100, 0);
  EXPECT_EQ(generator.GetPreferredWidth("Hello world", s), 110);
  EXPECT_EQ(generator.GetPreferredWidth("ab\nabcd", s), 40);
  EXPECT_EQ(generator.GetPreferredHeight("Hello world", s), 40);
  s.lineSpacing = 1.5f;
  EXPECT_EQ(generator.GetPreferredHeight("Hello world", s), 50);
  // Tags take no room.
  EXPECT_EQ(generator.GetPreferredWidth("<b>ab</b><color=red>c</color>", s), 30);
  s.richText = false;
  EXPECT_EQ(generator.GetPreferredWidth("<b>ab</b>", s), 90);
  // Real metrics scale with the size and differ per character.
  TextGenerationSettings real;
  real.font = Font::Default();
  real.fontSize = 20;
  float w20 = generator.GetPreferredWidth("Hello", real);
  real.fontSize = 40;
  EXPECT_NEAR(generator.GetPreferredWidth("Hello", real), 2 * w20, 0.01);
  EXPECT_GT(generator.GetPreferredWidth("WWW", real), generator.GetPreferredWidth("iii", real));
  EXPECT_NEAR(generator.GetPreferredHeight("Hello", real), real.font->LineHeight(40), 0.01);
}

TEST(TextGeneratorTest, AlignsLinesInsideTheRectangle) {
  struct Case {
    TextAnchor anchor;
    float x, top;
  };
  // "abcd" is 40 wide and 20 high in a 200 × 100 rectangle centred on its pivot.
  for (auto [anchor, x, top] :
       {Case{TextAnchor::UpperLeft, -100, 50}, Case{TextAnchor::MiddleCenter, -20, 10},
        Case{TextAnchor::LowerRight, 60, -30}, Case{TextAnchor::UpperCenter, -20, 50}}) {
    auto s = Fixed(200, 100);
    s.pivot = {0.5f, 0.5f};
    s.textAnchor = anchor;
    TextGenerator generator;
    generator.Populate("abcd", s);
    EXPECT_FLOAT_EQ(generator.characters()[0].cursorPos.x, x) << static_cast<int>(anchor);
    EXPECT_FLOAT_EQ(generator.characters()[0].cursorPos.y, top) << static_cast<int>(anchor);
    EXPECT_FLOAT_EQ(generator.characters()[3].cursorPos.x, x + 30);
    EXPECT_EQ(generator.rectExtents(), Rect(x, top - 20, 40, 20));
  }
}

TEST(TextGeneratorTest, RichTextKeepsTagPositionsAndColoursGlyphs) {
  TextGenerator generator;
  auto s = Fixed(500, 100);
  s.color = Color::white();
  std::string text = "<b>Hi</b> <color=#FF0000>you</color>";
  generator.Populate(text, s);
  // One entry per code point plus the end; tags have no width.
  EXPECT_EQ(generator.characterCount(), static_cast<int>(text.size()) + 1);
  EXPECT_EQ(generator.characters()[0].charWidth, 0);
  EXPECT_EQ(generator.characters()[3].cursorPos.x, 0);   // 'H'
  EXPECT_EQ(generator.characters()[4].cursorPos.x, 10);  // 'i'
  EXPECT_EQ(generator.characterCountVisible(), 5);       // the space makes no quad
  EXPECT_EQ(generator.verts()[0].color, Color32(255, 255, 255, 255));
  EXPECT_EQ(generator.verts()[8].color, Color32(255, 0, 0, 255));
  EXPECT_EQ(TextGenerator::StripTags(text), "Hi you");
  EXPECT_EQ(TextGenerator::StripTags("<color=nope>x</color> <q>"), "<color=nope>x <q>");
  // A size tag makes its line taller.
  generator.Populate("a<size=40>B</size>", s);
  EXPECT_EQ(generator.lines()[0].height, 40);
  EXPECT_EQ(generator.characters()[10].charWidth, 20);
}

TEST(TextGeneratorTest, BestFitAndTruncation) {
  TextGenerator generator;
  auto s = Fixed(100, 30);
  s.resizeTextForBestFit = true;
  s.resizeTextMinSize = 10;
  s.resizeTextMaxSize = 40;
  generator.Populate("aaaaaaaaaa", s);
  EXPECT_EQ(generator.fontSizeUsedForBestFit(), 20);
  EXPECT_EQ(generator.lineCount(), 1);

  auto t = Fixed(40, 45);
  generator.Populate("aaaa bbbb cccc", t);
  EXPECT_EQ(generator.lineCount(), 2);
  EXPECT_EQ(generator.truncatedFrom(), 10);
  t.verticalOverflow = VerticalWrapMode::Overflow;
  generator.Populate("aaaa bbbb cccc", t);
  EXPECT_EQ(generator.lineCount(), 3);
  EXPECT_FLOAT_EQ(generator.lines()[2].topY, -40);
  EXPECT_FALSE(generator.Populate("x", TextGenerationSettings{}));
}

}  // namespace
}  // namespace Engine
