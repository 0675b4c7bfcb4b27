#include "script/bindings/RuntimeScriptCompiler.h"

#include "engine/debug/Debug.h"
#include "platform/runtime/Format.h"
#include "script/document/ScriptFileUtility.h"
#include "script/exec/ScriptManager.h"

namespace VeskScript {

std::shared_ptr<Script> RuntimeScriptCompiler::Compile(IScriptHolder* holder, Engine::Guid scriptGuid,
                                                       const std::shared_ptr<Engine::TextAsset>& asset,
                                                       const std::string& instanceName) {
  try {
    if (scriptGuid.IsEmpty() && asset) scriptGuid = ScriptFileUtility::GetGuidFromFile(asset.get());
    Script* master = ScriptManager::GetOrLoadScript(scriptGuid, asset, false);
    if (!master) {
      Debug::LogError("Unable to compile script with RuntimeScriptCompiler. Missing script asset file or invalid script GUID?");
      return nullptr;
    }
    std::shared_ptr<Script> copy(master->MakeACopy(instanceName));
    copy->SetOwner(holder);
    return copy;
  } catch (const std::exception&) {
    throw ScriptCompileException(scriptGuid, asset,
                                 Engine::Format("Failed to compile the script: {0}", asset ? asset->name() : std::string()),
                                 std::current_exception());
  }
}

}  // namespace VeskScript
