#pragma once
// The scene side of running scripts. ScriptHolder is the base of every component that owns a
// running script: its waking makes the two hidden service objects exist (the engine tracker and
// the background executor), it passes scene notices to its script, and at its end it disposes the
// script, or hands it to the background executor when the script was marked to continue.
// ScriptActivator is the light holder that only loads, starts and updates a script; ScriptBrowser
// is the stored reference to a script text asset; VeskScriptEngineTracker tidies the registry of
// loaded scripts after every scene load and unload.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/TextAsset.h"
#include "platform/runtime/Guid.h"
#include "platform/runtime/Value.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "script/exec/IScriptHolder.h"
#include "script/exec/Script.h"

namespace VeskScript {

class ScriptInvocation;

// A stored reference to a script text asset and its GUID.
class ScriptBrowser {
 public:
  // The GUID text, may be empty; it wins over the asset's own GUID when it parses.
  std::string scriptGuid;
  std::shared_ptr<Engine::TextAsset> scriptAsset;

  // Resolved once, on the first read.
  Engine::Guid ScriptGuid();
  // Replaces the cache and the text.
  void SetScriptGuid(const Engine::Guid& guid);
  // Rewrites the text with the asset's own GUID; the cache stays.
  void UpdateGuid();

 private:
  bool hasCachedGuid_ = false;
  Engine::Guid cachedGuid_;
};

class ScriptHolder : public Engine::MonoBehaviour, public IScriptHolder {
 public:
  bool ScriptActive() const override;
  Engine::Guid ScriptGuid() override;
  Script* GetScript() const override { return SharedScript().get(); }
  std::unique_ptr<Script> GetTempScript() override;
  void MarkShouldContinue() override { shouldContinueAfterDestroy_ = true; }
  bool ShouldContinueAfterDestroy() const { return shouldContinueAfterDestroy_; }

  // Null without a script, or when its library has no function of that name.
  ScriptInvocation* InvokeFunction(std::string_view functionName, bool strict, const std::vector<Engine::Value>* args);
  void UpdateScriptGuidInternal() { UpdateScriptGuid(); }
  // The running script as shared with the background executor once handed over.
  virtual std::shared_ptr<Script> SharedScript() const = 0;

  VESK_TYPE_FACTS(ScriptHolder) {
    facts.isComponent = true;
    facts.isAbstract = true;
  }

 protected:
  ScriptHolder() = default;
  ScriptHolder(const ScriptHolder& other) : Engine::MonoBehaviour(other) {}

  virtual void OnDestroyed(bool disposeScript) = 0;
  virtual void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);
  virtual void OnSceneUnloaded(Engine::Scene scene);
  virtual void UpdateScriptGuid() = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool hasCachedGuid_ = false;
  Engine::Guid cachedGuid_;
  bool shouldContinueAfterDestroy_ = false;
  int loadedHandler_ = 0;
  int unloadedHandler_ = 0;
};

class ScriptActivator final : public ScriptHolder {
 public:
  ScriptActivator() = default;
  // A copy takes the stored settings; the running script stays with the original.
  ScriptActivator(const ScriptActivator& other)
      : ScriptHolder(other),
        activateAtStart(other.activateAtStart),
        dontDestroyOnSceneChange(other.dontDestroyOnSceneChange),
        script(other.script) {}

  bool activateAtStart = true;
  bool dontDestroyOnSceneChange = false;
  ScriptBrowser script;

  Engine::Guid ScriptGuid() override;
  std::shared_ptr<Script> SharedScript() const override { return loadedScript_; }
  std::shared_ptr<Engine::TextAsset> ScriptAsset() const override { return script.scriptAsset; }
  std::string InstanceName() const override;

  // Starts the script at stage 0.
  void Activate();
  void Deactivate();

  VESK_TYPE_FACTS(ScriptActivator) {
    facts.isComponent = true;
    facts.SetBase<ScriptActivator, ScriptHolder>();
  }

 protected:
  void OnDestroyed(bool disposeScript) override;
  void UpdateScriptGuid() override { script.UpdateGuid(); }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::shared_ptr<Script> loadedScript_;
};

// The hidden service object kept across scene loads.
class VeskScriptEngineTracker final : public Engine::MonoBehaviour {
 public:
  static constexpr const char* ObjectName = "__VESKSCRIPT_TRACKER__";

  // Makes the tracker's object when there is none (again when it was destroyed).
  static void CreateInstance();
  static VeskScriptEngineTracker* Instance();

  VESK_TYPE_FACTS(VeskScriptEngineTracker) { facts.isComponent = true; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  static void OnSceneChanged();
  int loadedHandler_ = 0;
  int unloadedHandler_ = 0;
};

}  // namespace VeskScript
