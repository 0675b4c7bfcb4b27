#include "platform/runtime/Guid.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/runtime/Errors.h"

using Engine::Guid;

TEST(GuidTest, NewGuidsAreRandomVersion4) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    Guid g = Guid::NewGuid();
    std::string text = g.ToString();
    ASSERT_EQ(text.size(), 36u);
    for (size_t k = 0; k < text.size(); ++k) {
      if (k == 8 || k == 13 || k == 18 || k == 23)
        ASSERT_EQ(text[k], '-');
      else
        ASSERT_TRUE((text[k] >= '0' && text[k] <= '9') || (text[k] >= 'a' && text[k] <= 'f')) << text;
    }
    ASSERT_EQ(text[14], '4') << text;
    ASSERT_NE(std::string_view("89ab").find(text[19]), std::string_view::npos) << text;
    ASSERT_TRUE(seen.insert(text).second);
    ASSERT_EQ(Guid::Parse(text), g);
  }
}

TEST(GuidTest, FormatsAndParse) {
  Guid g = Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
  EXPECT_EQ(g.ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(g.ToString("N"), "0f8fad5bd9cb469fa16570867728950e");
  EXPECT_EQ(g.ToString("B"), "{0f8fad5b-d9cb-469f-a165-70867728950e}");
  EXPECT_EQ(g.ToString("P"), "(0f8fad5b-d9cb-469f-a165-70867728950e)");
  EXPECT_EQ(g.Bytes()[0], 0x0F);
  EXPECT_EQ(g.Bytes()[15], 0x0E);
  for (std::string_view form :
       {"0f8fad5bd9cb469fa16570867728950e", " {0f8fad5b-d9cb-469f-a165-70867728950e} ",
        "(0f8fad5b-d9cb-469f-a165-70867728950e)"})
    EXPECT_EQ(Guid::Parse(form), g) << form;
  for (std::string_view bad :
       {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b-d9cb-469f-a165x70867728950e",
        "0f8fad5b-d9cb-469f-a165-70867728950g", "{0f8fad5b-d9cb-469f-a165-70867728950e)",
        "0f8fad5bd9cb469fa16570867728950e00"})
    EXPECT_FALSE(Guid::TryParse(bad)) << bad;
  EXPECT_THROW(Guid::Parse("nope"), Engine::FormatException);
  EXPECT_THROW(g.ToString("X"), Engine::FormatException);
  EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
  EXPECT_TRUE(Guid().IsEmpty());
}
