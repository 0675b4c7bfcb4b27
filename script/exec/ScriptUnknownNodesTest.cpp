#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/runtime/Log.h"
#include "script/document/ScriptLimits.h"
#include "script/exec/Script.h"
#include "script/testing/ScriptTestNodes.h"
#include "script/exec/ScriptUnknownNodes.h"

namespace VeskScript {
namespace {

using VeskScriptTest::RecordAction;
using VeskScriptTest::TestEvent;

std::string Block(const std::string& body) { return "{\n" + body + "}\n"; }

class ScriptUnknownNodesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VeskScriptTest::RegisterScriptTestNodes();
    RecordAction::Log().clear();
  }
  // A stage with the local variable x (2.5) and the given node blocks.
  static std::string StageText(const std::string& blocks) {
    Script built(false, false, Engine::Guid::NewGuid(), "Unk", "Unk");
    built.CreateNewStage();
    auto x = built.GetStage(0)->CreateVariable(Engine::TypeOf<float>(), "", "x");
    x->SetValue(Engine::Value(2.5f));
    std::string text = built.SerializeToString();
    std::size_t end = text.find("</stage>");
    return text.substr(0, end) + blocks + text.substr(end);
  }
  static std::unique_ptr<Script> Read(const std::string& text) {
    auto script = std::make_unique<Script>(false, false, Engine::Guid::NewGuid(), "Unk", "Unk");
    EXPECT_TRUE(script->Parse(text));
    return script;
  }
};

const std::string kBlocks =
    Block("\t\"id\":11,\n\t\"type\":\"VeskScriptTest.TestEvent\",\n\t\"onEvent\":\"12\",\n\t\"position\":[X:0 Y:0]\n") +
    Block("\t\"id\":12,\n\t\"type\":\"VeskScript.RemovedScriptAction\",\n\t\"count\":5,\n\t\"store\":[LVAR:x],\n"
          "\t\"onDone\":\"13\",\n\t\"onMore\":13,\n\t\"online\":\"13\",\n\t\"onFinished\":\"13\",\n"
          "\t\"comment\":\"old node\",\n\t\"position\":[X:10 Y:20]\n") +
    Block("\t\"id\":13,\n\t\"type\":\"VeskScriptTest.RecordAction\",\n\t\"in\":[OUT:12;store],\n\t\"onFinished\":\"\",\n"
          "\t\"position\":[X:0 Y:0]\n") +
    Block("\t\"id\":14,\n\t\"type\":\"Gone.Event\",\n\t\"onEvent\":\"\",\n\t\"power\":7,\n\t\"position\":[X:0 Y:0]\n");

TEST_F(ScriptUnknownNodesTest, PlaceholdersKeepTheirLinesAndWriteThemBack) {
  Engine::LogCapture log;
  auto script = Read(StageText(kBlocks));
  ScriptStage& stage = *script->GetStage(0);
  ASSERT_EQ(5, stage.NodeCount());  // with the stage's entry point
  EXPECT_EQ(1, log.Count(Engine::LogType::Error, "Failed to find script node type from type name: VeskScript.RemovedScriptAction"));
  auto* action = dynamic_cast<UnknownScriptAction*>(stage.FindNode(12));
  ASSERT_NE(nullptr, action);
  EXPECT_NE(nullptr, dynamic_cast<UnknownScriptEvent*>(stage.FindNode(14)));
  EXPECT_EQ("UNK[VeskScript.RemovedScriptAction]", action->NodeName());
  EXPECT_TRUE(action->IsDynamic());
  EXPECT_EQ("old node", action->Comment().value_or(""));

  // "onDone" with a quoted list is a trigger port; "onMore" unquoted and "online" are inputs.
  ASSERT_NE(nullptr, action->FindTriggerPort("onDone"));
  EXPECT_EQ(1, action->FindTriggerPort("onDone")->TriggerCount());
  EXPECT_EQ(nullptr, action->FindTriggerPort("onMore"));
  EXPECT_EQ(nullptr, action->FindTriggerPort("online"));
  EXPECT_NE(nullptr, action->FindInputPort("onMore"));
  EXPECT_NE(nullptr, action->FindInputPort("online"));
  InputPort* count = action->FindInputPort("count");
  ASSERT_NE(nullptr, count);
  EXPECT_TRUE(count->IsDynamic());
  // The line another node links to became an output with the line's variable.
  EXPECT_EQ(nullptr, action->FindInputPort("store"));
  OutputPort* store = action->FindOutputPort("store", nullptr);
  ASSERT_NE(nullptr, store);
  ASSERT_NE(nullptr, store->GetBoundVariable());
  EXPECT_EQ("x", store->GetBoundVariable()->Name());
  auto& record = dynamic_cast<RecordAction&>(*stage.FindNode(13));
  EXPECT_EQ(store, record.in.GetBoundPort());

  const std::string written = script->SerializeToString();
  for (const char* line : {"\"type\":\"VeskScript.RemovedScriptAction\"", "\"store\":[LVAR:x]", "\"onDone\":\"13\"",
                           "\"online\":", "\"onMore\":", "\"count\":[TYPE:", "\"type\":\"Gone.Event\"", "\"power\":[TYPE:",
                           "\"in\":[OUT:12;store]"})
    EXPECT_NE(std::string::npos, written.find(line)) << line << "\n" << written;
  // From the first write on the text is stable, and the values read back the same.
  auto again = Read(written);
  auto body = [](const std::string& text) { return text.substr(text.find('\n')); };  // past the GUID line
  EXPECT_EQ(body(written), body(again->SerializeToString()));
  auto* reread = dynamic_cast<UnknownScriptAction*>(again->GetStage(0)->FindNode(12));
  ASSERT_NE(nullptr, reread);
  EXPECT_EQ(ScriptUtility::GetValueString(count->GetDefaultValue()),
            ScriptUtility::GetValueString(reread->FindInputPort("count")->GetDefaultValue()));
  EXPECT_EQ(&count->InputType(), &reread->FindInputPort("count")->InputType());
}

TEST_F(ScriptUnknownNodesTest, AnUnknownEventKeepsItsLinksWhereverItsSourceStands) {
  // Node 21 makes its output on demand; the event before it links late, the event after it at once.
  const std::string blocks =
      Block("\t\"id\":20,\n\t\"type\":\"Gone.EarlyEvent\",\n\t\"value\":[OUT:21;later],\n\t\"onEvent\":\"\",\n"
            "\t\"position\":[X:0 Y:0]\n") +
      Block("\t\"id\":21,\n\t\"type\":\"Gone.Source\",\n\t\"position\":[X:0 Y:0]\n") +
      Block("\t\"id\":22,\n\t\"type\":\"Gone.LateEvent\",\n\t\"value\":[OUT:21;later],\n\t\"onEvent\":\"\",\n"
            "\t\"position\":[X:0 Y:0]\n");
  auto script = Read(StageText(blocks));
  for (int pass = 0; pass < 2; ++pass) {
    ScriptStage& stage = *script->GetStage(0);
    OutputPort* later = stage.FindNode(21)->FindOutputPort("later", nullptr);
    ASSERT_NE(nullptr, later) << pass;
    EXPECT_EQ(later, stage.FindNode(20)->FindInputPort("value")->GetBoundPort()) << pass;
    EXPECT_EQ(later, stage.FindNode(22)->FindInputPort("value")->GetBoundPort()) << pass;
    script = Read(script->SerializeToString());
  }
}

TEST_F(ScriptUnknownNodesTest, AnUnknownActionLogsAndLetsTheFlowGoOn) {
  auto script = Read(StageText(kBlocks));
  ScriptStage& stage = *script->GetStage(0);
  script->Activate(0);
  Engine::LogCapture log;
  ASSERT_TRUE(dynamic_cast<TestEvent&>(*stage.FindNode(11)).Fire());
  script->Update(0);
  EXPECT_EQ(1, log.Count(Engine::LogType::Error, "Executed Unknown Action [VeskScript.RemovedScriptAction]."));
  // "onFinished" and "onDone" both name the record; only the finishing port runs it.
  ASSERT_EQ(1u, RecordAction::Log().size());
  EXPECT_EQ(0u, RecordAction::Log()[0].rfind("13:", 0));
}

TEST_F(ScriptUnknownNodesTest, ATypeNameThatCannotBeWrittenBackMakesNoPlaceholder) {
  Engine::LogCapture log;
  auto script = Read(StageText(Block("\t\"id\":10,\n\t\"type\":\"Gone\"Node\",\n\t\"position\":[X:0 Y:0]\n") +
                               Block("\t\"id\":11,\n\t\"type\":\"Gone\\\\Node\",\n\t\"position\":[X:0 Y:0]\n")));
  EXPECT_EQ(nullptr, script->GetStage(0)->FindNode(10));
  EXPECT_EQ(nullptr, script->GetStage(0)->FindNode(11));
  EXPECT_EQ(2, log.Count(Engine::LogType::Error, "Failed to find script node type from type name: "));
}

TEST_F(ScriptUnknownNodesTest, CopiesKeepTheNameButNoExtraPorts) {
  auto script = Read(StageText(kBlocks));
  ScriptStage& stage = *script->GetStage(0);
  Engine::LogCapture log;
  auto copy = stage.FindNode(12)->CreateCopy(stage);
  auto* unknown = dynamic_cast<UnknownScriptAction*>(copy.get());
  ASSERT_NE(nullptr, unknown);
  EXPECT_EQ("VeskScript.RemovedScriptAction", unknown->UnknownType());
  EXPECT_EQ("UNK[VeskScript.RemovedScriptAction]", unknown->NodeName());
  EXPECT_EQ(nullptr, unknown->FindInputPort("count"));
  EXPECT_EQ(nullptr, unknown->FindTriggerPort("onDone"));
  copy->Dispose();
}

TEST_F(ScriptUnknownNodesTest, OutputsMadeOnDemandAreBounded) {
  auto script = Read(StageText(Block("\t\"id\":10,\n\t\"type\":\"Gone.Action\",\n\t\"position\":[X:0 Y:0]\n")));
  ScriptNode& node = *script->GetStage(0)->FindNode(10);
  // A more specific expected type narrows a dynamic output made before.
  OutputPort* made = node.FindOutputPort("value", nullptr);
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(&Engine::TypeOf<Engine::Value>(), &made->OutputType());
  EXPECT_EQ(made, node.FindOutputPort("value", &Engine::TypeOf<float>()));
  EXPECT_EQ(&Engine::TypeOf<float>(), &made->OutputType());

  // Lines of the block and outputs asked for later share the block's line limit.
  std::string lines = "\t\"id\":20,\n\t\"type\":\"Gone.Action\",\n\t\"position\":[X:0 Y:0]\n";
  const std::size_t extra = ScriptLimits::MaxBlockLines - 3;
  for (std::size_t i = 0; i < extra; ++i) lines += "\t\"k" + std::to_string(i) + "\":1,\n";
  auto full = Read(StageText(Block(lines)));
  ScriptNode& big = *full->GetStage(0)->FindNode(20);
  EXPECT_EQ(extra, big.InputPorts().size());
  Engine::LogCapture log;
  for (std::size_t i = extra; i < ScriptLimits::MaxBlockLines; ++i)
    ASSERT_NE(nullptr, big.FindOutputPort("out" + std::to_string(i), nullptr));
  EXPECT_EQ(nullptr, big.FindOutputPort("one too many", nullptr));
  EXPECT_EQ(1, log.Count(Engine::LogType::Error, "MaxBlockLines"));
  EXPECT_EQ(ScriptLimits::MaxBlockLines, big.InputPorts().size() + big.OutputPorts().size());
}

}  // namespace
}  // namespace VeskScript
