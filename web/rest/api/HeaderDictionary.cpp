#include "web/rest/api/HeaderDictionary.h"

#include <algorithm>

#include "platform/net/HttpHeaders.h"
#include "platform/runtime/Errors.h"

namespace VeskWeb {

std::vector<HeaderDictionary::Entry>::const_iterator HeaderDictionary::Find(std::string_view name) const {
  return std::find_if(entries_.begin(), entries_.end(),
                      [&](const Entry& e) { return ::Engine::HttpHeaders::NameEquals(e.first, name); });
}

void HeaderDictionary::Add(std::string_view name, std::string_view value) {
  if (ContainsKey(name)) throw ::Engine::DuplicateKeyException(std::string(name));
  entries_.emplace_back(std::string(name), std::string(value));
}

void HeaderDictionary::Set(std::string_view name, std::string_view value) {
  auto it = Find(name);
  if (it == entries_.end()) {
    entries_.emplace_back(std::string(name), std::string(value));
  } else {
    entries_[static_cast<std::size_t>(it - entries_.begin())].second = std::string(value);
  }
}

bool HeaderDictionary::Remove(std::string_view name) {
  auto it = Find(name);
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

std::optional<std::string> HeaderDictionary::TryGetValue(std::string_view name) const {
  auto it = Find(name);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

}  // namespace VeskWeb
