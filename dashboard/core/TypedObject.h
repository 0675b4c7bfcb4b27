#pragma once
// A stored value with its type, as the preference store keeps its entries.
#include <memory>

#include "platform/runtime/Reflection.h"

namespace VazDashboard {

// An object with its registered type; both null for a stored none.
struct TypedObject {
  std::shared_ptr<void> value;
  const Engine::TypeInfo* type = nullptr;
};

}  // namespace VazDashboard
