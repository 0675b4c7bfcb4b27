/*
 * Maps table names to lookup functions, separately for each world; registering a name again
 * replaces its function.
 */
#include "lessons/launch/ContentRowLookup.h"

#include <map>

#include "platform/runtime/PerWorld.h"

namespace Lessons {

namespace {
Engine::PerWorld<std::map<std::string, ContentRowLookup::Lookup, std::less<>>> lookups;
}

void ContentRowLookup::Register(std::string_view table, Lookup lookup) {
  (*lookups)[std::string(table)] = std::move(lookup);
}

std::optional<ContentRow> ContentRowLookup::Find(std::string_view table, int key) {
  auto it = lookups->find(table);
  // An empty function counts as no lookup, since calling it would throw.
  if (it == lookups->end() || !it->second) return std::nullopt;
  return it->second(key);
}

}  // namespace Lessons
