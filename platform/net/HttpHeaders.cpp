/*
 * Keeps header fields in a vector searched linearly without regard to case, one entry per name
 * with its values in order. Add and Set store what they are given; TryAdd alone checks it first.
 */
#include "platform/net/HttpHeaders.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace Engine {

bool HttpHeaders::IsValidName(std::string_view name) {
  if (name.empty()) return false;
  return std::all_of(name.begin(), name.end(), [](unsigned char c) {
    // strchr also finds the string's closing NUL, so a zero byte has to be ruled out separately.
    return std::isalnum(c) || (c < 0x80 && std::strchr("!#$%&'*+-.^_`|~", c) != nullptr && c != 0);
  });
}

bool HttpHeaders::IsValidValue(std::string_view value) {
  // Bytes from 0x80 up pass, and so does an empty value.
  return std::none_of(value.begin(), value.end(),
                      [](unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7f; });
}

bool HttpHeaders::NameEquals(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

const HttpHeaders::Field* HttpHeaders::Find(std::string_view name) const {
  for (const auto& field : fields_)
    if (NameEquals(field.name, name)) return &field;
  return nullptr;
}

HttpHeaders::Field* HttpHeaders::Find(std::string_view name) {
  return const_cast<Field*>(static_cast<const HttpHeaders*>(this)->Find(name));
}

void HttpHeaders::Add(std::string_view name, std::string_view value) {
  if (Field* field = Find(name)) {
    // The first spelling stays: adding "Accept" and then "ACCEPT" leaves one field named "Accept"
    // with two values.
    field->values.emplace_back(value);
  } else {
    fields_.push_back(Field{std::string(name), {std::string(value)}});
  }
}

void HttpHeaders::Set(std::string_view name, std::string_view value) {
  if (Field* field = Find(name)) {
    // The field keeps its place and its spelling; only the values change.
    field->values.assign(1, std::string(value));
  } else {
    fields_.push_back(Field{std::string(name), {std::string(value)}});
  }
}

bool HttpHeaders::TryAdd(std::string_view name, std::string_view value) {
  if (!IsValidName(name) || !IsValidValue(value)) return false;
  Add(name, value);
  return true;
}

bool HttpHeaders::Remove(std::string_view name) {
  auto it =
      std::find_if(fields_.begin(), fields_.end(), [&](const Field& f) { return NameEquals(f.name, name); });
  if (it == fields_.end()) return false;
  fields_.erase(it);
  return true;
}

std::vector<std::string> HttpHeaders::Values(std::string_view name) const {
  const Field* field = Find(name);
  return field ? field->values : std::vector<std::string>{};
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
  const Field* field = Find(name);
  // An absent field gives nullopt, while one present with an empty value gives an empty string.
  // Values "a" and "b" give "a, b".
  if (!field) return std::nullopt;
  std::string joined;
  for (std::size_t i = 0; i < field->values.size(); ++i) {
    if (i > 0) joined += ", ";
    joined += field->values[i];
  }
  return joined;
}

}  // namespace Engine
