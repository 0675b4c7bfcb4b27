#pragma once
// The run-time loader: a holder's private copy of the read-only master that the script registry
// keeps for the asset's GUID, owned by the holder.
#include <exception>
#include <memory>
#include <string>

#include "platform/assets/TextAsset.h"
#include "platform/runtime/Guid.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptException.h"

namespace VeskScript {

class ScriptCompileException : public Engine::Exception {
 public:
  ScriptCompileException(Engine::Guid guid, std::shared_ptr<Engine::TextAsset> asset, const std::string& message,
                         std::exception_ptr inner)
      : Engine::Exception(message), scriptGuid_(guid), scriptAsset_(std::move(asset)), innerException(std::move(inner)) {}
  const char* TypeName() const noexcept override { return "ScriptCompileException"; }
  const Engine::Guid& ScriptGuid() const { return scriptGuid_; }
  const std::shared_ptr<Engine::TextAsset>& ScriptAsset() const { return scriptAsset_; }

 private:
  Engine::Guid scriptGuid_;
  std::shared_ptr<Engine::TextAsset> scriptAsset_;

 public:
  std::exception_ptr innerException;
};

class RuntimeScriptCompiler {
 public:
  // Null (and an error logged) when there is neither a master under the GUID nor an asset; a
  // failing read or copy throws ScriptCompileException. An empty GUID is read from the asset.
  static std::shared_ptr<Script> Compile(IScriptHolder* holder, Engine::Guid scriptGuid,
                                         const std::shared_ptr<Engine::TextAsset>& asset,
                                         const std::string& instanceName);
};

}  // namespace VeskScript
