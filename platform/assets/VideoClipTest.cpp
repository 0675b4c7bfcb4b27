/*
 * Checks how VideoClip::FromJson fills in and refuses descriptions, and that the frame count stays
 * in range for an absurd length.
 */
#include "platform/assets/VideoClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/runtime/Errors.h"

namespace Engine {
namespace {

TEST(VideoClipTest, JsonDescriptionGivesTheClip) {
  auto clip = VideoClip::FromJson(nlohmann::json::parse(R"({"length": 2.5, "width": 640, "height": 360,
                                                            "frameRate": 24})"),
                                  "intro");
  EXPECT_EQ(clip->length(), 2.5);
  EXPECT_EQ(clip->width(), 640);
  EXPECT_EQ(clip->height(), 360);
  EXPECT_EQ(clip->frameRate(), 24);
  // 2.5 seconds at 24 frames each make 60.
  EXPECT_EQ(clip->frameCount(), 60u);
  auto bare = VideoClip::FromJson(nlohmann::json::parse(R"({"length": 1})"), "bare");
  EXPECT_EQ(bare->width(), 0);
  EXPECT_EQ(bare->frameRate(), 30);
}

// A bundle's ".meta.json" is outside data: a number that does not fit is refused, never cast.
TEST(VideoClipTest, OutOfRangeNumbersAreRefused) {
  // Every text is valid JSON, so the exception must come from FromJson. Most break one range; the
  // last two give a length of the wrong type and no object at all.
  for (const char* text : {
           R"({"length": 1, "width": 1e10})",
           R"({"length": 1, "width": -1})",
           R"({"length": 1, "height": 3e9})",
           R"({"length": 1, "height": -2147483649})",
           R"({"length": 1, "frameRate": -5})",
           R"({"length": 1, "frameRate": 1e300})",
           R"({"length": -1})",
           R"({"length": "1"})",
           R"([1])",
       }) {
    // A try block instead of EXPECT_THROW lets the message be checked too.
    try {
      VideoClip::FromJson(nlohmann::json::parse(text), "bad");
      ADD_FAILURE() << "accepted " << text;
    } catch (const FormatException& e) {
      EXPECT_NE(std::string(e.what()), "") << text;
    }
  }
  // JSON text cannot express infinity or NaN, so these values are put in directly. A NaN length
  // fails the comparison with 0, while an infinite one passes it and is stopped by the finiteness
  // check.
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  for (const auto& json :
       {nlohmann::json{{"length", inf}}, nlohmann::json{{"length", nan}},
        nlohmann::json{{"length", 1}, {"width", nan}}, nlohmann::json{{"length", 1}, {"frameRate", inf}}}) {
    try {
      VideoClip::FromJson(json, "bad");
      ADD_FAILURE() << "accepted " << json.dump();
    } catch (const FormatException&) {
    }
  }
}

TEST(VideoClipTest, FrameCountOfAHugeLengthDoesNotOverflow) {
  // 1e300 * 30 is far above 2^64, about 1.8e19, so the count is capped.
  VideoClip clip("long", 1e300, 2, 2, 30);
  EXPECT_EQ(clip.frameCount(), UINT64_MAX);
}

}  // namespace
}  // namespace Engine
