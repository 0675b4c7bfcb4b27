/*
 * Argument checks that throw for a missing value first, since reading an empty optional is
 * undefined, and then for its content.
 */
#include "speech/handwriting/HandwritingException.h"

#include "platform/runtime/Text.h"

namespace VeskHandwritingModule {

void Ensure::ArgumentNotNullOrWhiteSpace(const std::optional<std::string>& value, const char* name) {
  if (!value) throw Engine::ArgumentNullException(name);
  if (Engine::Strings::Trim(*value).empty()) throw Engine::ArgumentException("Cannot be white-space.", name);
}

// Doesn't trim: " " passes here but fails ArgumentNotNullOrWhiteSpace.
void Ensure::ArgumentNotNullOrEmpty(const std::optional<std::string>& value, const char* name) {
  if (!value) throw Engine::ArgumentNullException(name);
  if (value->empty()) throw Engine::ArgumentException("Cannot be empty.", name);
}

}  // namespace VeskHandwritingModule
