#pragma once
// Private to the utility library nodes: what their group files share, and each group's registration,
// called from RegisterUtilityLibraryNodes() in the order the nodes have always been registered.
#include <vector>

#include "script/bindings/nodes/UtilityLibraryNodes.h"
// Last: it opens the namespace Utils::Engine, which hides ::Engine from the headers of Utils
// included after it.
#include "core/collections/ShuffledGameObjectCollection.h"

template <>
struct Engine::TypeDescription<Utils::Engine::Collections::ShuffledGameObjectCollection> {
  static void Describe(Engine::TypeFacts& facts) {
    facts.isSealed = true;
    facts.AddInterface<Utils::Collections::IShuffledCollection>();
  }
};

namespace Utils::ScriptingNodes {

namespace detail {
// The elements of an array value (a list value or a typed array), each as a dynamic value.
std::vector<::Engine::Value> ElementsOf(const ::Engine::Value& array);
// The node attribute under the utility actions' menu path.
VeskScript::ScriptNodeAttribute NodeAttribute(const char* path, const char* description);
}  // namespace detail

// CRC-32, raw deflate, SHA digests and hexadecimal text.
void RegisterUtilityByteNodes();
// Storages.
void RegisterUtilityStorageNodes();
// Storage entries and merging storages.
void RegisterUtilityStorageEntryNodes();
// The JSON serializer.
void RegisterUtilityJsonNodes();
// Spreading objects across the screen.
void RegisterUtilityScreenNodes();
// Shuffled collections.
void RegisterUtilityShuffleNodes();

}  // namespace Utils::ScriptingNodes

#define UTILS_FACTS(Self, path, description)                        \
  void Self::VeskDescribeType(::Engine::TypeFacts& facts) {         \
    facts.attributes.Add(detail::NodeAttribute(path, description)); \
  }
