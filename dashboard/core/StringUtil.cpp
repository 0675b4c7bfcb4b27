/*
 * Small helpers for blank text, byte counts and scene paths.
 */
#include "dashboard/core/TransformExtensions.h"

#include <cmath>

#include "dashboard/core/SizeUnit.h"
#include "dashboard/core/StorageSizeUtil.h"
#include "dashboard/core/StringUtil.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace VazDashboard {

bool StringUtil::IsNullOrWhitespace(const std::string* text) {
  if (!text) return true;
  // Unsigned, because isspace is undefined for negative values; an empty string skips the loop and
  // counts as blank.
  for (unsigned char c : *text)
    if (!std::isspace(c)) return false;
  return true;
}

std::string StorageSizeUtil::ToSize(std::int64_t bytes, SizeUnit unit) {
  // The unit's value is the power of 1024: 1536 bytes in KB is 1536 / 1024^1, "1.50".
  return Engine::FormatNumber(static_cast<double>(bytes) / std::pow(1024.0, static_cast<int>(unit)), "0.00");
}

std::string TransformExtensions::GetPath(const Engine::Transform* transform) {
  const std::string name = "/" + transform->gameObject()->name();
  // Recurses up to the root, giving "/Root/Child".
  return transform->parent() ? GetPath(transform->parent()) + name : name;
}

}  // namespace VazDashboard
