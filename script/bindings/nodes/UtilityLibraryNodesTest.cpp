/*
 * Runs one node at a time in a small script and checks what it did. Check builds the script from a
 * Case, ties probes to the ways out of the node, fires the event and compares the result. The
 * probes write to one static log, which Check clears first and reads last. Show turns the logged
 * values into the text that a Case expects.
 */
#include "script/bindings/nodes/UtilityLibraryNodesTest.h"

#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptDebugger.h"
#include "script/testing/ScriptTestNodes.h"

namespace UtilityNodesTest {

void ProbeAction::OnExecuted() {
  // The value is read when the probe runs, so the probe on onFinished sees the output as the node
  // left it.
  Log().emplace_back(name, value.GetValue());
  SetAsDone();
}

}  // namespace UtilityNodesTest

namespace Utils::ScriptingNodes::UtilityNodesTesting {

std::string Show(const ::Engine::Value& value) {
  // Null, empty bytes and empty text all show as "none", so a case that expects "none" does not
  // tell them apart.
  if (value.IsNull()) return "none";
  if (auto* bytes = value.As<Bytes>()) return bytes->empty() ? "none" : Hex(*bytes);
  if (auto entry = UnboxEntry(value)) return "entry:" + entry->Key();
  if (auto* text = value.AsString()) return text->empty() ? "none" : *text;
  return value.ToString();
}

void UtilityLibraryNodesTest::SetUp() {
  ::Engine::ApplicationOptions options;
  options.dataFolder = folder_.Path() + "/app";
  ::Engine::Application::Configure(options);
  VeskScriptTest::RegisterScriptTestNodes();
  RegisterUtilityLibraryNodes();
  VeskScript::ScriptNodeFactory::Register<ProbeAction>();
  // Read after Configure, so that the path follows the data folder of this test.
  storePath_ = ::Engine::Application::PersistentDataPath() + "/nodes.save";
  store_ = std::make_shared<IO::LocalFileStorage>(storePath_);
  // Two entries, neither of them secured: "alpha" with 3 bytes of text and "beta" with 2 bytes
  // that are not valid UTF-8.
  store_->SetStringData("alpha", false, "abc");
  store_->SetByteData("beta", false, B("\x0a\xff"));
}

void UtilityLibraryNodesTest::TearDown() {
  // Disposed by hand because a boxed copy of the pointer may keep the object alive after reset.
  // The test for null covers a SetUp that stopped early.
  if (store_) store_->Dispose();
  store_.reset();
  ::Engine::Application::Configure({});
  ::Engine::Application::SetIsEditor(false);
  VeskScript::ScriptDebugger::OnStop();
}

void UtilityLibraryNodesTest::Check(const Case& c) {
  SCOPED_TRACE(c.label);
  ProbeAction::Log().clear();
  ::Engine::LogCapture log;
  VeskScript::Script script(false, false, ::Engine::Guid::NewGuid(), "Nodes", "Nodes");
  script.CreateNewStage();
  VeskScript::ScriptStage& stage = *script.GetStage(0);
  auto* event = stage.CreateNode<VeskScriptTest::TestEvent>();
  auto* node = dynamic_cast<VeskScript::ScriptAction*>(stage.CreateNode(*c.node));
  ASSERT_NE(nullptr, node);
  for (const auto& [key, value] : c.inputs) {
    VeskScript::InputPort* port = node->FindInputPort(key);
    ASSERT_NE(nullptr, port) << key;
    port->SetDefaultValue(value);
  }
  event->onEvent.AddAction(node);
  auto* finished = stage.CreateNode<ProbeAction>();
  finished->name = "onFinished";
  node->onFinished.AddAction(finished);
  if (!c.output.empty()) {
    VeskScript::OutputPort* out = nullptr;
    // Takes the first port with the display name, so outputs are named in a Case as "count" and
    // not by their member.
    for (auto* port : node->OutputPorts())
      if (port->DisplayName() == c.output && !out) out = port;
    ASSERT_NE(nullptr, out) << c.output;
    finished->value.SetBoundPort(out);
  }
  if (auto* branch = dynamic_cast<VeskScript::BranchScriptAction*>(node)) {
    for (auto* port : {&branch->onTrue, &branch->onFalse}) {
      auto* probe = stage.CreateNode<ProbeAction>();
      probe->name = port == &branch->onTrue ? "onTrue" : "onFalse";
      port->AddAction(probe);
    }
  }
  script.Activate(0);
  ASSERT_TRUE(event->Fire());
  script.Update(0);
  EXPECT_FALSE(event->IsBusy());

  std::string path;
  std::string shown;
  // The names of the branch probes are joined in the order they ran. A plain node leaves the path
  // empty, and a branch that took both ways would show as "onTrueonFalse" and fail.
  for (const auto& [name, value] : ProbeAction::Log()) {
    if (name == "onFinished")
      shown = Show(value);
    else
      path += name;
  }
  EXPECT_EQ(c.path, path);
  if (!c.output.empty()) {
    EXPECT_EQ(c.expected, shown);
  }
  // A case without an expected error must log no error or exception at all; otherwise the expected
  // text has to appear in the log.
  if (c.error.empty()) {
    EXPECT_EQ(0, log.Count(::Engine::LogType::Error) + log.Count(::Engine::LogType::Exception));
  } else {
    EXPECT_TRUE(log.Contains(c.error)) << c.error;
  }
}

}  // namespace Utils::ScriptingNodes::UtilityNodesTesting
