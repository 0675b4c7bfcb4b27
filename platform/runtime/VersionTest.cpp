#include "platform/runtime/Version.h"

#include <gtest/gtest.h>

TEST(VersionTest, ParsesTwoToFourNumbersAndOrdersThem) {
  constexpr auto v = Engine::Version::Parse("3.4.0");
  static_assert(v.major == 3 && v.minor == 4 && v.build == 0 && v.revision == -1);
  EXPECT_EQ(Engine::Version::Parse("1.2"), (Engine::Version{1, 2, -1, -1}));
  EXPECT_EQ(Engine::Version::Parse("10.20.30.40"), (Engine::Version{10, 20, 30, 40}));
  EXPECT_LT(Engine::Version::Parse("3.4.0"), Engine::Version::Parse("3.10.0"));
  EXPECT_LT(Engine::Version::Parse("0.4"), Engine::Version::Parse("0.4.0"));
  for (const char* bad : {"", "3", "3.", ".4", "3..4", "3.4.0.1.2", "3.4a", "v3.4"})
    EXPECT_ANY_THROW(Engine::Version::Parse(bad)) << bad;
}
