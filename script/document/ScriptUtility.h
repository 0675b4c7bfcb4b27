#pragma once
// The value codec of the script text format and its text-format operations.
//
// Every stored value is one piece of text: "null", "true", 5, 1.5, "\"text\"", "[X:1 Y:2]",
// "(1,2,3)", "[TYPE:System.Int32 DATA:5]", "[GVAR:Time.time]" ... ParseValue reads a text for the
// type that the receiving property, port or variable expects; SerializeValue writes a value back to
// the same text. Numbers use the invariant culture. References to variables, functions, actors,
// channels and output ports go through the world's IScriptValueResolver (the documents and the
// execution layer install it); with none installed they read as null.
//
// Bounded by ScriptLimits: a value text longer than 1 MiB, an array or list of more than 65,536
// items or forms nested deeper than 16 read as null with an error naming the limit.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/Guid.h"
#include "platform/runtime/OrderedMap.h"
#include "platform/runtime/Reflection.h"
#include "platform/runtime/Value.h"
#include "script/document/IScriptVariable.h"

namespace VeskScript {

class ScriptLibrary;
class InputPort;
class ScriptNode;
class ScriptWriter;
template <class T>
class ScriptFolder;

// A link to an output port whose node is not read yet; the node's late binding resolves it.
struct DelayedOutputBind {
  const void* inputPort = nullptr;
  std::string outputConnectStr;
  VESK_TYPE_FACTS(DelayedOutputBind) {}
};

// The value read for a scene-object reference.
struct SceneRef {
  Engine::Guid guid;
  Engine::Value obj;
  VESK_TYPE_FACTS(SceneRef) {}
};

// The parse context of a component that hosts a script: objects of its list by index.
class IParseUtility {
 public:
  virtual ~IParseUtility() = default;
  virtual Engine::Value FindObjectByIndex(int32_t index) = 0;
};

// What the codec asks of the documents and the execution layer: the references a text names, and
// the texts of reference values it cannot write itself. Every lookup may give null.
class IScriptValueResolver {
 public:
  virtual ~IScriptValueResolver() = default;
  // By name or library path ("[0].speed").
  virtual std::shared_ptr<IScriptVariable> FindVariable(ScriptLibrary& library, std::string_view path) = 0;
  virtual std::shared_ptr<IScriptVariable> FindLocalVariable(ScriptNode& node, std::string_view name) = 0;
  virtual Engine::Value FindFunction(ScriptLibrary& library, std::string_view path) = 0;
  // Null when the library belongs to no script.
  virtual Engine::Value FindActor(ScriptLibrary& library, std::string_view name) = 0;
  virtual bool BelongsToScript(const ScriptLibrary& library) = 0;
  virtual Engine::Value FindOrCreateChannel(std::string_view name) = 0;
  // The output port a link names in the node's stage, when the expected type takes its values.
  virtual Engine::Value FindOutputPort(ScriptNode& node, std::string_view link,
                                       const Engine::TypeInfo& expected) = 0;
  virtual ScriptLibrary* LibraryOf(ScriptNode& node) = 0;
  virtual std::string StageNameOf(ScriptNode& node) = 0;
  virtual uint64_t IdOf(ScriptNode& node) = 0;
  // "[FUNC:...]", "[OUT:...]", "[ACTOR:...]", "[CHN:...]" for the reference values it made; none for
  // any other value. Library paths are formed against `library` (dependencies added as needed).
  virtual std::optional<std::string> SerializeReference(const Engine::Value& value,
                                                        ScriptLibrary* library) = 0;
};

// A custom text form for values of one exact type.
class ScriptSerializationCodec {
 public:
  virtual ~ScriptSerializationCodec() = default;
  virtual std::string Serialize(const Engine::Value& value) = 0;
  virtual Engine::Value Deserialize(const Engine::TypeInfo& type, std::string_view text) = 0;

  // ArgumentNullException ("type" or "codec") when one is missing.
  static void RegisterCodec(const Engine::TypeInfo* type, std::shared_ptr<ScriptSerializationCodec> codec);
  static bool UnregisterCodec(const Engine::TypeInfo* type);
  static bool FindCodec(const Engine::TypeInfo* type, std::shared_ptr<ScriptSerializationCodec>& codec);
};

class ScriptUtility {
 public:
  static constexpr char ConnectionStringSeparator = ';';

  // Host hooks, none until a host installs one: objects by GUID (and expected type), and the text of
  // values that no rule writes. The world's reset clears them.
  using GetObjectByGUIDDelegate = std::function<Engine::Value(const Engine::Guid&)>;
  using GetObjectByGUIDTypeDelegate =
      std::function<Engine::Value(const Engine::Guid&, const Engine::TypeInfo*)>;
  using ValueSerializerDelegate = std::function<std::optional<std::string>(const Engine::Value&)>;
  static GetObjectByGUIDDelegate& findObjByGuid();
  static GetObjectByGUIDTypeDelegate& findObjByGuidType();
  static ValueSerializerDelegate& valueSerializer();
  // Null while the matching hook is unset.
  static Engine::Value GetObjectByGUID(const Engine::Guid& guid);
  static Engine::Value GetObjectByGUID(const Engine::Guid& guid, const Engine::TypeInfo* type);

  // The world's resolver; none installed gives null references.
  static void SetResolver(std::shared_ptr<IScriptValueResolver> resolver);
  static IScriptValueResolver* Resolver();

  // ---- reading ----
  static Engine::Value ParseValue(ScriptNode* node, ScriptLibrary* library, std::string_view propertyName,
                                  std::string_view text, const Engine::TypeInfo* expectedType,
                                  bool allowEditorTypes, bool delayBinds,
                                  IParseUtility* parseContext = nullptr);
  static std::vector<std::string> ParseArrayItems(std::string_view text);

  // ---- writing ----
  // None when no rule writes the value.
  static std::optional<std::string> SerializeValue(const Engine::Value& value, ScriptLibrary* library);
  static std::string SerializeValue(const std::string& text);
  static std::string SerializeValue(float value);
  static std::string SerializeValue(double value);
  static std::string SerializeValue(const Engine::TypeInfo& type);
  static std::string SerializeValue(const IScriptVariable& variable, ScriptLibrary* library);
  // "[TYPE:{0} DATA:{1}]", "null" for no value, none when the value has no rule.
  static std::optional<std::string> SerializeBoxedValue(const Engine::Value& value, ScriptLibrary* library);
  static std::string SerializeSceneReference(const Engine::Guid& guid);

  static std::string GetConnectionString(uint64_t nodeId, std::string_view portName);
  static bool ParseConnectionString(std::string_view text, uint64_t& nodeId,
                                    std::optional<std::string>& portName);
  static bool IsValidConnectionString(std::string_view text) {
    return text.find(';') != std::string_view::npos;
  }
  // The bare name for the library's own member; else "[index].name", the owner appended to the
  // dependencies first when `createDependency`, or none.
  static std::optional<std::string> GetLibraryPath(ScriptLibrary& library, const ScriptLibrary* owner,
                                                   std::string_view name, bool createDependency);

  static std::string ProtectString(std::string_view text, bool protectQuotes);
  // A character as the script texts show it: nothing for NUL; tab, line feed and carriage return
  // as a backslash and t, n or r; any other in UTF-8.
  static std::string CharText(char16_t c);
  // A folder path ("a/b") with its empty segments dropped, unless `keepEmpty`; none for an empty
  // path, or when nothing is left of it.
  static std::optional<std::string> NormalisedPath(std::string_view path, bool keepEmpty);
  static std::string UnprotectString(std::string_view text, bool quotes);

  // ---- variable lines, type names and display texts ----
  static std::string GetVarTypeShortName(const Engine::TypeInfo& type);
  static std::string GetVarTypeLongName(const Engine::TypeInfo& type);
  // The tooltip text of any value.
  static std::string GetValueString(const Engine::Value& value);
  static std::string GetValueString(const Engine::TypeInfo* type, const Engine::Value& value);
  // The short display text of a variable's value (texts cut to five characters and "...").
  static std::string GetVariableValueText(const Engine::TypeInfo& type, const Engine::Value& value);
  static bool IsNodePropertyReserved(std::string_view name);
  static std::string GetNodePropertyFix(std::string_view name);
  // An array becomes a new array of the same type and length, elements shared; anything else as is.
  static Engine::Value CopyVariableValueIfNecessary(const Engine::Value& value);

  // ---- the port checks of node validation (defined with the ports) ----
  // Bound, linked, or a default text that is neither none nor empty.
  static bool IsInputStringSet(const InputPort& port);
  // True when the port is bound or linked, its default is none or cannot be compared; otherwise
  // whether the default lies at or above the minimum, at or below the maximum, or both. The limits
  // are first taken to the port's value type.
  static bool IsInputAbove(const InputPort& port, const Engine::Value& minimum);
  static bool IsInputBelow(const InputPort& port, const Engine::Value& maximum);
  static bool IsInputBetween(const InputPort& port, const Engine::Value& minimum,
                             const Engine::Value& maximum);
  // The same with limits of the port's own value type.
  template <class T>
  requires(!std::is_same_v<T, Engine::Value>) static bool IsInputAbove(const InputPort& port, T minimum) {
    return IsInputAbove(port, Engine::Value(minimum));
  }
  template <class T>
  requires(!std::is_same_v<T, Engine::Value>) static bool IsInputBelow(const InputPort& port, T maximum) {
    return IsInputBelow(port, Engine::Value(maximum));
  }
  template <class T>
  requires(!std::is_same_v<T, Engine::Value>) static bool IsInputBetween(const InputPort& port, T minimum,
                                                                         T maximum) {
    return IsInputBetween(port, Engine::Value(minimum), Engine::Value(maximum));
  }

  static std::shared_ptr<IScriptVariable> CreateVariableFromType(ScriptLibrary* library,
                                                                 std::string_view name,
                                                                 std::optional<std::string> path,
                                                                 bool isLocal, std::string_view typeName,
                                                                 bool allowEditorTypes);
  // Reads a variable line; `startOffset` is the index of the name's first character.
  static void ParseVariableFromFile(
      ScriptLibrary* library, std::string_view line, std::size_t startOffset,
      ScriptFolder<std::shared_ptr<IScriptVariable>>* folderRoot,
      std::map<std::string, std::shared_ptr<IScriptVariable>, std::less<>>& variables, bool isLocal,
      bool allowEditorTypes);
  // The same into a map that keeps the variables in the order they are read.
  static void ParseVariableFromFile(
      ScriptLibrary* library, std::string_view line, std::size_t startOffset,
      ScriptFolder<std::shared_ptr<IScriptVariable>>* folderRoot,
      Engine::OrderedMap<std::string, std::shared_ptr<IScriptVariable>>& variables, bool isLocal,
      bool allowEditorTypes);
  static void SerializeVariableIntoFile(ScriptWriter& writer, std::string_view tagName,
                                        const IScriptVariable& variable);
};

// Reference values in Values: a shared object under the TypeInfo of its interface.
template <class T>
Engine::Value BoxReference(std::shared_ptr<T> object) {
  return Engine::Value::Box(std::static_pointer_cast<void>(std::move(object)), Engine::TypeOf<T>());
}
template <class T>
std::shared_ptr<T> UnboxReference(const Engine::Value& value) {
  const Engine::BoxedObject* o = value.AsObject();
  if (!o || o->type != &Engine::TypeOf<T>()) return nullptr;
  return std::static_pointer_cast<T>(o->ptr);
}

}  // namespace VeskScript
