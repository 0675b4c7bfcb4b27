#pragma once
// The character writer through which every part of a script document is written: tag lines, variable
// lines, comment lines and node blocks. It adds the property line of a node block
// (<tab>"key":value, with a comma unless last), the library scope against which references to
// variables and functions are written, and a pending scene reference that turns the next object
// value into "[SOBJ:guid]". It owns no text: every character goes to the caller's stream, which the
// caller also flushes and closes.
#include <ostream>
#include <string>
#include <string_view>

#include "platform/runtime/Format.h"
#include "platform/runtime/Guid.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Value.h"
#include "script/document/IScriptVariable.h"

namespace VeskScript {

class ScriptLibrary;

class ScriptWriter {
 public:
  explicit ScriptWriter(std::ostream& textWriter, std::string newLine = "\n")
      : textWriter_(textWriter), newLine_(std::move(newLine)) {}

  std::string_view Encoding() const { return "utf-8"; }
  void Write(char c) { textWriter_.put(c); }
  void Write(std::string_view text) {
    for (char c : text) Write(c);
  }
  void WriteLine() { Write(newLine_); }
  void WriteLine(std::string_view text) {
    Write(text);
    WriteLine();
  }
  template <class A, class B>
  void WriteLine(std::string_view format, const A& first, const B& second) {
    WriteLine(Engine::Format(format, first, second));
  }

  // The scope becomes this library (a node's library), or none.
  void SetScope(ScriptLibrary* library) { libraryScope_ = library; }
  ScriptLibrary* LibraryScope() const { return libraryScope_; }
  void SetNextSceneReference(const Engine::Guid& guid) {
    nextSceneRef_ = true;
    nextSceneRefGuid_ = guid;
  }
  void UnsetNextSceneReference() { nextSceneRef_ = false; }
  bool NextIsSceneReference() const { return nextSceneRef_; }

  void WritePropertyRaw(std::string_view key, std::string_view valueText, bool appendComma);

  // Any value: a variable by its reference form, a destroyed scene object skipped, every other value
  // by the codec; a value with no text form is skipped with a warning. ArgumentNullException
  // ("Cannot serialize null!") for no value.
  void WriteProperty(std::string_view key, const Engine::Value& value, bool appendComma);
  void WriteProperty(std::string_view key, const IScriptVariable& variable, bool appendComma);
  void WriteProperty(std::string_view key, bool value, bool appendComma);
  void WriteProperty(std::string_view key, int64_t value, bool appendComma);
  void WriteProperty(std::string_view key, uint64_t value, bool appendComma);
  void WriteProperty(std::string_view key, float value, bool appendComma);
  void WriteProperty(std::string_view key, double value, bool appendComma);
  void WriteProperty(std::string_view key, const std::string& value, bool appendComma);
  void WriteProperty(std::string_view key, const char* value, bool appendComma) {
    WriteProperty(key, std::string(value), appendComma);
  }
  void WriteProperty(std::string_view key, Engine::Vector2 value, bool appendComma);
  void WriteProperty(std::string_view key, Engine::Vector3 value, bool appendComma);
  void WriteProperty(std::string_view key, const Engine::TypeInfo& type, bool appendComma);
  // A pending scene reference, else "[TYPE:... DATA:...]" ("null" for no value). The pending mark
  // stays; the caller clears it.
  void WritePropertyWithStrongType(std::string_view key, const Engine::Value& value, bool appendComma);

 private:
  std::ostream& textWriter_;
  std::string newLine_;
  ScriptLibrary* libraryScope_ = nullptr;
  bool nextSceneRef_ = false;
  Engine::Guid nextSceneRefGuid_;
};

}  // namespace VeskScript
