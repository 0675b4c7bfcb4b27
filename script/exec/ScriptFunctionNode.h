#pragma once
// The action through which a stage, or another function's body, calls a library function. It shows
// the function's signature as ports (one input per parameter, one output per return port, one
// trigger per event port), runs its own copy of the function on the caller's executor and finishes
// when the function has ended. Each call node of a running script owns its copy, made when the node
// is copied into the running script.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "script/exec/ScriptAction.h"
#include "script/exec/ScriptManager.h"
#include "script/exec/ScriptModifications.h"

namespace VeskScript {

class ScriptFunction;

class ScriptFunctionNode final : public ScriptAction,
                                 public ILibraryLinkNode,
                                 public IFunctionChangeReceiver {
 public:
  static constexpr const char* ExternalFunctionPrefix = "<< ";
  static constexpr Engine::Color NormalColor{0.4f, 0.8f, 1.0f, 1.0f};

  VESK_SCRIPT_NODE(ScriptFunctionNode)
  ScriptFunctionNode();
  ~ScriptFunctionNode() override;

  ScriptFunction* Function() const { return function_; }
  void SetFunction(ScriptFunction* function);
  bool FunctionIsCopy() const { return ownedCopy_ != nullptr; }
  const std::optional<std::string>& FunctionReference() const { return funcName_; }
  using ScriptNode::IsDifferentLibrary;
  void UpdateCachedName(const ScriptFunction* function);
  // Resolves a reference read before its function was parsed; the stage's reader runs it for every
  // call node once all functions are read.
  void ResolveFunctionLink();
  // ResolveFunctionLink on every call node of the stage.
  static void ResolveFunctionLinks(ScriptStage& stage);
  // Once every library of a load is read, a call into one read after this node's binds.
  void ResolveLibraryLink() override { ResolveFunctionLink(); }

  Engine::Color BackgroundColor() const override;
  void OnDisposing() override;
  void Dispose() override;
  void OnInit(bool stageLevel) override;
  void OnDeinit(bool stageLevel) override;
  std::vector<ExtraInputPort> GatherExtraInputPorts() override;
  std::vector<ExtraOutputPort> GatherExtraOutputPorts() override;
  std::vector<ExtraTriggerPort> GatherExtraTriggerPorts() override;
  void CollectDependencies(std::vector<ScriptLibrary*>& libraries) override;
  void ParseProperties(ScriptStage& stage, const NodePropertyMap& properties, bool delayBinds) override;
  NodePropertyMap GetExtraSerializedProperties() override;
  std::shared_ptr<ScriptNode> CreateCopy(ScriptStage& stage) override;
  void Update(float dt) override;
  void OnExecuted() override;

  void OnFunctionChanged();
  void OnFunctionExecuted() { SetAsDone(); }
  // A function of another document changed: a node calling it rebuilds its ports, takes its new
  // name, or lets go of it (also a node whose reference still names it).
  void OnFunctionChanged(ScriptFunction& function) override;
  void OnRenamedFunction(ScriptFunction& function) override;
  void OnFunctionRemoved(ScriptFunction& function) override;
  // Looks its reference up again in the stage's library (ports and name are left as they are).
  void OnLibraryReimport(ScriptLibrary& library) override;

  VESK_FIELDS(ScriptFunctionNode, ScriptAction)
  VESK_TYPE_FACTS(ScriptFunctionNode) {}

 private:
  void RebuildPorts();
  void Subscribe();
  void Unsubscribe();
  void AdoptCopy(std::shared_ptr<ScriptFunction> copy);
  // The reference as seen from the library of this node's stage; none when it has no path.
  std::optional<std::string> ReferenceFrom(ScriptStage& stage, const ScriptFunction& function,
                                           bool createDependency) const;
  static void ReportMissing(ScriptStage& target, const std::optional<std::string>& reference,
                            const std::string& sourcePath);

  std::optional<std::string> funcName_;
  ScriptFunction* function_ = nullptr;
  std::shared_ptr<ScriptFunction> ownedCopy_;
  std::optional<NodePropertyMap> cachedProperties_;
  std::vector<std::unique_ptr<InputPort>> inputParamPorts_;
  std::vector<std::unique_ptr<OutputPort>> outputReturnPorts_;
  std::vector<std::unique_ptr<TriggerPort>> triggerEventPorts_;
  // Ports of the previous signature, alive until their bindings moved to the new ones.
  std::vector<std::unique_ptr<InputPort>> retiredInputs_;
  std::vector<std::unique_ptr<OutputPort>> retiredOutputs_;
  std::vector<std::unique_ptr<TriggerPort>> retiredTriggers_;
  int executedSubscription_ = 0;
  int eventSubscription_ = 0;
  ScriptFunction* pendingSource_ = nullptr;
  int pendingSubscription_ = 0;
};

}  // namespace VeskScript
