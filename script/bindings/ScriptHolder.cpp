/*
 * Ties scene components to the scripts they run, from compiling and starting a script to disposing
 * it or handing it over. A holder connects to the scene notices while it is enabled. The
 * activator's Start fills loadedScript_, so methods that use the script test it for null first. At
 * the end OnDestroy settles who disposes the script and tells the subclass through OnDestroyed.
 * Apart from the holders, a tracker object kept in a per-world slot cleans the script registry
 * after scene changes.
 */
#include "script/bindings/ScriptHolder.h"

#include <cctype>
#include <exception>

#include "engine/debug/Debug.h"
#include "platform/device/Application.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/HideFlags.h"
#include "platform/scene/Runtime.h"
#include "script/bindings/RuntimeScriptCompiler.h"
#include "script/document/ScriptFileUtility.h"
#include "script/exec/ScriptException.h"
#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptInvocation.h"
#include "script/exec/ScriptManager.h"

namespace VeskScript {

namespace {

// Null until the first holder wakes, and null again once the tracker it names is destroyed.
Engine::PerWorld<Engine::Ref<VeskScriptEngineTracker>> tracker;

Engine::Guid GuidOfAsset(const std::shared_ptr<Engine::TextAsset>& asset) {
  return asset ? ScriptFileUtility::GetGuidFromFile(asset.get()) : Engine::Guid::Empty();
}

}  // namespace

// ---- browser ----

Engine::Guid ScriptBrowser::ScriptGuid() {
  // The flag, not the value, marks the cache as filled, so an empty result is kept as well. A
  // browser read before its asset is set goes on answering empty until SetScriptGuid replaces it.
  if (hasCachedGuid_) return cachedGuid_;
  hasCachedGuid_ = true;
  cachedGuid_ = Engine::Guid::Empty();
  if (!scriptGuid.empty()) cachedGuid_ = Engine::Guid::TryParse(scriptGuid).value_or(Engine::Guid::Empty());
  // Reached by an empty text, by one that does not parse, and by one that parses to the empty
  // GUID.
  if (cachedGuid_.IsEmpty()) cachedGuid_ = GuidOfAsset(scriptAsset);
  return cachedGuid_;
}

void ScriptBrowser::SetScriptGuid(const Engine::Guid& guid) {
  cachedGuid_ = guid;
  hasCachedGuid_ = true;
  scriptGuid = guid.ToString();
}

void ScriptBrowser::UpdateGuid() { scriptGuid = GuidOfAsset(scriptAsset).ToString(); }

// ---- holder ----

bool ScriptHolder::ScriptActive() const {
  Script* script = GetScript();
  return script && script->IsActive();
}

// The running script answers first and its GUID is never cached here; the cache serves only the
// time without a script.
Engine::Guid ScriptHolder::ScriptGuid() {
  if (Script* script = GetScript()) return script->Guid();
  if (hasCachedGuid_) return cachedGuid_;
  auto asset = ScriptAsset();
  // Leaves before the flag is set, so an asset assigned later is still read.
  if (!asset) return Engine::Guid::Empty();
  cachedGuid_ = ScriptFileUtility::GetGuidFromFile(asset.get());
  hasCachedGuid_ = true;
  return cachedGuid_;
}

// Parses the asset afresh into a script separate from the running one. The caller owns the result,
// but it points back to this holder as its owner.
std::unique_ptr<Script> ScriptHolder::GetTempScript() {
  auto asset = ScriptAsset();
  if (!asset) return nullptr;
  std::string name = asset->name();
  // The cast matters for bytes above 127: a plain char may be negative there, and std::tolower is
  // undefined for such values.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto temp = std::make_unique<Script>(true, false, Engine::Guid::Empty(), std::move(name),
                                       InstanceName() + "(TEMPORARY)");
  temp->SetOwner(this);
  temp->ParseTextAsset(asset);
  return temp;
}

ScriptInvocation* ScriptHolder::InvokeFunction(std::string_view functionName, bool strict,
                                               const std::vector<Engine::Value>* args) {
  Script* script = GetScript();
  return script ? script->InvokeFunction(functionName, strict, args) : nullptr;
}

void ScriptHolder::Awake() {
  VeskScriptEngineTracker::CreateInstance();
  ScriptBackgroundExecutor::CreateInstance();
}

void ScriptHolder::OnEnable() {
  // An id of 0 means not connected, so enabling twice cannot deliver each notice twice. The
  // handler captures this, which is why OnDisable has to disconnect it.
  if (!loadedHandler_)
    loadedHandler_ = Engine::SceneManager::sceneLoaded().Connect(
        [this](Engine::Scene scene, Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
  if (!unloadedHandler_)
    unloadedHandler_ = Engine::SceneManager::sceneUnloaded().Connect(
        [this](Engine::Scene scene) { OnSceneUnloaded(scene); });
}

void ScriptHolder::OnDisable() {
  if (loadedHandler_) Engine::SceneManager::sceneLoaded().Disconnect(loadedHandler_);
  if (unloadedHandler_) Engine::SceneManager::sceneUnloaded().Disconnect(unloadedHandler_);
  loadedHandler_ = unloadedHandler_ = 0;
}

void ScriptHolder::OnSceneLoaded(Engine::Scene, Engine::LoadSceneMode) {
  if (Script* script = GetScript()) script->RefreshSceneReferences();
}

void ScriptHolder::OnSceneUnloaded(Engine::Scene) {
  if (Script* script = GetScript()) script->RefreshSceneReferences();
}

void ScriptHolder::OnDestroy() {
  bool disposeScript = true;
  // This extra reference keeps the script alive through OnDestroyed, where the subclass drops its
  // own, so the owner can still be checked afterwards.
  std::shared_ptr<Script> script = SharedScript();
  if (script && shouldContinueAfterDestroy_) {
    // Whether or not the executor takes it, the script is no longer this holder's to dispose.
    ScriptBackgroundExecutor::PushScript(script);
    disposeScript = false;
  }
  // Runs before the owner is cleared, so a script that is deactivated and disposed here still has
  // its holder.
  OnDestroyed(disposeScript);
  // A script that outlives its holder must not reach back to it.
  if (script && script->Owner() == this) script->SetOwner(nullptr);
}

// ---- activator ----

Engine::Guid ScriptActivator::ScriptGuid() {
  return loadedScript_ ? loadedScript_->Guid() : script.ScriptGuid();
}

std::string ScriptActivator::InstanceName() const {
  return gameObject() ? gameObject()->name() : std::string();
}

void ScriptActivator::Activate() {
  if (loadedScript_) loadedScript_->Activate(0);
}

void ScriptActivator::Deactivate() {
  if (loadedScript_ && loadedScript_->IsActive()) loadedScript_->Deactivate();
}

void ScriptActivator::Start() {
  // Comes before the asset check, so the object is kept across scenes even when no script can be
  // made.
  if (dontDestroyOnSceneChange) Engine::DontDestroyOnLoad(gameObject());
  if (!script.scriptAsset) {
    Debug::LogError(
        "Unable to create script. You need to specify a script. Disable this activator if you do not wish to "
        "use it.",
        this);
    SetEnabled(false);
    return;
  }
  try {
    loadedScript_ =
        RuntimeScriptCompiler::Compile(this, script.ScriptGuid(), script.scriptAsset, InstanceName());
    if (activateAtStart) {
      // Thrown into the catch below, so a null result and a failing compile or activation end in
      // the same report. With activateAtStart off, a null result is not reported and the activator
      // stays enabled.
      if (!loadedScript_) throw ScriptException("The script could not be loaded.");
      loadedScript_->Activate(0);
    }
  } catch (const std::exception& e) {
    Debug::LogError(Engine::Format("Exception when loading the script: {0}", script.scriptAsset->name()),
                    this);
    Debug::LogException(e, this);
    SetEnabled(false);
  }
}

void ScriptActivator::OnEnable() {
  ScriptHolder::OnEnable();
  // Nothing is loaded at the first enable, as Start comes later. This matters when an activator is
  // enabled again after OnDisable turned the events off.
  if (loadedScript_) loadedScript_->SetCanReceiveEvents(true);
}

void ScriptActivator::OnDisable() {
  ScriptHolder::OnDisable();
  if (loadedScript_) loadedScript_->SetCanReceiveEvents(false);
}

void ScriptActivator::Update() {
  if (loadedScript_ && loadedScript_->IsActive()) loadedScript_->Update(Engine::Time::deltaTime());
}

void ScriptActivator::OnDestroyed(bool disposeScript) {
  if (!loadedScript_) return;
  // When false, the script may already be running in the background executor, so only the
  // reference is dropped and the script's state is left alone.
  if (disposeScript) {
    loadedScript_->SetCanReceiveEvents(false);
    loadedScript_->Deactivate();
    loadedScript_->Dispose();
  }
  loadedScript_.reset();
}

// ---- tracker ----

void VeskScriptEngineTracker::CreateInstance() {
  if (tracker->Get()) return;
  auto* object = Engine::GameObject::Create(ObjectName);
  object->SetHideFlags(Engine::HideFlags::HideAndDontSave | Engine::HideFlags::HideInInspector);
  *tracker = object->AddComponent<VeskScriptEngineTracker>();
  Engine::DontDestroyOnLoad(object);
}

VeskScriptEngineTracker* VeskScriptEngineTracker::Instance() { return tracker->Get(); }

void VeskScriptEngineTracker::OnEnable() {
  if (!loadedHandler_)
    loadedHandler_ = Engine::SceneManager::sceneLoaded().Connect(
        [](Engine::Scene, Engine::LoadSceneMode) { OnSceneChanged(); });
  if (!unloadedHandler_)
    unloadedHandler_ = Engine::SceneManager::sceneUnloaded().Connect([](Engine::Scene) { OnSceneChanged(); });
}

void VeskScriptEngineTracker::OnDisable() {
  if (loadedHandler_) Engine::SceneManager::sceneLoaded().Disconnect(loadedHandler_);
  if (unloadedHandler_) Engine::SceneManager::sceneUnloaded().Disconnect(unloadedHandler_);
  loadedHandler_ = unloadedHandler_ = 0;
}

void VeskScriptEngineTracker::OnDestroy() {
  // The comparison keeps a tracker that is going away from clearing a slot that already names
  // another one.
  if (tracker.Exists() && tracker->Get() == this) tracker->Reset();
}

void VeskScriptEngineTracker::OnApplicationQuit() {
  if (Engine::Application::isEditor()) ScriptManager::UnloadEverything();
}

// Memory is freed as references go, so nothing is left to collect afterwards.
void VeskScriptEngineTracker::OnSceneChanged() {
  // Dropping comes first, so the refresh only deals with scripts that stay loaded.
  ScriptManager::UnloadDestroyed();
  ScriptManager::RefreshSceneReferences();
}

}  // namespace VeskScript
