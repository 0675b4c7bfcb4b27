/*
 * Runs define expressions against a small registered list and checks values, error flags and log
 * messages, then where the list comes from and how long it is kept. The list is cached per world,
 * so a test that wants another source resets the runtime first and only then asks again.
 */
#include "script/document/ScriptDefines.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Runtime.h"
#include "script/document/ScriptLimits.h"
#include "tests/peers/TempFolder.h"

namespace VeskScript {
namespace {

// Each test starts in a fresh world with A and B defined.
class ScriptDefinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    // Mixed line ends, an empty line, blanks and a repeated B; what remains is A and B.
    SetList(" A\r\n\r\nB\n\tB\r");
  }
  void TearDown() override {
    Engine::Resources::Unregister(ScriptDefines::DefineListResourcePath);
    Engine::Runtime::Reset();
  }
  static void SetList(std::string_view text) {
    Engine::Resources::Register(ScriptDefines::DefineListResourcePath,
                                std::make_shared<Engine::TextAsset>("ScriptDefineList", text));
  }
};

TEST_F(ScriptDefinesTest, ExpressionsOverTheList) {
  struct Case {
    const char* text;
    bool value;
  };
  const Case cases[] = {
      {"A", true},
      {"!A", false},
      {"C", false},
      {"!C", true},
      {"TRUE", true},
      {"!TRUE", false},
      {"FALSE", false},
      {"  B  ", true},
      {"A && B || C", true},
      {"A && C || D", false},
      // Grouped from the right: C || A && D is C || (A && D).
      {"C || A && D", false},
      {"D && C || A", false},
      {"!(A || C)", false},
      {"!(C || D)", true},
      {"(A && B)", true},
      // A group closes at its own ")" and is the operand before the next operator.
      {"(A || C) && B", true},
      {"(A && C) || (B && A)", true},
      {"!(A) && (C || B)", false},
      {"((A || C) && B) || D", true},
      {"A && (B || (C && D))", true},
      // Without an operator, a stray parenthesis is part of the single name.
      {"(A", false},
  };
  for (const auto& c : cases) {
    // The flag starts as true to show that a good text clears it.
    bool error = true;
    EXPECT_EQ(c.value, ScriptDefines::EvaluteExpression(std::string(c.text), false, error)) << c.text;
    EXPECT_FALSE(error) << c.text;
  }
  EXPECT_TRUE(ScriptDefines::IsDefined("A"));
  // Names are compared with case.
  EXPECT_FALSE(ScriptDefines::IsDefined("a"));
  EXPECT_TRUE(ScriptDefines::IsNotDefined("C"));
}

TEST_F(ScriptDefinesTest, MalformedTextsAreFalseWithAnError) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"A &&", "[VeskScript] Passed invalid define expression [A &&]. Cannot end with an operator."},
      {"A && (B", "[VeskScript] Passed invalid define expression: A && (B"},
      {"A && (B) C", "[VeskScript] Passed invalid define expression [A && (B) C]. Invalid operator: TRUE"},
  };
  for (const auto& c : cases) {
    Engine::LogCapture log;
    bool error = false;
    EXPECT_FALSE(ScriptDefines::EvaluteExpression(std::string(c.text), true, error)) << c.text;
    EXPECT_TRUE(error) << c.text;
    // Exactly one message: the outer levels pass a failure on without logging it again.
    EXPECT_EQ(1, log.Count(Engine::LogType::Error, c.message)) << c.text;
    Engine::LogCapture quiet;
    EXPECT_FALSE(ScriptDefines::EvaluteExpression(std::string(c.text), false, error));
    EXPECT_EQ(0, quiet.Count(Engine::LogType::Error)) << c.text;
  }
  // Groups nest at most as deep as the script limit.
  std::string deep = "A";
  // Each round wraps one more group around the text, so after MaxNesting rounds the innermost
  // group sits at depth MaxNesting, one level too deep. One round fewer, as below, is still
  // accepted and is true because A and B are set.
  for (int i = 0; i < ScriptLimits::MaxNesting; ++i) deep = "B && (" + deep + ")";
  Engine::LogCapture limit;
  bool deepError = false;
  EXPECT_FALSE(ScriptDefines::EvaluteExpression(deep, true, deepError));
  EXPECT_TRUE(deepError);
  EXPECT_EQ(1, limit.Count(Engine::LogType::Error, "MaxNesting"));
  std::string shallow = "A";
  for (int i = 0; i < ScriptLimits::MaxNesting - 1; ++i) shallow = "B && (" + shallow + ")";
  EXPECT_TRUE(ScriptDefines::EvaluteExpression(shallow, true, deepError));
  EXPECT_FALSE(deepError);

  bool error = true;
  EXPECT_FALSE(ScriptDefines::EvaluteExpression(std::nullopt, true, error));
  EXPECT_FALSE(error);
  // An empty operand is a define that is not set.
  EXPECT_FALSE(ScriptDefines::EvaluteExpression(std::string("&& A"), true, error));
  EXPECT_FALSE(error);
}

TEST_F(ScriptDefinesTest, TheListIsReadOncePerWorld) {
  EXPECT_TRUE(ScriptDefines::IsDefined("B"));
  SetList("C");
  // The first question has already filled the cache, so the new asset goes unnoticed until the
  // world is reset.
  EXPECT_FALSE(ScriptDefines::IsDefined("C"));
  Engine::Runtime::Reset();
  SetList("C");
  EXPECT_TRUE(ScriptDefines::IsDefined("C"));
  EXPECT_FALSE(ScriptDefines::IsDefined("B"));
}

TEST_F(ScriptDefinesTest, EditorCallbackOnlyInsideTheEditor) {
  ScriptDefines::SetEditorDefinesCallback([] { return std::vector<std::string>{" E1 ", "", "E1", "E2"}; });
  // Outside the editor the callback is passed over and the asset list is read, which has no E1.
  EXPECT_FALSE(ScriptDefines::IsDefined("E1"));
  Engine::Runtime::Reset();
  Engine::Application::SetIsEditor(true);
  // The callback belongs to the per-world state, so it is given again after the reset.
  ScriptDefines::SetEditorDefinesCallback([] { return std::vector<std::string>{" E1 ", "", "E1", "E2"}; });
  EXPECT_TRUE(ScriptDefines::IsDefined("E1"));
  EXPECT_TRUE(ScriptDefines::IsDefined("E2"));
  // The names from the callback replace the asset list instead of adding to it.
  EXPECT_FALSE(ScriptDefines::IsDefined("A"));
}

TEST_F(ScriptDefinesTest, TheBuiltInListAndAMissingOne) {
  Engine::Resources::Unregister(ScriptDefines::DefineListResourcePath);
  // With the registered asset gone, the load falls back to a list found under the resource roots,
  // and that one holds LUMENO.
  EXPECT_TRUE(ScriptDefines::IsDefined("LUMENO"));
  Engine::Runtime::Reset();
  Peers::TempFolder folder;
  auto roots = Engine::Resources::Roots();
  Engine::Resources::SetRoots({folder.Path()});
  Engine::LogCapture log;
  // With the roots at a folder without a list, no name is defined and nothing is logged, so a
  // missing list counts as an empty one.
  EXPECT_FALSE(ScriptDefines::IsDefined("LUMENO"));
  EXPECT_TRUE(log.Entries().empty());
  // The roots are put back for the tests that follow.
  Engine::Resources::SetRoots(roots);
}

}  // namespace
}  // namespace VeskScript
