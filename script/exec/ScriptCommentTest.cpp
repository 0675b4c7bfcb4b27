/*
 * Runs comments through whole scripts, through the direct parse functions and through the box
 * class itself. The fixture switches the application to editor mode, since comment blocks are
 * otherwise skipped, and offers one helper that parses a script around a given body and one that
 * writes a stage to a string. Many cases put a node behind the comment block: if the node is still
 * counted, the block was consumed exactly to its end line.
 */
#include "script/exec/ScriptComment.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/device/Application.h"
#include "platform/runtime/Errors.h"
#include "script/document/ScriptWriter.h"
#include "script/exec/Script.h"
#include "script/testing/ScriptTestNodes.h"

namespace VeskScript {
namespace {

const char* const kGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
// Must match the writer's output character for character, because the round-trip test looks for
// this block in the written stage. The values differ from the default colours and size, so a
// property that was not read would show.
const std::string kHeader =
    "<comment type=box pos=[X:10 Y:-20.5] col=[R:0.5 G:0.25 B:0 A:1] tex=[R:0 G:0 B:0 A:1] size=[X:300 "
    "Y:40]>";
const std::string kNode =
    "{\n\t\"id\":1,\n\t\"type\":\"VeskScriptTest.AddAction\",\n\t\"a\":4,\n\t\"position\":[X:0 Y:0]\n}\n";

// Wraps the body in one script with a single stage, which the tests then fetch as stage 0.
std::string ScriptText(const std::string& body) {
  return std::string("<script guid=") + kGuid + ">\n<stage index=0 name=\"Main\">\n" + body +
         "</stage>\n</script>\n";
}

// The editor switch is global application state, so TearDown turns it off again and later tests do
// not inherit it.
class ScriptCommentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VeskScriptTest::RegisterScriptTestNodes();
    Engine::Application::SetIsEditor(true);
  }
  void TearDown() override { Engine::Application::SetIsEditor(false); }

  std::unique_ptr<Script> Read(const std::string& body, bool readOnly = false) {
    auto script = std::make_unique<Script>(readOnly, false, Engine::Guid::Parse(kGuid), "Test", "Test");
    EXPECT_TRUE(script->Parse(ScriptText(body)));
    return script;
  }
  // With the default argument, writing also clears the modified marks, so tests that look at those
  // marks pass the flag explicitly.
  static std::string Written(ScriptStage& stage, bool unsetModified = true) {
    std::ostringstream out;
    ScriptWriter writer(out);
    stage.Serialize(writer, unsetModified);
    return out.str();
  }
};

TEST_F(ScriptCommentTest, BlocksRoundTripThroughTheStage) {
  struct Case {
    const char* name;
    std::string fileText;  // the text lines as written
    std::string text;      // the comment's text
  };
  // The empty text is still written as one empty line, which reads back as no text. The empty line
  // inside "one\n\nthree" must survive, because the stage reads through the line reader and not
  // through the form that drops empty lines.
  const Case cases[] = {
      {"plain", "a note for authors\n", "a note for authors"},
      {"angle brackets", "see &lt;b&gt;here&lt;/b&gt;\n", "see <b>here</b>"},
      {"several lines, an empty one inside", "one\n\nthree\n", "one\n\nthree"},
      {"empty text", "\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string block = kHeader + "\n" + c.fileText + "</comment>\n";
    auto script = Read(block + kNode);
    ScriptStage& stage = *script->GetStage(0);
    ASSERT_EQ(1u, stage.Comments().size());
    ScriptComment& comment = *stage.Comments()[0];
    EXPECT_EQ(c.text, comment.Text());
    EXPECT_EQ(CommentType::Box, comment.Type());
    EXPECT_EQ(&stage, comment.Stage());
    EXPECT_EQ(Engine::Vector2(10, -20.5f), comment.Position());
    EXPECT_EQ(Engine::Color(0.5f, 0.25f, 0, 1), comment.BackgroundColor());
    EXPECT_EQ(Engine::Color(0, 0, 0, 1), comment.TextColor());
    EXPECT_EQ(Engine::Vector2(300, 40), static_cast<ScriptCommentBox&>(comment).Size());
    // Setting position, size and colours during reading must not count as a change.
    EXPECT_FALSE(comment.IsModified());
    EXPECT_EQ(1, stage.NodeCount());
    // Written between the variable lines and the nodes.
    EXPECT_EQ(0u, Written(stage).find(block));
  }
}

TEST_F(ScriptCommentTest, ReadingEdgeCases) {
  struct Case {
    const char* name;
    std::string block;
    bool kept;
    const char* text;
  };
  // The refused blocks show which parts are required: a blank after the type, a type other than
  // none, a readable position and a readable size. Colours are optional, and "green" or an
  // incomplete "[R:1]" falls back to the default.
  const Case cases[] = {
      {"the type name in capitals", "<comment type=BOX pos=[X:0 Y:0] size=[X:1 Y:1]>\nhi\n</comment>\n", true,
       "hi"},
      {"a leading empty line is dropped",
       "<comment type=box pos=[X:0 Y:0] size=[X:1 Y:1]>\n\nsecond\n\nlast\n</comment>\n", true,
       "second\n\nlast"},
      {"defaults for colours that do not read",
       "<comment type=box pos=[X:0 Y:0] col=green tex=[R:1] size=[X:1 Y:1]>\nx\n</comment>\n", true, "x"},
      {"no position", "<comment type=box size=[X:1 Y:1]>\nx\n</comment>\n", false, nullptr},
      {"a position that does not read", "<comment type=box pos=here size=[X:1 Y:1]>\nx\n</comment>\n", false,
       nullptr},
      {"no size", "<comment type=box pos=[X:0 Y:0]>\nx\n</comment>\n", false, nullptr},
      {"the type none", "<comment type=none pos=[X:0 Y:0] size=[X:1 Y:1]>\nx\n</comment>\n", false, nullptr},
      {"no blank after the type", "<comment type=box>\nx\n</comment>\n", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto script = Read(c.block + kNode);
    ScriptStage& stage = *script->GetStage(0);
    EXPECT_EQ(1, stage.NodeCount());  // the block is consumed either way
    ASSERT_EQ(c.kept ? 1u : 0u, stage.Comments().size());
    // Refused cases have no expected text; their `text` is null and must not be compared.
    if (!c.kept) continue;
    const ScriptComment& comment = *stage.Comments()[0];
    EXPECT_EQ(c.text, comment.Text());
    // None of the kept cases has a readable colour, so the default green and white are expected
    // throughout.
    EXPECT_EQ(Engine::Color(0, 1, 0, 1), comment.BackgroundColor());
    EXPECT_EQ(Engine::Color(1, 1, 1, 1), comment.TextColor());
  }
}

TEST_F(ScriptCommentTest, EscapedBracketsInTheFileReadAsBrackets) {
  Script script(false, false, Engine::Guid::Parse(kGuid), "Test", "Test");
  ScriptStage& stage = *script.CreateNewStage();
  // Uses the text form with "\r\n" line ends; no carriage return may be left in the comment's
  // text.
  auto comment = ScriptComment::Parse(
      stage, "<comment type=box pos=[X:0 Y:0] size=[X:1 Y:1]>\r\na &lt; b &gt; c\r\n</comment>");
  ASSERT_NE(nullptr, comment);
  EXPECT_EQ("a < b > c", comment->Text());
}

TEST_F(ScriptCommentTest, TextHoldingAnEscapeReadsBackAsABracket) {
  Script script(false, false, Engine::Guid::Parse(kGuid), "Test", "Test");
  ScriptStage& stage = *script.CreateNewStage();
  // The text holds the four characters "&lt;" and no real bracket, so writing leaves it unchanged.
  // Reading cannot tell it from an escaped bracket and gives "a < b".
  stage.CreateCommentBox("a &lt; b", {0, 0});
  const std::string written = Written(stage);
  EXPECT_NE(std::string::npos, written.find("\na &lt; b\n"));
  auto read = Read(written);
  ASSERT_EQ(1u, read->GetStage(0)->Comments().size());
  EXPECT_EQ("a < b", read->GetStage(0)->Comments()[0]->Text());
}

TEST_F(ScriptCommentTest, AnEndLineInsideTheTextEndsTheBlock) {
  auto script = Read("<comment type=box pos=[X:0 Y:0] size=[X:1 Y:1]>\nbefore\n</comment>\n" + kNode);
  ScriptStage& stage = *script->GetStage(0);
  ASSERT_EQ(1u, stage.Comments().size());
  EXPECT_EQ("before", stage.Comments()[0]->Text());
  // The node behind the end line is parsed as a node and does not become part of the text.
  EXPECT_EQ(1, stage.NodeCount());
}

TEST_F(ScriptCommentTest, UnknownTypeNameIsAnError) {
  Script script(false, false, Engine::Guid::Parse(kGuid), "Test", "Test");
  ScriptStage& stage = *script.CreateNewStage();
  // The block has a readable position on purpose: without one, parsing returns null before it
  // looks at the type name.
  EXPECT_THROW(
      ScriptComment::Parse(stage, "<comment type=circle pos=[X:0 Y:0] size=[X:1 Y:1]>\nx\n</comment>"),
      Engine::ArgumentException);
}

TEST_F(ScriptCommentTest, RunningAppAndReadOnlyStagesSkipTheBlock) {
  const std::string block = kHeader + "\ntext\n</comment>\n";
  // Each pass tests one cause alone: first a writable script in a running app, then a read-only
  // script in the editor.
  for (bool editor : {false, true}) {
    SCOPED_TRACE(editor);
    Engine::Application::SetIsEditor(editor);
    auto script = Read(block + kNode, /*readOnly=*/editor);
    EXPECT_TRUE(script->GetStage(0)->Comments().empty());
    EXPECT_EQ(1, script->GetStage(0)->NodeCount());
  }
  Engine::Application::SetIsEditor(false);
  Script script(false, false, Engine::Guid::Parse(kGuid), "Test", "Test");
  ScriptStage& stage = *script.CreateNewStage();
  const std::string text = block + "NEXT\n";
  ScriptLineReader reader(text);
  // A null result must still move the reader past the end line, so the next line read is "NEXT".
  EXPECT_EQ(nullptr, ScriptComment::Parse(stage, reader));
  std::string_view line;
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ("NEXT", line);
}

TEST_F(ScriptCommentTest, BoxBoundsFollowPositionAndSize) {
  // A box without a stage is allowed; the setters below then mark just the box.
  ScriptCommentBox box(nullptr, std::nullopt, {0, 0}, ScriptCommentBox::DefaultSize);
  EXPECT_EQ("", box.Text());
  // The centre (0, 0) less half of 200 by 100 gives the corner (-100, -50).
  EXPECT_EQ(Engine::Rect(-100, -50, 200, 100), box.Bounds());
  box.SetPosition({10, 10});
  EXPECT_EQ(Engine::Rect(-90, -40, 200, 100), box.Bounds());
  box.SetSize({20, 40});
  EXPECT_EQ(Engine::Rect(0, -10, 20, 40), box.Bounds());
  // Asking for the bounds at another position returns them without changing the stored ones, as
  // the next check shows.
  EXPECT_EQ(Engine::Rect(-10, -20, 20, 40), box.CalculateBounds({0, 0}));
  EXPECT_EQ(Engine::Rect(0, -10, 20, 40), box.Bounds());
  EXPECT_EQ("", box.ToString());
}

TEST_F(ScriptCommentTest, ChangesMarkTheStageUntilItIsWritten) {
  auto script = Read(kHeader + "\ntext\n</comment>\n");
  ScriptStage& stage = *script->GetStage(0);
  ScriptComment& comment = *stage.Comments()[0];
  EXPECT_FALSE(stage.IsModified());
  // Neither the lock nor recalculated bounds count as a change, since neither is written to the
  // file.
  comment.SetIsLocked(false);
  comment.RecalculateBounds();
  EXPECT_FALSE(comment.IsModified());
  EXPECT_FALSE(stage.IsModified());
  comment.SetText("first");
  comment.SetText(std::nullopt);
  EXPECT_EQ("", comment.Text());
  EXPECT_TRUE(comment.IsModified());
  EXPECT_TRUE(stage.IsModified());
  // Writing without the unset flag leaves the marks in place.
  Written(stage, false);
  EXPECT_TRUE(comment.IsModified());
  Written(stage, true);
  EXPECT_FALSE(comment.IsModified());
  EXPECT_FALSE(stage.IsModified());
  // After the marks are cleared, the next change must reach the stage again.
  comment.SetTextColor({1, 0, 0, 1});
  EXPECT_TRUE(stage.IsModified());
}

TEST_F(ScriptCommentTest, StageMakesAndRemovesCommentsAndCopiesTakeNone) {
  Script script(false, false, Engine::Guid::Parse(kGuid), "Test", "Test");
  ScriptStage& stage = *script.CreateNewStage();
  // A box made this way starts locked with the default size, while CreateComment below gives an
  // unlocked one.
  ScriptCommentBox* box = stage.CreateCommentBox(std::nullopt, {5, 5});
  ASSERT_NE(nullptr, box);
  EXPECT_TRUE(box->IsLocked());
  EXPECT_EQ(ScriptCommentBox::DefaultSize, box->Size());
  EXPECT_TRUE(stage.IsModified());
  EXPECT_EQ(nullptr, stage.CreateComment(CommentType::None, "x", {0, 0}));
  ScriptComment* open = stage.CreateComment(CommentType::Box, "open", {0, 0});
  ASSERT_NE(nullptr, open);
  EXPECT_FALSE(open->IsLocked());
  open->SetBackgroundColor({0, 0, 1, 1});
  // The refused None comment added nothing, so the two boxes are the whole list.
  EXPECT_EQ(2u, stage.Comments().size());

  // A copy of the script takes the nodes, not the comments.
  auto copy = script.MakeACopy("Copy");
  EXPECT_TRUE(copy->GetStage(0)->Comments().empty());

  ScriptStage& other = *script.CreateNewStage();
  ScriptCommentBox* elsewhere = other.CreateCommentBox("elsewhere", {0, 0});
  ASSERT_NE(nullptr, elsewhere);
  EXPECT_EQ(&other, elsewhere->Stage());
  EXPECT_TRUE(stage.RemoveComment(*box));
  // A stage refuses to remove a comment that belongs to another stage, and its own list stays as
  // it was.
  EXPECT_FALSE(stage.RemoveComment(*elsewhere));
  EXPECT_EQ(1u, stage.Comments().size());
  // The blue background set earlier identifies the remaining comment as the "open" one.
  EXPECT_EQ(Engine::Color(0, 0, 1, 1), stage.Comments()[0]->BackgroundColor());
}

}  // namespace
}  // namespace VeskScript
