/*
 * Checks the SubRip reader, its time format and the hand-out of blocks during playback. The first
 * two tests are tables of input and expected result, with malformed input next to valid input. The
 * last one keeps a single parser through all its steps, because each answer depends on the cursor
 * left by the step before.
 */
#include "content/video/SubtitleSrtParser.h"

#include <gtest/gtest.h>

namespace {

using VeskMedia::SubtitleSrtParser;

// Flattens the shared blocks into tuples that compare by value. The list must exist, since the
// optional is dereferenced without a check; the caller asserts that first.
std::vector<std::tuple<int, double, double, std::string>> Blocks(const SubtitleSrtParser& parser) {
  std::vector<std::tuple<int, double, double, std::string>> out;
  for (const auto& b : *parser.Subtitles()) out.emplace_back(b->Index, b->From, b->To, b->Text);
  return out;
}

TEST(SubtitleSrtParserTest, BlocksAreReadAndMalformedOnesSkipped) {
  struct Case {
    const char* what;
    const char* text;
    std::vector<std::tuple<int, double, double, std::string>> blocks;
  };
  // In the row with extra text, the end time fails on "X1:10", so the following time line is used
  // with index 1. In the row with index "x", the time and text lines are skipped too, as none of
  // them is a whole number. A text that stops before its times yields an empty list, not an absent
  // one.
  for (const auto& c : std::vector<Case>{
           {"one block", "1\r\n00:00:01,500 --> 00:00:04,000\r\nHello\r\n\r\n", {{1, 1.5, 4.0, "Hello"}}},
           {"two lines, no blank at the end",
            "7\n00:00:01,000 --> 00:00:02,000\nOne\nTwo",
            {{7, 1.0, 2.0, "One\nTwo"}}},
           {"an empty text",
            "1\n00:00:01,000 --> 00:00:02,000\n\n2\n00:00:03,000 --> 00:00:04,000\nB\n",
            {{1, 1.0, 2.0, ""}, {2, 3.0, 4.0, "B"}}},
           {"extra text after the time",
            "1\n00:00:01,000 --> 00:00:02,000 X1:10\n00:00:05,000 --> 00:00:06,000\nA\n",
            {{1, 5.0, 6.0, "A"}}},
           {"an index that is not a number",
            "x\n00:00:01,000 --> 00:00:02,000\nlost\n\n 3 \n00:00:03,000 --> 00:00:04,000\nC\n",
            {{3, 3.0, 4.0, "C"}}},
           {"a bad time keeps looking",
            "1\n25:00:00,000 --> 25:00:01,000\n00:01:00,25 --> 00:01:02\nD\n",
            {{1, 60.25, 62.0, "D"}}},
           {"old Mac line ends", "1\r00:00:00,000 --> 00:00:01,000\rE\r\r", {{1, 0.0, 1.0, "E"}}},
           {"ends in the time state", "1\n00:00:01,000", {}},
           {"nothing", "", {}},
       }) {
    SubtitleSrtParser parser(std::optional<std::string>(c.text));
    ASSERT_TRUE(parser.Subtitles().has_value()) << c.what;
    EXPECT_EQ(Blocks(parser), c.blocks) << c.what;
  }
  // No text at all leaves the list absent, unlike the empty text above, and GetForTime must cope
  // with that.
  SubtitleSrtParser none(std::nullopt);
  EXPECT_FALSE(none.Subtitles().has_value());
  EXPECT_EQ(none.GetForTime(1), nullptr);
}

TEST(SubtitleSrtParserTest, TimeSpans) {
  struct Case {
    const char* text;
    std::optional<double> seconds;
  };
  // " 01:02:03.1234567 " is 3600 + 120 + 3.1234567 s. The rejected values lie just outside a
  // limit, such as hour 24, minute 60 or an eighth fraction digit, or hold a character that is not
  // allowed.
  for (const auto& c :
       {Case{"00:00:01.5", 1.5}, Case{" 01:02:03.1234567 ", 3723.1234567}, Case{"1.00:00", 86400.0},
        Case{"00:10", 600.0}, Case{"24:00:00", std::nullopt}, Case{"00:60:00", std::nullopt},
        Case{"00:00:60", std::nullopt}, Case{"00:00:01.12345678", std::nullopt},
        Case{"00:00:01 x", std::nullopt}, Case{"", std::nullopt}, Case{"-1:00", std::nullopt}}) {
    auto parsed = SubtitleSrtParser::ParseTimeSpan(c.text);
    ASSERT_EQ(parsed.has_value(), c.seconds.has_value()) << c.text;
    if (parsed) {
      // The parts are summed in floating point, so a small tolerance replaces exact equality.
      EXPECT_NEAR(*parsed, *c.seconds, 1e-9) << c.text;
    }
  }
}

TEST(SubtitleSrtParserTest, ABlockIsHandedOutWhenPlaybackEntersIt) {
  SubtitleSrtParser parser(std::optional<std::string>(
      "1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n00:00:03,000 --> 00:00:04,000\nB\n\n"
      "3\n00:00:05,000 --> 00:00:06,000\nC\n\n4\n00:00:07,000 --> 00:00:08,000\nD\n"));
  auto text = [&](double t) {
    auto block = parser.GetForTime(t);
    return block ? block->Text : std::string("-");
  };
  struct Step {
    double time;
    const char* shown;
  };
  // At 1.5 block A is still the current one and is not handed out again. At 2.0 it has ended and B
  // has not begun. D is the last block, so at 8.0 the cursor is past the end.
  for (const auto& s : {Step{0.5, "-"}, Step{1.0, "A"}, Step{1.5, "-"}, Step{2.0, "-"}, Step{3.2, "B"},
                        Step{1.2, "A"},  // seeking back shows the earlier block again
                        Step{7.5, "D"},  // jumping ahead over blocks shows the block at the new time
                        Step{8.0, "-"}})
    EXPECT_EQ(text(s.time), s.shown) << s.time;
}

}  // namespace
