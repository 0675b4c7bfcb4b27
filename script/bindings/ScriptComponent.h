#pragma once
// The scene component through which a scene object runs a script of its own. Waking loads a
// private copy of the script (RuntimeScriptCompiler), writes the component's stored values into
// the script's public variables, takes the script's actor "this", starts the script at stage 0 and
// fires its first awake node. Each frame fires the update node, then updates the script. The other
// engine callbacks fire the first node of their class in the current stage; some run the queue at
// once, the rest leave their flow to the next update. A failing callback is logged and the
// component disables itself.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/physics/Physics.h"
#include "platform/runtime/Value.h"
#include "script/bindings/EngineCallbackEvents.h"
#include "script/bindings/ScriptAnimationEventReceiver.h"
#include "script/bindings/ScriptHolder.h"
#include "script/bindings/nodes/ChannelMessageNodes.h"
#include "script/document/ScriptUtility.h"

namespace VeskScript {

class ScriptComponent final : public ScriptHolder,
                              public Engine::ContactHandler,
                              public IActorLink,
                              public IActorEventScriptHost,
                              public IScriptMessageReceiver {
 public:
  static constexpr const char* ThisActorName = "this";

  // A stored value for one public variable of the script's own library.
  struct SerializedProperty {
    SerializedProperty(std::string name, std::string value)
        : name(std::move(name)), value(std::move(value)) {}
    SerializedProperty(std::string name, std::string value, Engine::Value cached)
        : name(std::move(name)), value(std::move(value)), cachedValue(std::move(cached)) {}
    SerializedProperty(std::string name, Engine::Value object)
        : name(std::move(name)), objValue(std::move(object)) {}

    std::string name;
    // The value text in the script value codec; may be empty.
    std::string value;
    // An object value; wins over the text.
    Engine::Value objValue;
    // The parse of `value`, kept after the first parse; never stored.
    std::optional<Engine::Value> cachedValue;

    Engine::Value GetValue(ScriptLibrary* library, const Engine::TypeInfo* valueType,
                           IParseUtility* parseUtility, bool ignoreCache);
  };

  // Resolves the codec's object references by index into the component's object table.
  class ParseUtility final : public IParseUtility {
   public:
    explicit ParseUtility(const std::vector<Engine::Value>* objects) : objects_(objects) {}
    Engine::Value FindObjectByIndex(int32_t index) override;
    bool EnableTracking() const { return trackedIndices_.has_value(); }
    void SetEnableTracking(bool enable);
    // None while tracking is off.
    std::optional<std::vector<int32_t>> TrackedIndices() const { return trackedIndices_; }

   private:
    const std::vector<Engine::Value>* objects_;
    std::optional<std::vector<int32_t>> trackedIndices_;
  };

  ScriptComponent() = default;
  // A copy takes the stored fields; the running script stays with the original.
  ScriptComponent(const ScriptComponent& other)
      : ScriptHolder(other),
        Engine::ContactHandler(other),
        script(other.script),
        serializedProps(other.serializedProps),
        serializedObjects(other.serializedObjects) {}

  ScriptBrowser script;
  std::optional<std::vector<SerializedProperty>> serializedProps;
  std::vector<Engine::Value> serializedObjects;

  std::shared_ptr<Script> SharedScript() const override { return loadedScript_; }
  std::shared_ptr<Engine::TextAsset> ScriptAsset() const override { return script.scriptAsset; }
  Engine::Guid ScriptGuid() override;
  std::string InstanceName() const override;

  // ---- the link of the script's actor "this" ----
  std::string ActorName() const override { return ThisActorName; }
  Engine::GameObject* ActorObject() const override { return gameObject(); }
  // The component binds only its own "this" actor, directly at wake.
  void ActorConnect(const std::shared_ptr<ScriptActor>&) override {}
  void ActorDisconnect(const std::shared_ptr<ScriptActor>&) override {}
  // An actor event to "this", for this component's script only; the name is used unchanged.
  void SendEvent(std::string_view eventName) override { SendEvent(eventName, 0, 0.0f, Engine::Value()); }
  bool SendEvent(std::string_view eventName, const Engine::Value& argument) override;
  bool SendEvent(std::string_view eventName, int32_t argumentInt, float argumentFloat,
                 const Engine::Value& argumentRaw) override;

  // A script message to the current stage's message events; false while the component is disabled,
  // without a script or stage, or when the script refuses events.
  bool SendMessage(const std::string& messageName, const MessageArgs& args);
  bool ReceiveScriptMessage(const std::string& messageName, const MessageArgs& args) override {
    return SendMessage(messageName, args);
  }

  // ---- what the animation event receiver sends through ----
  bool HostEnabled() const override { return enabled(); }
  Script* HostScript() const override { return loadedScript_.get(); }

  const std::shared_ptr<ScriptActor>& ComponentActor() const { return componentActor_; }
  bool CanInvoke() const { return loadedScript_ && loadedScript_->IsActive(); }
  bool IsDirty() const { return isDirty_; }
  void SetIsDirty(bool dirty) { isDirty_ = dirty; }

  // Drops the stored values.
  void RevertValues();
  // Drops stored values that name no public variable of the script; true when any went.
  bool CleanUnusedVariables();
  // After the component was read back from storage: parses are made afresh.
  void OnAfterDeserialize();

  VESK_TYPE_FACTS(ScriptComponent) {
    facts.isComponent = true;
    facts.SetBase<ScriptComponent, ScriptHolder>();
  }

  // ---- contacts (their flows wait for the next run of the queue) ----
  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerStay(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;
  void OnCollisionEnter(const Engine::Collision& collision) override;
  void OnCollisionStay(const Engine::Collision& collision) override;
  void OnCollisionExit(const Engine::Collision& collision) override;
  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  void OnTriggerStay2D(Engine::Collider2D* other) override;
  void OnTriggerExit2D(Engine::Collider2D* other) override;
  void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
  void OnCollisionStay2D(const Engine::Collision2D& collision) override;
  void OnCollisionExit2D(const Engine::Collision2D& collision) override;

 protected:
  void OnDestroyed(bool disposeScript) override;
  void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode) override;
  void OnSceneUnloaded(Engine::Scene scene) override;
  void UpdateScriptGuid() override { script.UpdateGuid(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void DeserializeProperties();
  void DeserializeProperty(ScriptLibrary& library, SerializedProperty& property, ParseUtility& parseUtility);
  void CheckChangedStage();
  void CollectCachedEvents();
  // Runs a callback's body; a failure is logged and disables the component.
  template <class F>
  void Guarded(F&& body);
  // The common callback: gated on a cached node of its kind, collects, invokes, maybe runs the queue.
  template <class T, class... Args>
  void Fire(T* ScriptComponent::*field, bool runQueue, Args&&... args);

  std::shared_ptr<Script> loadedScript_;
  std::shared_ptr<ScriptActor> componentActor_;
  int lastStageIndex_ = -1;
  bool isDirty_ = false;

  OnEngineApplicationFocusScriptEvent* onApplicationFocus_ = nullptr;
  OnEngineApplicationPauseScriptEvent* onApplicationPause_ = nullptr;
  OnEngineApplicationQuitScriptEvent* onApplicationQuit_ = nullptr;
  OnEngineAwakeScriptEvent* onAwake_ = nullptr;
  OnEngineDestroyScriptEvent* onDestroy_ = nullptr;
  OnEngineDisableScriptEvent* onDisable_ = nullptr;
  OnEngineDrawGizmosScriptEvent* onDrawGizmos_ = nullptr;
  OnEngineDrawGizmosSelectedScriptEvent* onDrawGizmosSelected_ = nullptr;
  OnEngineEnableScriptEvent* onEnable_ = nullptr;
  OnEngineFixedUpdateScriptEvent* onFixedUpdate_ = nullptr;
  OnEngineLateUpdateScriptEvent* onLateUpdate_ = nullptr;
  OnEngineSceneLoadedScriptEvent* onSceneLoaded_ = nullptr;
  OnEngineSceneUnloadedScriptEvent* onSceneUnloaded_ = nullptr;
  OnEngineStartScriptEvent* onStart_ = nullptr;
  OnEngineCollisionEnter2DScriptEvent* onCollisionEnter2D_ = nullptr;
  OnEngineCollisionEnterScriptEvent* onCollisionEnter_ = nullptr;
  OnEngineCollisionExit2DScriptEvent* onCollisionExit2D_ = nullptr;
  OnEngineCollisionExitScriptEvent* onCollisionExit_ = nullptr;
  OnEngineCollisionStay2DScriptEvent* onCollisionStay2D_ = nullptr;
  OnEngineCollisionStayScriptEvent* onCollisionStay_ = nullptr;
  OnEngineTriggerEnter2DScriptEvent* onTriggerEnter2D_ = nullptr;
  OnEngineTriggerEnterScriptEvent* onTriggerEnter_ = nullptr;
  OnEngineTriggerExit2DScriptEvent* onTriggerExit2D_ = nullptr;
  OnEngineTriggerExitScriptEvent* onTriggerExit_ = nullptr;
  OnEngineTriggerStay2DScriptEvent* onTriggerStay2D_ = nullptr;
  OnEngineTriggerStayScriptEvent* onTriggerStay_ = nullptr;
  OnEngineUpdateScriptEvent* onUpdate_ = nullptr;
};

}  // namespace VeskScript
