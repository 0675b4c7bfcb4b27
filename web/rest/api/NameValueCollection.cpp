#include "web/rest/api/NameValueCollection.h"

#include <algorithm>

#include "platform/net/HttpHeaders.h"

namespace VeskWeb {

const NameValueCollection::Entry* NameValueCollection::Find(std::string_view name) const {
  for (const auto& entry : entries_)
    if (::Engine::HttpHeaders::NameEquals(entry.name, name)) return &entry;
  return nullptr;
}

NameValueCollection::Entry* NameValueCollection::Find(std::string_view name) {
  return const_cast<Entry*>(static_cast<const NameValueCollection*>(this)->Find(name));
}

void NameValueCollection::Add(std::string_view name, std::optional<std::string> value) {
  Entry* entry = Find(name);
  if (!entry) entry = &entries_.emplace_back(Entry{std::string(name), {}});
  if (value) entry->values.push_back(std::move(*value));
}

void NameValueCollection::Set(std::string_view name, std::optional<std::string> value) {
  Entry* entry = Find(name);
  if (!entry) entry = &entries_.emplace_back(Entry{std::string(name), {}});
  entry->values.clear();
  if (value) entry->values.push_back(std::move(*value));
}

bool NameValueCollection::Remove(std::string_view name) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return ::Engine::HttpHeaders::NameEquals(e.name, name); });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

std::vector<std::string> NameValueCollection::GetValues(std::string_view name) const {
  const Entry* entry = Find(name);
  return entry ? entry->values : std::vector<std::string>{};
}

}  // namespace VeskWeb
