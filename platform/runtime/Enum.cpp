#include "platform/runtime/Enum.h"

#include <algorithm>
#include <charconv>

namespace Engine {

std::string FormatEnumValue(const EnumItems& items, bool flags, int64_t value) {
  for (const auto& [name, v] : items)
    if (v == value) return name;
  if (!flags || value == 0) return std::to_string(value);
  // Highest members first take their bits, as long as all of them are still unclaimed.
  std::vector<const std::pair<std::string, int64_t>*> sorted;
  for (const auto& item : items)
    if (item.second != 0) sorted.push_back(&item);
  std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) {
    return static_cast<uint64_t>(a->second) > static_cast<uint64_t>(b->second);
  });
  auto rest = static_cast<uint64_t>(value);
  std::vector<const std::pair<std::string, int64_t>*> used;
  for (auto* item : sorted) {
    auto bits = static_cast<uint64_t>(item->second);
    if ((rest & bits) == bits) {
      rest &= ~bits;
      used.push_back(item);
    }
  }
  if (rest != 0) return std::to_string(value);
  std::string out;
  for (auto it = used.rbegin(); it != used.rend(); ++it) {
    if (!out.empty()) out += ", ";
    out += (*it)->first;
  }
  return out;
}

namespace {

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::optional<int64_t> ParseOne(const EnumItems& items, std::string_view text) {
  for (const auto& [name, v] : items)
    if (name == text) return v;
  if (text.empty()) return std::nullopt;
  int64_t n = 0;
  const char* begin = text.data() + (text.front() == '+' ? 1 : 0);
  auto [end, ec] = std::from_chars(begin, text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

}  // namespace

std::optional<int64_t> ParseEnumValue(const EnumItems& items, bool flags, std::string_view text) {
  text = TrimSpaces(text);
  if (!flags) return ParseOne(items, text);
  uint64_t combined = 0;
  for (std::size_t start = 0;;) {
    auto comma = text.find(',', start);
    auto part = TrimSpaces(
        text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    auto n = ParseOne(items, part);
    if (!n) return std::nullopt;
    combined |= static_cast<uint64_t>(*n);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return static_cast<int64_t>(combined);
}

}  // namespace Engine
