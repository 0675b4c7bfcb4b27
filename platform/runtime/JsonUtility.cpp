#include "platform/runtime/JsonUtility.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/Errors.h"

namespace Engine {

namespace {

using json = nlohmann::ordered_json;

bool InForm(const MemberInfo& m) {
  if (m.isProperty || m.markings.nonSerialized || !m.IsPublic()) return false;
  const TypeInfo& t = *m.type;
  if (t.kind == TypeKind::Record) return t.serializable;
  if (t.kind == TypeKind::List)
    return t.element->kind != TypeKind::Dictionary && t.element->kind != TypeKind::Object;
  return t.kind != TypeKind::Dictionary && t.kind != TypeKind::Nullable && t.kind != TypeKind::Object;
}

json ToNode(const void* p, const TypeInfo& t, int depth);

json RecordNode(const void* p, const TypeInfo& t, int depth) {
  if (depth > 64) throw ArgumentException("The record nests too deeply for JSON.");
  json out = json::object();
  for (const MemberInfo& m : t.Members())
    if (InForm(m)) out[m.name] = ToNode(m.Address(p), *m.type, depth + 1);
  return out;
}

// Numbers and texts as themselves, characters as their code; decimals and dates are not part of the
// form and are written as null.
json ScalarNode(bool v) { return v; }
template <class T>
requires std::is_arithmetic_v<T> json ScalarNode(T v) {
  if constexpr (CharScalar<T>)
    return static_cast<int>(v);
  else
    return v;
}
json ScalarNode(const std::string& v) { return v; }
json ScalarNode(const Decimal&) { return nullptr; }
json ScalarNode(const DateTime&) { return nullptr; }
json ScalarNode(NotScalar) { return nullptr; }

json ToNode(const void* p, const TypeInfo& t, int depth) {
  if (IsScalarKind(t.kind)) return VisitScalar(t, p, [](const auto& v) { return ScalarNode(v); });
  switch (t.kind) {
    case TypeKind::Enum:
      return t.enumOps->get(p);
    case TypeKind::List: {
      json out = json::array();
      auto* list = const_cast<void*>(p);
      for (std::size_t i = 0, n = t.list->size(list); i < n; ++i)
        out.push_back(ToNode(t.list->at(list, i), *t.element, depth + 1));
      return out;
    }
    case TypeKind::Record:
      return RecordNode(p, t, depth);
    default:
      return nullptr;
  }
}

[[noreturn]] void Shape(const std::string& name) {
  throw ArgumentException("JSON parse error: the value of \"" + name + "\" has the wrong form.");
}

// Bools take numbers too, numbers and characters take bools; a null text is empty. Decimals and dates
// are not part of the form and are left as they are.
void ScalarFromNode(const json& j, bool& v, const std::string& name) {
  if (!j.is_boolean() && !j.is_number()) Shape(name);
  v = j.is_boolean() ? j.get<bool>() : j.get<double>() != 0;
}
template <class T>
requires std::is_arithmetic_v<T>
void ScalarFromNode(const json& j, T& v, const std::string& name) {
  if (!j.is_number() && !j.is_boolean()) Shape(name);
  v = j.get<T>();
}
void ScalarFromNode(const json& j, std::string& v, const std::string& name) {
  if (j.is_null()) return v.clear();
  if (!j.is_string()) Shape(name);
  v = j.get<std::string>();
}
void ScalarFromNode(const json&, Decimal&, const std::string&) {}
void ScalarFromNode(const json&, DateTime&, const std::string&) {}
void ScalarFromNode(const json&, NotScalar&, const std::string&) {}

void FromNode(const json& j, const TypeInfo& t, void* p, const std::string& name, int depth) {
  if (depth > 64) throw ArgumentException("JSON parse error: the text nests too deeply.");
  if (IsScalarKind(t.kind)) return VisitScalar(t, p, [&](auto& v) { ScalarFromNode(j, v, name); });
  switch (t.kind) {
    case TypeKind::Enum:
      if (!j.is_number_integer()) Shape(name);
      t.enumOps->set(p, j.get<int64_t>());
      return;
    case TypeKind::List:
      if (j.is_null()) return t.list->clear(p);
      if (!j.is_array()) Shape(name);
      t.list->clear(p);
      t.list->reserve(p, j.size());
      for (const json& item : j) FromNode(item, *t.element, t.list->append(p), name, depth + 1);
      return;
    case TypeKind::Record:
      if (j.is_null()) return;
      if (!j.is_object()) Shape(name);
      for (const MemberInfo& m : t.Members()) {
        if (!InForm(m)) continue;
        auto it = j.find(m.name);
        if (it != j.end()) FromNode(*it, *m.type, m.Address(p), m.name, depth + 1);
      }
      return;
    default:
      return;
  }
}

}  // namespace

std::string JsonUtility::ToJson(const void* record, const TypeInfo& type, bool prettyPrint) {
  if (!record) return "";
  if (type.kind != TypeKind::Record) throw ArgumentException("JSON must be made from a record.", "obj");
  json j = RecordNode(record, type, 0);
  return prettyPrint ? j.dump(4) : j.dump();
}

void JsonUtility::FromJsonOverwrite(std::string_view text, const TypeInfo& type, void* record) {
  if (type.kind != TypeKind::Record) throw ArgumentException("JSON can only be read into a record.", "type");
  json j = json::parse(text.begin(), text.end(), nullptr, false, true);
  if (j.is_discarded()) throw ArgumentException("JSON parse error: Invalid value.");
  if (!j.is_object()) throw ArgumentException("JSON parse error: the text is not an object.");
  try {
    FromNode(j, type, record, type.name, 0);
  } catch (const json::exception& e) {
    throw ArgumentException(std::string("JSON parse error: ") + e.what());
  }
}

}  // namespace Engine
