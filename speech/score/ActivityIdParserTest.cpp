/*
 * Compares whole ActivityInfo values for a table of well-formed, short and odd ids.
 */
#include "speech/score/ActivityIdParser.h"

#include <gtest/gtest.h>

namespace VeskSpeechModule {
namespace {

TEST(ActivityIdParserTest, PiecesOfTheThirdPart) {
  struct Case {
    std::string id;
    ActivityInfo info;
  };
  // The long row of nines overflows 64 bits and gives lesson 0; "unit3" has no "lesson" before its
  // number and "x" is not a number, so these give 0 too.
  std::vector<Case> cases{
      {"activity.launcher.sound-lesson1-book-10001.korea.2020", {"sound", "sound", 1, "book", 10001}},
      {"a.b.rhyme2-lesson12", {"rhyme", "rhyme2", 12, std::nullopt, 0}},
      {"a.b.talk-unit3-game-x", {"talk", "talk", 0, "game", 0}},
      {"a.b", {}},
      {"", {}},
      {"a.b.123-lesson99999999999999999999-t-5", {std::nullopt, "123", 0, "t", 5}},
      {"a.b.x1y-mylesson7z-t-9-extra", {"x", "x1y", 7, "t", 9}},
  };
  ActivityIdParser parser;
  for (const auto& c : cases) EXPECT_EQ(parser.Parse(c.id), c.info) << c.id;
}

}  // namespace
}  // namespace VeskSpeechModule
