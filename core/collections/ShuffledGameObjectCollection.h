#pragma once
// A shuffled collection of scene objects, held by weak handle: a destroyed object comes out as an
// empty handle.
#include "core/collections/ShuffledCollection.h"
#include "platform/scene/GameObject.h"

namespace Utils::Engine::Collections {

class ShuffledGameObjectCollection final
    : public ::Utils::Collections::ShuffledCollection<::Engine::Ref<::Engine::GameObject>> {
 public:
  ShuffledGameObjectCollection(std::vector<::Engine::Ref<::Engine::GameObject>> collection,
                               bool allowDuplicates)
      : ShuffledCollection(std::move(collection), allowDuplicates) {}
};

}  // namespace Utils::Engine::Collections
