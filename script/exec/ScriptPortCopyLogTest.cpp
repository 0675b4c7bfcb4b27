/*
 * Copies port bindings between two stages of one script and checks both the new binding and the
 * logged errors. The script is parsed from text, node 1 of the first stage has an input and an
 * output bound to hp, and both ports are copied onto node 1 of the second stage. This runs once
 * with an hp on the second stage and once without. The log is captured only after the setup, so
 * the counted errors come from the copies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/assets/TextAsset.h"
#include "platform/runtime/Log.h"
#include "script/exec/Script.h"
#include "script/testing/ScriptTestNodes.h"

namespace VeskScript {
namespace {

using VeskScriptTest::AddAction;

// The body has to end with a newline, or the closing brace would land on its last line.
std::string Block(const std::string& body) { return "{\n" + body + "}\n"; }

// Two stages with one adding node each; the asset names the script "Quest".
const std::string kTwoStages =
    "<script guid=0f8fad5b-d9cb-469f-a165-70867728950e>\n"
    "<library>\n"
    "</library>\n"
    "<stage index=0 name=\"Intro\">\n" +
    Block(
        "\t\"id\":1,\n\t\"type\":\"VeskScriptTest.AddAction\",\n\t\"a\":4,\n\t\"b\":1,\n\t\"onFinished\":"
        "\"\",\n"
        "\t\"position\":[X:0 Y:0]\n") +
    "</stage>\n"
    "<stage index=1 name=\"Outro\">\n" +
    Block(
        "\t\"id\":1,\n\t\"type\":\"VeskScriptTest.AddAction\",\n\t\"a\":0,\n\t\"b\":1,\n\t\"onFinished\":"
        "\"\",\n"
        "\t\"position\":[X:0 Y:0]\n") +
    "</stage>\n"
    "</script>\n";

// A port bound to a stage variable, copied to the node of another stage: bound to that stage's
// variable of the same name, or, without one, left unbound with an error about the script.
TEST(ScriptPortCopyLogTest, CopiedBindingsFindTheStageVariableOrLogAboutTheScript) {
  VeskScriptTest::RegisterScriptTestNodes();
  struct Case {
    const char* what;
    bool targetHasVariable;
  };
  for (const Case& c : {Case{"target stage has hp", true}, Case{"target stage lacks hp", false}}) {
    SCOPED_TRACE(c.what);
    // The script is made as "Test" but parsed from an asset called "Quest"; the different names
    // let the check on the log context tell which one is reported.
    auto script = std::make_unique<Script>(false, false, Engine::Guid::Empty(), "Test", "Test");
    auto asset = std::make_shared<Engine::TextAsset>("Quest", std::string_view(kTwoStages));
    ASSERT_TRUE(script->ParseTextAsset(asset));
    ScriptStage& from = *script->GetStage(0);
    ScriptStage& to = *script->GetStage(1);
    // Ids are looked up per stage, so id 1 names a different node on each. A node of another type
    // makes the cast null, which the assertions below catch before any port is used.
    auto* source = dynamic_cast<AddAction*>(from.FindNode(1));
    auto* copy = dynamic_cast<AddAction*>(to.FindNode(1));
    ASSERT_NE(nullptr, source);
    ASSERT_NE(nullptr, copy);
    auto hp = from.CreateVariable(Engine::TypeOf<float>(), "", "hp");
    // Stays null when the target stage lacks hp, so the same two comparisons below check for a
    // bound port in one case and an unbound port in the other.
    std::shared_ptr<IScriptVariable> targetHp;
    if (c.targetHasVariable) targetHp = to.CreateVariable(Engine::TypeOf<float>(), "", "hp");
    ASSERT_TRUE(source->a.SetBoundVariable(hp));
    ASSERT_TRUE(source->sum.SetBoundVariable(hp));

    Engine::LogCapture log;
    source->a.CopyTo(to, *copy, copy->a);
    source->sum.CopyTo(to, copy->sum);

    // The comparison is by pointer: a copy still bound to the first stage's hp would fail,
    // although the name is the same.
    EXPECT_EQ(targetHp, copy->a.GetBoundVariable());
    EXPECT_EQ(targetHp, copy->sum.GetBoundVariable());
    const std::string inputError =
        "[VeskScript] Failed to find local variable during input port copy. Input [a] variable [hp]";
    const std::string outputError =
        "[VeskScript] Failed to find local variable during output port copy. Output [sum] variable [hp]";
    int errors = 0;
    for (const Engine::LogEntry& entry : log.Entries()) {
      if (entry.type != Engine::LogType::Error) continue;
      ++errors;
      EXPECT_TRUE(entry.message == inputError || entry.message == outputError) << entry.message;
      EXPECT_EQ("Quest", entry.context);
    }
    // One error for each copied port. Without the count, a run that logged nothing would pass the
    // second case.
    EXPECT_EQ(c.targetHasVariable ? 0 : 2, errors);
  }
}

}  // namespace
}  // namespace VeskScript
