// Any bytes read as a script text and as a library text, with the test nodes registered. An
// editable script read from the input is written, read again and compared: the second reading
// keeps the stages, the node ids and types, the resolved links and the trigger targets. The
// first reading's copy is run for one update. The bytes are also loaded through the script
// manager as a scene's libraries and as a script master. No input may crash or hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptManager.h"
#include "script/testing/ScriptTestNodes.h"

namespace {

std::string Shape(VeskScript::ScriptStage& stage) {
  std::string shape = stage.StageName() + "\n";
  for (const auto& node : stage.Nodes()) {
    shape += std::to_string(node->ID()) + " " + node->NodeTypeString() + "\n";
    for (VeskScript::InputPort* port : node->InputPorts())
      if (VeskScript::OutputPort* linked = port->GetBoundPort()) shape += " in " + port->FieldName() + "<" + linked->ConnectString() + "\n";
    for (VeskScript::TriggerPort* port : node->TriggerPorts()) shape += " tr " + port->FieldName() + ">" + port->ToString() + "\n";
  }
  return shape;
}

std::string Shape(VeskScript::Script& script) {
  std::string shape = std::to_string(script.StageCount()) + " stages\n";
  for (const auto& stage : script.Stages()) shape += Shape(*stage);
  for (const auto& function : script.Library().functions) shape += "function " + Shape(function->Stage());
  return shape;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  static const bool registered = (VeskScriptTest::RegisterScriptTestNodes(), true);
  (void)registered;
  std::string_view text(reinterpret_cast<const char*>(data), size);

  VeskScript::Script script(false, false, Engine::Guid::NewGuid(), "Fuzz", "Fuzz");
  if (script.Parse(text)) {
    std::string written = script.SerializeToString();
    VeskScript::Script again(false, false, script.Guid(), "Fuzz", "Fuzz");
    if (!again.Parse(written)) std::abort();
    if (Shape(script) != Shape(again)) std::abort();
    auto copy = script.MakeACopy();
    copy->Activate(0);
    copy->Update(0.02f);
    copy->Dispose();
  }

  VeskScript::ScriptLibrary library(Engine::Guid::Empty(), "FuzzLib", true);
  VeskScript::ScriptLibraryText::ParseText(library, text);
  VeskScript::ScriptLibraryText::CleanUp(library);

  // The same bytes as a scene's two libraries and as a script master: every registered library is
  // read whole, and unloading leaves nothing registered.
  auto asset = std::make_shared<Engine::TextAsset>("FuzzLib", text);
  const VeskScript::ScriptManager::LibraryReference list[] = {{"1b4e28ba-2fa1-11d2-883f-0016d3cca427", asset},
                                                              {"6fa459ea-ee8a-3ca4-894e-db77e160355e", asset}};
  VeskScript::ScriptManager::LoadLibraries(list);
  for (int i = 0; i < VeskScript::ScriptManager::LoadedLibraryCount(); ++i)
    for (const auto& function : VeskScript::ScriptManager::GetLibraryAtIndex(i)->functions)
      if (function->HasPendingBody()) std::abort();
  VeskScript::ScriptManager::GetOrLoadScript(Engine::Guid::Parse("886313e1-3b8a-5372-9b90-0c9aee199e5d"), asset, false);
  VeskScript::ScriptManager::UnloadEverything();
  if (VeskScript::ScriptLibrary::FindLoaded(Engine::Guid::Parse(list[0].guid))) std::abort();
  return 0;
}
