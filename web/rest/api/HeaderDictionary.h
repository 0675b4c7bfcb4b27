#pragma once
// A dictionary of header names to one value each, names compared without regard to case, kept in
// the order added: the manager's default headers.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VeskWeb {

class HeaderDictionary {
 public:
  using Entry = std::pair<std::string, std::string>;

  // Engine::DuplicateKeyException when the name is there already.
  void Add(std::string_view name, std::string_view value);
  // Adds or replaces.
  void Set(std::string_view name, std::string_view value);
  bool Remove(std::string_view name);
  bool ContainsKey(std::string_view name) const { return Find(name) != entries_.end(); }
  std::optional<std::string> TryGetValue(std::string_view name) const;
  void Clear() { entries_.clear(); }
  std::size_t Count() const { return entries_.size(); }

  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry>::const_iterator Find(std::string_view name) const;
  std::vector<Entry> entries_;
};

}  // namespace VeskWeb
