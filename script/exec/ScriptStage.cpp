/*
 * Builds, edits, checks and runs one graph of script nodes that belongs to a script or to a
 * function. Parse reads the graph from text and CopyTo duplicates a loaded one; both append the
 * nodes first and connect them in FinishLoad, because a link can name a node that comes later. The
 * node list shares ownership of the nodes, while the event, action and ID tables hold raw pointers
 * to the same objects and have to change along with it. At run time InitializeStage restores the
 * variables and starts the entrypoint, then Update runs events before actions and stops as soon as
 * the stage is no longer active.
 */
#include "script/exec/ScriptStage.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "script/document/ScriptLibrary.h"
#include "script/document/ScriptLimits.h"
#include "script/document/ScriptUtility.h"
#include "script/document/ScriptVariable.h"
#include "script/document/ScriptWriter.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptDebugger.h"
#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptFunctionNodes.h"
#include "script/exec/ScriptModifications.h"

namespace VeskScript {

// The returned line is a view into the text, not a copy, so the text has to outlive it. An empty
// line in the middle comes back as an empty view with true, and a break at the very end yields no
// extra line: "a\n" gives "a", then false.
bool ScriptLineReader::ReadLine(std::string_view& line) {
  if (pos_ >= text_.size()) return false;
  std::size_t end = FindLineBreak(text_, pos_);
  line = text_.substr(pos_, end - pos_);
  pos_ = end;
  // A "\r\n" pair counts as one break. For "a\r\nb" the break is found at 1 and the position moves
  // to 3, so the next line is "b" and not an empty one.
  if (pos_ < text_.size())
    pos_ += (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ? 2 : 1;
  return true;
}

ScriptStage::ScriptStage(Script* parentScript, int stageIndex, std::string stageName)
    : parentScript_(parentScript), stageIndex_(stageIndex), stageName_(std::move(stageName)) {}

// A function's stage can have both parents set, because the function's script is recorded as well
// when there is one. The methods below therefore differ in which parent they ask first.
ScriptStage::ScriptStage(ScriptFunction* function, int stageIndex, std::string stageName)
    : parentScript_(function ? function->GetScript() : nullptr),
      parentFunction_(function),
      stageIndex_(stageIndex),
      stageName_(std::move(stageName)) {}

ScriptStage::~ScriptStage() { CleanUp(); }

Script* ScriptStage::LinkedScript() const {
  if (parentScript_) return parentScript_;
  // A function's copy runs for its linked script; a call from code has none.
  if (parentFunction_)
    return parentFunction_->LinkedScript() ? parentFunction_->LinkedScript() : parentFunction_->GetScript();
  // Reached when both parents are null, as they are after Dispose.
  Engine::Log::Error("[VESKSCRIPT] Stage missing parent script or function. Stage name: " + stageName_);
  return nullptr;
}

ScriptLibrary* ScriptStage::Library() const {
  // The function is asked first, so its answer wins even when a script is recorded too.
  if (parentFunction_) return parentFunction_->Library();
  return parentScript_ ? &parentScript_->Library() : nullptr;
}

std::shared_ptr<Engine::TextAsset> ScriptStage::LoggingObject() const {
  if (parentFunction_) {
    ScriptLibrary* library = parentFunction_->Library();
    return library ? library->TextAsset() : nullptr;
  }
  return parentScript_ ? parentScript_->TextAsset() : nullptr;
}

bool ScriptStage::IsReadOnly() const {
  // A script's answer is final, and the library's flag counts just for a stage without a script.
  // With neither a script nor a library the stage can be edited.
  if (parentScript_) return parentScript_->IsReadOnly();
  ScriptLibrary* library = Library();
  return library && library->isReadOnly;
}

bool ScriptStage::IsEditorScript() const {
  if (parentScript_) return parentScript_->IsEditorScript();
  ScriptLibrary* library = Library();
  return library && library->IsEditorLib();
}

// Built on the first call and cached, for example "Main > STAGE[Intro]". The reference points into
// that cache, so it must not be kept across a Rename.
const std::string& ScriptStage::SourcePath() {
  if (!sourcePath_) {
    if (parentFunction_)
      sourcePath_ = parentFunction_->SourcePath() + " > FUNC[" + stageName_ + "]";
    else
      sourcePath_ = (parentScript_ ? parentScript_->Name() : std::string()) + " > STAGE[" + stageName_ + "]";
  }
  return *sourcePath_;
}

bool ScriptStage::Rename(std::string name) {
  if (name.find_first_of("\r\n") != std::string::npos) return false;
  stageName_ = std::move(name);
  // The cached path contains the stage name, so it has to be built again.
  sourcePath_.reset();
  SetModified();
  return true;
}

void ScriptStage::SetDescription(std::optional<std::string> text) {
  stageDescription_ = std::move(text);
  SetModified();
}

void ScriptStage::SetModified() {
  // The owner is told once, at the first change after the mark was cleared. While the mark is
  // already set, further changes stop here.
  if (isModified_ || ignoreModifications_) return;
  isModified_ = true;
  if (parentFunction_)
    parentFunction_->SetModified();
  else if (parentScript_)
    parentScript_->SetModified();
}

void ScriptStage::SetParsing(bool parsing) {
  if (parsing == isParsing_)
    Engine::Log::Error("Setting parsing state to already existing state. This is a faulty behaviour.");
  isParsing_ = parsing;
}

void ScriptStage::Dispose() {
  // Runs while the parents are still set, so nodes being disposed can still reach them through the
  // stage. Clearing both parents afterwards is what makes IsDisposed true.
  CleanUp();
  parentScript_ = nullptr;
  parentFunction_ = nullptr;
}

void ScriptStage::CleanUp() {
  // Nodes are shared and may outlive the list, so each is disposed explicitly. This happens before
  // the tables are emptied, while lookups on the stage still work.
  for (auto& node : scriptNodes_) node->Dispose();
  ForgetActorEvents();
  nodeIDcounter_ = 0;
  scriptNodes_.clear();
  scriptEvents_.clear();
  scriptActions_.clear();
  comments_.clear();
  scriptNodeByID_.clear();
  // A variable can be held elsewhere too, so it is detached from the library before the stage lets
  // go of it.
  for (auto& [name, variable] : variables_) variable->SetLibrary(nullptr);
  variables_.clear();
  variableDefaultValues_.reset();
}

// ---- reading ----

void ScriptStage::AppendNode(std::shared_ptr<ScriptNode> node, bool warnTaken) {
  // Taken now because node is moved into the list at the end, while the tables need the plain
  // pointer.
  ScriptNode* raw = node.get();
  ForgetActorEvents();
  if (auto* event = dynamic_cast<ScriptEvent*>(raw)) scriptEvents_.push_back(event);
  if (auto* action = dynamic_cast<ScriptAction*>(raw)) scriptActions_.push_back(action);
  // The counter holds the highest ID seen: nodes 3, 7 and 5 leave it at 7.
  if (raw->ID() > nodeIDcounter_) nodeIDcounter_ = raw->ID();
  // A node with ID 0 has no ID yet and stays out of the map. During loading, FinishLoad gives it
  // one and files it.
  if (raw->ID() != 0) {
    // The first node with an ID keeps the map entry. A later one still joins the list, and
    // UpdateNodeMapping gives it a new ID when the load finishes.
    if (scriptNodeByID_.count(raw->ID())) {
      if (warnTaken)
        Debug::LogWarning("The node ID [" + std::to_string(raw->ID()) +
                          "] was already taken during stage copy.");
    } else {
      scriptNodeByID_.emplace(raw->ID(), raw);
    }
  }
  scriptNodes_.push_back(std::move(node));
}

void ScriptStage::Parse(ScriptLineReader& reader) {
  isParsing_ = true;
  // Set by hand so that SetModified returns early during the load and the owner is not told of
  // changes that are just reading. The mark is cleared again at the end.
  isModified_ = true;
  hasSceneConnections_ = false;
  CleanUp();
  variableRoot_.Clean();
  const bool editorTypes = IsEditorScript();
  bool afterNode = false;
  bool inDescription = false;
  std::string_view line;
  std::vector<std::string> block;
  while (reader.ReadLine(line)) {
    bool opensBlock = false;
    // Once a node block has ended, the next line either ends the body or opens another block,
    // whatever it contains. Variables, comments and the description are therefore recognised only
    // before the first node.
    if (afterNode) {
      if (line.starts_with("</stage>") || line.starts_with("</function>")) break;
      opensBlock = true;
    } else if (!line.empty() && line[0] == '{') {
      opensBlock = true;
    }
    if (opensBlock) {
      // The block runs through a line beginning "}", "</stage>" or "</function>".
      block.clear();
      bool endOfBody = false;
      while (reader.ReadLine(line)) {
        if (!line.empty() && line[0] == '}') break;
        if (line == "</stage>" || line.starts_with("</function>")) {
          // The body ended inside a block without a closing "}". The lines gathered so far are
          // still parsed as a node, and then reading stops.
          endOfBody = true;
          break;
        }
        // Blank lines and opening braces are dropped, so the node parser receives just the content
        // lines.
        if (line.empty() || line[0] == '{') continue;
        block.emplace_back(line);
      }
      std::shared_ptr<ScriptNode> node;
      // The block's lines have been consumed by now, so skipping it keeps the reader in step with
      // the text. The node stays null, which also logs the general parse error below.
      if (scriptNodes_.size() >= ScriptLimits::MaxNodesPerStage)
        Engine::Log::Error(
            "A stage has more node blocks than the script limit (MaxNodesPerStage); the block is skipped.");
      else
        node = ScriptNode::Parse(*this, block, editorTypes);
      if (node)
        AppendNode(std::move(node), true);
      else
        Engine::Log::Error("Unable to parse a script node!\nSource: " + SourcePath());
      // Set even when the node could not be parsed, because it describes where the reader stands
      // and not whether the block was good.
      afterNode = true;
      if (endOfBody) break;
      // Skips the reset of afterNode at the end of the loop.
      continue;
    }
    if (line.starts_with("<description>")) {
      inDescription = true;
    } else if (line.starts_with("</description>")) {
      inDescription = false;
    } else if (inDescription) {
      // The reader strips line breaks, so they are put back between lines: "a" and "b" become
      // "a\nb", with no break at the end.
      stageDescription_ =
          stageDescription_ ? *stageDescription_ + "\n" + std::string(line) : std::string(line);
    } else if (line.starts_with("<localvar name=\"")) {
      // 16 is the length of the prefix matched just above, up to and including the opening quote.
      // The two have to change together.
      ScriptUtility::ParseVariableFromFile(Library(), line, 16, &variableRoot_, variables_, true,
                                           editorTypes);
    } else if (line.starts_with("<comment type=")) {
      // Kept inside the authoring editor only; elsewhere the reader passes over the block.
      if (auto comment = ScriptComment::Parse(*this, line, reader)) comments_.push_back(std::move(comment));
    } else if (line.starts_with("</stage>") || line.starts_with("</function>")) {
      break;
    }
    afterNode = false;
  }
  FinishLoad();
  // The values as read become the defaults that InitializeStage restores. The list exists even
  // when the stage has no variables.
  variableDefaultValues_.emplace();
  for (auto& [name, variable] : variables_) variableDefaultValues_->emplace_back(name, variable->GetValue());
  // Cleared after FinishLoad, so that changes made while connecting nodes do not reach the owner
  // either.
  isModified_ = false;
  isParsing_ = false;
}

void ScriptStage::FinishLoad() {
  // The order matters: nodes need their IDs before the map is built, and the map has to be
  // complete before LateBindings, because connections are found by node ID.
  for (auto& node : scriptNodes_) node->CheckIDs();
  UpdateNodeMapping();
  hasUnresolvedBinds_ = false;
  for (auto& node : scriptNodes_) {
    node->LateBindings(nullptr, false);
    // This loop can raise the flag but does not lower it; RefreshHasSceneConnections works it out
    // afresh.
    if (node->HasSceneConnections()) hasSceneConnections_ = true;
    if (node->HasUnresolvedBinds()) hasUnresolvedBinds_ = true;
  }
}

void ScriptStage::OnDelayedFunctionLoad(ScriptNode&) {
  if (!hasUnresolvedBinds_) return;
  // Cleared before the loop and raised again by any node that still has an open link, so a later
  // call knows whether there is work left.
  hasUnresolvedBinds_ = false;
  // Copied first: resolving may touch the stage.
  std::vector<std::shared_ptr<ScriptNode>> nodes = scriptNodes_;
  for (auto& node : nodes) {
    if (!node->HasUnresolvedBinds()) continue;
    node->LateBindings(nullptr, true);
    if (node->HasUnresolvedBinds()) hasUnresolvedBinds_ = true;
  }
}

void ScriptStage::UpdateNodeMapping() {
  scriptNodeByID_.clear();
  for (auto& node : scriptNodes_) {
    // The first node in list order keeps a shared ID. With two nodes numbered 4, the second is set
    // to 0, gets a fresh ID from CheckIDs and is filed under that.
    if (!scriptNodeByID_.count(node->ID())) {
      scriptNodeByID_.emplace(node->ID(), node.get());
      continue;
    }
    node->SetID(0);
    node->CheckIDs();
    scriptNodeByID_.emplace(node->ID(), node.get());
    Engine::Log::Error(
        "[VESKSCRIPT] Two nodes were parsed with the same ID. This could cause this script/library to become "
        "broken. "
        "A new ID has been assigned.\nSource: " +
        node->SourcePath());
  }
}

void ScriptStage::Serialize(ScriptWriter& writer, bool unsetModified) {
  // The order of writing is part of the format: nodes have to come last, because after the first
  // node block Parse takes any line but the end line as the start of another block.
  if (stageDescription_ && !stageDescription_->empty()) {
    writer.WriteLine("<description>");
    writer.WriteLine(*stageDescription_);
    writer.WriteLine("</description>");
  }
  for (auto& [name, variable] : variables_)
    ScriptUtility::SerializeVariableIntoFile(writer, "localvar", *variable);
  for (auto& comment : comments_) comment->Serialize(writer, unsetModified);
  for (auto& node : scriptNodes_) node->Serialize(writer, unsetModified);
  // With unsetModified false the text is written but the modified marks stay, here and in the
  // comments and nodes it is passed to.
  if (unsetModified) isModified_ = false;
}

void ScriptStage::CopyTo(ScriptStage& target) {
  // Nothing in the target is cleared first, so it has to be an empty stage with its parent already
  // set: its library is needed for the variables, and the nodes are created for it.
  target.stageDescription_ = stageDescription_;
  target.isParsing_ = true;
  // As in Parse, this keeps SetModified from telling the target's owner during the copy.
  target.isModified_ = true;
  target.scriptActive_ = false;
  target.stageActive_ = false;
  target.hasSceneConnections_ = hasSceneConnections_;
  // AppendNode can raise this but not lower it, so the copy does not count from below the source.
  target.nodeIDcounter_ = nodeIDcounter_;
  ScriptLibrary* library = target.Library();
  for (auto& [name, variable] : variables_) {
    auto copy = variable->CreateCopy(library);
    // The folder tree serves the editor alone and is not filled elsewhere. This comes before the
    // next line because that one moves the copy away.
    if (Engine::Application::isEditor()) target.variableRoot_.AddItem(copy->Path(), copy);
    target.variables_.emplace(name, std::move(copy));
  }
  target.scriptNodes_.reserve(scriptNodes_.size());
  target.scriptEvents_.reserve(scriptEvents_.size());
  target.scriptActions_.reserve(scriptActions_.size());
  for (auto& node : scriptNodes_) {
    auto copy = node->CreateCopy(target);
    if (copy) target.AppendNode(std::move(copy), true);
  }
  target.FinishLoad();
  // The flag was taken over from the source and FinishLoad can only raise it, so it is worked out
  // again from the nodes that were really copied.
  target.RefreshHasSceneConnections();
  if (variableDefaultValues_) {
    target.variableDefaultValues_.emplace();
    // The source's stored defaults are taken over rather than read anew from its variables, which
    // may have changed while it ran. Names the target lacks are dropped.
    for (auto& [name, value] : *variableDefaultValues_)
      if (target.variables_.contains(name)) target.variableDefaultValues_->emplace_back(name, value);
  }
  target.isParsing_ = false;
  target.isModified_ = false;
}

// ---- comments ----

ScriptComment* ScriptStage::AddComment(std::unique_ptr<ScriptComment> comment) {
  if (!comment) return nullptr;
  // The stage owns the comment from here on. The returned pointer stays valid while the list
  // grows, because just the owning pointers move.
  comments_.push_back(std::move(comment));
  return comments_.back().get();
}

ScriptCommentBox* ScriptStage::CreateCommentBox(std::optional<std::string> text, Engine::Vector2 position) {
  // The cast is exact, since AddComment returns the very object it was given.
  auto* box = static_cast<ScriptCommentBox*>(AddComment(
      std::make_unique<ScriptCommentBox>(this, std::move(text), position, ScriptCommentBox::DefaultSize)));
  SetModified();
  return box;
}

ScriptComment* ScriptStage::CreateComment(CommentType type, std::optional<std::string> text,
                                          Engine::Vector2 position) {
  if (type != CommentType::Box) return nullptr;
  ScriptComment* comment = CreateCommentBox(std::move(text), position);
  comment->SetIsLocked(false);
  return comment;
}

bool ScriptStage::RemoveComment(ScriptComment& comment) {
  auto it =
      std::find_if(comments_.begin(), comments_.end(), [&](const auto& c) { return c.get() == &comment; });
  if (it == comments_.end()) return false;
  // This destroys the comment, so the caller's reference must not be used once true is returned.
  comments_.erase(it);
  SetModified();
  return true;
}

// ---- lookups ----

ScriptNode* ScriptStage::GetNode(int index) const {
  if (index < 0 || index >= NodeCount()) return nullptr;
  return scriptNodes_[static_cast<std::size_t>(index)].get();
}

ScriptNode* ScriptStage::FindNode(uint64_t id) const {
  auto it = scriptNodeByID_.find(id);
  return it == scriptNodeByID_.end() ? nullptr : it->second;
}

// False for text that cannot be parsed and for an unknown node ID, with node null in both cases. A
// connection without a port name gives an empty portName, and the port lookups below pass that on
// to the node.
bool ScriptStage::FindConnectPort(std::string_view connection, ScriptNode*& node,
                                  std::string& portName) const {
  node = nullptr;
  uint64_t id = 0;
  std::optional<std::string> name;
  if (!ScriptUtility::ParseConnectionString(connection, id, name)) return false;
  portName = name.value_or("");
  node = FindNode(id);
  return node != nullptr;
}

InputPort* ScriptStage::FindInputPort(std::string_view connection) const {
  ScriptNode* node = nullptr;
  std::string name;
  return FindConnectPort(connection, node, name) ? node->FindInputPort(name) : nullptr;
}

OutputPort* ScriptStage::FindOutputPort(std::string_view connection, const Engine::TypeInfo* expected) const {
  ScriptNode* node = nullptr;
  std::string name;
  return FindConnectPort(connection, node, name) ? node->FindOutputPort(name, expected) : nullptr;
}

TriggerPort* ScriptStage::FindTriggerPort(std::string_view connection) const {
  ScriptNode* node = nullptr;
  std::string name;
  return FindConnectPort(connection, node, name) ? node->FindTriggerPort(name) : nullptr;
}

std::vector<std::shared_ptr<IScriptVariable>> ScriptStage::Variables() const {
  std::vector<std::shared_ptr<IScriptVariable>> values;
  values.reserve(variables_.size());
  // The list is new, but it shares the variables themselves, so a change made through it changes
  // the stage's variable.
  for (const auto& [name, variable] : variables_) values.push_back(variable);
  return values;
}

std::vector<std::string> ScriptStage::VariableNames() const {
  std::vector<std::string> names;
  names.reserve(variables_.size());
  for (const auto& [name, variable] : variables_) names.push_back(name);
  return names;
}

std::shared_ptr<ScriptActor> ScriptStage::FindActor(std::string_view name) const {
  return parentScript_ ? parentScript_->FindActor(name) : nullptr;
}

std::vector<ScriptNode*> ScriptStage::FindNodesOfType(const Engine::TypeInfo& type,
                                                      bool allowSubclasses) const {
  std::vector<ScriptNode*> found;
  for (const auto& node : scriptNodes_) {
    const Engine::TypeInfo& own = node->NodeClass();
    // Comparing addresses settles an exact match; the subclass test is asked only when the caller
    // allows it.
    if (&own == &type || (allowSubclasses && own.IsAssignableTo(type))) found.push_back(node.get());
  }
  return found;
}

std::shared_ptr<IScriptVariable> ScriptStage::FindVariable(std::string_view name) const {
  auto it = variables_.find(name);
  return it == variables_.end() ? nullptr : it->second;
}

// ---- run time ----

void ScriptStage::InitializeScript() {
  // Set before the nodes run, so a node that asks the stage during Initialize sees it as active.
  scriptActive_ = true;
  // The false argument marks the script level and true, used in InitializeStage, the stage level.
  // The loop goes by index and reads the size each time, so it survives nodes being added
  // meanwhile.
  for (std::size_t i = 0; i < scriptNodes_.size(); ++i) scriptNodes_[i]->Initialize(false);
}

void ScriptStage::DeinitializeScript() {
  if (!scriptActive_) return;
  scriptActive_ = false;
  for (std::size_t i = 0; i < scriptNodes_.size(); ++i) scriptNodes_[i]->Deinitialize(false);
}

void ScriptStage::InitializeStage(IScriptExecutor& executor) {
  stageActive_ = true;
  // Each entry into the stage starts from the defaults: a variable read as 3 and left at 8 is 3
  // again. This comes before the nodes are initialised, so they see the restored values.
  if (variableDefaultValues_)
    for (auto& [name, value] : *variableDefaultValues_)
      if (auto variable = FindVariable(name))
        variable->SetValue(ScriptUtility::CopyVariableValueIfNecessary(value));
  // All nodes are initialised before the entrypoint starts, because its flow may run into any of
  // them.
  for (std::size_t i = 0; i < scriptNodes_.size(); ++i) scriptNodes_[i]->Initialize(true);
  for (ScriptEvent* event : scriptEvents_)
    if (auto* entry = dynamic_cast<StageEntrypointScriptEvent*>(event)) {
      entry->OnStageInitialized(executor);
      // Just the first entrypoint in list order is started. Leaving at once also means the list is
      // not walked further after a flow that may have edited it.
      break;
    }
}

void ScriptStage::DeinitializeStage() {
  if (!stageActive_) return;
  // Cleared before the nodes are told. When a node leaves the stage from within Update, that loop
  // finds the flag false and returns.
  stageActive_ = false;
  for (std::size_t i = 0; i < scriptNodes_.size(); ++i) scriptNodes_[i]->Deinitialize(true);
}

void ScriptStage::Update(float dt) {
  if (!stageActive_) return;
  for (std::size_t i = 0; i < scriptEvents_.size(); ++i) {
    // An exception from one event is logged and the remaining events still get their update;
    // actions are treated the same way below.
    try {
      scriptEvents_[i]->Update(dt);
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
    // A node may have left the stage (navigation): the rest of this update is for another stage.
    if (ScriptDebugger::IsBreakpointPause() || !stageActive_) return;
  }
  // Matters when the stage has no events, since the loop above then made no such check.
  if (ScriptDebugger::IsBreakpointPause()) return;
  for (std::size_t i = 0; i < scriptActions_.size(); ++i) {
    ScriptAction* action = scriptActions_[i];
    // An action that an event has just started can already qualify here and get its first update
    // in the same frame.
    if (action->IsExecuting() && !action->IsDone()) {
      try {
        action->Update(dt);
      } catch (const std::exception& e) {
        Debug::LogException(e);
      }
    }
    if (ScriptDebugger::IsBreakpointPause() || !stageActive_) return;
  }
}

// ---- editing ----

ScriptNode* ScriptStage::CreateNode(const Engine::TypeInfo& type) {
  if (IsReadOnly()) return nullptr;
  auto node = ScriptNodeFactory::Create(type);
  if (!node) return nullptr;
  node->SetStage(this);
  // Has to precede AppendNode, which leaves a node without an ID out of the ID map.
  node->CheckIDs();
  // Ports know their node from the start, so links made to them at once see it.
  node->GatherPorts();
  ScriptNode* raw = node.get();
  AppendNode(std::move(node), false);
  // Comes after the node is in the list, so that a function collecting its ports anew finds it
  // there.
  ApplyFunctionPortRule(*raw);
  SetModified();
  return raw;
}

ScriptNode* ScriptStage::CreateNode(const Engine::TypeInfo& type, Engine::Vector2 position) {
  ScriptNode* node = CreateNode(type);
  if (node) node->SetPosition(position);
  return node;
}

// Takes a node as it stands: setting its stage, ID and ports is left to the caller, unlike in
// CreateNode.
void ScriptStage::AddNode(std::shared_ptr<ScriptNode> node) {
  if (!node) return;
  ScriptNode* raw = node.get();
  ForgetActorEvents();
  if (auto* event = dynamic_cast<ScriptEvent*>(raw)) scriptEvents_.push_back(event);
  if (auto* action = dynamic_cast<ScriptAction*>(raw)) scriptActions_.push_back(action);
  if (raw->ID() > nodeIDcounter_) nodeIDcounter_ = raw->ID();
  scriptNodes_.push_back(std::move(node));
  ApplyFunctionPortRule(*raw);
}

void ScriptStage::ApplyFunctionPortRule(ScriptNode& node) {
  if (!parentFunction_) return;
  if (!dynamic_cast<FuncParamScriptNode*>(&node) && !dynamic_cast<FuncReturnScriptAction*>(&node) &&
      !dynamic_cast<FuncEventScriptAction*>(&node))
    return;
  // The function's own information is collected before the update is announced, so whoever reacts
  // to it sees the new ports.
  parentFunction_->CollectStageInfo();
  ScriptModifications::UpdatedFunction(*parentFunction_);
}

void ScriptStage::RemoveNode(ScriptNode& node) {
  if (IsReadOnly()) return;
  auto it =
      std::find_if(scriptNodes_.begin(), scriptNodes_.end(), [&](const auto& n) { return n.get() == &node; });
  if (it == scriptNodes_.end()) return;
  // Keeps the node alive until the end; erasing the list entry could otherwise destroy the object
  // that the reference names.
  std::shared_ptr<ScriptNode> kept = *it;
  scriptNodes_.erase(it);
  ForgetActorEvents();
  // For a node of another kind the cast gives null, which is not in the list, so nothing is
  // erased.
  std::erase(scriptEvents_, dynamic_cast<ScriptEvent*>(&node));
  std::erase(scriptActions_, dynamic_cast<ScriptAction*>(&node));
  // The entry is dropped only if it points to this very node, as another node may be filed under
  // the same ID.
  if (auto found = scriptNodeByID_.find(node.ID()); found != scriptNodeByID_.end() && found->second == &node)
    scriptNodeByID_.erase(found);
  // Runs after the node has left the list, so the function's ports are collected without it.
  ApplyFunctionPortRule(*kept);
  // The other nodes hear of the removal while the node is still intact; it is disposed afterwards.
  for (auto& other : scriptNodes_) other->OnNodeRemoved(node);
  RefreshHasSceneConnections();
  kept->Dispose();
  SetModified();
}

std::shared_ptr<IScriptVariable> ScriptStage::CreateVariable(const Engine::TypeInfo& type,
                                                             std::string_view path, std::string_view name) {
  ScriptLibrary* library = Library();
  if ((library && !ScriptLibraryEdits::CanEdit(*library)) || IsReadOnly() || VariableExists(name) ||
      name.empty())
    return nullptr;
  std::string normalised;
  std::size_t start = 0;
  // Drops empty parts, so "/a//b/" becomes "a/b". The test is <= because a trailing slash leaves
  // start equal to the size, where substr still gives an empty part.
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    std::string_view part =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (!part.empty()) normalised += (normalised.empty() ? "" : "/") + std::string(part);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  auto variable =
      MakeTypedVariable(type, std::string(name),
                        normalised.empty() ? std::nullopt : std::optional<std::string>(normalised), true);
  variable->SetLibrary(library);
  variable->SetIsPublic(true);
  variables_.emplace(std::string(name), variable);
  variableRoot_.AddItem(variable->Path(), variable);
  SetModified();
  return variable;
}

void ScriptStage::RemoveVariable(std::string_view name) {
  ScriptLibrary* library = Library();
  if ((library && !ScriptLibraryEdits::CanEdit(*library)) || IsReadOnly()) return;
  auto it = variables_.find(name);
  if (it == variables_.end()) return;
  // Holds the variable past the erase, because it is still needed to clear the folder tree and to
  // announce the removal.
  auto variable = it->second;
  variables_.erase(name);
  variableRoot_.RemoveItemFromAny(variable);
  // Announced once the map has let go of the variable, so a lookup by name no longer finds it.
  ScriptModifications::RemoveVariable(*variable);
  SetModified();
}

void ScriptStage::RenameVariable(IScriptVariable& variable, std::string_view newName) {
  // A name is written inside quotes, after its folder path.
  if (IsReadOnly() || newName.empty() || newName.find_first_of("\"/\r\n") != std::string_view::npos ||
      VariableExists(newName))
    return;
  auto it = variables_.find(variable.Name());
  // The variable has to be this stage's own object. One from elsewhere that merely has the same
  // name is left alone.
  if (it == variables_.end() || it->second.get() != &variable) return;
  std::shared_ptr<IScriptVariable> held = it->second;
  // The renamed variable keeps its place in the order.
  VariableMap renamed;
  renamed.reserve(variables_.size());
  // The map is rebuilt because the name is its key: with a, b, c, renaming b to x gives a, x, c.
  for (auto& [name, entry] : variables_) renamed.emplace(entry == held ? std::string(newName) : name, entry);
  // The variable's own name and its key have to agree, since the edits here find the entry through
  // Name().
  held->SetName(std::string(newName));
  variables_ = std::move(renamed);
  SetModified();
}

void ScriptStage::MoveVariable(IScriptVariable& variable, std::string_view newPath) {
  if (IsReadOnly()) return;
  auto it = variables_.find(variable.Name());
  if (it == variables_.end() || it->second.get() != &variable) return;
  // Taken out of the tree before the path changes, then filed again under the new one. The map is
  // keyed by name alone and needs no change.
  variableRoot_.RemoveItemFromAny(it->second);
  variable.SetPath(ScriptUtility::NormalisedPath(newPath, true));
  variableRoot_.AddItem(variable.Path(), it->second);
  SetModified();
}

// ---- checks ----

bool ScriptStage::EvaluateErrors(ScriptErrorLevel& level, std::optional<std::string>& text,
                                 ScriptNode*& node) {
  // Reports the first problem found and stops. A null node with true means the problem concerns
  // the whole stage; level is set only when true is returned.
  node = nullptr;
  text.reset();
  std::string owner = IsInsideFunction() ? "Function" : "Stage";
  if (!IsInsideFunction() && !FindNodeOfType<StageEntrypointScriptEvent>()) {
    level = ScriptErrorLevel::Error;
    text = "Stage needs entrypoint event node.";
    return true;
  }
  if (IsInsideFunction()) {
    auto* entry = FindNodeOfType<FunctionEntryScriptEvent>();
    if (!entry) {
      level = ScriptErrorLevel::Error;
      text = "Function needs entrypoint event node.";
      return true;
    }
    // An exit node is expected only when the entry does not end the function automatically.
    if (!entry->AutomaticExit() && !FindNodeOfType<FunctionExitScriptAction>()) {
      level = ScriptErrorLevel::Warning;
      text = "Function does not have an exit node.";
      return true;
    }
  }
  if (EvaluateFlowErrors(text, node)) {
    level = ScriptErrorLevel::Error;
    return true;
  }
  for (auto& n : scriptNodes_) {
    if (!n->HasFlag(NodeFlags::AllowOnlyOne)) continue;
    ScriptNode* second = nullptr;
    int count = 0;
    // Picks the second node of exactly the same class in list order, so with three of them the
    // middle one is reported.
    for (auto& other : scriptNodes_)
      if (&other->NodeClass() == &n->NodeClass() && ++count == 2) second = other.get();
    if (second) {
      level = ScriptErrorLevel::Warning;
      const char* kind = dynamic_cast<ScriptAction*>(n.get())  ? "action"
                         : dynamic_cast<ScriptEvent*>(n.get()) ? "event"
                                                               : "node";
      text = owner + " only allows for one '" + n->NodeName() + "' " + kind + " at once.";
      node = second;
      return true;
    }
  }
  return false;
}

bool ScriptStage::EvaluateFlowErrors(std::optional<std::string>& text, ScriptNode*& node) {
  // The marks live on the actions and survive from an earlier check, so they are reset first; a
  // flow index of -1 means not reached.
  for (ScriptAction* action : scriptActions_) {
    action->TempFlowIndex = -1;
    action->TempVisitIndex = -1;
    action->TempLoopEvaluated = false;
  }
  int visitCounter = 0;
  int flowIndex = 0;
  std::vector<ScriptAction*> scratch;
  for (ScriptEvent* event : scriptEvents_)
    for (TriggerPort* port : event->VisibleTriggerPorts()) {
      if (EvaluateFlow(*port, flowIndex, visitCounter, text, node, scratch)) return true;
      ++flowIndex;
    }
  // Only after all flows are walked does -1 mean that no event leads to an action. An ExecuteOnAll
  // action linked to such a one would wait for good. Links from events give null in the cast and
  // are passed over.
  for (ScriptAction* action : scriptActions_) {
    if (action->ExecuteMode() != ExecuteModes::ExecuteOnAll) continue;
    for (TriggerPort* trigger : action->TriggerLinks()) {
      auto* from = dynamic_cast<ScriptAction*>(trigger->ParentNode());
      if (from && from->TempFlowIndex == -1) {
        text = "This action is waiting for at least one action that will never execute. Problem node: " +
               from->NodeName() + " (ID: " + std::to_string(from->ID()) + ")";
        node = action;
        return true;
      }
    }
  }
  text.reset();
  node = nullptr;
  return false;
}

bool ScriptStage::EvaluateFlow(TriggerPort& entry, int flowIndex, int& visitCounter,
                               std::optional<std::string>& text, ScriptNode*& node,
                               std::vector<ScriptAction*>& scratch) {
  // Breadth-first walk by index, because the queue grows during the loop. Ports are queued only
  // when an action is first reached, so the walk ends even if the graph has a cycle.
  std::vector<TriggerPort*> queue{&entry};
  for (std::size_t head = 0; head < queue.size(); ++head) {
    for (ScriptAction* action : queue[head]->TriggerActions()) {
      if (action->TempFlowIndex == -1) {
        action->TempFlowIndex = flowIndex;
        for (TriggerPort* port : action->VisibleTriggerPorts()) queue.push_back(port);
      } else if (action->TempFlowIndex != flowIndex) {
        text = "This node is being used in more than one flow.";
        node = action;
        return true;
      } else {
        // A second arrival in the same flow may just be branches meeting: if A starts B and C and
        // both start D, D is met twice without a loop. IsNodeLooping tells the cases apart.
        int visit = visitCounter++;
        if (IsNodeLooping(*action, scratch, visit)) {
          text =
              "This node is causing a loop in the flow. This is not allowed. To create looping behaviours, "
              "please refer "
              "to using the built-in nodes for this.";
          node = action;
          return true;
        }
      }
    }
  }
  return false;
}

// Follows the triggers backwards from the action and finds a loop when it comes back to it. If A
// starts B, B starts C and C starts B, the walk from B reaches C and then B again.
bool ScriptStage::IsNodeLooping(ScriptAction& first, std::vector<ScriptAction*>& scratch, int visitIndex) {
  // One look per action is enough, since a check does not change the links.
  if (first.TempLoopEvaluated) return false;
  first.TempLoopEvaluated = true;
  scratch.clear();
  scratch.push_back(&first);
  for (std::size_t head = 0; head < scratch.size(); ++head) {
    for (TriggerPort* trigger : scratch[head]->TriggerLinks()) {
      auto* from = dynamic_cast<ScriptAction*>(trigger->ParentNode());
      if (!from) continue;
      if (from == &first) return true;
      // Each walk has its own visit index, so marks left by earlier walks do not count and need no
      // reset.
      if (from->TempVisitIndex != visitIndex) {
        from->TempVisitIndex = visitIndex;
        scratch.push_back(from);
      }
    }
  }
  return false;
}

// ---- notifications ----

void ScriptStage::OnVariableRemoved(const IScriptVariable& variable) {
  for (auto& node : scriptNodes_) node->OnVariableRemoved(variable);
}

void ScriptStage::OnActorRemoved(const ScriptActor& actor) {
  for (auto& node : scriptNodes_) node->OnActorRemoved(actor);
}

void ScriptStage::OnLibraryReimport(ScriptLibrary& library) {
  for (auto& node : scriptNodes_) node->OnLibraryReimport(library);
}

void ScriptStage::RefreshHasSceneConnections() {
  hasSceneConnections_ = std::any_of(scriptNodes_.begin(), scriptNodes_.end(),
                                     [](const auto& node) { return node->HasSceneConnections(); });
}

bool ScriptStage::SendScriptMessage(const std::string& messageName, const std::vector<Engine::Value>& args) {
  // Gathered on the first message and kept until ForgetActorEvents drops the list, which happens
  // when nodes are added or removed.
  if (!messageEvents_) {
    messageEvents_.emplace();
    for (ScriptEvent* event : scriptEvents_)
      if (auto* receiver = dynamic_cast<IScriptMessageEvent*>(event)) messageEvents_->push_back(receiver);
  }
  // A copy: a flow may edit the stage, which forgets the gathered nodes.
  const std::vector<IScriptMessageEvent*> receivers = *messageEvents_;
  bool taken = false;
  // Invoke stands left of the ||, so every receiver gets the message even after one has taken it.
  for (IScriptMessageEvent* receiver : receivers) taken = receiver->Invoke(messageName, args) || taken;
  return taken;
}

void ScriptStage::CollectDependencies(std::vector<ScriptLibrary*>& libraries) {
  for (auto& node : scriptNodes_) node->CollectDependencies(libraries);
}

}  // namespace VeskScript
