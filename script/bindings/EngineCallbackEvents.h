#pragma once
// Event nodes for the moments at which the engine calls a scene component: waking, starting, the
// frame and physics updates, contacts and trigger volumes, enabling, disabling, destruction,
// application focus, pause and quit, scene loading and the editor's guide graphics. The component
// that runs the script invokes the first node of each class in the current stage; Invoke stores
// the moment's values and queues the event's flow on the script. While an earlier flow of the
// node is still running the call is dropped. The two level-loaded classes still load from older
// scripts but are never fired.
//
//   FireEngineEvent<OnEngineTriggerEnterScriptEvent>(script, collider);
#include <cstdint>

#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTypes.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptEvent.h"
#include "script/exec/ScriptFixedTypePorts.h"

namespace VeskScript {

// A class with no output ports.
#define VESK_ENGINE_EVENT(Name)         \
  class Name final : public ScriptEvent { \
   public:                              \
    VESK_SCRIPT_NODE(Name)              \
    void Invoke();                      \
    VESK_FIELDS(Name, ScriptEvent)      \
    VESK_TYPE_FACTS(Name);              \
  };

// A class with one output port `Port` of type `PortType`, filled from the frame time.
#define VESK_ENGINE_TIME_EVENT(Name, Port, PortType, Text) \
  class Name final : public ScriptEvent {                  \
   public:                                                 \
    VESK_SCRIPT_NODE(Name)                                 \
    void Invoke();                                         \
    OutPort<PortType> Port;                                \
    VESK_FIELDS(Name, ScriptEvent, (Port, ScriptPortAttribute(#Port, Text))) \
    VESK_TYPE_FACTS(Name);                                 \
  };

// A class with one output port whose value Invoke takes.
#define VESK_ENGINE_VALUE_EVENT(Name, Port, PortType, ArgType, Text)          \
  class Name final : public ScriptEvent {                                     \
   public:                                                                    \
    VESK_SCRIPT_NODE(Name)                                                    \
    void Invoke(ArgType value);                                               \
    OutPort<PortType> Port;                                                   \
    VESK_FIELDS(Name, ScriptEvent, (Port, ScriptPortAttribute(#Port, Text))) \
    VESK_TYPE_FACTS(Name);                                                    \
  };

// A class with one collider port: colliders are scene objects, held by weak handle.
#define VESK_ENGINE_COLLIDER_EVENT(Name, ColliderType)                                               \
  class Name final : public ScriptEvent {                                                            \
   public:                                                                                           \
    VESK_SCRIPT_NODE(Name)                                                                           \
    void Invoke(ColliderType* collider);                                                             \
    FixedTypeOutputPort other{Engine::TypeOf<ColliderType>()};                                       \
    VESK_FIELDS(Name, ScriptEvent, (other, ScriptPortAttribute("other", "The other collider.")))     \
    VESK_TYPE_FACTS(Name);                                                                           \
  };

VESK_ENGINE_EVENT(OnEngineAwakeScriptEvent)
VESK_ENGINE_EVENT(OnEngineStartScriptEvent)
VESK_ENGINE_TIME_EVENT(OnEngineUpdateScriptEvent, deltaTime, float, "The delta time (in seconds).")
VESK_ENGINE_TIME_EVENT(OnEngineLateUpdateScriptEvent, deltaTime, float, "The delta time (in seconds).")
VESK_ENGINE_TIME_EVENT(OnEngineFixedUpdateScriptEvent, deltaTime, float, "The delta time (in seconds).")
VESK_ENGINE_EVENT(OnEngineEnableScriptEvent)
VESK_ENGINE_EVENT(OnEngineDisableScriptEvent)
VESK_ENGINE_EVENT(OnEngineDestroyScriptEvent)
VESK_ENGINE_VALUE_EVENT(OnEngineApplicationFocusScriptEvent, focusStatus, bool, bool,
                        "The focus status. True = focused, False = unfocused.")
VESK_ENGINE_VALUE_EVENT(OnEngineApplicationPauseScriptEvent, pauseStatus, bool, bool,
                        "The pause status. True = paused, False = unpaused.")
VESK_ENGINE_EVENT(OnEngineApplicationQuitScriptEvent)
VESK_ENGINE_VALUE_EVENT(OnEngineSceneUnloadedScriptEvent, scene, Engine::Scene, Engine::Scene, "The unloaded scene.")
VESK_ENGINE_VALUE_EVENT(OnEngineCollisionEnterScriptEvent, collision, Engine::Collision, const Engine::Collision&,
                        "The collision data.")
VESK_ENGINE_VALUE_EVENT(OnEngineCollisionStayScriptEvent, collision, Engine::Collision, const Engine::Collision&,
                        "The collision data.")
VESK_ENGINE_VALUE_EVENT(OnEngineCollisionExitScriptEvent, collision, Engine::Collision, const Engine::Collision&,
                        "The collision data.")
VESK_ENGINE_VALUE_EVENT(OnEngineCollisionEnter2DScriptEvent, collision, Engine::Collision2D, const Engine::Collision2D&,
                        "The collision data.")
VESK_ENGINE_VALUE_EVENT(OnEngineCollisionStay2DScriptEvent, collision, Engine::Collision2D, const Engine::Collision2D&,
                        "The collision data.")
VESK_ENGINE_VALUE_EVENT(OnEngineCollisionExit2DScriptEvent, collision, Engine::Collision2D, const Engine::Collision2D&,
                        "The collision data.")
VESK_ENGINE_COLLIDER_EVENT(OnEngineTriggerEnterScriptEvent, Engine::Collider)
VESK_ENGINE_COLLIDER_EVENT(OnEngineTriggerStayScriptEvent, Engine::Collider)
VESK_ENGINE_COLLIDER_EVENT(OnEngineTriggerExitScriptEvent, Engine::Collider)
VESK_ENGINE_COLLIDER_EVENT(OnEngineTriggerEnter2DScriptEvent, Engine::Collider2D)
VESK_ENGINE_COLLIDER_EVENT(OnEngineTriggerStay2DScriptEvent, Engine::Collider2D)
VESK_ENGINE_COLLIDER_EVENT(OnEngineTriggerExit2DScriptEvent, Engine::Collider2D)
VESK_ENGINE_EVENT(OnEngineDrawGizmosScriptEvent)
VESK_ENGINE_EVENT(OnEngineDrawGizmosSelectedScriptEvent)

#undef VESK_ENGINE_EVENT
#undef VESK_ENGINE_TIME_EVENT
#undef VESK_ENGINE_VALUE_EVENT
#undef VESK_ENGINE_COLLIDER_EVENT

class OnEngineSceneLoadedScriptEvent final : public ScriptEvent {
 public:
  VESK_SCRIPT_NODE(OnEngineSceneLoadedScriptEvent)
  void Invoke(Engine::Scene loaded, Engine::LoadSceneMode loadMode);
  OutPort<Engine::Scene> scene;
  OutPort<Engine::LoadSceneMode> mode;
  VESK_FIELDS(OnEngineSceneLoadedScriptEvent, ScriptEvent, (scene, ScriptPortAttribute("scene", "The loaded scene.")),
              (mode, ScriptPortAttribute("mode", "The loaded scene mode.")))
  VESK_TYPE_FACTS(OnEngineSceneLoadedScriptEvent);
};

// Obsolete: loads from older scripts, never fires.
class OnEngineLevelWasLoadedScriptEvent final : public ScriptEvent {
 public:
  VESK_SCRIPT_NODE(OnEngineLevelWasLoadedScriptEvent)
  OutPort<int32_t> level;
  VESK_FIELDS(OnEngineLevelWasLoadedScriptEvent, ScriptEvent,
              (level, ScriptPortAttribute("level", "The index of the loaded level.")))
  VESK_TYPE_FACTS(OnEngineLevelWasLoadedScriptEvent);
};

// Obsolete: loads from older scripts, never fires.
class LevelLoadedScriptEvent final : public ScriptEvent {
 public:
  VESK_SCRIPT_NODE(LevelLoadedScriptEvent)
  float NodeWidth() const override { return 150; }
  OutPort<int32_t> levelIndex;
  VESK_FIELDS(LevelLoadedScriptEvent, ScriptEvent,
              (levelIndex, ScriptPortAttribute("levelIndex", "The loaded level index.")))
  VESK_TYPE_FACTS(LevelLoadedScriptEvent);
};

// Registers every class of the family with the node factory (once).
void RegisterEngineCallbackEvents();

// Invokes the first node of class T in the script's current stage with the moment's values;
// false when there is no current stage or no such node. The caller decides whether to run the
// queue at once.
template <class T, class... Args>
bool FireEngineEvent(Script& script, Args&&... args) {
  ScriptStage* stage = script.CurrentStage();
  if (!stage) return false;
  T* node = stage->FindNodeOfType<T>();
  if (!node) return false;
  node->Invoke(std::forward<Args>(args)...);
  return true;
}

}  // namespace VeskScript
