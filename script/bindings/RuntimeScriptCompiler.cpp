/*
 * Gives a holder its own instance of a script. Compile makes sure that the node families are
 * registered, finds or loads the master for the GUID, copies it and makes the holder the owner of
 * the copy. The registration must come first, since reading a script needs its node types.
 */
#include "script/bindings/RuntimeScriptCompiler.h"

#include <mutex>

#include "engine/debug/Debug.h"
#include "platform/runtime/Format.h"
#include "script/bindings/ActorEventScriptNodes.h"
#include "script/bindings/EngineCallbackEvents.h"
#include "script/bindings/nodes/ChannelMessageNodes.h"
#include "script/bindings/nodes/LocalizationScriptNodes.h"
#include "script/bindings/nodes/ReflectionScriptActions.h"
#include "script/bindings/nodes/UtilityLibraryNodes.h"
#include "script/document/ScriptFileUtility.h"
#include "script/exec/ScriptManager.h"

namespace VeskScript {

namespace {

// The node families of the app, known to the node factory before the first script is read.
void RegisterAppNodeFamilies() {
  // Callers on other threads wait until the first has finished. If a registration throws, the flag
  // stays unset and the next call tries again.
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterEngineCallbackEvents();
    RegisterReflectionNodes();
    Localization::Nodes::RegisterLocalizationNodes();
    RegisterActorEventNodes();
    RegisterChannelMessageNodes();
    Utils::ScriptingNodes::RegisterUtilityLibraryNodes();
  });
}

}  // namespace

std::shared_ptr<Script> RuntimeScriptCompiler::Compile(IScriptHolder* holder, Engine::Guid scriptGuid,
                                                       const std::shared_ptr<Engine::TextAsset>& asset,
                                                       const std::string& instanceName) {
  RegisterAppNodeFamilies();
  try {
    // The parameter itself is overwritten, so a later ScriptCompileException carries the GUID read
    // from the asset.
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
    // The first failure travels along as the inner exception. The asset may be null here, and the
    // message then has an empty name.
    throw ScriptCompileException(scriptGuid, asset,
                                 Engine::Format("Failed to compile the script: {0}", asset ? asset->name() : std::string()),
                                 std::current_exception());
  }
}

}  // namespace VeskScript
