#pragma once
// The owner of a running script: the scene component or activator that updates it. A script
// reaches its holder through Script::Owner(); a script handed to the background executor has none.
#include <memory>
#include <string>

#include "platform/runtime/Guid.h"

namespace Engine {
class TextAsset;
}

namespace VeskScript {

class Script;

class IScriptHolder {
 public:
  virtual ~IScriptHolder() = default;
  virtual bool ScriptActive() const = 0;
  virtual Engine::Guid ScriptGuid() = 0;
  virtual Script* GetScript() const = 0;
  virtual std::shared_ptr<Engine::TextAsset> ScriptAsset() const = 0;
  virtual std::string InstanceName() const = 0;
  // A fresh read-only parse of the holder's asset, not activated; null without an asset.
  virtual std::unique_ptr<Script> GetTempScript() = 0;
  // The script outlives the holder: at the holder's end it goes to the background executor.
  virtual void MarkShouldContinue() = 0;
};

}  // namespace VeskScript
