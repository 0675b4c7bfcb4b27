/*
 * Answers lookups about libraries, nodes and stages by passing each one to the object that holds
 * the answer, and turns boxed references back into bracketed text. A lookup that fails gives null
 * or an empty value, not an error. The resolver has no members of its own: the two channel
 * callbacks sit in function-local statics, so SetChannelForms has to run before a channel can be
 * found or written.
 */
#include "script/exec/ScriptRuntimeResolver.h"

#include "script/document/ScriptLibrary.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptNode.h"
#include "script/exec/ScriptStage.h"

namespace VeskScript {

void ScriptRuntimeResolver::Install() {
  // A resolver that is already set stays in place, so calling this again changes nothing.
  if (!ScriptUtility::Resolver()) ScriptUtility::SetResolver(std::make_shared<ScriptRuntimeResolver>());
}

std::shared_ptr<IScriptVariable> ScriptRuntimeResolver::FindVariable(ScriptLibrary& library, std::string_view path) {
  return library.FindVariable(path);
}

std::shared_ptr<IScriptVariable> ScriptRuntimeResolver::FindLocalVariable(ScriptNode& node, std::string_view name) {
  return node.Stage() ? node.Stage()->FindVariable(name) : nullptr;
}

namespace {
// A value that refers to an object the runtime owns elsewhere; the value does not keep it alive.
template <class T>
Engine::Value Refer(T* object) {
  // A failed lookup can be passed straight in and comes out as an empty value.
  if (!object) return {};
  // The aliasing constructor over an empty owner gives a non-null pointer with no control block.
  // Dropping the value therefore deletes nothing, and the value must not be used once the owner
  // has destroyed the object.
  return BoxReference(std::shared_ptr<T>(std::shared_ptr<void>(), object));
}
}  // namespace

Engine::Value ScriptRuntimeResolver::FindFunction(ScriptLibrary& library, std::string_view path) {
  return Refer(ScriptLibraryText::FindFunction(library, path));
}

Engine::Value ScriptRuntimeResolver::FindActor(ScriptLibrary& library, std::string_view name) {
  if (!library.parentScript) return {};
  auto actor = library.parentScript->FindActor(name);
  return actor ? BoxReference(actor) : Engine::Value();
}

bool ScriptRuntimeResolver::BelongsToScript(const ScriptLibrary& library) { return library.parentScript != nullptr; }

namespace {
// Being a function-local static, the callback is built on first use, so setting it does not depend
// on the initialization order of other units.
std::function<Engine::Value(std::string_view)>& ChannelFinder() {
  static std::function<Engine::Value(std::string_view)> finder;
  return finder;
}
std::function<std::optional<std::string>(const Engine::Value&)>& ChannelText() {
  static std::function<std::optional<std::string>(const Engine::Value&)> text;
  return text;
}
}  // namespace

void ScriptRuntimeResolver::SetChannelForms(std::function<Engine::Value(std::string_view)> findOrCreate,
                                            std::function<std::optional<std::string>(const Engine::Value&)> describe) {
  // Both callbacks are replaced together; empty ones switch channel lookup and channel text off
  // again.
  ChannelFinder() = std::move(findOrCreate);
  ChannelText() = std::move(describe);
}

Engine::Value ScriptRuntimeResolver::FindOrCreateChannel(std::string_view name) {
  return ChannelFinder() ? ChannelFinder()(name) : Engine::Value();
}

Engine::Value ScriptRuntimeResolver::FindOutputPort(ScriptNode& node, std::string_view link,
                                                    const Engine::TypeInfo& expected) {
  ScriptStage* stage = node.Stage();
  OutputPort* port = stage ? stage->FindOutputPort(link, &expected) : nullptr;
  // The port found is checked against the expected type once more, so a link to an unfit port
  // gives an empty value.
  if (!port || !TypeAccepts(expected, port->OutputType())) return {};
  return Refer(port);
}

ScriptLibrary* ScriptRuntimeResolver::LibraryOf(ScriptNode& node) { return node.Library(); }

std::string ScriptRuntimeResolver::StageNameOf(ScriptNode& node) {
  return node.Stage() ? node.Stage()->StageName() : std::string();
}

uint64_t ScriptRuntimeResolver::IdOf(ScriptNode& node) { return node.ID(); }

std::optional<std::string> ScriptRuntimeResolver::SerializeReference(const Engine::Value& value, ScriptLibrary* library) {
  if (auto actor = UnboxReference<ScriptActor>(value)) return "[ACTOR:" + actor->Name() + "]";
  if (auto port = UnboxReference<OutputPort>(value)) return "[OUT:" + port->ConnectString() + "]";
  if (auto function = UnboxReference<ScriptFunction>(value)) {
    std::optional<std::string> path;
    // A path needs both libraries; without them, or when no path is found, the bare function name
    // is written.
    if (library && function->Library())
      path = ScriptUtility::GetLibraryPath(*library, function->Library(), function->Name(), true);
    return "[FUNC:" + path.value_or(function->Name()) + "]";
  }
  // Whatever is left goes to the channel callback, whose empty answer becomes the result.
  if (ChannelText()) return ChannelText()(value);
  return std::nullopt;
}

}  // namespace VeskScript
