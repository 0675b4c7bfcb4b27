/*
 * Checks the keyword marking, the line break replacement and the house font sizes with tables of
 * inputs and exact results, without a scene or engine set-up.
 */
#include "activities/speaking/talk_speaking/TalkSpeakingText.h"

#include <gtest/gtest.h>

namespace TalkSpeaking {
namespace {

// Spelled out and not taken from OpenTag and CloseTag, so that a changed tag fails these cases.
const std::string O = "<color=#0061da>", C = "</color>";

TEST(TalkSpeakingTextTest, TheKeywordIsMarkedWithPunctuationOutsideTheColour) {
  struct Case {
    std::string keyword, sentence, shown;
  };
  // The less obvious rows: "cat" also matches inside "cats"; "ice cream" needs its words side by
  // side, so "ice cube and cream" stays plain; and the doubled space in "ice  cream" makes an
  // empty middle key, which uses up "cream" unmarked.
  for (const auto& [keyword, sentence, shown] : {
           Case{"cat", "I see a cat, too", "I see a " + O + "cat" + C + ", too"},
           Case{"cat", "two cats", "two " + O + "cat" + C + "s"},
           Case{"cat", "a (cat", "a (" + O + "cat" + C},
           Case{"cat", "Cat and cat", O + "Cat" + C + " and " + O + "cat" + C},
           Case{"I", "I am here", O + "I" + C + " am here"},
           Case{"dog", "I see a cat", "I see a cat"},
           Case{"ice cream", "an ice cream cone", "an " + O + "ice" + C + " " + O + "cream" + C + " cone"},
           Case{"ice cream", "an ice cube and cream", "an ice cube and cream"},
           Case{"ice cream", "I like ice cream.", "I like " + O + "ice" + C + " " + O + "cream" + C + "."},
           Case{"cat", "a  cat", "a  " + O + "cat" + C},
           Case{"ice  cream", "an ice cream cone", "an " + O + "ice" + C + " cream cone"},
       })
    EXPECT_EQ(TalkSpeakingText::Highlight(keyword, sentence), shown) << keyword << " / " << sentence;
}

TEST(TalkSpeakingTextTest, LineBreakPairsAndFontSizes) {
  // In this source "\\n" is the stored pair of characters, while the "\n" expected from Broken is
  // a real line feed.
  EXPECT_EQ(TalkSpeakingText::Spaced("ice\\ncream"), "ice cream");
  EXPECT_EQ(TalkSpeakingText::Broken("ice\\ncream"), "ice\ncream");
  struct Case {
    std::string keyword;
    bool resultHouse;
    FontSizes sizes;
  };
  // The stored pair makes a keyword long just as a space does, and the result house takes 5 off
  // all three sizes.
  for (const auto& [keyword, resultHouse, sizes] : {
           Case{"cat", false, {60, 60, 50}},
           Case{"cat", true, {55, 55, 45}},
           Case{"ice cream", false, {45, 45, 45}},
           Case{"ice\\ncream", false, {45, 45, 45}},
           Case{"ice\\ncream", true, {40, 40, 40}},
       })
    EXPECT_EQ(TalkSpeakingText::SizesFor(keyword, resultHouse), sizes) << keyword << resultHouse;
}

}  // namespace
}  // namespace TalkSpeaking
