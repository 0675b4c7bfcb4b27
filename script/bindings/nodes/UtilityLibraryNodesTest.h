#pragma once
// The fixture of the utility node tests: a node run from an event with its inputs set, what it
// gives read from a probe, over an app data folder of its own with a storage of two entries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/crypto/HexUtils.h"
#include "core/storage/LocalFileStorage.h"
#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "script/bindings/nodes/UtilityLibraryNodes.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptDebugger.h"
#include "script/exec/ScriptTestNodes.h"
#include "tests/peers/TempFolder.h"

namespace UtilityNodesTest {

struct Progress {
  int stars = 0;
  std::string level;
  VESK_RECORD(Progress, stars, level)
};

// Keeps what `value` reads and, by name, that it ran.
class ProbeAction : public VeskScript::ScriptAction {
 public:
  VESK_SCRIPT_NODE(ProbeAction)
  static std::vector<std::pair<std::string, ::Engine::Value>>& Log() {
    static std::vector<std::pair<std::string, ::Engine::Value>> log;
    return log;
  }
  void OnExecuted() override {
    Log().emplace_back(name, value.GetValue());
    SetAsDone();
  }
  std::string name;
  VeskScript::InPort<::Engine::Value> value;
  VESK_FIELDS(ProbeAction, VeskScript::ScriptAction, (value, VeskScript::ScriptPortAttribute("value", "")))
};

}  // namespace UtilityNodesTest

namespace Utils::ScriptingNodes::UtilityNodesTesting {

using UtilityNodesTest::ProbeAction;
using UtilityNodesTest::Progress;

inline Bytes B(std::string_view text) { return Bytes(text.begin(), text.end()); }
inline ::Engine::Value V(const Bytes& bytes) { return ::Engine::Value::From(bytes); }
inline std::string Hex(const Bytes& bytes) { return HexUtils::BytesToHex(bytes); }

// A readable form of a port value: "none", hexadecimal for bytes, the key for an entry.
inline std::string Show(const ::Engine::Value& value) {
  if (value.IsNull()) return "none";
  if (auto* bytes = value.As<Bytes>()) return bytes->empty() ? "none" : Hex(*bytes);
  if (auto entry = UnboxEntry(value)) return "entry:" + entry->Key();
  if (auto* text = value.AsString()) return text->empty() ? "none" : *text;
  return value.ToString();
}

// One node run from an event: its inputs by key, the output read (by display name) from a probe on
// onFinished, the path taken, and the error text expected in the log.
struct Case {
  std::string label;
  const ::Engine::TypeInfo* node;
  std::vector<std::pair<std::string, ::Engine::Value>> inputs;
  std::string output = {};
  std::string expected = {};
  std::string path = {};  // "onTrue", "onFalse" or "" for neither
  std::string error = {};
};

class UtilityLibraryNodesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::Engine::ApplicationOptions options;
    options.dataFolder = folder_.Path() + "/app";
    ::Engine::Application::Configure(options);
    VeskScriptTest::RegisterScriptTestNodes();
    RegisterUtilityLibraryNodes();
    VeskScript::ScriptNodeFactory::Register<ProbeAction>();
    storePath_ = ::Engine::Application::PersistentDataPath() + "/nodes.save";
    store_ = std::make_shared<IO::LocalFileStorage>(storePath_);
    store_->SetStringData("alpha", false, "abc");
    store_->SetByteData("beta", false, B("\x0a\xff"));
  }
  void TearDown() override {
    if (store_) store_->Dispose();
    store_.reset();
    ::Engine::Application::Configure({});
    ::Engine::Application::SetIsEditor(false);
    VeskScript::ScriptDebugger::OnStop();
  }

  ::Engine::Value Store() const { return BoxStorage(store_); }
  ::Engine::Value Entry(const std::string& key) const { return BoxEntry(store_->GetEntry(key)); }

  // Runs the case in a fresh script and checks what it gives.
  void Check(const Case& c) {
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
    if (c.error.empty()) {
      EXPECT_EQ(0, log.Count(::Engine::LogType::Error) + log.Count(::Engine::LogType::Exception));
    } else {
      EXPECT_TRUE(log.Contains(c.error)) << c.error;
    }
  }

  Peers::TempFolder folder_;
  std::string storePath_;
  std::shared_ptr<IO::LocalFileStorage> store_;
};

template <class T>
const ::Engine::TypeInfo* N() {
  return &::Engine::TypeOf<T>();
}

inline const std::string kAbcCrc = "891568578";  // 0x352441C2
inline const std::string kAbcSha1 = "a9993e364706816aba3e25717850c26c9cd0d89d";
inline const std::string kAbcSha256 = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

}  // namespace Utils::ScriptingNodes::UtilityNodesTesting
