/*
 * Turns property values into the text lines of a node block. The typed WriteProperty overloads
 * convert their value to text and end in WritePropertyRaw, which alone lays out the line. The
 * library scope and the pending scene reference are state set beforehand by the caller, so the
 * same value can give different text at different times.
 */
#include "script/document/ScriptWriter.h"

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ValueTypes.h"
#include "script/document/ScriptTypeRegister.h"
#include "script/document/ScriptUtility.h"

namespace VeskScript {

// Key and value text go out exactly as given, so the caller must have escaped them already. With
// key id, text 42 and a comma, the line is a tab, "id":42, and the newline text.
void ScriptWriter::WritePropertyRaw(std::string_view key, std::string_view valueText, bool appendComma) {
  Write('\t');
  Write('"');
  Write(key);
  Write('"');
  Write(':');
  Write(valueText);
  if (appendComma) Write(',');
  WriteLine();
}

void ScriptWriter::WriteProperty(std::string_view key, const Engine::Value& value, bool appendComma) {
  // This test comes before the null check, so a scene object with no pending reference ends here
  // without a line, a warning or an exception.
  const Engine::BoxedObject* object = value.AsObject();
  if (object && object->deref) {
    // A scene object: by its pending reference; a destroyed one is skipped.
    if (nextSceneRef_)
      WritePropertyRaw(key, ScriptUtility::SerializeSceneReference(nextSceneRefGuid_), appendComma);
    return;
  }
  if (value.IsNull()) throw Engine::ArgumentNullException("value", "Cannot serialize null!");
  if (auto variable = UnboxReference<IScriptVariable>(value)) {
    WriteProperty(key, *variable, appendComma);
    return;
  }
  auto text = ScriptUtility::SerializeValue(value, libraryScope_);
  // Nothing has been written yet at this point, so a value without text leaves no half-finished
  // line behind.
  if (!text) {
    Engine::Log::Warning("Unable to seralize type: " + value.Type()->fullName);
    return;
  }
  WritePropertyRaw(key, *text, appendComma);
}

void ScriptWriter::WriteProperty(std::string_view key, const IScriptVariable& variable, bool appendComma) {
  // A variable of another library is written relative to the scope, which can add that library to
  // the scope's dependencies.
  WritePropertyRaw(key, ScriptUtility::SerializeValue(variable, libraryScope_), appendComma);
}

void ScriptWriter::WriteProperty(std::string_view key, bool value, bool appendComma) {
  WritePropertyRaw(key, value ? "true" : "false", appendComma);
}
void ScriptWriter::WriteProperty(std::string_view key, int64_t value, bool appendComma) {
  WritePropertyRaw(key, std::to_string(value), appendComma);
}
void ScriptWriter::WriteProperty(std::string_view key, uint64_t value, bool appendComma) {
  WritePropertyRaw(key, std::to_string(value), appendComma);
}
void ScriptWriter::WriteProperty(std::string_view key, float value, bool appendComma) {
  WritePropertyRaw(key, ScriptUtility::SerializeValue(value), appendComma);
}
void ScriptWriter::WriteProperty(std::string_view key, double value, bool appendComma) {
  WritePropertyRaw(key, ScriptUtility::SerializeValue(value), appendComma);
}
void ScriptWriter::WriteProperty(std::string_view key, const std::string& value, bool appendComma) {
  WritePropertyRaw(key, ScriptUtility::SerializeValue(value), appendComma);
}
void ScriptWriter::WriteProperty(std::string_view key, Engine::Vector2 value, bool appendComma) {
  // Vectors hold no references, so no library is passed. The dereference relies on the codec
  // having a text form for vectors.
  WritePropertyRaw(key, *ScriptUtility::SerializeValue(Engine::Value::Box(value), nullptr), appendComma);
}
void ScriptWriter::WriteProperty(std::string_view key, Engine::Vector3 value, bool appendComma) {
  WritePropertyRaw(key, *ScriptUtility::SerializeValue(Engine::Value::Box(value), nullptr), appendComma);
}
void ScriptWriter::WriteProperty(std::string_view key, const Engine::TypeInfo& type, bool appendComma) {
  WritePropertyRaw(key, ScriptTypeRegister::CanonicalName(type), appendComma);
}

void ScriptWriter::WritePropertyWithStrongType(std::string_view key, const Engine::Value& value,
                                               bool appendComma) {
  // The pending mark wins over the value, whatever it is: Value(3) is then written as the scene
  // reference.
  if (nextSceneRef_) {
    WritePropertyRaw(key, ScriptUtility::SerializeSceneReference(nextSceneRefGuid_), appendComma);
    return;
  }
  auto text = ScriptUtility::SerializeBoxedValue(value, libraryScope_);
  if (text) WritePropertyRaw(key, *text, appendComma);
}

}  // namespace VeskScript
