#include "core/json/JsonHelper.h"

#include <gtest/gtest.h>

#include "platform/runtime/Errors.h"

namespace {

struct PathPoint {
  int x = 0;
  int y = 0;
  std::vector<int> next;
  int secret = 0;
  std::map<std::string, int> notInForm;
  VESK_RECORD(PathPoint, x, y, next, (secret, Engine::Private), notInForm)
};

}  // namespace

TEST(JsonHelperTest, TopLevelArrays) {
  EXPECT_EQ(Common::JsonHelper::FromJson<int>(R"({"Items":[1,2,3]})"), (std::vector<int>{1, 2, 3}));
  std::vector<PathPoint> points(2);
  points[0].x = 1;
  points[0].next = {1};
  points[1].secret = 5;
  std::string text = Common::JsonHelper::ToJson(points);
  EXPECT_EQ(text, R"({"Items":[{"x":1,"y":0,"next":[1]},{"x":0,"y":0,"next":[]}]})");
  auto back = Common::JsonHelper::FromJson<PathPoint>(text);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].next, std::vector<int>{1});
  EXPECT_EQ(back[1].secret, 0);
  EXPECT_NE(Common::JsonHelper::ToJson(std::vector<int>{1}, true).find('\n'), std::string::npos);
  EXPECT_THROW(Common::JsonHelper::FromJson<int>("{"), Engine::ArgumentException);
  EXPECT_THROW(Common::JsonHelper::FromJson<int>(R"({"Items":"x"})"), Engine::ArgumentException);
  EXPECT_TRUE(Common::JsonHelper::FromJson<int>(R"({"Other":1})").empty());
}
