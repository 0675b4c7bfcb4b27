#include "app/tools/TouchScript.h"

#include <gtest/gtest.h>

#include "app/root/AppTest.h"
#include "engine/storage/ConfigPlayerPrefs.h"

namespace {

TEST(TouchScriptTest, ParsesStepsAndRejectsBadLines) {
  std::string error;
  auto script = TouchScript::Parse("# a comment\n\n10 tap A/B\n20 drag C 100 -50\n", error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->Steps().size(), 2u);
  EXPECT_EQ(script->Steps()[0].frame, 10);
  EXPECT_EQ(script->Steps()[0].object, "A/B");
  EXPECT_EQ(script->Steps()[1].kind, TouchScript::Step::Kind::Drag);
  EXPECT_FLOAT_EQ(script->Steps()[1].dy, -50);
  struct Case {
    const char* text;
    const char* error;
  };
  for (auto [text, expected] :
       {Case{"x tap A", "line 1: the frame is not a number: x"}, Case{"1 tap", "line 1: no object named"},
        Case{"1 poke A", "line 1: unknown step: poke"},
        Case{"1 drag A 5", "line 1: a drag takes an object and two distances"},
        Case{"1 tap A extra", "line 1: a tap takes only an object"},
        Case{"5 tap A\n2 tap B", "line 2: frames must not go back"},
        Case{"-1 tap A", "line 1: the frame is not a number: -1"}}) {
    error.clear();
    EXPECT_FALSE(TouchScript::Parse(text, error)) << text;
    EXPECT_EQ(error, expected) << text;
  }
}

class TouchScriptRunTest : public AppTest {};

TEST_F(TouchScriptRunTest, ATapOnTheLearnButtonOpensTheLessonMap) {
  ConfigPlayerPrefs::setInt(CONFIGIDX::OFFLINE_MODE, 1);
  StartApp();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  std::string error;
  auto script = TouchScript::Parse("0 tap Nowhere\n2 tap ModeSelect/LearnModeButton\n", error);
  ASSERT_TRUE(script);
  std::vector<std::string> heard;
  script->Play([&](const std::string& line) { heard.push_back(line); });
  ASSERT_TRUE(WaitForScene("MainScene"));
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].rfind("touch script: no object Nowhere", 0), 0u);
  EXPECT_EQ(heard[1], "tap: ModeSelect/LearnModeButton");
}

}  // namespace
