#pragma once
// What the value codec asks of documents and running nodes: variables by library path and of a
// stage, functions, actors, output ports of a stage, and the reference forms of those values.
#include <functional>

#include "script/document/ScriptUtility.h"

namespace VeskScript {

class ScriptRuntimeResolver final : public IScriptValueResolver {
 public:
  // Installs the resolver for the world unless one is installed.
  static void Install();
  // Channels belong to the node library: it supplies finding or creating one by name and the
  // "[CHN:...]" text of a channel value (none for any other value).
  static void SetChannelForms(std::function<Engine::Value(std::string_view)> findOrCreate,
                              std::function<std::optional<std::string>(const Engine::Value&)> describe);

  std::shared_ptr<IScriptVariable> FindVariable(ScriptLibrary& library, std::string_view path) override;
  std::shared_ptr<IScriptVariable> FindLocalVariable(ScriptNode& node, std::string_view name) override;
  Engine::Value FindFunction(ScriptLibrary& library, std::string_view path) override;
  Engine::Value FindActor(ScriptLibrary& library, std::string_view name) override;
  bool BelongsToScript(const ScriptLibrary& library) override;
  Engine::Value FindOrCreateChannel(std::string_view name) override;
  Engine::Value FindOutputPort(ScriptNode& node, std::string_view link, const Engine::TypeInfo& expected) override;
  ScriptLibrary* LibraryOf(ScriptNode& node) override;
  std::string StageNameOf(ScriptNode& node) override;
  uint64_t IdOf(ScriptNode& node) override;
  std::optional<std::string> SerializeReference(const Engine::Value& value, ScriptLibrary* library) override;
};

}  // namespace VeskScript
