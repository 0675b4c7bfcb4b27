/*
 * Pins the mark-up parsing, the numbering of blanks and the verdict on dropped blocks with tables
 * of cases. Each loop streams the row's text or name into its assertions, so a failure tells which
 * row broke. The drop cases build their hits through Blank, which names slots the way Check parses
 * them.
 */
#include "activities/speaking/sound_speaking/SoundSpeakText.h"

#include <gtest/gtest.h>

namespace SoundSpeaking {
namespace {

TEST(SoundSpeakTextTest, ColourMarkUp) {
  struct Case {
    const char* text;
    const char* colour;
    const char* plain;
  };
  for (auto [text, colour, plain] : {
           // Rows hold the text, its colour and its plain text. Letters before the tag, as in
           // "ca", are dropped, and a missing closing tag still yields the colour but no text.
           Case{"e", "", "e"},
           Case{"sh", "", "sh"},
           Case{"<color=#FFFF00>e</color>", "#FFFF00", "e"},
           Case{"ca<color=#FFFF00>e</color>", "#FFFF00", "e"},
           Case{"<color=#FF0000>e</color>", "#FF0000", ""},
           // The text pattern is greedy: it runs to the last closing tag.
           Case{"<color=#FFFF00>a</color>b<color=#FFFF00>c</color>", "#FFFF00", "a</color>b<color=#FFFF00>c"},
           Case{"<color=#FFFF00>e", "#FFFF00", ""},
       }) {
    EXPECT_EQ(SoundSpeakText::RichTextColor(text), colour) << text;
    EXPECT_EQ(SoundSpeakText::PlainText(text), plain) << text;
  }
}

TEST(SoundSpeakTextTest, BlanksOfKeywordsAndTheirPhonemes) {
  struct Case {
    const char* keyword;
    const char* trailing;
    std::vector<std::string> phonemes;
    int blanks;
    std::map<std::string, std::vector<int>> indexes;
  };
  const Case cases[] = {
      {"cake", "e", {"c", "a", "k"}, 3, {{"c", {0}}, {"a", {1}}, {"k", {2}}}},
      {"cake", "<color=#FFFF00>e</color>", {"c", "a", "k"}, 3, {{"c", {0}}, {"a", {1}}, {"k", {2}}}},
      // Another colour has no plain text: every letter gets a blank.
      {"cake",
       "<color=#00FF00>e</color>",
       {"c", "a", "k", "e"},
       4,
       {{"c", {0}}, {"a", {1}}, {"k", {2}}, {"e", {3}}}},
      {"ship", "", {"sh", "i", "p"}, 4, {{"sh", {0, 1}}, {"i", {2}}, {"p", {3}}}},
      {"cat", "", {"c", "<color=#FFFF00>a</color>", "t"}, 3, {{"c", {0}}, {"a", {1}}, {"t", {2}}}},
  };
  for (const auto& c : cases) {
    // The trailing part goes through PlainText first: the marked-up "e" is 24 characters long as
    // it stands, which would leave "cake" with 0 blanks instead of 3.
    EXPECT_EQ(SoundSpeakText::BlankCount(c.keyword, SoundSpeakText::PlainText(c.trailing)), c.blanks)
        << c.keyword;
    EXPECT_EQ(SoundSpeakText::PhonemeBlankIndexes(c.phonemes), c.indexes) << c.keyword;
  }
  // Two letters at 117 each; the product is exact in float, so plain equality holds.
  EXPECT_EQ(SoundSpeakText::BlockWidth("sh"), 234.0f);
  EXPECT_EQ(SoundSpeakText::BlankCount("e", "e"), 0);
}

// Index 2 gives the name "block_blank_2". The fixed y of 10 is what the placement assertions below
// expect.
BlockHit Blank(int index, const char* letter, float x) {
  return {std::string(SoundSpeakText::BlankPrefix) + std::to_string(index), letter, {x, 10, 0}};
}

TEST(SoundSpeakTextTest, DropChecks) {
  // Its name lacks "block_blank", so Check passes over it and it adds nothing to the answer.
  BlockHit block{"block_3", "", {}};
  struct Case {
    const char* name;
    std::vector<std::string> letters;
    std::vector<std::vector<BlockHit>> hits;
    std::vector<int> own;
    bool over, right;
    std::vector<int> answerIndex;
    float placedX;
  };
  // The two-letter block lies on blanks at x 0 and 100, hence the placement at 50. A blank with
  // the right letter but index 3 fails when the phoneme owns only index 1.
  const Case cases[] = {
      {"one letter on its blank", {"c"}, {{block, Blank(0, "c", -200)}}, {0}, true, true, {0}, -200},
      {"two letters on their blanks",
       {"s", "h"},
       {{Blank(1, "s", 0)}, {Blank(2, "h", 100)}},
       {1, 2},
       true,
       true,
       {1, 2},
       50},
      {"only the first letter over a blank",
       {"s", "h"},
       {{Blank(1, "s", 0)}, {}},
       {1, 2},
       true,
       false,
       {1},
       0},
      {"a blank of another letter", {"c"}, {{Blank(1, "a", 0)}}, {0}, true, false, {1}, 0},
      {"the same letter of another phoneme", {"a"}, {{Blank(3, "a", 0)}}, {1}, true, false, {3}, 0},
      {"over no blank", {"c"}, {{block}}, {0}, false, false, {}, 0},
  };
  for (const auto& c : cases) {
    auto drop = BlockDrop::Check(c.letters, c.hits, c.own);
    EXPECT_EQ(drop.overBlank, c.over) << c.name;
    EXPECT_EQ(drop.right, c.right) << c.name;
    EXPECT_EQ(drop.answerIndex, c.answerIndex) << c.name;
    // Placement is compared for right drops only; placedX is a filler 0 in the other rows.
    if (c.right) {
      EXPECT_EQ(drop.Placement().x, c.placedX) << c.name;
      EXPECT_EQ(drop.Placement().y, 10) << c.name;
    }
  }
  // Question and answer read the same although the drop is wrong, so comparing the two strings
  // can't replace the right flag.
  auto wrong = BlockDrop::Check({"a"}, {{Blank(3, "a", 0)}}, {1});
  EXPECT_EQ(wrong.question, "a");
  EXPECT_EQ(wrong.answer, "a");
}

}  // namespace
}  // namespace SoundSpeaking
