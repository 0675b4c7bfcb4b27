/*
 * Checks the share calculation on hand-built planes, without a scene or a real snapshot. Make
 * supplies a mask and a low copy of 1024 samples each, and the cases use counts whose percentages
 * can be worked out by hand. The downscale ratio and the rounding are tested on their own.
 */
#include "activities/colour/colouring/ColoringShare.h"

#include <gtest/gtest.h>

#include <vector>

namespace Colouring {
namespace {

using Engine::Color;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{0.9f, 0.2f, 0.2f, 1};
// The same white as kOutside: the two differ only in alpha, the one channel of the mask that
// CalculateShare reads.
constexpr Color kInside{1, 1, 1, 0};   // paintable
constexpr Color kOutside{1, 1, 1, 1};  // outside the plane

// A 32 × 32 low mask with the first `paintable` samples inside, and a low copy painted on the
// first `painted` of them (and, with `paintOutside`, on every sample outside).
struct Plane {
  std::vector<Color> mask, low;
};
// Both runs start at sample 0, so `painted` must not exceed `paintable` if no paint is to land
// outside, and neither may exceed 1024.
Plane Make(int paintable, int painted, bool paintOutside = false, Color paint = kRed) {
  Plane p{std::vector<Color>(1024, kOutside), std::vector<Color>(1024, kWhite)};
  for (int i = 0; i < paintable; ++i) p.mask[static_cast<size_t>(i)] = kInside;
  for (int i = 0; i < painted; ++i) p.low[static_cast<size_t>(i)] = paint;
  if (paintOutside)
    for (int i = paintable; i < 1024; ++i) p.low[static_cast<size_t>(i)] = paint;
  return p;
}

TEST(ColoringShareTest, SharesCountFromAnAreaOfOneAndTiesGoToEven) {
  struct Case {
    const char* what;
    int paintable, painted;
    bool outside;
    int percent;
  };
  // With the extra 1 in the area, 199 of 199 is 199 / 200, or 99.5, and goes up to 100, while 1 of
  // 7 is 1 / 8, or 12.5, and goes down to 12.
  for (auto c :
       {Case{"fresh plane", 300, 0, false, 0}, Case{"199 all painted: 99.5", 199, 199, false, 100},
        Case{"198 all painted", 198, 198, false, 99}, Case{"10 all painted", 10, 10, false, 91},
        Case{"one in an area of 8: 12.5", 7, 1, false, 12}, Case{"three in 8: 37.5", 7, 3, false, 38},
        Case{"paint outside the area", 100, 0, true, 0}, Case{"half inside, paint outside", 99, 50, true, 50},
        Case{"no paintable area", 0, 0, true, 0}}) {
    auto p = Make(c.paintable, c.painted, c.outside);
    auto share = CalculateShare(p.low, p.mask, false);
    ASSERT_TRUE(share) << c.what;
    EXPECT_EQ(share->percent, c.percent) << c.what;
    EXPECT_EQ(share->area, c.paintable + 1) << c.what;
  }
}

TEST(ColoringShareTest, WhatCountsAsPainted) {
  struct Case {
    const char* what;
    Color paint;
    bool whiteTarget;
    int percent;
  };
  // 99 paintable samples, 50 of them carry `paint`, the rest the plane's white.
  for (auto c :
       {Case{"crayon", kRed, false, 50}, Case{"a slightly darker channel", {1, 1, 0.996f, 1}, false, 50},
        Case{"white on white", kWhite, false, 0},
        // The white target clears to a white base: only exact white paint counts.
        Case{"white target, crayon", kRed, true, 0}, Case{"white target, white paint", kWhite, true, 50}}) {
    auto p = Make(99, 50, false, c.paint);
    // Make leaves the unpainted samples exactly white, which would count for a white target and
    // give 99 / 100 instead of 50 / 100. Off-white keeps them out of the count.
    if (c.whiteTarget)
      for (int i = 50; i < 99; ++i) p.low[static_cast<size_t>(i)] = {0.93f, 0.93f, 0.9f, 1};
    auto share = CalculateShare(p.low, p.mask, c.whiteTarget);
    ASSERT_TRUE(share) << c.what;
    EXPECT_EQ(share->percent, c.percent) << c.what;
  }
}

TEST(ColoringShareTest, ALowMaskWithFewerSamplesGivesNoShare) {
  std::vector<Color> mask(1000, kInside), low(1024, kRed);
  EXPECT_FALSE(CalculateShare(low, mask, false));
}

TEST(ColoringShareTest, TheDownscaleSamplesAtItsRatio) {
  struct Case {
    int size;
    float ratio;
  };
  for (auto c : {Case{512, 15.96875f}, Case{256, 7.9687495f}}) {
    // Red rises along x by 1 a pixel: destination column x reads x × ratio.
    std::vector<Color> source(static_cast<size_t>(c.size) * static_cast<size_t>(c.size));
    // A linear ramp comes through bilinear blending unchanged, so column 17 of the 512 case must
    // read 17 × 15.96875 = 271.46875. The rows are alike, so checking row 5 is enough.
    for (int y = 0; y < c.size; ++y)
      for (int x = 0; x < c.size; ++x)
        source[static_cast<size_t>(y * c.size + x)] = {static_cast<float>(x), 0, 0, 1};
    auto low = ResizePixels(source, c.size, c.size, 32, 32);
    ASSERT_EQ(low.size(), 1024u);
    for (int x : {0, 1, 17, 31})
      EXPECT_FLOAT_EQ(low[static_cast<size_t>(5 * 32 + x)].r, static_cast<float>(x) * c.ratio) << c.size;
  }
}

TEST(ColoringShareTest, RoundingToIntGoesToEven) {
  struct Case {
    float value;
    int rounded;
  };
  // -2.5 goes to -2, its even neighbour, and not away from zero; 90.9 is no tie and takes the
  // nearest integer.
  for (auto c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{99.5f, 100}, Case{12.5f, 12},
                 Case{37.5f, 38}, Case{-2.5f, -2}, Case{90.9f, 91}})
    EXPECT_EQ(ToInt(c.value), c.rounded) << c.value;
}

}  // namespace
}  // namespace Colouring
