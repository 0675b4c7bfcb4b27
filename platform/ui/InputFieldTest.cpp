/*
 * Drives input fields through simulated taps, typed text and key presses, then checks their text,
 * focus and events. Input is queued first and takes effect when frames are stepped, so each check
 * follows a step. The cases cover focus passing between fields, the character limit with
 * multi-byte text, and the order in which Tab visits fields.
 */
#include "platform/ui/InputField.h"

#include <gtest/gtest.h>

#include "platform/runtime/Utf8.h"
#include "platform/ui/UiSceneTest.h"

namespace Engine {
namespace {

class InputFieldTest : public UiTest {};

TEST_F(InputFieldTest, TypingGoesToTheLastFieldTappedOnly) {
  auto* first = MakeImage("first", {0, 100}, {300, 60})->gameObject()->AddComponent<InputField>();
  auto* second = MakeImage("second", {0, -100}, {300, 60})->gameObject()->AddComponent<InputField>();
  std::vector<std::string> ends;
  first->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });
  Tap({0, 100});
  Input::TypeText("one");
  Step();
  Tap({0, -100});
  EXPECT_FALSE(first->isFocused());
  EXPECT_TRUE(second->isFocused());
  // No Return was pressed: the tap on the second field alone ended the first one's edit, and did
  // so once.
  EXPECT_EQ(ends, (std::vector<std::string>{"one"}));
  Input::TypeText("two");
  Step();
  EXPECT_EQ(first->text(), "one");
  EXPECT_EQ(second->text(), "two");
}

TEST_F(InputFieldTest, TakesTypedTextWithinItsLimit) {
  auto* image = MakeImage("field", {0, 0}, {300, 60});
  auto* field = image->gameObject()->AddComponent<InputField>();
  auto* label = Rect("label", image->transform(), {0, 0}, {300, 60})->gameObject()->AddComponent<Text>();
  field->textComponent = Ref<Text>(label);
  field->characterLimit = 5;
  std::vector<std::string> changes, ends;
  field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
  field->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });
  // Typed before any tap, so the unfocused field must drop it.
  Input::TypeText("ignored");
  Step();
  EXPECT_EQ(field->text(), "");
  Tap({0, 0});
  EXPECT_TRUE(field->isFocused());
  // The limit of 5 counts code points: "héllo" takes six bytes, and a limit in bytes would have
  // stopped at "héll".
  Input::TypeText("héllo world");
  Step();
  EXPECT_EQ(field->text(), "héllo");
  // The caret after the text while the field takes typing.
  EXPECT_EQ(label->text(), "héllo|");
  Input::PressKey(KeyCode::Backspace);
  StepFrames(2);
  EXPECT_EQ(field->text(), "héll");
  Input::PressKey(KeyCode::Return);
  StepFrames(2);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"héll"}));
  EXPECT_EQ(label->text(), "héll");
  // One change for the whole typed string and one for Backspace; Return ends the edit without
  // changing the text.
  EXPECT_EQ(changes, (std::vector<std::string>{"héllo", "héll"}));
  field->SetTextWithoutNotify("12");
  EXPECT_EQ(changes.size(), 2u);
  field->contentType = InputField::ContentType::IntegerNumber;
  EXPECT_TRUE(field->Accepts("", '-'));
  // Accepts judges the text passed in, not the field's own, which is "12" here.
  EXPECT_FALSE(field->Accepts("1", '-'));
  EXPECT_FALSE(field->Accepts("1", 'a'));
  field->contentType = InputField::ContentType::Password;
  field->SetText("abc");
  EXPECT_EQ(label->text(), "\u2022\u2022\u2022");

  // A pasted megabyte is held to the limit in characters, and taken whole, in one pass, by a field
  // without one.
  field->contentType = InputField::ContentType::Standard;
  field->characterLimit = 254;
  field->SetText("");
  // Return ended the earlier edit, so the field needs a new tap before it takes text.
  Tap({0, 0});
  ASSERT_TRUE(field->isFocused());
  // Each repeat is two characters in three bytes, so 254 characters are 127 repeats, or 381 bytes,
  // and a cut counted in bytes would show.
  std::string mega;
  while (mega.size() < (1u << 20)) mega += "\u00e91";
  Input::TypeText(mega);
  Step();
  EXPECT_EQ(Utf8::Length(field->text()), 254u);
  EXPECT_EQ(field->text(), Utf8::Substring(mega, 0, 254));
  // Setting the text leaves the focus alone, so the second paste needs no tap.
  field->characterLimit = 0;
  field->SetText("");
  Input::TypeText(mega);
  Step();
  EXPECT_EQ(field->text(), mega);
}

// Tab goes on in reading order (left to right, then the next row; after the last, the first),
// past fields that take no typing; what was typed with the Tab stays in the field it left.
TEST_F(InputFieldTest, TabMovesToTheNextFieldInReadingOrder) {
  auto make = [this](const char* name, Vector2 at) {
    return MakeImage(name, at, {200, 60})->gameObject()->AddComponent<InputField>();
  };
  // Made before the left field, so creation order cannot pass for reading order.
  auto* right = make("right", {200, 100});
  auto* left = make("left", {-200, 100});
  // This field and the locked one lie between the two rows, where Tab would reach them before the
  // lower field if they were not skipped.
  auto* hidden = make("hidden", {0, 0});
  hidden->gameObject()->SetActive(false);
  auto* locked = make("locked", {0, -50});
  locked->readOnly = true;
  auto* below = make("below", {0, -100});
  Tap({-200, 100});
  ASSERT_TRUE(left->isFocused());
  Input::TypeText("ab");
  Input::PressKey(KeyCode::Tab);
  // Stepping a second frame also shows that one Tab moves the focus by one field only.
  StepFrames(2);
  EXPECT_EQ(left->text(), "ab");
  EXPECT_TRUE(right->isFocused());
  EXPECT_FALSE(left->isFocused());
  // From the right field Tab goes down a row, then wraps from the last field to the first.
  for (InputField* expected : {below, left}) {
    Input::PressKey(KeyCode::Tab);
    StepFrames(2);
    EXPECT_TRUE(expected->isFocused()) << expected->gameObject()->name();
  }
  // Lands after the "ab" typed earlier, since a field keeps its text when it loses focus.
  Input::TypeText("c");
  Step();
  EXPECT_EQ(left->text(), "abc");
  EXPECT_EQ(right->text(), "");
  EXPECT_EQ(below->text(), "");
}

}  // namespace
}  // namespace Engine
