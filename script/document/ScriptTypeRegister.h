#pragma once
// Node classes and value types by full name, for the script text format: the "type" of a node
// block, the type attribute of a variable line, the "TYPE:" form of a value.
//
// An index over the platform's TypeRegistry, not a second registry: value types are those the
// platform has registered; node classes register themselves once in the node table
// (RegisterNodeClass, from a static initialiser of the class's own file). A script text can name
// only registered types; any other name gives null. Collected once, lazily, on the first lookup.
// Main thread only.
//
// Names: "System.Int32", "System.Int32[]", "System.Collections.Generic.List<System.Int32>",
// "System.Collections.Generic.Dictionary<System.String,System.Int32>".
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Reflection.h"
#include "script/document/ScriptNodeAttribute.h"

namespace VeskScript {

class ScriptTypeRegister {
 public:
  struct NodeType {
    const Engine::TypeInfo* type = nullptr;
    const ScriptNodeAttribute* nodeAttr = nullptr;
  };
  struct NodeEntry {
    std::string nodeName;
    std::string nodePath;
    std::string nodeDescription;
    const Engine::TypeInfo* nodeType = nullptr;
    NodeFlags nodeFlags = NodeFlags::None;
  };

  // Adds a node class to the node table; `editorOnly` for classes of the authoring editor. Takes
  // effect at the next Collect (or the first lookup).
  static void RegisterNodeClass(const Engine::TypeInfo& type, bool editorOnly = false);

  static void Collect();
  static const NodeType* FindNodeType(std::string_view fullName, bool allowEditorNodes);
  static const Engine::TypeInfo* FindType(std::string_view fullName, bool allowEditorTypes);
  // The list definition for "System.Collections.Generic.List<>", the dictionary definition for
  // "System.Collections.Generic.Dictionary<,>", else null.
  static const Engine::TypeInfo* FindGenericType(std::string_view name);
  static const Engine::TypeInfo* FindTypeInAllAssemblies(std::string_view fullName, bool allowEditorTypes);
  // ArgumentNullException ("nodeType") for no class.
  static NodeFlags GetNodeFlags(const Engine::TypeInfo* nodeType);
  static std::vector<NodeEntry> GetNodeEntries(bool includeEditor);
  static std::vector<NodeEntry> GetStageNodeEntries(bool includeEditor);
  static std::vector<NodeEntry> GetFunctionNodeEntries(bool includeEditor);
  static std::vector<const NodeType*> NodeTypes();
  static std::vector<const Engine::TypeInfo*> AllTypes();
  static std::vector<const Engine::TypeInfo*> ComponentTypes();
  // Runs a static class's initialisation when it carries the mark; a failure is logged.
  static void InitializeType(const Engine::TypeInfo& type);

  // The canonical name of a type in the text format: the full name, a constructed list or
  // dictionary as "Namespace.Name<Arg,Arg>", an open definition with empty angle brackets, an
  // array as its element's name followed by "[]" (or "[,]" ...).
  static std::string CanonicalName(const Engine::TypeInfo& type);
};

}  // namespace VeskScript
