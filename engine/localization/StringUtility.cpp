#include "engine/localization/StringUtility.h"

#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"

namespace Localization::Internal {

std::string StringUtility::FlipString(std::string_view input) {
  if (input.empty()) return std::string(input);
  std::u32string text = Engine::Utf8::ToUtf32(input);
  return Engine::Utf8::FromUtf32(std::u32string(text.rbegin(), text.rend()));
}

std::string StringUtility::FlipText(std::string_view input) {
  std::string text(input);
  if (text.find('\\') != std::string::npos) {
    text = Engine::Strings::Replace(text, "\\n", "\n");
    text = Engine::Strings::Replace(text, "\\r", "\r");
  }
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    bool hasBreak = end != std::string::npos;
    if (!hasBreak) end = text.size();
    if (end > start) {
      out += FlipString(std::string_view(text).substr(start, end - start));
      if (hasBreak) out += '\n';
    }
    start = end + 1;
  }
  return out;
}

}  // namespace Localization::Internal
