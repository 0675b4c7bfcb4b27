#pragma once
// The facts a node class declares for the type registry: its menu path and description, a former
// class name still accepted in script texts, where it may be placed and its node flags.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/Reflection.h"

namespace VeskScript {

enum class NodeFlags : int32_t {
  None = 0,
  IsDynamic = 1,
  HideOnFinishedTrigger = 2,
  AllowOnlyOne = 4,
};

constexpr NodeFlags operator|(NodeFlags a, NodeFlags b) {
  return static_cast<NodeFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

struct ScriptNodeAttribute : Engine::Attribute {
  std::optional<std::string> Path;
  std::optional<std::string> Description;
  std::optional<std::string> OldClassFullName;
  bool AllowInStages = true;
  bool AllowInFunctions = true;
  NodeFlags Flags = NodeFlags::None;
  // Documentation links for the authoring tools.
  std::optional<std::string> EngineDocsFunction;
  std::optional<std::string> MicrosoftDocsFunction;
  std::optional<std::string> CustomDocsURL;

  ScriptNodeAttribute(std::optional<std::string> path, std::optional<std::string> description)
      : Path(std::move(path)), Description(std::move(description)) {}
};

}  // namespace VeskScript
