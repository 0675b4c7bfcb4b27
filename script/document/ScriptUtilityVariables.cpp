// Variable lines, type names and display texts of the script text format.
#include <algorithm>
#include <array>
#include <map>

#include "engine/debug/Debug.h"
#include "platform/device/Application.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/TypeFactory.h"
#include "platform/runtime/Utf8.h"
#include "platform/runtime/ValueTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectValue.h"
#include "platform/scene/SceneTypes.h"
#include "script/document/ScriptFolder.h"
#include "script/document/ScriptLibrary.h"
#include "script/document/ScriptTypeRegister.h"
#include "script/document/ScriptUtility.h"
#include "script/document/ScriptVariable.h"
#include "script/document/ScriptWriter.h"
#include "script/document/TypeExtensions.h"
#include "script/document/UnknownScriptVariable.h"

namespace VeskScript {

namespace {

using Engine::TypeInfo;
using Engine::TypeKind;
using Engine::Value;

// Matching is exact, case included, so "id" is reserved and "Id" is not. The count is part of the
// type: a new word needs it raised too, and a count above the number of words would leave empty
// entries that match an empty name.
constexpr std::array<std::string_view, 36> kReserved = {
    "id",     "type",     "outPorts", "comment",  "position", "object",    "int",      "uint",   "bool",
    "float",  "double",   "long",     "ulong",    "short",    "ushort",    "byte",     "sbyte",  "if",
    "for",    "while",    "do",       "private",  "public",   "protected", "internal", "static", "void",
    "sealed", "abstract", "const",    "readonly", "using",    "namespace", "class",    "struct", "interface"};

// Both pointers refer to string literals, so a copy can be kept for as long as needed.
struct Names {
  const char* shortName;
  const char* longName;
};

// By type code first, then by exact type; none for any other.
std::optional<Names> KnownName(const TypeInfo& type) {
  // Only these kinds are settled by type code. A double has no case here and matches nothing
  // further down, so TypeName shows it under its own name, "Double".
  switch (type.kind) {
    case TypeKind::Bool:
      return Names{"bool", "boolean"};
    case TypeKind::Int32:
      return Names{"int", "integer"};
    case TypeKind::UInt32:
      return Names{"uint", "unsigned integer"};
    case TypeKind::Int64:
      return Names{"long", "long"};
    case TypeKind::UInt64:
      return Names{"ulong", "unsigned long"};
    case TypeKind::Single:
      return Names{"float", "floating point"};
    case TypeKind::String:
      return Names{"str", "string"};
    default:
      break;
  }
  // This type and the matrix are recognised by full name; the others are compared by address,
  // which relies on each type having a single TypeInfo.
  if (type.fullName == "VeskScript.ScriptActor") return Names{"actor", "actor"};
  if (&type == &Engine::TypeOf<Engine::GameObject>()) return Names{"gameobj", "game object"};
  if (&type == &Engine::TypeOf<Engine::Transform>()) return Names{"transform", "transform"};
  if (&type == &Engine::TypeOf<Engine::Camera>()) return Names{"cam", "camera"};
  if (&type == &Engine::TypeOf<Engine::Object>()) return Names{"obj", "object"};
  if (&type == &Engine::TypeOf<Engine::Vector2>()) return Names{"vec2", "2D vector"};
  if (&type == &Engine::TypeOf<Engine::Vector3>()) return Names{"vec3", "3D vector"};
  if (&type == &Engine::TypeOf<Engine::Quaternion>()) return Names{"quat", "quaternion"};
  if (type.fullName == "Engine.Matrix4x4") return Names{"matrix", "matrix"};
  if (&type == &Engine::TypeOf<Engine::Color>()) return Names{"color", "color"};
  // Placed after the exact checks, so a type matched above keeps its specific name whatever its
  // kind.
  if (type.kind == TypeKind::Object) return Names{"raw", "raw object"};
  if (&type == &Engine::TypeRegistry::ListDefinition()) return Names{"list", "list"};
  if (&type == &Engine::TypeRegistry::DictionaryDefinition()) return Names{"dict", "dictionary"};
  return std::nullopt;
}

// Builds the name from the outside in. An array of lists of int first asks for its element: the
// list gives "list", then "<", "int" and ">", and the array adds "[]", making "list<int>[]". Each
// part found on the way is cached as well. The cache key does not include longName, so one map
// must serve one form only.
std::string TypeName(const TypeInfo& type, bool longName, std::map<const TypeInfo*, std::string>& cache) {
  if (auto it = cache.find(&type); it != cache.end()) return it->second;
  std::string name;
  if (type.IsArray() && type.element) {
    name = TypeName(*type.element, longName, cache) + "[]";
  } else if (type.IsEnum()) {
    name = type.name;
  } else if (type.IsConstructedGeneric()) {
    // The definition is named by the same function, so a known one gives "list" or "dict" and an
    // unknown one its own name without the arity mark.
    name = TypeName(*type.facts.genericDefinition, longName, cache) + "<";
    bool first = true;
    for (const TypeInfo* arg : type.GenericArguments()) {
      if (!first) name += ',';
      first = false;
      name += TypeName(*arg, longName, cache);
    }
    name += '>';
  } else if (auto known = KnownName(type)) {
    name = longName ? known->longName : known->shortName;
  } else {
    name = type.name;
    // Generic definitions carry their parameter count after a backtick: "Pair`2" becomes "Pair".
    if (auto tick = name.find('`'); tick != std::string::npos) name.resize(tick);
  }
  cache.emplace(&type, name);
  return name;
}

// A value without a boxed object, or one whose type has no list operations, counts as empty, so
// callers can loop over the result without a check of their own.
std::size_t ArrayLength(const Value& value) {
  const Engine::BoxedObject* o = value.AsObject();
  if (!o || !o->type->list) return 0;
  return o->type->list->size(o->Object());
}

// Checks nothing: the value must hold an array and i must be below ArrayLength. The item is
// wrapped with the array's element type.
Value ArrayItem(const Value& value, std::size_t i) {
  const Engine::BoxedObject* o = value.AsObject();
  return Value::FromTyped(o->type->list->at(o->Object(), i), *o->type->element);
}

// Looks the number up among the enumeration's items, and the first item with that number wins when
// several share it. A number without an item, such as a combination of flags, is shown in decimal.
std::string EnumName(const TypeInfo& type, const Value& value) {
  const Engine::BoxedObject* o = value.AsObject();
  if (!o || !type.enumOps) return value.ToString();
  int64_t number = type.enumOps->get(o->Object());
  for (const auto& [name, v] : type.enumOps->items())
    if (v == number) return name;
  return std::to_string(number);
}

}  // namespace

std::string ScriptUtility::GetVarTypeShortName(const TypeInfo& type) {
  // The short and long forms need separate maps, because a cached text is returned without looking
  // at which form was asked for.
  static std::map<const TypeInfo*, std::string> cachedShortNames;
  return TypeName(type, false, cachedShortNames);
}

std::string ScriptUtility::GetVarTypeLongName(const TypeInfo& type) {
  static std::map<const TypeInfo*, std::string> cachedLongNames;
  return TypeName(type, true, cachedLongNames);
}

std::string ScriptUtility::GetValueString(const Value& value) { return GetValueString(value.Type(), value); }

// The type passed in decides between the enumeration and array forms; after that the value's own
// content decides. Array elements come back through here with the element type, so texts inside an
// array are quoted and escaped as well.
std::string ScriptUtility::GetValueString(const TypeInfo* type, const Value& value) {
  // Tested before anything else, so a handle whose scene object is gone gets its own text and no
  // later branch asks that object for a name.
  if (const Engine::BoxedObject* held = value.AsObject();
      held && held->deref == &Engine::detail::DerefObjectHandle && !held->Object())
    return "null (destroyed)";
  if (value.IsNull() || !type) return "null";
  if (type->IsEnum()) return EnumName(*type, value);
  if (type->IsArray() && type->element) {
    const TypeInfo& element = *type->element;
    std::size_t n = ArrayLength(value);
    bool simple = Engine::IsPrimitiveKind(element.kind) || element.kind == TypeKind::String;
    // Items are listed only for up to 9 elements of a primitive or text type. Three ints give
    // "System.Int32[] { 1, 2, 3 } ", with a trailing space, while eleven give just
    // "System.Int32[11]".
    if (n > 9 || !simple) return element.fullName + "[" + std::to_string(n) + "]";
    std::string out = element.fullName + "[] { ";
    for (std::size_t i = 0; i < n; ++i) {
      if (i) out += ", ";
      out += GetValueString(&element, ArrayItem(value, i));
    }
    return out + " } ";
  }
  if (const std::string* text = value.AsString()) {
    std::string s = *text;
    // Each search resumes two places on, past the inserted backslash and the quote it escapes;
    // resuming at the same quote would never end. In a"b the quote at 1 moves to 2, and the next
    // search starts at 3.
    for (std::size_t at = s.find('"'); at != std::string::npos; at = s.find('"', at + 2)) s.insert(at, "\\");
    return "\"" + s + "\"";
  }
  if (const char16_t* c = value.TryGet<char16_t>()) return ScriptUtility::CharText(*c);
  if (auto* object = Engine::ObjectOf<Engine::GameObject>(value)) return object->name();
  if (auto* component = Engine::ObjectOf<Engine::Component>(value)) return component->name();
  if (const TypeInfo* described = value.AsTypeDescriptor()) return described->fullName;
  return value.ToString();
}

// The compact text of a variable's value: text is neither quoted nor escaped, and an array shows
// only its element name and length. The text test looks at the value and not at the type, so it
// also works for a variable of the universal object type.
std::string ScriptUtility::GetVariableValueText(const TypeInfo& type, const Value& value) {
  if (type.IsEnum() && !value.IsNull()) return EnumName(type, value);
  if (const std::string* text = value.AsString()) {
    // The length is counted in UTF-16 units. Up to 7 units are shown whole; from 8 on, the first 5
    // and three dots are shown, so the result has at most 8.
    if (Engine::Utf8::Utf16Length(*text) < 8) return *text;
    return Engine::Utf8::Substring(*text, 0, 5) + "...";
  }
  if (auto* object = Engine::ObjectOf<Engine::GameObject>(value)) return object->name();
  // Comes before the null test on purpose: an array variable without a value reads "Int32[0]" and
  // not "null".
  if (type.IsArray() && type.element)
    return type.element->name + "[" + std::to_string(value.IsNull() ? 0 : ArrayLength(value)) + "]";
  if (value.IsNull()) return "null";
  return value.ToString();
}

bool ScriptUtility::IsNodePropertyReserved(std::string_view name) {
  return std::find(kReserved.begin(), kReserved.end(), name) != kReserved.end();
}

std::string ScriptUtility::GetNodePropertyFix(std::string_view name) {
  return IsNodePropertyReserved(name) ? std::string(name) + "_2" : std::string(name);
}

// Gives one-dimensional arrays fresh storage, so that a change to an element through one variable
// does not show in another. Anything else, including arrays of higher rank, is returned as the
// value that came in.
Value ScriptUtility::CopyVariableValueIfNecessary(const Value& value) {
  const Engine::BoxedObject* o = value.AsObject();
  if (!o || !o->type->IsArray() || o->type->ArrayRank() != 1 || !o->type->element) return value;
  const TypeInfo& type = *o->type;
  std::size_t n = ArrayLength(value);
  auto copy = Engine::TypeFactory::NewArray(type, std::span<const std::size_t>(&n, 1));
  for (std::size_t i = 0; i < n; ++i)
    type.element->copy(type.list->at(copy.get(), i), type.list->at(o->Object(), i));
  return Value::Box(std::move(copy), type);
}

// A type name that can't be resolved still yields a variable. The placeholder keeps the name as
// written, which lets SerializeVariableIntoFile put the same type text back, so loading and saving
// does not lose the declaration.
std::shared_ptr<IScriptVariable> ScriptUtility::CreateVariableFromType(
    ScriptLibrary* library, std::string_view name, std::optional<std::string> path, bool isLocal,
    std::string_view typeName, bool allowEditorTypes) {
  const TypeInfo* type = ScriptTypeRegister::FindType(typeName, allowEditorTypes);
  std::shared_ptr<IScriptVariable> variable;
  if (type)
    variable = MakeTypedVariable(*type, std::string(name), std::move(path), isLocal);
  else
    variable = std::make_shared<UnknownScriptVariable>(std::string(typeName), std::string(name),
                                                       std::move(path), isLocal);
  variable->SetLibrary(library);
  return variable;
}

namespace {
// One variable line into a map of variables by name (either kind of map).
template <class Map>
void ReadVariableLine(ScriptLibrary* library, std::string_view line, std::size_t startOffset,
                      ScriptFolder<std::shared_ptr<IScriptVariable>>* folderRoot, Map& variables,
                      bool isLocal, bool allowEditorTypes) {
  // startOffset points at the first character of the name, just after its opening quote. A line
  // without a closed name or a closed type after it is dropped without a message, before anything
  // has been added.
  if (startOffset >= line.size()) return;
  std::size_t nameEnd = line.find('"', startOffset + 1);
  if (nameEnd == std::string_view::npos) return;
  std::string_view fullName = line.substr(startOffset, nameEnd - startOffset);
  std::size_t typeAt = line.find("type=\"", nameEnd);
  if (typeAt == std::string_view::npos) return;
  // 6 is the length of type=" with its quote; the 8 and 9 further down are the same for public="
  // and default=".
  std::size_t typeStart = typeAt + 6;
  std::size_t typeEnd = line.find('"', typeStart);
  if (typeEnd == std::string_view::npos) return;
  std::string_view typeName = line.substr(typeStart, typeEnd - typeStart);

  // A line without the public attribute declares a public variable. When the attribute is there,
  // only the exact text 1 means public.
  bool isPublic = true;
  std::size_t defaultSearch = typeEnd + 1;
  std::size_t publicAt = line.find("public=\"", nameEnd);
  if (publicAt != std::string_view::npos) {
    std::size_t publicStart = publicAt + 8;
    std::size_t publicEnd = line.find('"', publicStart);
    if (publicEnd != std::string_view::npos) {
      isPublic = line.substr(publicStart, publicEnd - publicStart) == "1";
      defaultSearch = publicEnd + 1;
    }
  }
  std::optional<std::string_view> defaultText;
  std::size_t defaultAt = line.find("default=\"", std::min(defaultSearch, line.size()));
  if (defaultAt != std::string_view::npos) {
    std::size_t start = defaultAt + 9;
    // The value runs to the last quote of the line, so quotes inside it need no escape:
    // default="a"b"> gives a"b. This only works while default is the last attribute. If the value
    // is never closed, the last quote is the opening one, at start - 1, and the line counts as
    // having no default.
    std::size_t last = line.rfind('"');
    if (last != std::string_view::npos && last >= start) defaultText = line.substr(start, last - start);
  }

  std::optional<std::string> path;
  std::string_view name = fullName;
  // The last slash separates folder from name: "Player/Move/speed" gives the path "Player/Move"
  // and the name "speed". A slash in first place leaves no path.
  if (auto slash = fullName.rfind('/'); slash != std::string_view::npos) {
    if (slash > 0) path = std::string(fullName.substr(0, slash));
    name = fullName.substr(slash + 1);
  }
  // Names must be unique across folders, since the map key leaves the path out: "A/speed" and
  // "B/speed" clash. The first line wins and later ones are only reported.
  if (variables.contains(name)) {
    Debug::LogWarning("Several variables found with the same name: " + std::string(name));
    return;
  }
  auto variable =
      ScriptUtility::CreateVariableFromType(library, name, path, isLocal, typeName, allowEditorTypes);
  variable->SetIsPublic(isPublic);
  variables.emplace(std::string(name), variable);
  if (defaultText) {
    // The variable has to exist by now, because its input type tells the parser what to read. A
    // null result leaves the type's default value in place.
    Value value = ScriptUtility::ParseValue(nullptr, library, name, *defaultText, &variable->InputType(),
                                            allowEditorTypes, false);
    if (!value.IsNull()) variable->SetValue(value);
  }
  // The folder tree is filled only in the editor, and only for callers that pass one; lookups by
  // name use the map alone.
  if (Engine::Application::isEditor() && folderRoot) folderRoot->AddItem(path, variable);
}
}  // namespace

// The transparent comparison of this map lets the reader look up a string_view without building a
// string first.
void ScriptUtility::ParseVariableFromFile(
    ScriptLibrary* library, std::string_view line, std::size_t startOffset,
    ScriptFolder<std::shared_ptr<IScriptVariable>>* folderRoot,
    std::map<std::string, std::shared_ptr<IScriptVariable>, std::less<>>& variables, bool isLocal,
    bool allowEditorTypes) {
  ReadVariableLine(library, line, startOffset, folderRoot, variables, isLocal, allowEditorTypes);
}

// The same reading for a map of the ordered kind; both overloads share one template, so the line
// format can't drift apart between them.
void ScriptUtility::ParseVariableFromFile(
    ScriptLibrary* library, std::string_view line, std::size_t startOffset,
    ScriptFolder<std::shared_ptr<IScriptVariable>>* folderRoot,
    Engine::OrderedMap<std::string, std::shared_ptr<IScriptVariable>>& variables, bool isLocal,
    bool allowEditorTypes) {
  ReadVariableLine(library, line, startOffset, folderRoot, variables, isLocal, allowEditorTypes);
}

// Writes the attributes in the order ReadVariableLine depends on: it looks for the type after the
// name and for the default after the public flag. The full path goes into the name, where the
// reader splits it at the last slash.
void ScriptUtility::SerializeVariableIntoFile(ScriptWriter& writer, std::string_view tagName,
                                              const IScriptVariable& variable) {
  Value value = variable.GetValue();
  std::optional<std::string> text;
  // The plain form is used only when the value's own type is exactly the declared one. Null, a
  // derived object, or a concrete value in a variable of the universal object type goes through
  // the boxed form.
  if (!value.IsNull() && value.Type() == &variable.InputType())
    text = SerializeValue(value, writer.LibraryScope());
  else
    text = SerializeBoxedValue(value, writer.LibraryScope());
  std::string typeText;
  if (auto* unknown = dynamic_cast<const UnknownScriptVariable*>(&variable))
    typeText = unknown->InputTypeName();
  else
    typeText = ScriptTypeRegister::CanonicalName(variable.InputType());
  std::string line = "<" + std::string(tagName) + " name=\"" + variable.FullPath() + "\" type=\"" + typeText +
                     "\" public=\"" + (variable.IsPublic() ? "1" : "0") + "\"";
  if (text) {
    // Text that already has its quotes is not wrapped again: "hi" gives default="hi", and 5 gives
    // default="5". The size test keeps a lone quote character from counting as both ends.
    bool quoted = text->size() >= 2 && text->front() == '"' && text->back() == '"';
    line += " default=" + (quoted ? *text : "\"" + *text + "\"");
  }
  line += ">";
  writer.WriteLine(line);
}

}  // namespace VeskScript
