/*
 * Checks token, method and path in that order, so the first blank one names the exception; plain
 * strings are never null here, so even an empty one counts as white-space.
 */
#include "speech/handwriting/BaseRestApi.h"

#include "speech/handwriting/HandwritingException.h"

namespace VeskHandwritingModule {

void BaseRestApi::CheckAuthArguments(const std::string& accessToken, const std::string& requestMethod,
                                     const std::string& functionPath) const {
  Ensure::ArgumentNotNullOrWhiteSpace(accessToken, "accessToken");
  Ensure::ArgumentNotNullOrWhiteSpace(requestMethod, "requestMethod");
  Ensure::ArgumentNotNullOrWhiteSpace(functionPath, "functionPath");
}

}  // namespace VeskHandwritingModule
