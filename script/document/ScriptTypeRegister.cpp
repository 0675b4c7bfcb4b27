/*
 * Turns names in script texts into types and node classes, and lists the node classes by menu
 * path. Node classes are first put in a process-wide table; Collect then builds the lookup tables
 * from it and from the platform's type registry, and the first lookup that needs them runs it. A
 * type name is taken apart from the outside in: array suffix, then generic arguments, then a plain
 * name sought in the tables and at last in the registry. CanonicalName goes the other way, from a
 * type to its text.
 */
#include "script/document/ScriptTypeRegister.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "platform/anim/AnimTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/TypeFactory.h"
#include "platform/runtime/Value.h"
#include "platform/runtime/ValueTypes.h"
#include "script/document/ScriptLimits.h"

namespace VeskScript {

namespace {

struct RegisteredNode {
  const Engine::TypeInfo* type;
  bool editorOnly;
};

// Built on first use, so a class can be registered during static initialization, whatever the
// order of the source files.
std::vector<RegisteredNode>& NodeTable() {
  static std::vector<RegisteredNode> table;
  return table;
}

using TypeMap = std::map<std::string, const Engine::TypeInfo*, std::less<>>;

struct Tables {
  std::vector<ScriptTypeRegister::NodeEntry> nodeEntries, nodeStageEntries, nodeFunctionEntries;
  std::vector<ScriptTypeRegister::NodeEntry> nodeEditorEntries, nodeEditorStageEntries,
      nodeEditorFunctionEntries;
  std::map<std::string, ScriptTypeRegister::NodeType, std::less<>> nodeTypeMap, nodeEditorTypeMap;
  TypeMap allTypeMap, allEditorTypeMap, cachedTypeMap, cachedEditorTypeMap;
  std::map<const Engine::TypeInfo*, NodeFlags> nodeFlagsMap;
  std::vector<const Engine::TypeInfo*> componentTypes;
};

std::unique_ptr<Tables>& TheTables() {
  static std::unique_ptr<Tables> tables;
  return tables;
}

// Collects on first use; the reference is good until the next Collect, which destroys these
// tables.
Tables& Get() {
  if (!TheTables()) ScriptTypeRegister::Collect();
  return *TheTables();
}

using Engine::Strings::Trim;

// Adds one class to the player tables or to the editor ones. A class without the attribute can be
// found by name but is in no menu list; one whose attribute has no path is left out altogether.
void AddNodeClass(Tables& t, const Engine::TypeInfo& type, bool editor) {
  auto& map = editor ? t.nodeEditorTypeMap : t.nodeTypeMap;
  // The first class under a name keeps it; a later one is logged and not mapped. Player and editor
  // names are checked apart from each other.
  auto add = [&](const std::string& name, const ScriptNodeAttribute* attr) {
    if (map.contains(name)) {
      Engine::Log::Error("Duplicated script nodes found with full name: " + name);
      return false;
    }
    map.emplace(name, ScriptTypeRegister::NodeType{&type, attr});
    return true;
  };
  const auto* attr = type.GetAttribute<ScriptNodeAttribute>();
  if (!attr) {
    add(type.fullName, nullptr);
    return;
  }
  if (!attr->Path || attr->Path->empty()) return;
  std::string path = editor ? "Editor/" + *attr->Path : *attr->Path;
  // The entry's name is the last part of its path: an editor class with path "Math/Add" gets
  // "Editor/Math/Add" and the name "Add".
  auto slash = path.rfind('/');
  ScriptTypeRegister::NodeEntry entry{slash == std::string::npos ? path : path.substr(slash + 1), path,
                                      attr->Description.value_or(""), &type, attr->Flags};
  (editor ? t.nodeEditorEntries : t.nodeEntries).push_back(entry);
  if (attr->AllowInStages) (editor ? t.nodeEditorStageEntries : t.nodeStageEntries).push_back(entry);
  if (attr->AllowInFunctions) (editor ? t.nodeEditorFunctionEntries : t.nodeFunctionEntries).push_back(entry);
  add(type.fullName, attr);
  // The former name is an alias for the same class. A name already in the map keeps its meaning,
  // and the alias is dropped with a warning.
  if (attr->OldClassFullName && !attr->OldClassFullName->empty()) {
    if (map.contains(*attr->OldClassFullName))
      Engine::Log::Warning(
          "Unable to add node with OldClassFullName, as the class name already exists in the type map.");
    else
      map.emplace(*attr->OldClassFullName, ScriptTypeRegister::NodeType{&type, attr});
  }
  t.nodeFlagsMap[&type] = attr->Flags;
}

const Engine::TypeInfo* FindTypeAt(std::string_view name, bool allowEditor, int depth);

// Expects a name that ends in '>', as FindTypeAt ensures; the last character is cut off unseen.
// The first '<' is the outer one, so "A<B<C>>" gives the argument "B<C>".
const Engine::TypeInfo* FindGeneric(std::string_view name, bool allowEditor, int depth) {
  auto open = name.find('<');
  if (open == std::string_view::npos) return nullptr;
  std::string_view definition = name.substr(0, open);
  std::string_view inner = name.substr(open + 1, name.size() - open - 2);
  if (inner.empty()) return nullptr;
  std::vector<std::string_view> parts;
  // Split at every ','; an argument that holds a comma itself cannot be named. Arguments are
  // trimmed so that a hand-written "<System.String, System.Int32>" reads too.
  for (std::size_t start = 0;;) {
    auto comma = inner.find(',', start);
    parts.push_back(Trim(inner.substr(start, comma == std::string_view::npos ? comma : comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // Builds the open form used as the key, with one comma fewer than arguments: two arguments after
  // "System.Collections.Generic.Dictionary" give "System.Collections.Generic.Dictionary<,>".
  std::string generic(definition);
  generic += '<';
  generic.append(parts.size() - 1, ',');
  generic += '>';
  const Engine::TypeInfo* def = ScriptTypeRegister::FindGenericType(generic);
  if (!def) return nullptr;
  std::vector<const Engine::TypeInfo*> args;
  for (auto part : parts) {
    const Engine::TypeInfo* arg = FindTypeAt(part, allowEditor, depth + 1);
    if (!arg) return nullptr;
    args.push_back(arg);
  }
  return &Engine::TypeFactory::Construct(*def, args);
}

// Array suffixes come first because "X<Y>[]" is an array of a generic, and its end is not '>'.
// Each "[]" and each level of arguments adds one to the depth, so with a limit of 16 a known plain
// name with 15 suffixes is still looked up and one with 16 is refused.
const Engine::TypeInfo* FindTypeAt(std::string_view name, bool allowEditor, int depth) {
  if (depth >= ScriptLimits::MaxNesting) {
    Engine::Log::Error("A type name nests deeper than the script limit (MaxNesting): " + std::string(name));
    return nullptr;
  }
  if (name.size() >= 2 && name.ends_with("[]")) {
    const Engine::TypeInfo* element = FindTypeAt(name.substr(0, name.size() - 2), allowEditor, depth + 1);
    return element ? &Engine::TypeFactory::ArrayOf(*element) : nullptr;
  }
  if (!name.ends_with('>')) {
    Tables& t = Get();
    if (auto it = t.allTypeMap.find(name); it != t.allTypeMap.end()) return it->second;
    if (allowEditor)
      if (auto it = t.allEditorTypeMap.find(name); it != t.allEditorTypeMap.end()) return it->second;
    return ScriptTypeRegister::FindTypeInAllAssemblies(name, allowEditor);
  }
  return FindGeneric(name, allowEditor, depth);
}

// The value types a script text names, registered before the first collection.
void RegisterScriptValueTypes() {
  // A type enters the registry when it is first used, so these calls matter although their results
  // are dropped, and they must run before Collect walks the registry. The static runs them once,
  // however often Collect is called.
  static const bool done = [] {
    Engine::TypeOf<bool>();
    Engine::TypeOf<char16_t>();
    Engine::TypeOf<int8_t>();
    Engine::TypeOf<uint8_t>();
    Engine::TypeOf<int16_t>();
    Engine::TypeOf<uint16_t>();
    Engine::TypeOf<int32_t>();
    Engine::TypeOf<uint32_t>();
    Engine::TypeOf<int64_t>();
    Engine::TypeOf<uint64_t>();
    Engine::TypeOf<float>();
    Engine::TypeOf<double>();
    Engine::TypeOf<Engine::Decimal>();
    Engine::TypeOf<Engine::DateTime>();
    Engine::TypeOf<std::string>();
    Engine::TypeOf<Engine::Value>();
    Engine::Value::TypeDescriptorType();
    Engine::RegisterValueTypes();
    Engine::TypeOf<Engine::LayerMask>();
    Engine::TypeOf<Engine::AnimationCurve>();
    return true;
  }();
  (void)done;
}

}  // namespace

// Keeps the address, so the type must outlive the table. The class shows up at the next Collect;
// tables already built do not change.
void ScriptTypeRegister::RegisterNodeClass(const Engine::TypeInfo& type, bool editorOnly) {
  NodeTable().push_back({&type, editorOnly});
}

void ScriptTypeRegister::Collect() {
  RegisterScriptValueTypes();
  auto t = std::make_unique<Tables>();
  // The platform's types form one ordinary module; nothing in a player is editor-only.
  for (const Engine::TypeInfo* type : Engine::TypeRegistry::Types()) {
    try {
      // A static class is only initialized here; it is not added to the type map.
      if (type->Category() == Engine::TypeCategory::StaticClass) {
        InitializeType(*type);
        continue;
      }
      // Named types only: arrays, constructed generics, by-reference and pointer types are made from
      // them and are found through their own name forms.
      if (type->IsPublic() && !type->IsGenericDefinition() && !type->IsConstructedGeneric() &&
          !type->IsArray() && !type->IsByRef() && !type->IsPointer()) {
        t->allTypeMap[type->fullName] = type;
        if (!type->IsNested() && type->IsComponent()) t->componentTypes.push_back(type);
      }
    } catch (const std::exception& e) {
      Engine::Log::Error("Unable to collect types in assembly: " + type->fullName);
      Engine::Log::Exception(e);
    }
  }
  for (const auto& node : NodeTable()) {
    const Engine::TypeInfo& type = *node.type;
    if (type.IsAbstract() || type.IsGenericDefinition() || type.IsConstructedGeneric() || type.IsNested())
      continue;
    AddNodeClass(*t, type, node.editorOnly);
  }
  // Used with a stable sort, so classes with equal paths keep their order of registration.
  auto byPath = [](const NodeEntry& a, const NodeEntry& b) { return a.nodePath < b.nodePath; };
  for (auto* list : {&t->nodeEntries, &t->nodeStageEntries, &t->nodeFunctionEntries, &t->nodeEditorEntries,
                     &t->nodeEditorStageEntries, &t->nodeEditorFunctionEntries})
    std::stable_sort(list->begin(), list->end(), byPath);
  std::sort(t->componentTypes.begin(), t->componentTypes.end(),
            [](const Engine::TypeInfo* a, const Engine::TypeInfo* b) { return a->fullName < b->fullName; });
  // Put in place only when complete, so an exception on the way leaves the earlier tables as they
  // were. Replacing them ends the NodeType pointers handed out before and empties the cache of
  // types found later.
  TheTables() = std::move(t);
}

// Player nodes are asked first, so one hides an editor node of the same name. The pointer is into
// the tables and ends with the next Collect.
const ScriptTypeRegister::NodeType* ScriptTypeRegister::FindNodeType(std::string_view fullName,
                                                                     bool allowEditorNodes) {
  Tables& t = Get();
  if (auto it = t.nodeTypeMap.find(fullName); it != t.nodeTypeMap.end()) return &it->second;
  if (allowEditorNodes)
    if (auto it = t.nodeEditorTypeMap.find(fullName); it != t.nodeEditorTypeMap.end()) return &it->second;
  return nullptr;
}

const Engine::TypeInfo* ScriptTypeRegister::FindType(std::string_view fullName, bool allowEditorTypes) {
  try {
    return FindTypeAt(fullName, allowEditorTypes, 0);
  } catch (const Engine::ArgumentException& e) {
    // Past the platform's limits for made types.
    Engine::Log::Exception(e);
    return nullptr;
  }
}

// The two generic types a script can name; the commas in the key fix the number of arguments, so a
// List with two is unknown.
const Engine::TypeInfo* ScriptTypeRegister::FindGenericType(std::string_view name) {
  if (name == "System.Collections.Generic.List<>") return &Engine::TypeRegistry::ListDefinition();
  if (name == "System.Collections.Generic.Dictionary<,>")
    return &Engine::TypeRegistry::DictionaryDefinition();
  return nullptr;
}

const Engine::TypeInfo* ScriptTypeRegister::FindTypeInAllAssemblies(std::string_view fullName,
                                                                    bool allowEditorTypes) {
  Tables& t = Get();
  if (auto it = t.cachedTypeMap.find(fullName); it != t.cachedTypeMap.end()) return it->second;
  if (allowEditorTypes)
    if (auto it = t.cachedEditorTypeMap.find(fullName); it != t.cachedEditorTypeMap.end()) return it->second;
  // Types registered after the collection (the platform registers a type on its first use).
  const Engine::TypeInfo* found = Engine::TypeRegistry::Find(fullName);
  if (found && (found->IsGenericDefinition() || found->IsByRef() || found->IsPointer())) found = nullptr;
  // A miss is not stored, so a type registered later is still found by a later call.
  if (found) t.cachedTypeMap.emplace(std::string(fullName), found);
  return found;
}

NodeFlags ScriptTypeRegister::GetNodeFlags(const Engine::TypeInfo* nodeType) {
  if (!nodeType) throw Engine::ArgumentNullException("nodeType", "The node type cannot be null.");
  Tables& t = Get();
  auto it = t.nodeFlagsMap.find(nodeType);
  return it == t.nodeFlagsMap.end() ? NodeFlags::None : it->second;
}

namespace {
// Returns a copy with the editor entries after the others; each part is sorted by path, the whole
// is not sorted again.
std::vector<ScriptTypeRegister::NodeEntry> Join(const std::vector<ScriptTypeRegister::NodeEntry>& a,
                                                const std::vector<ScriptTypeRegister::NodeEntry>& b,
                                                bool withB) {
  auto out = a;
  if (withB) out.insert(out.end(), b.begin(), b.end());
  return out;
}
}  // namespace

std::vector<ScriptTypeRegister::NodeEntry> ScriptTypeRegister::GetNodeEntries(bool includeEditor) {
  Tables& t = Get();
  return Join(t.nodeEntries, t.nodeEditorEntries, includeEditor);
}
std::vector<ScriptTypeRegister::NodeEntry> ScriptTypeRegister::GetStageNodeEntries(bool includeEditor) {
  Tables& t = Get();
  return Join(t.nodeStageEntries, t.nodeEditorStageEntries, includeEditor);
}
std::vector<ScriptTypeRegister::NodeEntry> ScriptTypeRegister::GetFunctionNodeEntries(bool includeEditor) {
  Tables& t = Get();
  return Join(t.nodeFunctionEntries, t.nodeEditorFunctionEntries, includeEditor);
}

// One item per name, in name order, so a class with a former name in the map comes twice. The
// pointers end with the next Collect.
std::vector<const ScriptTypeRegister::NodeType*> ScriptTypeRegister::NodeTypes() {
  std::vector<const NodeType*> out;
  for (const auto& [name, node] : Get().nodeTypeMap) out.push_back(&node);
  return out;
}

std::vector<const Engine::TypeInfo*> ScriptTypeRegister::AllTypes() {
  std::vector<const Engine::TypeInfo*> out;
  for (const auto& [name, type] : Get().allTypeMap) out.push_back(type);
  return out;
}

std::vector<const Engine::TypeInfo*> ScriptTypeRegister::ComponentTypes() { return Get().componentTypes; }

// Logs a failing initializer and goes on, so that one class cannot stop a collection.
void ScriptTypeRegister::InitializeType(const Engine::TypeInfo& type) {
  try {
    type.RunStaticInitialization();
  } catch (const std::exception& e) {
    Engine::Log::Exception(e);
  }
}

// Builds the name recursively from elements and arguments: a List of Int32 arrays becomes
// "System.Collections.Generic.List<System.Int32[]>". Arguments are joined by ',' without a space.
std::string ScriptTypeRegister::CanonicalName(const Engine::TypeInfo& type) {
  if (type.IsArray()) {
    std::string name = type.element ? CanonicalName(*type.element) : type.fullName;
    return name + "[" + std::string(static_cast<std::size_t>(type.ArrayRank() - 1), ',') + "]";
  }
  auto definitionName = [](const Engine::TypeInfo& def) {
    std::string name = def.fullName;
    auto tick = name.find('`');
    return tick == std::string::npos ? name : name.substr(0, tick);
  };
  if (type.IsGenericDefinition()) {
    std::string name = definitionName(type);
    auto tick = type.fullName.find('`');
    // The number after the '`' is the arity: 2 gives one comma, "<,>". Without a mark or a
    // readable number it counts as 1, so arity - 1 cannot go below zero and turn huge as a size_t.
    int arity = tick == std::string::npos ? 1 : std::max(1, std::atoi(type.fullName.c_str() + tick + 1));
    return name + "<" + std::string(static_cast<std::size_t>(arity - 1), ',') + ">";
  }
  if (type.IsConstructedGeneric()) {
    std::string name = definitionName(*type.facts.genericDefinition) + "<";
    bool first = true;
    for (const auto* arg : type.GenericArguments()) {
      if (!first) name += ',';
      first = false;
      name += CanonicalName(*arg);
    }
    return name + ">";
  }
  return type.fullName;
}

}  // namespace VeskScript
