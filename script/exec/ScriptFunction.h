#pragma once
// The document side of a library function: its name, folder, public flag and body stage, read,
// written and copied with its library. Signatures and calls are built on it elsewhere.
#include <memory>
#include <optional>
#include <string>

#include "script/document/ScriptLibrary.h"
#include "script/exec/ScriptStage.h"

namespace VeskScript {

class ScriptFunction {
 public:
  ScriptFunction(ScriptLibrary* library, std::string name, std::optional<std::string> path, bool isPublic);
  ~ScriptFunction();

  ScriptLibrary* Library() const { return library_; }
  Script* GetScript() const { return library_ ? library_->parentScript : nullptr; }
  const std::string& Name() const { return name_; }
  const std::optional<std::string>& Path() const { return path_; }
  std::string FullPath() const { return path_ ? *path_ + "/" + name_ : name_; }
  bool IsPublic() const { return isPublic_; }
  ScriptStage& Stage() { return *stage_; }
  std::string SourcePath() const;
  void SetModified();
  // Edits of the authoring host (the library's edit operations); the stage takes the new name too.
  void SetName(std::string name) {
    name_ = std::move(name);
    stage_->Rename(name_);
  }
  void SetPath(std::optional<std::string> path) { path_ = std::move(path); }

  // Reads the body (the lines after the function head through "</function>").
  void ParseBody(ScriptLineReader& reader);
  void SerializeBody(ScriptWriter& writer, bool unsetModified) { stage_->Serialize(writer, unsetModified); }
  void CopyFrom(const ScriptFunction& source);
  void Dispose();

  VESK_TYPE_FACTS(ScriptFunction) {}

 private:
  ScriptLibrary* library_;
  std::string name_;
  std::optional<std::string> path_;
  bool isPublic_;
  std::unique_ptr<ScriptStage> stage_;

 public:
  std::optional<std::string> pendingBody;
};

// The library block of the text format: its reader, writer and copy.
class ScriptLibraryText {
 public:
  // Reads from just after the library's head line through "</library>".
  // Function bodies are kept as text until PostParse, so calls can reach functions read later.
  static void Parse(ScriptLibrary& library, ScriptLineReader& reader);
  static void PostParse(ScriptLibrary& library);
  static void Serialize(ScriptLibrary& library, ScriptWriter& writer, bool unsetModified);
  static void CopyFrom(ScriptLibrary& library, const ScriptLibrary& source);
  static void CleanUp(ScriptLibrary& library);
  static ScriptFunction* FindFunction(ScriptLibrary& library, std::string_view name);
  // A standalone library text, "<library guid=...>" ... "</library>"; false past a bound.
  static bool ParseText(ScriptLibrary& library, std::string_view text);
  static std::string SerializeToString(ScriptLibrary& library);
};

}  // namespace VeskScript
