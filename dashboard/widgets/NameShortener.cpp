#include "dashboard/widgets/NameShortener.h"

#include <cctype>

namespace VazDashboard {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The byte offset after the first `count` code points, or npos when the text has no more.
std::size_t OffsetAfter(const std::string& text, std::size_t count) {
  std::size_t offset = 0;
  for (std::size_t seen = 0; offset < text.size(); ++seen) {
    if (seen == count) return offset;
    ++offset;
    while (offset < text.size() && IsContinuation(static_cast<unsigned char>(text[offset]))) ++offset;
  }
  return std::string::npos;
}

}  // namespace

std::string NameShortener::Shorten(const std::optional<std::string>& name, const std::string& fallback) {
  if (!name) return fallback;
  if (OffsetAfter(*name, MaximumLength) == std::string::npos) return *name;  // five or fewer
  std::string kept = name->substr(0, OffsetAfter(*name, KeptLength));
  while (!kept.empty() && std::isspace(static_cast<unsigned char>(kept.back()))) kept.pop_back();
  return kept + "...";
}

}  // namespace VazDashboard
