#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/device/Application.h"
#include "script/document/ScriptWriter.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptFunctionNode.h"
#include "script/exec/ScriptFunctionNodes.h"
#include "script/exec/ScriptModifications.h"
#include "script/testing/ScriptTestNodes.h"

namespace VeskScript {
namespace {

std::string Node(int id, const std::string& type, const std::string& rest) {
  return "{\n\t\"id\":" + std::to_string(id) + ",\n\t\"type\":\"" + type + "\",\n" + rest +
         "\t\"position\":[X:0 Y:0]\n}\n";
}

// A script whose stage calls "Sum" (one parameter "a") and "Later", which does not exist yet.
std::string Text() {
  return "<script guid=0f8fad5b-d9cb-469f-a165-70867728950e>\n<library>\n<function name=\"Sum\">\n" +
         Node(1, "VeskScript.FunctionEntryScriptEvent", "\t\"automaticExit\":true,\n") +
         Node(2, "VeskScript.FuncIntParamScriptNode", "\t\"name\":\"a\",\n") + "</function>\n</library>\n" +
         "<stage index=0 name=\"Main\">\n" + Node(1, "VeskScriptTest.TestEvent", "\t\"onEvent\":\"2\",\n") +
         Node(2, "VeskScript.ScriptFunctionNode",
              "\t\"function\":\"Sum\",\n\t\"param-a\":4,\n\t\"onFinished\":\"\",\n") +
         Node(3, "VeskScript.ScriptFunctionNode", "\t\"function\":\"Later\",\n\t\"onFinished\":\"\",\n") +
         "</stage>\n</script>\n";
}

class ScriptFunctionEditsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VeskScriptTest::RegisterScriptTestNodes();
    script_ = std::make_unique<Script>(false, false, Engine::Guid::NewGuid(), "Edit", "Edit");
    ASSERT_TRUE(script_->Parse(Text()));
    sum_ = ScriptLibraryText::FindFunction(script_->Library(), "Sum");
    call_ = dynamic_cast<ScriptFunctionNode*>(script_->GetStage(0)->FindNode(2));
    later_ = dynamic_cast<ScriptFunctionNode*>(script_->GetStage(0)->FindNode(3));
  }
  void Save() {
    std::ostringstream out;
    ScriptWriter writer(out);
    script_->Serialize(writer, true);
  }
  bool HasInput(ScriptNode& node, const std::string& key) {
    for (const auto& k : node.InputPortKeys())
      if (k == key) return true;
    return false;
  }
  std::unique_ptr<Script> script_;
  ScriptFunction* sum_ = nullptr;
  ScriptFunctionNode* call_ = nullptr;
  ScriptFunctionNode* later_ = nullptr;
};

TEST_F(ScriptFunctionEditsTest, AReadOrCopiedFunctionIsUnmodifiedAndEditsMarkItAndItsDocumentsOnce) {
  ASSERT_NE(nullptr, sum_);
  EXPECT_FALSE(sum_->IsModified());
  // The internal library has no asset of its own, so it always reads as modified; its stored mark
  // is what edits and saves move.
  EXPECT_FALSE(script_->Library().IsMarkedModified());
  EXPECT_TRUE(script_->Library().IsModified());
  auto copy = sum_->CreateCopy(nullptr, nullptr);
  EXPECT_FALSE(copy->IsModified());
  copy->Dispose();

  sum_->SetIsPublic(true);  // unchanged: nothing marked
  EXPECT_FALSE(sum_->IsModified());
  sum_->SetIsPublic(false);
  EXPECT_TRUE(sum_->IsModified());
  EXPECT_TRUE(script_->Library().IsModified());
  EXPECT_TRUE(script_->IsModified());
  EXPECT_TRUE(sum_->IsPrivate());
  EXPECT_EQ("Sum *private*", sum_->HierarchyText());

  Save();
  EXPECT_FALSE(sum_->IsModified());
  EXPECT_FALSE(script_->Library().IsMarkedModified());
  sum_->MoveInHierarchy("Maths");
  EXPECT_EQ("Maths", sum_->HierarchyPath().value_or(""));
  EXPECT_TRUE(script_->Library().IsModified());
  sum_->MoveInHierarchy("");
  EXPECT_FALSE(sum_->HierarchyPath().has_value());
  // Through the authoring host's item interface: no path is none too.
  IHierarchyItem& item = *sum_;
  item.MoveInHierarchy("Maths/Whole");
  EXPECT_EQ("Maths/Whole", item.HierarchyPath().value_or(""));
  item.MoveInHierarchy(std::nullopt);
  EXPECT_FALSE(item.HierarchyPath().has_value());

  sum_->SetDescription("Adds things.");
  EXPECT_EQ("Adds things.", sum_->Description().value_or(""));
  EXPECT_EQ("Adds things.", sum_->HierarchyTooltip().value_or(""));
}

TEST_F(ScriptFunctionEditsTest, ParameterAndReturnTextsReachTheirPorts) {
  Save();
  ScriptFunction::InputParameter param = sum_->InputParameters()[0];
  param.SetName("first");
  param.SetDescription("The first number.");
  EXPECT_EQ("first", param.inputPort->DisplayName());
  EXPECT_EQ("The first number.", param.inputPort->Description().value_or(""));
  EXPECT_TRUE(sum_->IsModified());
  EXPECT_TRUE(script_->IsModified());
}

TEST_F(ScriptFunctionEditsTest, ACallNodeFollowsItsFunctionsRenameChangeAndRemoval) {
  ASSERT_EQ(sum_, call_->Function());
  ASSERT_TRUE(HasInput(*call_, "param-a"));

  ScriptLibraryEdits::RenameFunction(script_->Library(), *sum_, "Total");
  EXPECT_EQ("Total", call_->NodeName());
  EXPECT_EQ("Total", call_->FunctionReference().value_or(""));
  EXPECT_NE(std::string::npos, script_->SerializeToString().find("\"function\":\"Total\""));
  EXPECT_EQ("[Later]", later_->NodeName());  // a call to another name hears nothing

  // A new parameter shows on the call node once the change is propagated.
  auto* added = sum_->Stage().CreateNode<FuncIntParamScriptNode>();
  added->name.SetDefaultValue(Engine::Value::From(std::string("b")));
  sum_->CollectStageInfo();
  ScriptModifications::UpdatedFunction(*sum_);
  EXPECT_TRUE(HasInput(*call_, "param-a"));
  EXPECT_TRUE(HasInput(*call_, "param-b"));
  EXPECT_FALSE(HasInput(*later_, "param-b"));
  // Removing a parameter node from the body reaches the calls by itself.
  sum_->Stage().RemoveNode(*added);
  EXPECT_FALSE(HasInput(*call_, "param-b"));
  EXPECT_TRUE(HasInput(*call_, "param-a"));

  Engine::Application::SetIsEditor(true);
  ScriptLibraryEdits::RemoveFunction(script_->Library(), "Total");
  Engine::Application::SetIsEditor(false);
  EXPECT_EQ(nullptr, call_->Function());
  EXPECT_FALSE(call_->FunctionReference().has_value());
  EXPECT_EQ("[Unknown Function]", call_->NodeName());
  EXPECT_FALSE(HasInput(*call_, "param-a"));
  EXPECT_TRUE(later_->FunctionReference().has_value());
}

TEST_F(ScriptFunctionEditsTest, AnUnresolvedReferenceIsDroppedWithItsFunctionOrFoundAfterAReimport) {
  ASSERT_EQ(nullptr, later_->Function());
  ASSERT_EQ("Later", later_->FunctionReference().value_or(""));
  // Made after the node was read: a reimport of the library finds it; ports and name stay.
  ScriptFunction* made = ScriptLibraryEdits::CreateFunction(script_->Library(), "", "Later", true);
  ASSERT_NE(nullptr, made);
  script_->GetStage(0)->OnLibraryReimport(script_->Library());
  EXPECT_EQ(made, later_->Function());
  EXPECT_EQ("[Later]", later_->NodeName());
  EXPECT_EQ(sum_, call_->Function());

  // A reimport of another library leaves a call into this one alone.
  ScriptLibrary other(Engine::Guid::NewGuid(), "Other");
  ScriptLibraryEdits::CreateFunction(other, "", "Sum", true);
  call_->OnLibraryReimport(other);
  EXPECT_EQ(sum_, call_->Function());

  // A node that still only names a function lets go of the name when that function goes.
  auto dangling = std::make_unique<Script>(false, false, Engine::Guid::NewGuid(), "D", "D");
  ASSERT_TRUE(dangling->Parse(Text()));
  auto* named = dynamic_cast<ScriptFunctionNode*>(dangling->GetStage(0)->FindNode(3));
  ScriptFunction* elsewhere = ScriptLibraryEdits::CreateFunction(dangling->Library(), "", "Later", true);
  named->OnFunctionRemoved(*elsewhere);
  EXPECT_FALSE(named->FunctionReference().has_value());
  EXPECT_EQ("[Unknown Function]", named->NodeName());
}

}  // namespace
}  // namespace VeskScript
