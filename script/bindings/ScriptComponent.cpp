/*
 * Runs a script on behalf of a scene object. Awake compiles it, applies the stored property
 * values, links the actor "this" to the component and activates it. After that the engine
 * callbacks look up an event node cached for the current stage and invoke it, in many cases
 * through Fire. The cached nodes are raw pointers, so CheckChangedStage has to run before they are
 * used, and OnDestroyed clears them when it lets the script go. An exception thrown while a
 * callback runs is logged and disables the component, except during teardown, where it is only
 * logged.
 */
#include "script/bindings/ScriptComponent.h"

#include <algorithm>
#include <exception>

#include "engine/debug/Debug.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "script/bindings/RuntimeScriptCompiler.h"
#include "script/document/IScriptVariable.h"
#include "script/exec/ScriptException.h"

namespace VeskScript {

namespace {

// Gives the first match in the stage's order; a second event of the same type is not found. A null
// stage gives null, which is how the cached fields get cleared.
template <class T>
T* FirstEventOfType(const ScriptStage* stage) {
  if (!stage) return nullptr;
  for (ScriptEvent* event : stage->Events())
    if (auto* typed = dynamic_cast<T*>(event)) return typed;
  return nullptr;
}

}  // namespace

// ---- stored values ----

Engine::Value ScriptComponent::SerializedProperty::GetValue(ScriptLibrary* library,
                                                            const Engine::TypeInfo* valueType,
                                                            IParseUtility* parseUtility, bool ignoreCache) {
  // An object value wins over both cache and text, whatever ignoreCache says.
  if (!objValue.IsNull()) return objValue;
  if (cachedValue && !ignoreCache) return *cachedValue;
  if (value.empty()) return {};
  // The cache is refilled even when ignoreCache forced the parse. It does not record the text it
  // came from, so changed text needs the reset done in OnAfterDeserialize.
  cachedValue =
      ScriptUtility::ParseValue(nullptr, library, name, value, valueType, false, false, parseUtility);
  return *cachedValue;
}

// An index out of range gives an empty value and is not tracked. With tracking on, a valid index
// is noted once, in order of first use: requests for 2, 0, 2 leave 2, 0.
Engine::Value ScriptComponent::ParseUtility::FindObjectByIndex(int32_t index) {
  if (index < 0 || !objects_ || static_cast<std::size_t>(index) >= objects_->size()) return {};
  if (trackedIndices_ &&
      std::find(trackedIndices_->begin(), trackedIndices_->end(), index) == trackedIndices_->end())
    trackedIndices_->push_back(index);
  return (*objects_)[static_cast<std::size_t>(index)];
}

// Enabling starts with an empty list even if tracking was already on, and disabling discards the
// list, so read the indices before switching it off.
void ScriptComponent::ParseUtility::SetEnableTracking(bool enable) {
  if (enable)
    trackedIndices_.emplace();
  else
    trackedIndices_.reset();
}

// Needs the compiled script, because values are matched to its variables by name; without one the
// stored values simply stay as they are.
void ScriptComponent::DeserializeProperties() {
  if (!serializedProps || !loadedScript_) return;
  ParseUtility parseUtility(&serializedObjects);
  for (SerializedProperty& property : *serializedProps)
    DeserializeProperty(loadedScript_->Library(), property, parseUtility);
}

void ScriptComponent::DeserializeProperty(ScriptLibrary& library, SerializedProperty& property,
                                          ParseUtility& parseUtility) {
  std::shared_ptr<IScriptVariable> variable = library.FindVariable(property.name);
  // A stored value whose variable was renamed, removed or made private is skipped with a warning,
  // and the remaining properties are still applied.
  if (!variable || !variable->IsPublic()) {
    Debug::LogWarning(
        Engine::Format("Unable to find public variable with name [{0}] in script.", property.name), this);
    return;
  }
  const Engine::TypeInfo* type = &variable->InputType();
  variable->SetValue(property.GetValue(&library, type, &parseUtility, false));
  // A parsed value is made afresh, so no two copies of the script share one.
  Engine::Value fresh;
  // Same precedence as GetValue, but past the cache. With neither object nor text, the variable
  // ends up with an empty value.
  if (!property.objValue.IsNull())
    fresh = property.objValue;
  else if (!property.value.empty())
    fresh = ScriptUtility::ParseValue(nullptr, &library, property.name, property.value, type, false, false,
                                      &parseUtility);
  variable->SetValue(fresh);
}

// Drops the stored values only; variables of a script that is already loaded are not touched here.
void ScriptComponent::RevertValues() {
  serializedProps.reset();
  isDirty_ = true;
}

// Checks the stored values against a temporary copy of the script and keeps those that still name
// a public variable. With five stored and three matching, three remain and the result is true. The
// temporary script is disposed by hand on each way out, the exception path included.
bool ScriptComponent::CleanUnusedVariables() {
  std::unique_ptr<Script> temp = GetTempScript();
  if (!temp || !serializedProps) {
    if (temp) temp->Dispose();
    return false;
  }
  std::vector<SerializedProperty> kept;
  try {
    for (const SerializedProperty& property : *serializedProps) {
      auto variable = temp->Library().FindVariable(property.name);
      if (variable && variable->IsPublic()) kept.push_back(property);
    }
  } catch (...) {
    temp->Dispose();
    throw;
  }
  temp->Dispose();
  // The kept list is a subset, so equal sizes mean nothing was dropped and the stored list can
  // stay untouched.
  if (kept.size() == serializedProps->size()) return false;
  serializedProps = std::move(kept);
  return true;
}

void ScriptComponent::OnAfterDeserialize() {
  isDirty_ = true;
  // Cached values were parsed from the earlier text and would otherwise hide what was just loaded.
  if (serializedProps)
    for (SerializedProperty& property : *serializedProps) property.cachedValue.reset();
}

// ---- holder ----

Engine::Guid ScriptComponent::ScriptGuid() {
  // The loaded script's identifier goes before the one stored in the reference, which serves until
  // Awake has compiled the script.
  return loadedScript_ ? loadedScript_->Guid() : script.ScriptGuid();
}

std::string ScriptComponent::InstanceName() const {
  return gameObject() ? gameObject()->name() : std::string();
}

// ---- cached event nodes ----

void ScriptComponent::CheckChangedStage() {
  // Here -1 stands for no loaded script. Going from stage 0 to stage 2 collects the nodes again,
  // while an unchanged index costs just this comparison.
  const int index = loadedScript_ ? loadedScript_->CurrentStageIndex() : -1;
  if (index == lastStageIndex_) return;
  lastStageIndex_ = index;
  CollectCachedEvents();
}

void ScriptComponent::CollectCachedEvents() {
  // Without a script or stage, the lookups below all give null, so this also empties the cache. A
  // new cached event field needs its own line here, or it would keep a node of an earlier stage.
  const ScriptStage* stage = loadedScript_ ? loadedScript_->CurrentStage() : nullptr;
  onApplicationFocus_ = FirstEventOfType<OnEngineApplicationFocusScriptEvent>(stage);
  onApplicationPause_ = FirstEventOfType<OnEngineApplicationPauseScriptEvent>(stage);
  onApplicationQuit_ = FirstEventOfType<OnEngineApplicationQuitScriptEvent>(stage);
  onAwake_ = FirstEventOfType<OnEngineAwakeScriptEvent>(stage);
  onDestroy_ = FirstEventOfType<OnEngineDestroyScriptEvent>(stage);
  onDisable_ = FirstEventOfType<OnEngineDisableScriptEvent>(stage);
  onDrawGizmos_ = FirstEventOfType<OnEngineDrawGizmosScriptEvent>(stage);
  onDrawGizmosSelected_ = FirstEventOfType<OnEngineDrawGizmosSelectedScriptEvent>(stage);
  onEnable_ = FirstEventOfType<OnEngineEnableScriptEvent>(stage);
  onFixedUpdate_ = FirstEventOfType<OnEngineFixedUpdateScriptEvent>(stage);
  onLateUpdate_ = FirstEventOfType<OnEngineLateUpdateScriptEvent>(stage);
  onSceneLoaded_ = FirstEventOfType<OnEngineSceneLoadedScriptEvent>(stage);
  onSceneUnloaded_ = FirstEventOfType<OnEngineSceneUnloadedScriptEvent>(stage);
  onStart_ = FirstEventOfType<OnEngineStartScriptEvent>(stage);
  onCollisionEnter2D_ = FirstEventOfType<OnEngineCollisionEnter2DScriptEvent>(stage);
  onCollisionEnter_ = FirstEventOfType<OnEngineCollisionEnterScriptEvent>(stage);
  onCollisionExit2D_ = FirstEventOfType<OnEngineCollisionExit2DScriptEvent>(stage);
  onCollisionExit_ = FirstEventOfType<OnEngineCollisionExitScriptEvent>(stage);
  onCollisionStay2D_ = FirstEventOfType<OnEngineCollisionStay2DScriptEvent>(stage);
  onCollisionStay_ = FirstEventOfType<OnEngineCollisionStayScriptEvent>(stage);
  onTriggerEnter2D_ = FirstEventOfType<OnEngineTriggerEnter2DScriptEvent>(stage);
  onTriggerEnter_ = FirstEventOfType<OnEngineTriggerEnterScriptEvent>(stage);
  onTriggerExit2D_ = FirstEventOfType<OnEngineTriggerExit2DScriptEvent>(stage);
  onTriggerExit_ = FirstEventOfType<OnEngineTriggerExitScriptEvent>(stage);
  onTriggerStay2D_ = FirstEventOfType<OnEngineTriggerStay2DScriptEvent>(stage);
  onTriggerStay_ = FirstEventOfType<OnEngineTriggerStayScriptEvent>(stage);
  onUpdate_ = FirstEventOfType<OnEngineUpdateScriptEvent>(stage);
}

// ---- callbacks ----

template <class F>
void ScriptComponent::Guarded(F&& body) {
  // Only exceptions derived from std::exception stop here; anything else passes on to the caller.
  try {
    body();
  } catch (const std::exception& e) {
    Debug::LogException(e, this);
    SetEnabled(false);
  }
}

// Takes the address of the cached field instead of the node itself, because CheckChangedStage may
// replace the node; the field is read again after that check.
template <class T, class... Args>
void ScriptComponent::Fire(T* ScriptComponent::*field, bool runQueue, Args&&... args) {
  Guarded([&] {
    if (!loadedScript_ || !loadedScript_->IsActive() || !(this->*field)) return;
    CheckChangedStage();
    T* node = this->*field;
    // The stage just entered may have no event of this type.
    if (!node) return;
    node->Invoke(std::forward<Args>(args)...);
    // With runQueue false, triggers queued by the node are not run by this call.
    if (runQueue) loadedScript_->ExecuteTriggers();
  });
}

void ScriptComponent::Awake() {
  ScriptHolder::Awake();
  if (!script.scriptAsset) {
    Debug::LogError(
        "Unable to create script. You need to specify a script. Disable this component if you do not wish to use it.",
        this);
    // Without an asset there is nothing to compile, so the component switches itself off and
    // loadedScript_ stays null.
    SetEnabled(false);
    return;
  }
  try {
    loadedScript_ =
        RuntimeScriptCompiler::Compile(this, script.ScriptGuid(), script.scriptAsset, InstanceName());
    // Turning a null result into an exception sends it down the same log-and-disable path as a
    // compile error.
    if (!loadedScript_) throw ScriptException("The script could not be loaded.");
    // Stored values go in before activation, so the script already has them when it starts.
    DeserializeProperties();
    // The actor "this" stands for this component's own object; the component is its link.
    componentActor_ = loadedScript_->FindActor(ThisActorName);
    // Stays null when the script has no such actor; SendEvent then returns false.
    if (componentActor_) componentActor_->Register(this);
    loadedScript_->Activate(0);
    // Resetting the index makes the check below see a change and collect the nodes, even if the
    // script starts on the stage index last seen.
    lastStageIndex_ = -1;
    CheckChangedStage();
    if (onAwake_) {
      onAwake_->Invoke();
      loadedScript_->ExecuteTriggers();
    }
  } catch (const std::exception& e) {
    Debug::LogError(Engine::Format("Exception when loading the script: {0}", script.scriptAsset->name()),
                    this);
    Debug::LogException(e, this);
    SetEnabled(false);
  }
}

void ScriptComponent::Start() { Fire(&ScriptComponent::onStart_, true); }

void ScriptComponent::Update() {
  Guarded([&] {
    if (!loadedScript_ || !loadedScript_->IsActive()) {
      // An ended script switches the component off, so this test does not repeat on every frame.
      SetEnabled(false);
      return;
    }
    CheckChangedStage();
    // The event goes before the script's own update, so its effects are in place when the script
    // advances by the frame time.
    if (onUpdate_) onUpdate_->Invoke();
    loadedScript_->Update(Engine::Time::deltaTime());
  });
}

void ScriptComponent::LateUpdate() { Fire(&ScriptComponent::onLateUpdate_, true); }

void ScriptComponent::FixedUpdate() { Fire(&ScriptComponent::onFixedUpdate_, true); }

void ScriptComponent::OnEnable() {
  ScriptHolder::OnEnable();
  Guarded([&] {
    if (!loadedScript_) return;
    // Events are let in again before the enable event is invoked, undoing the block set in
    // OnDisable.
    loadedScript_->SetCanReceiveEvents(true);
    CheckChangedStage();
    if (onEnable_) onEnable_->Invoke();
  });
}

void ScriptComponent::OnDisable() {
  ScriptHolder::OnDisable();
  Guarded([&] {
    if (!loadedScript_ || !loadedScript_->IsActive()) return;
    // Outside events are shut out first; then the disable event runs and its triggers are executed
    // at once instead of being left to a later update.
    loadedScript_->SetCanReceiveEvents(false);
    CheckChangedStage();
    if (onDisable_) {
      onDisable_->Invoke();
      loadedScript_->ExecuteTriggers();
    }
    // The triggers may have moved the script to another stage, so the cache is brought up to date
    // once more.
    CheckChangedStage();
  });
}

bool ScriptComponent::SendEvent(std::string_view eventName, const Engine::Value& argument) {
  int32_t argumentInt = 0;
  float argumentFloat = 0;
  // The integer and float parameters are derived from the one value, which is also passed on whole
  // as the raw argument.
  ScriptActor::DeriveArguments(argument, argumentInt, argumentFloat);
  return SendEvent(eventName, argumentInt, argumentFloat, argument);
}

bool ScriptComponent::SendEvent(std::string_view eventName, int32_t argumentInt, float argumentFloat,
                                const Engine::Value& argumentRaw) {
  // False before loading, after OnDestroyed, or when the script has no actor "this".
  if (!loadedScript_ || !componentActor_) return false;
  return loadedScript_->SendActorEvent(*componentActor_, eventName, argumentInt, argumentFloat, argumentRaw);
}

bool ScriptComponent::SendMessage(const std::string& messageName, const MessageArgs& args) {
  // Messages are refused while the component is disabled; SendEvent makes no such test itself.
  if (!enabled()) return false;
  return scriptmessages::SendToScript(loadedScript_.get(), messageName, args);
}

void ScriptComponent::OnDestroyed(bool disposeScript) {
  // The actor lets go of this component as its link.
  if (componentActor_) componentActor_->Unregister(this);
  // Cleared before the destroy event runs, so a SendEvent on this component from inside that event
  // returns false.
  componentActor_.reset();
  if (!loadedScript_) return;
  // This second owner keeps the script alive to the end of the function, even if the destroy event
  // leads to loadedScript_ being reset.
  std::shared_ptr<Script> ending = loadedScript_;
  ending->SetCanReceiveEvents(false);
  try {
    CheckChangedStage();
    if (onDestroy_) {
      onDestroy_->Invoke();
      ending->ExecuteTriggers();
    }
  } catch (const std::exception& e) {
    // Logged only, so a failing destroy event does not keep the rest of the teardown from running.
    Debug::LogException(e, this);
  }
  // When the caller asks for no disposal, the script is neither deactivated nor disposed; this
  // component just gives up its reference.
  if (disposeScript) {
    if (ending->IsActive()) ending->Deactivate();
    ending->Dispose();
  }
  loadedScript_.reset();
  lastStageIndex_ = -1;
  // With loadedScript_ now null this sets the cached nodes to null, so none of them points into
  // the released script.
  CollectCachedEvents();
}

void ScriptComponent::OnApplicationFocus(bool hasFocus) {
  // The focus, pause and quit callbacks invoke their node without running the trigger queue in the
  // same call.
  Fire(&ScriptComponent::onApplicationFocus_, false, hasFocus);
}

void ScriptComponent::OnApplicationPause(bool paused) {
  Fire(&ScriptComponent::onApplicationPause_, false, paused);
}

void ScriptComponent::OnApplicationQuit() { Fire(&ScriptComponent::onApplicationQuit_, false); }

void ScriptComponent::OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode) {
  // The script's event goes before the base class handling; unloading keeps the same order.
  Fire(&ScriptComponent::onSceneLoaded_, true, scene, mode);
  ScriptHolder::OnSceneLoaded(scene, mode);
}

void ScriptComponent::OnSceneUnloaded(Engine::Scene scene) {
  Fire(&ScriptComponent::onSceneUnloaded_, true, scene);
  ScriptHolder::OnSceneUnloaded(scene);
}

// ---- contacts ----

void ScriptComponent::OnTriggerEnter(Engine::Collider* other) {
  // The contact callbacks, 3D and 2D alike, pass the engine's argument straight to the node and
  // leave queued triggers for a later run.
  Fire(&ScriptComponent::onTriggerEnter_, false, other);
}
void ScriptComponent::OnTriggerStay(Engine::Collider* other) {
  Fire(&ScriptComponent::onTriggerStay_, false, other);
}
void ScriptComponent::OnTriggerExit(Engine::Collider* other) {
  Fire(&ScriptComponent::onTriggerExit_, false, other);
}
void ScriptComponent::OnCollisionEnter(const Engine::Collision& collision) {
  Fire(&ScriptComponent::onCollisionEnter_, false, collision);
}
void ScriptComponent::OnCollisionStay(const Engine::Collision& collision) {
  Fire(&ScriptComponent::onCollisionStay_, false, collision);
}
void ScriptComponent::OnCollisionExit(const Engine::Collision& collision) {
  Fire(&ScriptComponent::onCollisionExit_, false, collision);
}
void ScriptComponent::OnTriggerEnter2D(Engine::Collider2D* other) {
  // The 2D contacts have nodes of their own: a stage holding only the 3D trigger event does not
  // react here.
  Fire(&ScriptComponent::onTriggerEnter2D_, false, other);
}
void ScriptComponent::OnTriggerStay2D(Engine::Collider2D* other) {
  Fire(&ScriptComponent::onTriggerStay2D_, false, other);
}
void ScriptComponent::OnTriggerExit2D(Engine::Collider2D* other) {
  Fire(&ScriptComponent::onTriggerExit2D_, false, other);
}
void ScriptComponent::OnCollisionEnter2D(const Engine::Collision2D& collision) {
  Fire(&ScriptComponent::onCollisionEnter2D_, false, collision);
}
void ScriptComponent::OnCollisionStay2D(const Engine::Collision2D& collision) {
  Fire(&ScriptComponent::onCollisionStay2D_, false, collision);
}
void ScriptComponent::OnCollisionExit2D(const Engine::Collision2D& collision) {
  Fire(&ScriptComponent::onCollisionExit2D_, false, collision);
}

}  // namespace VeskScript
