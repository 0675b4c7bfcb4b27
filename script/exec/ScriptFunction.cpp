#include "script/exec/ScriptFunction.h"

#include <sstream>

#include "engine/debug/Debug.h"
#include "platform/runtime/Guid.h"
#include "script/document/ScriptLibrary.h"
#include "script/document/ScriptUtility.h"
#include "script/document/ScriptWriter.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptModifications.h"

namespace VeskScript {

bool ScriptTextWithinLimits(std::string_view text, bool countStages);

ScriptFunction::ScriptFunction(ScriptLibrary* library, std::string name, std::optional<std::string> path, bool isPublic)
    : library_(library), name_(std::move(name)), path_(std::move(path)), isPublic_(isPublic) {
  stage_ = std::make_unique<ScriptStage>(this, 0, name_);
}

ScriptFunction::~ScriptFunction() = default;

std::string ScriptFunction::SourcePath() const {
  std::string owner = library_ ? (library_->ScriptName() ? *library_->ScriptName() : library_->Name()) : std::string();
  return owner + " > " + FullPath();
}

void ScriptFunction::SetModified() {
  if (library_) ScriptLibraryEdits::SetModified(*library_);
}

void ScriptFunction::ParseBody(ScriptLineReader& reader) { stage_->Parse(reader); }

void ScriptFunction::CopyFrom(const ScriptFunction& source) { source.stage_->CopyTo(*stage_); }

void ScriptFunction::Dispose() {
  if (stage_) stage_->Dispose();
}

// ---- the library block ----

void ScriptLibraryText::CleanUp(ScriptLibrary& library) {
  for (auto& function : library.functions) function->Dispose();
  library.functions.clear();
  library.variables.clear();
  library.libraryDependencies.clear();
}

ScriptFunction* ScriptLibraryText::FindFunction(ScriptLibrary& library, std::string_view name) {
  std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) {
    for (auto& function : library.functions)
      if (function->Name() == name) return function.get();
    return nullptr;
  }
  ScriptLibrary* other = library.FindLibraryByKey(name.substr(0, dot));
  if (!other) return nullptr;
  ScriptFunction* found = FindFunction(*other, name.substr(dot + 1));
  if (found && !found->IsPublic() && found->Library() != &library) {
    Debug::LogError("Found function [" + std::string(name.substr(dot + 1)) + "] in the library [" + other->Name() +
                    "], but the function is private and not accessible from the current library [" + library.Name() + "].");
    return nullptr;
  }
  return found;
}

void ScriptLibraryText::Parse(ScriptLibrary& library, ScriptLineReader& reader) {
  CleanUp(library);
  const bool editorTypes = library.IsEditorLib();
  std::string_view line;
  while (reader.ReadLine(line)) {
    if (line.starts_with("</library>")) break;
    if (line.starts_with("<dependency guid=")) {
      std::size_t close = line.find('>', 17);
      if (close == std::string_view::npos || close < 18) continue;
      std::string_view text = line.substr(17, close - 17);
      if (auto guid = Engine::Guid::TryParse(text))
        library.libraryDependencies.push_back(*guid);
      else
        Debug::LogError("[VeskScript] Unable to read faulty dependency GUID: " + std::string(text));
    } else if (line.starts_with("<variable name=\"")) {
      ScriptUtility::ParseVariableFromFile(&library, line, 16, nullptr, library.variables, false, editorTypes);
    } else if (line.starts_with("<function name=\"")) {
      std::size_t close = line.find('"', 17);
      if (close == std::string_view::npos) continue;
      std::string_view full = line.substr(16, close - 16);
      std::size_t slash = full.rfind('/');
      std::string name(slash == std::string_view::npos ? full : full.substr(slash + 1));
      std::string path(slash == std::string_view::npos ? std::string_view() : full.substr(0, slash));
      bool isPublic = true;
      std::size_t flag = line.find("public=\"", close);
      if (flag != std::string_view::npos) {
        std::size_t end = line.find('"', flag + 8);
        if (end != std::string_view::npos) isPublic = line.substr(flag + 8, end - flag - 8) == "1";
      }
      // The body runs through "</function>"; it is read once the whole library is known.
      std::string body;
      while (reader.ReadLine(line)) {
        body.append(line);
        body += '\n';
        if (line.starts_with("</function>")) break;
      }
      if (FindFunction(library, name)) {
        Debug::LogWarning("[VeskScript] Several functions found with the same name: " + name);
        continue;
      }
      auto function = std::make_shared<ScriptFunction>(&library, std::move(name),
                                                        path.empty() ? std::nullopt : std::optional<std::string>(path),
                                                        isPublic);
      function->pendingBody = std::move(body);
      library.functions.push_back(std::move(function));
    }
  }
}

void ScriptLibraryText::PostParse(ScriptLibrary& library) {
  for (auto& function : library.functions) {
    if (!function->pendingBody) continue;
    std::string body = std::move(*function->pendingBody);
    function->pendingBody.reset();
    ScriptLineReader reader(body);
    function->ParseBody(reader);
  }
  library.ClearModified();
}

void ScriptLibraryText::Serialize(ScriptLibrary& library, ScriptWriter& writer, bool unsetModified) {
  if (library.isReadOnly) return;
  writer.WriteLine(library.parentScript ? "<library>" : "<library guid=" + library.guid.ToString() + ">");
  for (const auto& dependency : library.libraryDependencies) writer.WriteLine("<dependency guid=" + dependency.ToString() + ">");
  for (const auto& [name, variable] : library.variables) ScriptUtility::SerializeVariableIntoFile(writer, "variable", *variable);
  for (const auto& function : library.functions) {
    writer.WriteLine("<function name=\"" + function->FullPath() + "\" public=\"" + (function->IsPublic() ? "1" : "0") + "\">");
    function->SerializeBody(writer, unsetModified);
    writer.WriteLine("</function>");
  }
  writer.WriteLine("</library>");
  if (unsetModified) library.ClearModified();
}

void ScriptLibraryText::CopyFrom(ScriptLibrary& library, const ScriptLibrary& source) {
  CleanUp(library);
  library.libraryDependencies = source.libraryDependencies;
  for (const auto& function : source.functions)
    library.functions.push_back(
        std::make_shared<ScriptFunction>(&library, function->Name(), function->Path(), function->IsPublic()));
  for (const auto& [name, variable] : source.variables) library.variables.emplace(name, variable->CreateCopy(&library));
  for (std::size_t i = 0; i < source.functions.size(); ++i) library.functions[i]->CopyFrom(*source.functions[i]);
  library.ClearModified();
}

bool ScriptLibraryText::ParseText(ScriptLibrary& library, std::string_view text) {
  CleanUp(library);
  if (!ScriptTextWithinLimits(text, false)) return false;
  ScriptLineReader reader(text);
  std::string_view line;
  bool first = true;
  while (reader.ReadLine(line)) {
    if (first && library.isReadOnly && library.guid == Engine::Guid::Empty()) {
      std::size_t at = line.find("guid=");
      std::size_t close = line.rfind('>');
      if (at != std::string_view::npos && close != std::string_view::npos && close > at + 5)
        library.guid = Engine::Guid::TryParse(line.substr(at + 5, close - at - 5)).value_or(Engine::Guid::Empty());
    }
    first = false;
    if (line.starts_with("<library")) {
      Parse(library, reader);
      break;
    }
  }
  PostParse(library);
  return true;
}

std::string ScriptLibraryText::SerializeToString(ScriptLibrary& library) {
  std::ostringstream out;
  ScriptWriter writer(out);
  Serialize(library, writer, false);
  return out.str();
}

}  // namespace VeskScript
