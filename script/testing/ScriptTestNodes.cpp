#include "script/testing/ScriptTestNodes.h"

template const Engine::TypeInfo& Engine::TypeOf<VeskScriptTest::TestEvent>();
template const Engine::TypeInfo& Engine::TypeOf<VeskScriptTest::AddAction>();
template const Engine::TypeInfo& Engine::TypeOf<VeskScriptTest::WaitAction>();
template const Engine::TypeInfo& Engine::TypeOf<VeskScriptTest::ThrowAction>();
template const Engine::TypeInfo& Engine::TypeOf<VeskScriptTest::PingAction>();
template const Engine::TypeInfo& Engine::TypeOf<VeskScriptTest::RecordAction>();
template const Engine::TypeInfo& Engine::TypeOf<VeskScriptTest::ShadowAction>();

namespace VeskScriptTest {

void RegisterScriptTestNodes() {
  VeskScript::ScriptNodeFactory::RegisterCoreNodes();
  VeskScript::ScriptNodeFactory::Register<TestEvent>();
  VeskScript::ScriptNodeFactory::Register<AddAction>();
  VeskScript::ScriptNodeFactory::Register<WaitAction>();
  VeskScript::ScriptNodeFactory::Register<ThrowAction>();
  VeskScript::ScriptNodeFactory::Register<PingAction>();
  VeskScript::ScriptNodeFactory::Register<RecordAction>();
  VeskScript::ScriptNodeFactory::Register<ShadowAction>();
}

}  // namespace VeskScriptTest
