/*
 * Turns engine callbacks into script events. Each Invoke passes through Occur, which drops the
 * call if the node's flow is still running, and otherwise writes the outputs and starts the flow.
 * VeskDescribeType gives each class its menu path, description and placement rules, and
 * RegisterEngineCallbackEvents makes the classes known to the node factory. Two level events are
 * registered like the others but marked obsolete.
 */
#include "script/bindings/EngineCallbackEvents.h"

#include <mutex>

#include "platform/scene/ObjectValue.h"
#include "platform/scene/Runtime.h"
#include "script/document/ScriptNodeAttribute.h"

namespace VeskScript {

namespace {

// The attribute every fired class carries: stages only, one node a stage.
ScriptNodeAttribute FiredAttribute(const char* menuName, std::string description, const char* callback) {
  // The menu name is appended to a fixed path, so On Engine Awake is filed under
  // Events/Engine/Component/On Engine Awake.
  ScriptNodeAttribute attr(std::string("Events/Engine/Component/") + menuName, std::move(description));
  attr.AllowInFunctions = false;
  attr.Flags = NodeFlags::AllowOnlyOne;
  // The callback name completes the documentation key: Awake gives Component.Awake.
  attr.EngineDocsFunction = std::string("Component.") + callback;
  return attr;
}

// A call while the earlier flow still runs is dropped and the outputs keep their values.
template <class F>
void Occur(ScriptEvent& event, F setOutputs) {
  // The check comes before the outputs are touched, so a running flow never sees values of a later
  // call. The actor event nodes differ: they take new arguments into a running flow.
  if (event.IsBusy()) return;
  // Runs the lambda inside this call, which is why callers may capture their parameters by
  // reference.
  setOutputs();
  // Comes last, so that the flow finds the outputs of this call when it starts.
  event.OnEventOccured();
}

}  // namespace

void OnEngineAwakeScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Awake", "This event occurs whenever the component has its Awake callback called.", "Awake"));
}
// There is nothing to output, so the lambda is empty, leaving the busy check and the start of the
// flow.
void OnEngineAwakeScriptEvent::Invoke() {
  Occur(*this, [] {});
}

void OnEngineStartScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Start", "This event occurs whenever the component has its Start callback called.", "Start"));
}
void OnEngineStartScriptEvent::Invoke() {
  Occur(*this, [] {});
}

void OnEngineUpdateScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Update", "This event occurs whenever the component has its Update callback called.", "Update"));
}
// The time is sampled when the flow starts. If the flow is still running during the next two
// updates, those calls are dropped and the port keeps the time of the first one, not the sum of
// the three.
void OnEngineUpdateScriptEvent::Invoke() {
  Occur(*this, [this] { deltaTime = Engine::Time::deltaTime(); });
}

void OnEngineLateUpdateScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Late Update", "This event occurs whenever the component has its LateUpdate callback called.", "LateUpdate"));
}
// Reads the same clock value as the update event but checks its own busy state, so a long update
// flow does not hold this one back.
void OnEngineLateUpdateScriptEvent::Invoke() {
  Occur(*this, [this] { deltaTime = Engine::Time::deltaTime(); });
}

void OnEngineFixedUpdateScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Fixed Update", "This event occurs whenever the component has its FixedUpdate callback called.", "FixedUpdate"));
}
// Takes the step from fixedDeltaTime instead of deltaTime. A flow that adds up this output counts
// just the steps that started it, as the steps that find it running are dropped.
void OnEngineFixedUpdateScriptEvent::Invoke() {
  Occur(*this, [this] { deltaTime = Engine::Time::fixedDeltaTime(); });
}

void OnEngineEnableScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Enable", "This event occurs whenever the component has its OnEnable callback called.", "OnEnable"));
}
// A second enable during the flow of the first neither restarts nor queues it.
void OnEngineEnableScriptEvent::Invoke() {
  Occur(*this, [] {});
}

void OnEngineDisableScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Disable", "This event occurs whenever the component has its OnDisable callback called.", "OnDisable"));
}
// Independent of the enable event: a disable is accepted while an enable flow is still running, so
// the two flows can overlap.
void OnEngineDisableScriptEvent::Invoke() {
  Occur(*this, [] {});
}

void OnEngineDestroyScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Destroy", "This event occurs whenever the component has its OnDestroy callback called.", "OnDestroy"));
}
void OnEngineDestroyScriptEvent::Invoke() {
  Occur(*this, [] {});
}

void OnEngineApplicationFocusScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Application Focus", "This event occurs whenever the component has its OnApplicationFocus callback called.", "OnApplicationFocus"));
}
// focusStatus belongs to the call that started the flow. If true starts a long flow and false
// arrives meanwhile, the second call is dropped and the port stays true, so a flow cannot take it
// for the current state.
void OnEngineApplicationFocusScriptEvent::Invoke(bool value) {
  Occur(*this, [this, value] { focusStatus = value; });
}

void OnEngineApplicationPauseScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Application Pause", "This event occurs whenever the component has its OnApplicationPause callback called.", "OnApplicationPause"));
}
// The same holds for pausing: a resume that meets a running flow is dropped and leaves pauseStatus
// true.
void OnEngineApplicationPauseScriptEvent::Invoke(bool value) {
  Occur(*this, [this, value] { pauseStatus = value; });
}

void OnEngineApplicationQuitScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Application Quit", "This event occurs whenever the component has its OnApplicationQuit callback called.", "OnApplicationQuit"));
}
void OnEngineApplicationQuitScriptEvent::Invoke() {
  Occur(*this, [] {});
}

void OnEngineSceneLoadedScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  // Describes a scene manager event, not a component callback, though it shares the attribute
  // builder and so the menu folder.
  facts.attributes.Add(FiredAttribute("On Engine Scene Loaded", "This event occurs whenever a scene has been loaded.", "SceneManager.sceneLoaded"));
}
// Both outputs are set in one accepted call, so scene and mode describe the same load. If a second
// scene is loaded while the flow runs, neither port changes and that load raises no event.
void OnEngineSceneLoadedScriptEvent::Invoke(Engine::Scene loaded, Engine::LoadSceneMode loadMode) {
  Occur(*this, [&] {
    scene = loaded;
    mode = loadMode;
  });
}

void OnEngineSceneUnloadedScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Scene Unloaded", "This event occurs whenever a scene has been unloaded.", "SceneManager.sceneUnloaded"));
}
// When two scenes are unloaded in a row, a flow still busy with the first hides the second.
void OnEngineSceneUnloadedScriptEvent::Invoke(Engine::Scene value) {
  Occur(*this, [&] { scene = value; });
}

void OnEngineCollisionEnterScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Collision Enter", "This event occurs whenever the component has its OnCollisionEnter callback called.", "OnCollisionEnter"));
}
// The flow reads the collision from the port, not from the callback's parameter, so it must be
// assigned before the flow starts.
void OnEngineCollisionEnterScriptEvent::Invoke(const Engine::Collision& value) {
  Occur(*this, [&] { collision = value; });
}

void OnEngineCollisionStayScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Collision Stay", "This event occurs whenever the component has its OnCollisionStay callback called.", "OnCollisionStay"));
}
// If the flow is still running during the next four calls, those four are dropped; the first call
// after it has ended starts a new flow with its own collision.
void OnEngineCollisionStayScriptEvent::Invoke(const Engine::Collision& value) {
  Occur(*this, [&] { collision = value; });
}

void OnEngineCollisionExitScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Collision Exit", "This event occurs whenever the component has its OnCollisionExit callback called.", "OnCollisionExit"));
}
// Exit checks its own busy state, so it is accepted even while an enter or stay flow runs. Do not
// assume that those flows have ended by now.
void OnEngineCollisionExitScriptEvent::Invoke(const Engine::Collision& value) {
  Occur(*this, [&] { collision = value; });
}

void OnEngineCollisionEnter2DScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Collision Enter 2D", "This event occurs whenever the component has its OnCollisionEnter2D callback called.", "OnCollisionEnter2D"));
}
void OnEngineCollisionEnter2DScriptEvent::Invoke(const Engine::Collision2D& value) {
  Occur(*this, [&] { collision = value; });
}

void OnEngineCollisionStay2DScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Collision Stay 2D", "This event occurs whenever the component has its OnCollisionStay2D callback called.", "OnCollisionStay2D"));
}
// One busy state covers all contacts of the node: if two bodies touch at once, the call for the
// second is dropped while the flow for the first is running.
void OnEngineCollisionStay2DScriptEvent::Invoke(const Engine::Collision2D& value) {
  Occur(*this, [&] { collision = value; });
}

void OnEngineCollisionExit2DScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Collision Exit 2D", "This event occurs whenever the component has its OnCollisionExit2D callback called.", "OnCollisionExit2D"));
}
// Two exits in quick succession can yield one event, so counting enters against exits with these
// nodes can drift.
void OnEngineCollisionExit2DScriptEvent::Invoke(const Engine::Collision2D& value) {
  Occur(*this, [&] { collision = value; });
}

void OnEngineTriggerEnterScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Trigger Enter", "This event occurs whenever the component has its OnTriggerEnter callback called.", "OnTriggerEnter"));
}
// The port receives an ObjectValue made from the pointer, not the pointer itself.
void OnEngineTriggerEnterScriptEvent::Invoke(Engine::Collider* collider) {
  Occur(*this, [&] { other = Engine::ObjectValue(collider); });
}

void OnEngineTriggerStayScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Trigger Stay", "This event occurs whenever the component has its OnTriggerStay callback called.", "OnTriggerStay"));
}
// A flow that outlasts one call keeps the collider it was started with, even if the following stay
// calls name a different one.
void OnEngineTriggerStayScriptEvent::Invoke(Engine::Collider* collider) {
  Occur(*this, [&] { other = Engine::ObjectValue(collider); });
}

void OnEngineTriggerExitScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Trigger Exit", "This event occurs whenever the component has its OnTriggerExit callback called.", "OnTriggerExit"));
}
void OnEngineTriggerExitScriptEvent::Invoke(Engine::Collider* collider) {
  Occur(*this, [&] { other = Engine::ObjectValue(collider); });
}

void OnEngineTriggerEnter2DScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Trigger Enter 2D", "This event occurs whenever the component has its OnTriggerEnter2D callback called.", "OnTriggerEnter2D"));
}
// Takes a Collider2D and wraps it like the 3D version; the classes are separate, so a script that
// handles both kinds needs a node for each.
void OnEngineTriggerEnter2DScriptEvent::Invoke(Engine::Collider2D* collider) {
  Occur(*this, [&] { other = Engine::ObjectValue(collider); });
}

void OnEngineTriggerStay2DScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Trigger Stay 2D", "This event occurs whenever the component has its OnTriggerStay2D callback called.", "OnTriggerStay2D"));
}
void OnEngineTriggerStay2DScriptEvent::Invoke(Engine::Collider2D* collider) {
  Occur(*this, [&] { other = Engine::ObjectValue(collider); });
}

void OnEngineTriggerExit2DScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Trigger Exit 2D", "This event occurs whenever the component has its OnTriggerExit2D callback called.", "OnTriggerExit2D"));
}
// If two colliders leave while the flow of the first exit is running, other keeps the first and
// the second is not reported.
void OnEngineTriggerExit2DScriptEvent::Invoke(Engine::Collider2D* collider) {
  Occur(*this, [&] { other = Engine::ObjectValue(collider); });
}

void OnEngineDrawGizmosScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Draw Gizmos", "This event occurs whenever the component has its OnDrawGizmos callback called.", "OnDrawGizmos"));
}
// Drawing callbacks obey the busy check as well, so a flow lasting several redraws is not started
// again for each of them.
void OnEngineDrawGizmosScriptEvent::Invoke() {
  Occur(*this, [] {});
}

void OnEngineDrawGizmosSelectedScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Draw Gizmos Selected", "This event occurs whenever the component has its OnDrawGizmosSelected callback called.", "OnDrawGizmosSelected"));
}
void OnEngineDrawGizmosSelectedScriptEvent::Invoke() {
  Occur(*this, [] {});
}

void OnEngineLevelWasLoadedScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FiredAttribute("On Engine Level Was Loaded",
                                      "This event occurs whenever a level has been loaded.", "OnLevelWasLoaded"));
  // Added beside the node attribute, not in place of it, so the node keeps its menu path and
  // description while marked obsolete.
  facts.attributes.Add(Engine::ObsoleteAttribute("Please refer to using the new event 'On Engine Scene Loaded' instead."));
}

void LevelLoadedScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  // Built without FiredAttribute: the node is likewise barred from functions, but gets neither
  // AllowOnlyOne nor a documentation key here, and its menu path lies one folder higher.
  ScriptNodeAttribute attr("Events/Engine/Level Loaded", "An event that occurs on the initialization of the stage.");
  attr.AllowInFunctions = false;
  facts.attributes.Add(attr);
  facts.attributes.Add(Engine::ObsoleteAttribute("Please refer to using the 'On Engine Scene Load' event."));
}

void RegisterEngineCallbackEvents() {
  // The first call does the work and later ones return; a concurrent caller waits until the list
  // is complete, so after any normal return the classes are registered.
  static std::once_flag once;
  std::call_once(once, [] {

    // A new callback event needs a line in this list besides its class, or this function will not
    // make it known to the factory.
    ScriptNodeFactory::Register<OnEngineAwakeScriptEvent>();
    ScriptNodeFactory::Register<OnEngineStartScriptEvent>();
    ScriptNodeFactory::Register<OnEngineUpdateScriptEvent>();
    ScriptNodeFactory::Register<OnEngineLateUpdateScriptEvent>();
    ScriptNodeFactory::Register<OnEngineFixedUpdateScriptEvent>();
    ScriptNodeFactory::Register<OnEngineEnableScriptEvent>();
    ScriptNodeFactory::Register<OnEngineDisableScriptEvent>();
    ScriptNodeFactory::Register<OnEngineDestroyScriptEvent>();
    ScriptNodeFactory::Register<OnEngineApplicationFocusScriptEvent>();
    ScriptNodeFactory::Register<OnEngineApplicationPauseScriptEvent>();
    ScriptNodeFactory::Register<OnEngineApplicationQuitScriptEvent>();
    ScriptNodeFactory::Register<OnEngineSceneLoadedScriptEvent>();
    ScriptNodeFactory::Register<OnEngineSceneUnloadedScriptEvent>();
    ScriptNodeFactory::Register<OnEngineCollisionEnterScriptEvent>();
    ScriptNodeFactory::Register<OnEngineCollisionStayScriptEvent>();
    ScriptNodeFactory::Register<OnEngineCollisionExitScriptEvent>();
    ScriptNodeFactory::Register<OnEngineCollisionEnter2DScriptEvent>();
    ScriptNodeFactory::Register<OnEngineCollisionStay2DScriptEvent>();
    ScriptNodeFactory::Register<OnEngineCollisionExit2DScriptEvent>();
    ScriptNodeFactory::Register<OnEngineTriggerEnterScriptEvent>();
    ScriptNodeFactory::Register<OnEngineTriggerStayScriptEvent>();
    ScriptNodeFactory::Register<OnEngineTriggerExitScriptEvent>();
    ScriptNodeFactory::Register<OnEngineTriggerEnter2DScriptEvent>();
    ScriptNodeFactory::Register<OnEngineTriggerStay2DScriptEvent>();
    ScriptNodeFactory::Register<OnEngineTriggerExit2DScriptEvent>();
    ScriptNodeFactory::Register<OnEngineDrawGizmosScriptEvent>();
    ScriptNodeFactory::Register<OnEngineDrawGizmosSelectedScriptEvent>();
    // Being obsolete does not take a class off the list: both old level events remain known to the
    // factory.
    ScriptNodeFactory::Register<OnEngineLevelWasLoadedScriptEvent>();
    ScriptNodeFactory::Register<LevelLoadedScriptEvent>();
  });
}

}  // namespace VeskScript
