/*
 * Loads, runs, edits and writes a script made of actors, an internal library and numbered stages.
 * Activate prepares all stages and enters one; Update then runs queued trigger ports, updates the
 * current stage and runs the ports this queued, until navigation finds no stage or Deactivate is
 * called. Parse and CopyFrom both empty the script first, so stage pointers taken earlier become
 * invalid. Variables and functions live in the internal library, to which the methods at the end
 * forward. The constructor enters the script in a per-world list, and Dispose takes it out.
 */
#include "script/exec/Script.h"

#include <algorithm>
#include <sstream>

#include "engine/debug/Debug.h"
#include "platform/device/Application.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/Runtime.h"
#include "script/document/ScriptFileUtility.h"
#include "script/document/ScriptLimits.h"
#include "script/document/ScriptUtility.h"
#include "script/document/ScriptWriter.h"
#include "script/exec/ScriptDebugger.h"
#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptFunctionNode.h"
#include "script/exec/ScriptModifications.h"
#include "script/exec/ScriptRuntimeResolver.h"

namespace VeskScript {

namespace {
// These are plain pointers that own nothing. The constructor adds a script and Dispose erases it,
// which the destructor ensures, so no entry outlives its script.
Engine::PerWorld<std::vector<Script*>> loadedScripts;
Engine::PerWorld<Script::Callbacks> scriptCreated;
Engine::PerWorld<Script::Callbacks> scriptDisposed;

// Checks a whole document against the size bounds before anything is read; the error names the bound.
bool WithinDocumentLimits(std::string_view text, bool countStages) {
  if (text.size() > ScriptLimits::MaxDocumentLength) {
    Debug::LogError(
        "[VeskScript] The script text is longer than the script limit (MaxDocumentLength); it is not read.");
    return false;
  }
  std::size_t stages = 0;
  std::size_t blocks = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = FindLineBreak(text, pos);
    std::string_view line = text.substr(pos, end - pos);
    if (line.size() > ScriptLimits::MaxLineLength) {
      Debug::LogError(
          "[VeskScript] A line of the script text is longer than the script limit (MaxLineLength); it is not "
          "read.");
      return false;
    }
    // Stage and function headers both restart the node count, so the bound holds for each graph by
    // itself and not for the document's total.
    if (line.starts_with("<stage index=") || line.starts_with("<function name=")) {
      if (countStages && line.starts_with("<stage index=") && ++stages > ScriptLimits::MaxStages) {
        Debug::LogError(
            "[VeskScript] The script text has more stages than the script limit (MaxStages); it is not "
            "read.");
        return false;
      }
      blocks = 0;
    } else if (!line.empty() && line[0] == '{' && ++blocks > ScriptLimits::MaxNodesPerStage) {
      Debug::LogError(
          "[VeskScript] A stage of the script text has more nodes than the script limit (MaxNodesPerStage); "
          "it is not read.");
      return false;
    }
    pos = end + 1;
  }
  return true;
}
}  // namespace

// Gives code outside this file the same check that Parse makes. With countStages false only the
// bound on stages is left out; text length, line length and nodes are still checked.
bool ScriptTextWithinLimits(std::string_view text, bool countStages) {
  return WithinDocumentLimits(text, countStages);
}

// ---- the queue ----

void TriggerQueue::Push(TriggerPort* port) {
  // The items form a ring, so growing must unroll it: with 16 full slots and head 5, item 0 comes
  // from slot 5 and item 11 from slot 0. The oldest port lands in slot 0, which is why head is
  // reset. An empty buffer starts with 16 slots, which also keeps the modulo below from dividing
  // by zero.
  if (count_ == items_.size()) {
    std::vector<TriggerPort*> grown(std::max<std::size_t>(16, items_.size() * 2));
    for (std::size_t i = 0; i < count_; ++i) grown[i] = items_[(head_ + i) % items_.size()];
    items_.swap(grown);
    head_ = 0;
  }
  items_[(head_ + count_) % items_.size()] = port;
  ++count_;
}

void TriggerQueue::Pop() {
  if (count_ == 0) return;
  head_ = (head_ + 1) % items_.size();
  --count_;
}

void TriggerQueue::Run(const std::function<void(TriggerPort&)>& process,
                       const std::function<std::string()>& overBudget) {
  // A port that starts the queue again while it is being processed returns here; whatever it
  // pushed is picked up by the loop already running.
  if (running_) return;
  running_ = true;
  // The destructor clears the flag on every way out, including an exception from a port. A flag
  // left set would make each later Run return at once.
  struct Clear {
    bool& flag;
    ~Clear() { flag = false; }
  } clear{running_};
  std::size_t processed = 0;
  while (!Empty() && !ScriptDebugger::IsBreakpointPause()) {
    // The test comes before the port runs, so exactly MaxPortsPerRun ports are processed and the
    // others stay queued in order.
    if (processed == ScriptLimits::MaxPortsPerRun) {
      // Flows that keep firing each other wait for the next update instead of holding the frame.
      int frame = Engine::Time::frameCount();
      // Update can run the queue twice in a frame, so the frame number limits the message to one
      // per frame.
      if (budgetErrorFrame_ != frame) {
        budgetErrorFrame_ = frame;
        Debug::LogError(overBudget());
      }
      break;
    }
    ++processed;
    process(*Front());
    // The port stays at the front while it is processed. Leaving before Pop keeps a port that hit
    // a breakpoint in the queue, so that it can run again.
    if (ScriptDebugger::IsBreakpointPause()) break;
    if (!Empty()) Pop();
  }
}

// ---- callbacks ----

int Script::Callbacks::Add(ScriptDelegate handler) {
  int id = nextId_++;
  handlers_.emplace_back(id, std::move(handler));
  return id;
}

void Script::Callbacks::Remove(int id) {
  std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

void Script::Callbacks::Invoke(Script& script) const {
  // The loop walks a copy, so a handler may add or remove callbacks without invalidating it. One
  // removed during the call is therefore still called this time, and one added waits for the next.
  auto handlers = handlers_;
  for (auto& [id, handler] : handlers) handler(script);
}

Script::Callbacks& Script::ScriptCreated() { return *scriptCreated; }
Script::Callbacks& Script::ScriptDisposed() { return *scriptDisposed; }

// ---- construction ----

Script::Script(bool isReadOnly, bool isEditorScript, Engine::Guid scriptGuid, std::string scriptName,
               std::string instanceName)
    : isReadOnly_(isReadOnly),
      scriptGuid_(scriptGuid),
      scriptName_(std::move(scriptName)),
      instanceName_(std::move(instanceName)),
      isEditorScript_(isEditorScript) {
  // Node types and the resolver are put in place before the script can be given any content, as
  // reading stages depends on node types being known.
  ScriptNodeFactory::RegisterCoreNodes();
  ScriptRuntimeResolver::Install();
  loadedScripts->push_back(this);
  internalLibrary_ = std::make_unique<ScriptLibrary>(scriptGuid_, "script(" + scriptName_ + ")", isReadOnly_);
  internalLibrary_->parentScript = this;
  internalLibrary_->isEditorLib = isEditorScript_;
  internalLibrary_->SetScriptName(scriptName_);
  // Handlers see a script that has its library and is in the loaded list, but has no stages or
  // actors yet: content arrives later through Parse, CopyFrom or edits.
  scriptCreated->Invoke(*this);
}

Script::~Script() {
  if (!isDisposed_) Dispose();
}

const std::vector<Script*>& Script::LoadedScripts() { return *loadedScripts; }

Script* Script::FindScriptByName(std::string_view instanceName, bool findReadOnly) {
  // The first match in order of creation is returned. With findReadOnly true only read-only
  // scripts qualify; with false both kinds do.
  for (Script* script : *loadedScripts)
    if (script->instanceName_ == instanceName && (!findReadOnly || script->isReadOnly_)) return script;
  return nullptr;
}

int Script::ReleaseRef() {
  // The count must not drop below zero, so an unmatched release throws. Reaching zero frees
  // nothing here; the caller acts on the returned number.
  if (refCount_ == 0)
    throw Engine::InvalidOperationException("Unable to release when reference count is zero.");
  return --refCount_;
}

void Script::SetModified() {
  // The notification goes out only on the change from unmodified to modified. Further edits are
  // silent until Serialize, Parse or CopyFrom resets the flag.
  if (isModified_) return;
  isModified_ = true;
  ScriptModifications::OnModified(*this);
}

ScriptStage* Script::GetStage(int index) const {
  if (index < 0 || index >= StageCount()) return nullptr;
  return stages_[static_cast<std::size_t>(index)].get();
}

// ---- running ----

void Script::Initialize(int startStageIndex) {
  // A negative index means the first stage, while one past the end selects none: with two stages,
  // -1 gives stage 0 and 2 gives no current stage.
  if (startStageIndex < 0) startStageIndex = 0;
  if (startStageIndex < StageCount()) {
    currentStageIndex_ = startStageIndex;
    currentStage_ = stages_[static_cast<std::size_t>(startStageIndex)].get();
  } else {
    currentStageIndex_ = -1;
    currentStage_ = nullptr;
  }
  // All stages are prepared before the starting one is entered, so a stage entered later through
  // NavigateToStage has had its script-wide setup too.
  for (auto& stage : stages_) stage->InitializeScript();
  if (currentStage_) currentStage_->InitializeStage(*this);
}

void Script::Deinitialize() {
  // The current stage is cleared before its teardown, so code called from there finds no stage to
  // update or message. The queue is emptied last, which also drops ports queued by the teardown
  // itself.
  ScriptStage* stage = currentStage_;
  currentStageIndex_ = -1;
  currentStage_ = nullptr;
  if (stage) stage->DeinitializeStage();
  for (auto& s : stages_) s->DeinitializeScript();
  triggerQueue_.Clear();
}

void Script::Activate(int startStageIndex) {
  if (isActive_) return;
  // The flag is set before Initialize because NavigateToStage checks it: a stage that leaves the
  // script while being entered can then end it properly.
  isActive_ = true;
  Initialize(startStageIndex);
  // Without a stage to run, as in an empty document, the script goes back to inactive and the
  // setup made for the stages is undone.
  if (!currentStage_) {
    isActive_ = false;
    Deinitialize();
  }
}

void Script::Deactivate() {
  if (!isActive_) return;
  isActive_ = false;
  Deinitialize();
}

void Script::ExecuteTriggers() {
  triggerQueue_.Run(
      [this](TriggerPort& port) { port.ProcessTriggers(*this); },
      [this] {
        return "[VeskScript] The script [" + instanceName_ +
               "] ran more trigger ports in one update than the script limit (MaxPortsPerRun); the "
               "rest wait for the next update.";
      });
}

void Script::SetEvaluatePerformance(bool evaluate) {
  if (evaluate == evaluatePerformance_) return;
  evaluatePerformance_ = evaluate;
  statsStart_.reset();
}

void Script::Update(float dt) {
  // During a breakpoint pause the whole update is skipped, stage included, unless the debugger
  // allows the script to continue.
  if (ScriptDebugger::IsBreakpointPause() && !ScriptDebugger::CanContinue()) return;
  if (evaluatePerformance_) statsStart_ = std::chrono::steady_clock::now();
  // Ports left over from a pause or from the port limit run before the stage is updated, so older
  // triggers keep their place ahead of new ones.
  if (!triggerQueue_.Empty()) {
    ExecuteTriggers();
    // The paused port runs again next update: this one is neither measured nor counted.
    if (ScriptDebugger::IsBreakpointPause()) return;
  }
  if (currentStage_) currentStage_->Update(dt);
  // Ports queued by the stage's update run in this same update and do not wait a frame.
  if (!ScriptDebugger::IsBreakpointPause()) ExecuteTriggers();
  // The start time is checked as well, because a port or stage may switch measuring on or off
  // during the update, and SetEvaluatePerformance discards the start time.
  if (evaluatePerformance_ && statsStart_) {
    perfLastUpdateTicks_ = (std::chrono::steady_clock::now() - *statsStart_).count();
    statsStart_.reset();
  }
  ++perfUpdateCount_;
}

void Script::NavigateToStage(int stageIndex) {
  // Ports still waiting belong to the stage being left, so they are dropped before it is torn down
  // and before the new stage can queue its own.
  triggerQueue_.Clear();
  if (ScriptStage* old = currentStage_) {
    currentStage_ = nullptr;
    old->DeinitializeStage();
  }
  // With this flag every navigation counts as leaving the script, whatever stage was asked for.
  if (deactivateWhenExitStage_) stageIndex = -1;
  if (stageIndex >= 0 && stageIndex < StageCount()) {
    currentStageIndex_ = stageIndex;
    currentStage_ = stages_[static_cast<std::size_t>(stageIndex)].get();
    currentStage_->InitializeStage(*this);
  } else {
    currentStageIndex_ = 0;
    currentStage_ = nullptr;
  }
  // Ending without a stage finishes the script. The active flag is cleared first, so a Deactivate
  // called during the teardown does nothing.
  if (!currentStage_ && isActive_) {
    isActive_ = false;
    Deinitialize();
  }
}

// ---- stages ----

ScriptStage* Script::CreateNewStage() {
  if (isReadOnly_) return nullptr;
  int index = StageCount();
  auto stage = std::make_unique<ScriptStage>(this, index, "Stage " + std::to_string(index));
  // Each new stage begins with an entry point node. This happens before the stage joins the list
  // and before the script is marked modified.
  stage->CreateNode(Engine::TypeOf<StageEntrypointScriptEvent>(), Engine::Vector2{150, 100});
  ScriptStage* raw = stage.get();
  // The list owns the stage; the returned pointer is valid until RemoveStage, CleanUp or Dispose
  // frees it.
  stages_.push_back(std::move(stage));
  SetModified();
  return raw;
}

namespace {
// Keeps each stage's index equal to its position, which Parse demands when the text is read back.
// Default names follow along: a stage that moves from 2 to 1 changes from Stage 2 to Stage 1,
// while a name such as Boss is kept.
void Renumber(std::vector<std::unique_ptr<ScriptStage>>& stages, std::size_t from) {
  for (std::size_t i = from; i < stages.size(); ++i) {
    ScriptStage& stage = *stages[i];
    int old = stage.StageIndex();
    stage.SetStageIndex(static_cast<int>(i));
    if (stage.StageName() == "Stage " + std::to_string(old)) stage.Rename("Stage " + std::to_string(i));
  }
}
}  // namespace

void Script::RemoveStage(int index) {
  if (isReadOnly_ || index < 0 || index >= StageCount()) return;
  // The stage is moved out before the erase so that it outlives its place in the list. By the time
  // it is disposed, the others are renumbered and it is no longer the current stage.
  auto removed = std::move(stages_[static_cast<std::size_t>(index)]);
  stages_.erase(stages_.begin() + index);
  Renumber(stages_, static_cast<std::size_t>(index));
  SetModified();
  if (currentStage_ == removed.get()) currentStage_ = nullptr;
  removed->Dispose();
}

bool Script::MoveStage(int index, int newIndex) {
  if (isReadOnly_ || index < 0 || index >= StageCount() || newIndex < 0 || newIndex >= StageCount() ||
      index == newIndex)
    return false;
  auto stage = std::move(stages_[static_cast<std::size_t>(index)]);
  stages_.erase(stages_.begin() + index);
  // The new index counts positions after the removal: moving 0 to 2 in A, B, C leaves B, C, and
  // inserting at 2 gives B, C, A.
  stages_.insert(stages_.begin() + newIndex, std::move(stage));
  Renumber(stages_, 0);
  SetModified();
  return true;
}

// ---- actors ----

std::shared_ptr<ScriptActor> Script::FindActor(std::string_view name) const {
  for (const auto& actor : actors_)
    if (actor->Name() == name) return actor;
  return nullptr;
}

std::string Script::GetAvailableActorName(std::string_view name) const {
  if (!FindActor(name)) return std::string(name);
  // Numbering starts at 2: if Door is taken the answer is Door_2, and if that is taken too,
  // Door_3.
  for (int i = 2;; ++i) {
    std::string candidate = std::string(name) + "_" + std::to_string(i);
    if (!FindActor(candidate)) return candidate;
  }
}

std::shared_ptr<ScriptActor> Script::CreateActor(std::string_view path, std::string_view name) {
  // An actor line holds the full path between double quotes: one inside could not be read back.
  if (isReadOnly_ || name.empty() || FindActor(name) || name.find('"') != std::string_view::npos ||
      path.find('"') != std::string_view::npos || name.find('/') != std::string_view::npos)
    return nullptr;
  auto actor =
      std::make_shared<ScriptActor>(this, std::string(name), ScriptUtility::NormalisedPath(path, false));
  actors_.push_back(actor);
  actorRoot_.AddItem(actor->Path(), actor);
  // An actor is held in the list, in the path tree and in the cached arrays. Changes to the list
  // or to a name must clear this flag, or GetActorInputArrays returns outdated entries.
  actorArraysValid_ = false;
  SetModified();
  return actor;
}

std::vector<std::string> Script::ActorNames() const {
  std::vector<std::string> names;
  for (const auto& actor : actors_) names.push_back(actor->Name());
  return names;
}

void Script::RemoveActor(std::string_view name) {
  if (isReadOnly_) return;
  auto it = std::find_if(actors_.begin(), actors_.end(), [&](const auto& a) { return a->Name() == name; });
  if (it == actors_.end()) return;
  // This reference keeps the actor alive after the erase, since the stages are told about it
  // afterwards.
  std::shared_ptr<ScriptActor> removed = *it;
  actorRoot_.RemoveItemFromAny(removed);
  actors_.erase(it);
  actorArraysValid_ = false;
  for (auto& stage : stages_) stage->OnActorRemoved(*removed);
  SetModified();
}

bool Script::RenameActor(ScriptActor& actor, std::string_view newName) {
  // Names are unique within the script, and renaming an actor to its present name is refused as
  // well, because the lookup finds the actor itself.
  if (isReadOnly_ || newName.empty() || FindActor(newName) || newName.find('"') != std::string_view::npos ||
      newName.find('/') != std::string_view::npos)
    return false;
  actor.SetName(std::string(newName));
  actorArraysValid_ = false;
  SetModified();
  return true;
}

void Script::MoveActor(ScriptActor& actor, std::string_view newPath) {
  if (isReadOnly_ || newPath.find('"') != std::string_view::npos) return;
  // The tree is changed only if the actor found under this name is this very object, so an actor
  // that is not in this script's list cannot enter the tree. It leaves the tree before its path
  // changes and returns under the new one.
  auto held = FindActor(actor.Name());
  if (held.get() == &actor) actorRoot_.RemoveItemFromAny(held);
  actor.SetPath(ScriptUtility::NormalisedPath(newPath, true));
  if (held.get() == &actor) actorRoot_.AddItem(actor.Path(), held);
  SetModified();
}

void Script::GetActorInputArrays(std::vector<std::string>& names,
                                 std::vector<std::shared_ptr<ScriptActor>>& actors) {
  // Entry 0 is [None] with a null actor, so the actor at position i of the list stands at i + 1.
  // Both arrays are rebuilt together and callers receive copies, which keeps the indices matching.
  if (!actorArraysValid_) {
    actorNameArray_.assign(1, "[None]");
    actorArray_.assign(1, nullptr);
    for (const auto& actor : actors_) {
      actorNameArray_.push_back(actor->Name());
      actorArray_.push_back(actor);
    }
    actorArraysValid_ = true;
  }
  names = actorNameArray_;
  actors = actorArray_;
}

// ---- document ----

void Script::CleanUp() {
  // All stages are disposed while all of them still exist, and are freed only afterwards. The
  // internal library is emptied but stays the same object, so pointers to it remain valid.
  for (auto& stage : stages_) stage->Dispose();
  currentStage_ = nullptr;
  currentStageIndex_ = 0;
  stages_.clear();
  actors_.clear();
  actorRoot_.Clean();
  actorArraysValid_ = false;
  ScriptLibraryText::CleanUp(*internalLibrary_);
}

std::shared_ptr<Engine::TextAsset> Script::TextAsset() const {
  // The script holds the asset weakly and does not keep it alive. An asset that is gone or marked
  // destroyed counts as none, and Name then falls back to the stored script name.
  auto asset = internalAsset_.lock();
  return asset && !asset->IsDestroyed() ? asset : nullptr;
}

std::string Script::Name() const {
  auto asset = TextAsset();
  return asset ? asset->name() : scriptName_;
}

bool Script::ParseTextAsset(std::shared_ptr<Engine::TextAsset> textAsset) {
  if (!textAsset) throw Engine::ArgumentNullException("textAsset");
  internalAsset_ = textAsset;
  return Parse(textAsset->text());
}

bool Script::Parse(std::istream& reader) {
  // Read at most one byte past the bound, so an endless stream cannot exhaust memory.
  std::string text;
  char chunk[65536];
  while (text.size() <= ScriptLimits::MaxDocumentLength && reader.read(chunk, sizeof chunk).gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(reader.gcount()));
    // A last chunk shorter than the buffer puts the stream in a failed state but still delivers
    // bytes, so they are appended before the loop ends.
    if (!reader) break;
  }
  return Parse(text);
}

bool Script::Parse(std::string_view text) {
  // Handlers run before CleanUp and can still see the old content.
  beforeParsing_.Invoke(*this);
  CleanUp();
  // The old content is already gone here, so refused text leaves an empty script. The closing
  // callback still fires, which keeps each start paired with an end.
  if (!WithinDocumentLimits(text, true)) {
    afterParsing_.Invoke(*this);
    return false;
  }
  // Set directly and not through SetModified: while it is true, SetModified calls made during
  // reading return early and send no notification.
  isModified_ = true;
  ScriptLineReader reader(text);
  std::string_view line;
  bool first = true;
  bool libraryRead = false;
  while (reader.ReadLine(line)) {
    if (first) {
      first = false;
      // Only a read-only script without a guid takes one from the header, and its library must
      // receive the same guid. Any other script keeps its own, and its first line goes on to the
      // tests below.
      if (isReadOnly_ && scriptGuid_ == Engine::Guid::Empty()) {
        std::istringstream head{std::string(line)};
        scriptGuid_ = ScriptFileUtility::GetGuidFromFile(head);
        internalLibrary_->guid = scriptGuid_;
        continue;
      }
    }
    if (line.starts_with("<actor name=\"")) {
      // The name text begins at position 13, right after the opening quote. From Npc/Guard the
      // last slash gives the path Npc and the name Guard; an empty name finds no closing quote
      // from 14 on and the line is skipped.
      std::size_t end = line.find('"', 14);
      if (end == std::string_view::npos || end <= 13) continue;
      std::string_view full = line.substr(13, end - 13);
      std::size_t slash = full.rfind('/');
      std::string name(slash == std::string_view::npos ? full : full.substr(slash + 1));
      std::string path(slash == std::string_view::npos ? std::string_view() : full.substr(0, slash));
      if (name.empty()) continue;
      if (FindActor(name)) {
        Debug::LogWarning("Several actors found with the same name: " + name);
        continue;
      }
      actors_.push_back(std::make_shared<ScriptActor>(
          this, name, path.empty() ? std::nullopt : std::optional<std::string>(path)));
      if (Engine::Application::isEditor()) actorRoot_.AddItem(actors_.back()->Path(), actors_.back());
      BindRegisteredLink(actors_.back());
    } else if (line.starts_with("<library>")) {
      if (libraryRead) continue;
      libraryRead = true;
      // The library reads on from the same reader and consumes its own lines, so this loop
      // continues after them. The stages do the same below.
      ScriptLibraryText::Parse(*internalLibrary_, reader);
    } else if (line.starts_with("<stage index=")) {
      std::size_t space = line.find(' ', 14);
      if (space == std::string_view::npos) continue;
      std::string_view indexText = line.substr(13, space - 13);
      std::size_t nameStart = line.find("name=\"", space);
      // The last quote on the line ends the name, so a stage name that itself contains quotes is
      // read whole.
      std::size_t lastQuote = line.rfind('"');
      std::string name;
      if (nameStart != std::string_view::npos && lastQuote != std::string_view::npos &&
          lastQuote >= nameStart + 6)
        name = std::string(line.substr(nameStart + 6, lastQuote - nameStart - 6));
      auto index = Engine::TryParseInt(indexText);
      // Stages must come numbered in order without gaps: after stages 0 and 1 only index 2 is
      // accepted, and any other header is passed over.
      if (!index || *index != StageCount()) continue;
      auto stage = std::make_unique<ScriptStage>(this, *index, std::move(name));
      stage->Parse(reader);
      stages_.push_back(std::move(stage));
    }
  }
  // Functions read now can reach the actors and stages read after their library block.
  ScriptLibraryText::PostParse(*internalLibrary_);
  // Links are resolved only now because a function node can name a function whose library had to
  // be completed first.
  for (auto& stage : stages_) ScriptFunctionNode::ResolveFunctionLinks(*stage);
  UpdateLoadDate();
  isModified_ = false;
  afterParsing_.Invoke(*this);
  return true;
}

void Script::Serialize(ScriptWriter& writer, bool unsetModified) {
  // A read-only script writes nothing at all, so SerializeToString returns an empty string for it.
  if (isReadOnly_) return;
  writer.WriteLine("<script guid=" + scriptGuid_.ToString() + ">");
  for (const auto& actor : actors_) writer.WriteLine("<actor name=\"" + actor->FullPath() + "\">");
  ScriptLibraryText::Serialize(*internalLibrary_, writer, unsetModified);
  for (std::size_t i = 0; i < stages_.size(); ++i) {
    // The position in the list is written as the index, which gives the unbroken numbering that
    // Parse expects.
    writer.WriteLine("<stage index=" + std::to_string(i) + " name=\"" + stages_[i]->StageName() + "\">");
    stages_[i]->Serialize(writer, unsetModified);
    writer.WriteLine("</stage>");
  }
  writer.WriteLine("</script>");
  UpdateLoadDate();
  if (unsetModified) isModified_ = false;
}

std::string Script::SerializeToString() {
  std::ostringstream out;
  ScriptWriter writer(out);
  // Passing false leaves the modified flags alone, so taking the text does not count as saving.
  Serialize(writer, false);
  return out.str();
}

void Script::CollectDependencies(std::vector<ScriptLibrary*>& libraries) {
  for (auto& stage : stages_) stage->CollectDependencies(libraries);
  // Each function has a stage of its own outside the numbered list, so its dependencies have to be
  // gathered separately.
  for (auto& function : internalLibrary_->functions) function->Stage().CollectDependencies(libraries);
}

std::unique_ptr<Script> Script::MakeACopy(std::string instanceName) const {
  // The copy is a full script that joins the loaded list and raises ScriptCreated before its
  // content is filled in. It shares the guid, so only the instance name can tell the two apart.
  auto copy = std::make_unique<Script>(isReadOnly_, isEditorScript_, scriptGuid_, scriptName_,
                                       std::move(instanceName));
  copy->CopyFrom(*this);
  return copy;
}

// Rebuilds the content from another script in the order Parse uses for a written document: actors,
// library, then stages, each made to belong to this script. The source must be a different object,
// because CleanUp empties this one before anything is copied.
void Script::CopyFrom(const Script& script) {
  beforeParsing_.Invoke(*this);
  CleanUp();
  isModified_ = true;
  internalAsset_ = script.internalAsset_;
  for (const auto& actor : script.actors_) {
    actors_.push_back(actor->CreateCopy(this));
    if (Engine::Application::isEditor()) actorRoot_.AddItem(actors_.back()->Path(), actors_.back());
    BindRegisteredLink(actors_.back());
  }
  ScriptLibraryText::CopyFrom(*internalLibrary_, *script.internalLibrary_);
  for (const auto& source : script.stages_) {
    auto stage = std::make_unique<ScriptStage>(this, source->StageIndex(), source->StageName());
    source->CopyTo(*stage);
    stages_.push_back(std::move(stage));
  }
  UpdateLoadDate();
  isModified_ = false;
  afterParsing_.Invoke(*this);
}

void Script::Dispose() {
  if (isDisposed_) return;
  // Nodes of a running script are subscribed to each other's ports: stop it before freeing them.
  Deactivate();
  // Set before the callbacks, so a handler that calls Dispose again returns at once.
  isDisposed_ = true;
  disposing_.Invoke(*this);
  for (auto& stage : stages_) stage->Dispose();
  std::erase(*loadedScripts, this);
  currentStage_ = nullptr;
  stages_.clear();
  bool playing = Engine::Application::isPlaying();
  for (const auto& actor : actors_) {
    if (playing && actor->ActorLink()) actor->ActorLink()->ActorDisconnect(actor);
    // Actors are shared and may outlive the script, so each one is detached before the list lets
    // go of it. In play mode its link is disconnected first.
    actor->DetachFromScript();
  }
  actors_.clear();
  actorRoot_.Clean();
  actorArraysValid_ = false;
  actorNameArray_.clear();
  actorArray_.clear();
  owner_ = nullptr;
  internalAsset_.reset();
  if (internalLibrary_) {
    // Listeners of the library are told while its variables and functions still exist; the
    // cleaning follows.
    internalLibrary_->RaiseDisposing();
    ScriptLibraryText::CleanUp(*internalLibrary_);
    internalLibrary_->variables.clear();
  }
  // The last handlers receive an object that still exists but has no stages, actors, owner or
  // asset left.
  disposed_.Invoke(*this);
  scriptDisposed->Invoke(*this);
}

bool Script::CanEdit() const {
  // Stricter than the checks inside the editing methods shown here, which test only the read-only
  // flag: this also requires the editor outside play mode.
  return !isReadOnly_ && Engine::Application::isEditor() && !Engine::Application::isPlaying();
}

bool Script::SendMessage(const std::string& message, const std::vector<Engine::Value>& args) {
  // Only the current stage can receive a message. The result is false when there is none or when
  // receiving is switched off.
  if (!currentStage_ || !canReceiveEvents_) return false;
  return currentStage_->SendScriptMessage(message, args);
}

// ---- variables and functions ----

std::vector<std::shared_ptr<IScriptVariable>> Script::Variables() const {
  std::vector<std::shared_ptr<IScriptVariable>> out;
  for (const auto& [name, variable] : internalLibrary_->variables) out.push_back(variable);
  return out;
}

std::vector<std::string> Script::VariableNames() const {
  std::vector<std::string> out;
  for (const auto& [name, variable] : internalLibrary_->variables) out.push_back(name);
  return out;
}

std::vector<std::string> Script::FunctionNames() const {
  std::vector<std::string> out;
  for (const auto& function : internalLibrary_->functions) out.push_back(function->Name());
  return out;
}

std::shared_ptr<IScriptVariable> Script::CreateVariable(const Engine::TypeInfo& type, std::string_view path,
                                                        std::string_view name, bool isPublic) {
  // Edits go through ScriptLibraryEdits, whereas reading, copying and lookup use
  // ScriptLibraryText, both on the same internal library.
  return ScriptLibraryEdits::CreateVariable(*internalLibrary_, type, path, name, isPublic);
}

void Script::RemoveVariable(std::string_view name) {
  ScriptLibraryEdits::RemoveVariable(*internalLibrary_, name);
}

std::vector<std::shared_ptr<IScriptVariable>> Script::GetVariablesWithType(
    const ScriptVariableClass& variableClass, const ScriptLibrary* library) const {
  return internalLibrary_->GetVariablesWithType(variableClass, library);
}

std::vector<std::string> Script::GetVariableNamesWithType(const ScriptVariableClass& variableClass,
                                                          const ScriptLibrary* library) const {
  return internalLibrary_->GetVariableNamesWithType(variableClass, library);
}

ScriptFunction* Script::CreateFunction(std::string_view path, std::string_view name, bool isPublic) {
  return ScriptLibraryEdits::CreateFunction(*internalLibrary_, path, name, isPublic);
}

void Script::RemoveFunction(std::string_view name) {
  ScriptLibraryEdits::RemoveFunction(*internalLibrary_, name);
}

ScriptFunction* Script::FindFunction(std::string_view name) {
  return ScriptLibraryText::FindFunction(*internalLibrary_, name);
}

ScriptInvocation* Script::InvokeFunction(std::string_view name, bool strict,
                                         const std::vector<Engine::Value>* args) {
  // Own functions only: a library path names nothing here.
  if (name.find('.') != std::string_view::npos) return nullptr;
  ScriptFunction* function = FindFunction(name);
  // An unknown name gives null and starts nothing, the same result as a dotted name such as
  // Lib.Jump.
  return function ? function->Invoke(strict, args) : nullptr;
}

void Script::OnEditedNode(ScriptNode& node) {
  if (internalLibrary_) ScriptLibraryEdits::OnEditedNode(*internalLibrary_, node);
}

}  // namespace VeskScript
