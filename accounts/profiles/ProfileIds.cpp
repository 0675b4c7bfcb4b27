/*
 * Rejects empty text first, since all_of holds for an empty range, then compares against ASCII
 * ranges whatever the locale.
 */
#include "accounts/profiles/ProfileIds.h"

#include <algorithm>

namespace ProfileIds {

bool IsValid(std::string_view id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

}  // namespace ProfileIds
