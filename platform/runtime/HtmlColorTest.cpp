#include "platform/runtime/HtmlColor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

TEST(HtmlColorTest, ParsesHexFormsAndNames) {
  struct Case {
    std::string_view text;
    Color32 expected;
  };
  for (auto [text, expected] : {
           Case{"#FF0000", {255, 0, 0, 255}},
           Case{"#ff000080", {255, 0, 0, 128}},
           Case{"#F80", {255, 136, 0, 255}},
           Case{"#f808", {255, 136, 0, 136}},
           Case{"#12aBcD", {0x12, 0xAB, 0xCD, 255}},
           Case{"red", {255, 0, 0, 255}},
           Case{"TEAL", {0, 128, 128, 255}},
           Case{"Grey", {128, 128, 128, 255}},
           Case{"gray", {128, 128, 128, 255}},
           Case{"lightblue", {0xAD, 0xD8, 0xE6, 255}},
       }) {
    auto c = TryParseHtmlColor(text);
    ASSERT_TRUE(c) << text;
    EXPECT_EQ(Color32(*c), expected) << text;
  }
}

TEST(HtmlColorTest, RefusesEverythingElse) {
  for (std::string_view text : {"", "#", "FF0000", "#FF000", "#FF00000", "#GG0000", "#FF0000FF00", "reddish",
                                " red", "#12 456", "# FF000"})
    EXPECT_FALSE(TryParseHtmlColor(text)) << '"' << text << '"';
}

TEST(HtmlColorTest, WritesRoundedClampedUpperCaseHex) {
  EXPECT_EQ(ToHtmlStringRGB(Color::blue()), "0000FF");
  EXPECT_EQ(ToHtmlStringRGB({0.5f, 1.5f, -1, 0}), "80FF00");
  EXPECT_EQ(ToHtmlStringRGBA({0.2f, 0.4f, 0.6f, 0.8f}), "336699CC");
  EXPECT_EQ(ToHtmlStringRGBA({std::nanf(""), 1e30f, 0, 1}), "00FF00FF");
  // What is written reads back as the same bytes.
  Color c(0.1f, 0.7f, 0.33f, 0.5f);
  EXPECT_EQ(Color32(*TryParseHtmlColor("#" + ToHtmlStringRGBA(c))), Color32(c));
}

}  // namespace
}  // namespace Engine
