#include "app/tools/TouchScript.h"

#include <gtest/gtest.h>

#include "app/root/AppTest.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "platform/device/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSceneTest.h"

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
  // A typed text is the rest of the line, blanks inside it kept.
  auto typed = TouchScript::Parse("5 type Form/Name  Mina  Park \n6 wait Form/Done\n7 quit\n", error);
  ASSERT_TRUE(typed) << error;
  ASSERT_EQ(typed->Steps().size(), 3u);
  EXPECT_EQ(typed->Steps()[0].kind, TouchScript::Step::Kind::Type);
  EXPECT_EQ(typed->Steps()[0].object, "Form/Name");
  EXPECT_EQ(typed->Steps()[0].text, "Mina  Park");
  EXPECT_EQ(typed->Steps()[1].kind, TouchScript::Step::Kind::Wait);
  EXPECT_EQ(typed->Steps()[1].object, "Form/Done");
  EXPECT_EQ(typed->Steps()[2].kind, TouchScript::Step::Kind::Quit);
  // A person at the desktop: a click, typed characters (the rest of the line), a key, a text to see.
  auto desk =
      TouchScript::Parse("1 click A/B\n2 text Mina  Park \n3 key Tab\n4 see Wrong password.\n", error);
  ASSERT_TRUE(desk) << error;
  ASSERT_EQ(desk->Steps().size(), 4u);
  EXPECT_EQ(desk->Steps()[0].kind, TouchScript::Step::Kind::Click);
  EXPECT_EQ(desk->Steps()[0].object, "A/B");
  EXPECT_EQ(desk->Steps()[1].kind, TouchScript::Step::Kind::Text);
  EXPECT_EQ(desk->Steps()[1].text, "Mina  Park");
  EXPECT_EQ(desk->Steps()[2].kind, TouchScript::Step::Kind::Key);
  EXPECT_EQ(desk->Steps()[2].key, Engine::KeyCode::Tab);
  EXPECT_EQ(desk->Steps()[3].kind, TouchScript::Step::Kind::See);
  EXPECT_EQ(desk->Steps()[3].text, "Wrong password.");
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
        Case{"-1 tap A", "line 1: the frame is not a number: -1"},
        Case{"1 type A", "line 1: a type step takes an object and a text"},
        Case{"1 type A   ", "line 1: a type step takes an object and a text"},
        Case{"1 wait A B", "line 1: a wait takes only an object"},
        Case{"1 quit A", "line 1: a quit takes nothing more"},
        Case{"1 click A B", "line 1: a click takes only an object"},
        Case{"1 text", "line 1: no object named"},
        Case{"1 key Space", "line 1: a key step takes one of Backspace, Tab, Return, KeypadEnter, Escape"},
        Case{"1 key Tab Tab",
             "line 1: a key step takes one of Backspace, Tab, Return, KeypadEnter, Escape"}}) {
    error.clear();
    EXPECT_FALSE(TouchScript::Parse(text, error)) << text;
    EXPECT_EQ(error, expected) << text;
  }
}

class TouchScriptRunTest : public AppTest {};

TEST_F(TouchScriptRunTest, ATapOnTheLearnButtonOpensTheLessonMap) {
  // The embedded default: offline without a server, on to the mode choice.
  AppScenes::Root().forceOffline = true;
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

// A form made later in the run (as a server's answer would bring it): the script holds at the wait,
// then types into the field and presses the button at their frames counted from the form's arrival.
class TouchScriptFormTest : public Engine::UiTest {};

TEST_F(TouchScriptFormTest, AWaitHoldsUntilItsObjectIsThereAndTheStepsAfterItCountFromThen) {
  std::string error;
  auto script = TouchScript::Parse(
      "0 wait Canvas/Form\n"
      "3 type Canvas/Form/Email parent@example.com\n"
      "10 tap Canvas/Form/Send\n"
      "12 quit\n",
      error);
  ASSERT_TRUE(script) << error;
  std::vector<std::pair<int, std::string>> heard;
  script->Play([&](const std::string& line) { heard.emplace_back(Engine::Time::frameCount(), line); });
  StepFrames(40);
  EXPECT_TRUE(heard.empty());

  auto* form = Rect("Form", canvas->transform(), {0, 0}, {600, 400});
  auto* box = MakeImage("Email", {0, 100}, {400, 60}, form);
  auto* field = box->gameObject()->AddComponent<Engine::InputField>();
  field->textComponent = Engine::Ref<Engine::Text>(
      Rect("Label", box->transform(), {0, 0}, {400, 60})->gameObject()->AddComponent<Engine::Text>());
  auto* send = MakeImage("Send", {0, -100}, {200, 60}, form)->gameObject()->AddComponent<Engine::Button>();
  int presses = 0;
  send->onClick.AddListener([&] { ++presses; });
  StepFrames(20);

  EXPECT_EQ(field->text(), "parent@example.com");
  EXPECT_EQ(presses, 1);
  ASSERT_EQ(heard.size(), 4u);
  // The typed text is not repeated in what the script reports.
  EXPECT_EQ(heard[0].second, "wait: Canvas/Form");
  EXPECT_EQ(heard[1].second, "type: Canvas/Form/Email");
  EXPECT_EQ(heard[2].second, "tap: Canvas/Form/Send");
  EXPECT_EQ(heard[3].second, "quit");
  EXPECT_EQ(heard[1].first - heard[0].first, 3);
  EXPECT_EQ(heard[2].first - heard[0].first, 10);
  // The last step asked the app to quit, as the binary's frame loop reads it.
  EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

// A sign-in form typed at the desktop (without a window the steps reach the input directly):
// a click focuses the e-mail field, Tab moves on to the password, which shows a dot for each
// character and a caret while it is focused, Backspace deletes, and Enter submits the field.
TEST_F(TouchScriptFormTest, ClicksTypingAndKeysFillAFormAsAtTheDesktop) {
  auto field = [this](const char* name, Engine::Vector2 at) {
    auto* box = MakeImage(name, at, {400, 60});
    auto* input = box->gameObject()->AddComponent<Engine::InputField>();
    input->textComponent = Engine::Ref<Engine::Text>(
        Rect("Label", box->transform(), {0, 0}, {400, 60})->gameObject()->AddComponent<Engine::Text>());
    return input;
  };
  auto* email = field("Email", {0, 100});
  auto* password = field("Password", {0, 0});
  password->contentType = Engine::InputField::ContentType::Password;
  std::vector<std::string> submitted;
  password->onSubmit.AddListener([&](const std::string& text) { submitted.push_back(text); });
  std::string error;
  auto script = TouchScript::Parse(
      "0 click Canvas/Email\n"
      "3 text parent@example.com\n"
      "5 key Tab\n"
      "7 text Secret12x\n"
      "9 key Backspace\n"
      "11 see \u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022|\n"
      "12 key Return\n",
      error);
  ASSERT_TRUE(script) << error;
  std::vector<std::string> heard;
  script->Play([&](const std::string& line) { heard.push_back(line); });
  StepFrames(30);
  EXPECT_EQ(email->text(), "parent@example.com");
  EXPECT_FALSE(email->isFocused());
  EXPECT_EQ(email->textComponent->text(), "parent@example.com");
  EXPECT_EQ(password->text(), "Secret12");
  EXPECT_EQ(submitted, std::vector<std::string>{"Secret12"});
  // Submitted, the field no longer takes typing: its dots without the caret.
  EXPECT_EQ(password->textComponent->text(), "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022");
  EXPECT_EQ(heard, (std::vector<std::string>{
                       "click: Canvas/Email", "text typed", "key: Tab", "text typed", "key: Backspace",
                       "see: \u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022|", "key: Return"}));
}

}  // namespace
