#pragma once
// The typed object.
#include <memory>

#include "platform/runtime/Reflection.h"

namespace VazDashboard {

// An object with its registered type; both null for a stored none.
struct TypedObject {
  std::shared_ptr<void> value;
  const Engine::TypeInfo* type = nullptr;
};

}  // namespace VazDashboard
