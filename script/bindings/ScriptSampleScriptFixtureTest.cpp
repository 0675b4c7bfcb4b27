/*
 * Sets up the world for the sample script test and builds the script that the test runs. SetUp
 * registers the node types first, because SampleScriptText looks each node up by its type name,
 * wires four event chains and returns the script as text. When that text later runs, the chains
 * report through the shared RecordAction log, which Recorded turns back into numbers.
 */
#include "script/bindings/ScriptSampleScriptTest.h"

#include <string>
#include <vector>

#include "platform/runtime/Reflection.h"
#include "script/bindings/ActorEventScriptNodes.h"
#include "script/bindings/EngineCallbackEvents.h"
#include "script/bindings/ScriptComponent.h"
#include "script/bindings/nodes/ChannelMessageNodes.h"
#include "script/bindings/nodes/LocalizationScriptNodes.h"
#include "script/bindings/nodes/UtilityLibraryNodes.h"
#include "script/document/ScriptReferences.h"
#include "script/exec/ScriptInvocation.h"
#include "script/exec/ScriptManager.h"
#include "script/testing/ScriptTestNodes.h"

namespace VeskScript {
namespace {

using VeskScriptTest::RecordAction;

// A node of the registered type named after T. Found by name: TypeOf<T>() would compile the
// reflection of each node family again here.
template <class T>
T& Make(ScriptStage& stage) {
  // The type must already be registered, so SetUp has to run first. The stage creates the node
  // from the type found at run time, and the cast gives back its concrete class, whose ports the
  // caller then sets.
  return *dynamic_cast<T*>(
      stage.CreateNode(*Engine::TypeRegistry::Find(Engine::reflection::QualifiedName<T>())));
}

RecordAction& Record(ScriptStage& stage, int number) {
  auto& record = Make<RecordAction>(stage);
  record.number.SetDefault(number);
  return record;
}

}  // namespace

void ScriptSampleScriptTest::SetUp() {
  Engine::TestWorld::SetUp();
  VeskScriptTest::RegisterScriptTestNodes();
  // What the component's loader registers, needed here to make the script in code first.
  RegisterEngineCallbackEvents();
  RegisterActorEventNodes();
  RegisterChannelMessageNodes();
  Localization::Nodes::RegisterLocalizationNodes();
  Utils::ScriptingNodes::RegisterUtilityLibraryNodes();
  // The log is shared between tests, so entries left by an earlier one would show up in Recorded.
  RecordAction::Log().clear();
  ScriptManager::UnloadEverything();
}

void ScriptSampleScriptTest::TearDown() {
  ScriptBackgroundExecutor::CleanUp();
  ScriptManager::UnloadEverything();
  ScriptReferences::Clear();
  Engine::TestWorld::TearDown();
}

std::vector<int> ScriptSampleScriptTest::Recorded() {
  std::vector<int> numbers;
  // The number follows the last colon: an entry ending in ":12" gives 12. An entry without a colon
  // is parsed whole, since npos + 1 wraps to 0, and std::stoi throws if it finds no number.
  for (const std::string& entry : RecordAction::Log())
    numbers.push_back(std::stoi(entry.substr(entry.rfind(':') + 1)));
  return numbers;
}

std::string ScriptSampleScriptTest::SampleScriptText() {
  Script script(false, false, Engine::Guid::NewGuid(), "sample", "sample");
  // The actor has to exist before the last event below looks it up by the same name.
  script.CreateActor("", ScriptComponent::ThisActorName);
  ScriptStage& stage = *script.CreateNewStage();
  auto& start = Make<OnEngineStartScriptEvent>(stage);
  auto& language = Make<Localization::Nodes::LocalizationGetCurrentLanguage>(stage);
  auto& crc = Make<Utils::ScriptingNodes::CRCCallComputeCRC32_0>(stage);
  auto& broadcast = Make<ChannelBroadcastScriptAction>(stage);
  start.onEvent.AddAction(&language);
  language.onFinished.AddAction(&crc);
  crc.text.SetPort(&language.languageCode);
  crc.onFinished.AddAction(&broadcast);
  ScriptChannel& channel = ScriptChannel::FindOrCreate("SampleChannel");
  broadcast.channel.SetDefaultValue(ScriptChannel::ToValue(channel));
  broadcast.messageName.SetDefaultValue(std::string("Ping"));

  auto& heard = Make<ChannelMessageScriptEvent>(stage);
  heard.channel.SetDefaultValue(ScriptChannel::ToValue(channel));
  heard.messageName.SetDefaultValue(std::string("Ping"));
  heard.onEvent.AddAction(&Record(stage, 1));

  auto& rung = Make<ScriptMessageScriptEvent>(stage);
  rung.messageName.SetDefaultValue(std::string("Ring"));
  rung.onEvent.AddAction(&Record(stage, 2));

  auto& opened = Make<ActorEventScriptEvent>(stage);
  opened.actor.SetDefault(BoxReference(script.FindActor(ScriptComponent::ThisActorName)));
  opened.eventName.SetDefault(std::string("Open"));
  opened.onEvent.AddAction(&Record(stage, 3));
  return script.SerializeToString();
}

}  // namespace VeskScript
