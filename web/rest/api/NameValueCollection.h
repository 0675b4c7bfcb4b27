#pragma once
// Names with several text values each, as a request's query parameters are kept: names compared
// without regard to case, in the order first added. A missing value adds the name without a value
// (`Add("flag", std::nullopt)`), which a query writes as the bare name.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VeskWeb {

class NameValueCollection {
 public:
  struct Entry {
    std::string name;
    std::vector<std::string> values;
  };

  NameValueCollection() { entries_.reserve(20); }

  void Add(std::string_view name, std::optional<std::string> value);
  // Replaces the values of `name`.
  void Set(std::string_view name, std::optional<std::string> value);
  bool Remove(std::string_view name);
  // The values of `name`; empty when it has none or is absent.
  std::vector<std::string> GetValues(std::string_view name) const;
  const std::vector<Entry>& Entries() const { return entries_; }
  std::size_t Count() const { return entries_.size(); }

 private:
  Entry* Find(std::string_view name);
  const Entry* Find(std::string_view name) const;
  std::vector<Entry> entries_;
};

}  // namespace VeskWeb
