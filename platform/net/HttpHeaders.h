#pragma once
// HTTP header fields: names compared without regard to case, several values per name, names kept
// in the order they were first added. The collection holds what it is given; the wire takes only
// fields that pass `IsValidName` (a token: letters, digits and !#$%&'*+-.^_`|~) and `IsValidValue`
// (no line break, NUL or other control character but tab), so a header never adds a line of its
// own: HttpTransfer refuses the others.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class HttpHeaders {
 public:
  struct Field {
    std::string name;  // as first added
    std::vector<std::string> values;
  };

  void Add(std::string_view name, std::string_view value);
  // Replaces every value of `name`.
  void Set(std::string_view name, std::string_view value);
  // Adds only a field that may be sent; false (nothing kept) for another.
  bool TryAdd(std::string_view name, std::string_view value);
  bool Remove(std::string_view name);
  void Clear() { fields_.clear(); }

  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  // The values of `name` in the order added; empty when absent.
  std::vector<std::string> Values(std::string_view name) const;
  // The values joined with ", "; none when absent.
  std::optional<std::string> Get(std::string_view name) const;
  const std::vector<Field>& Fields() const { return fields_; }
  bool Empty() const { return fields_.empty(); }
  std::size_t Count() const { return fields_.size(); }

  static bool IsValidName(std::string_view name);
  static bool IsValidValue(std::string_view value);
  static bool NameEquals(std::string_view a, std::string_view b);

 private:
  const Field* Find(std::string_view name) const;
  Field* Find(std::string_view name);
  std::vector<Field> fields_;
};

}  // namespace Engine
