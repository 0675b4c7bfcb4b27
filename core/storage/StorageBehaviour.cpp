#include "core/storage/StorageBehaviour.h"

#include "platform/runtime/Errors.h"
#include "platform/scene/GameObject.h"

namespace Utils::Engine::IO {

void StorageBehaviour::Awake() { storage_ = CreateStorage(); }

void StorageBehaviour::OnDestroy() {
  if (storage_) {
    auto storage = std::move(storage_);
    storage->Dispose();
  }
}

void StorageBehaviour::Dispose() { ::Engine::Destroy(this); }

::Utils::IO::IStorage& StorageBehaviour::Get() const {
  if (!storage_) throw ::Engine::InvalidOperationException("The storage component has no storage.");
  return *storage_;
}

}  // namespace Utils::Engine::IO
