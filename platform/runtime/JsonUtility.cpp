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

json ToNode(const void* p, const TypeInfo& t, int depth) {
  switch (t.kind) {
    case TypeKind::Bool:
      return *static_cast<const bool*>(p);
    case TypeKind::Char:
      return t.size == 1 ? static_cast<int>(*static_cast<const char*>(p))
                         : static_cast<int>(*static_cast<const char16_t*>(p));
    case TypeKind::SByte:
      return *static_cast<const int8_t*>(p);
    case TypeKind::Byte:
      return *static_cast<const uint8_t*>(p);
    case TypeKind::Int16:
      return *static_cast<const int16_t*>(p);
    case TypeKind::UInt16:
      return *static_cast<const uint16_t*>(p);
    case TypeKind::Int32:
      return *static_cast<const int32_t*>(p);
    case TypeKind::UInt32:
      return *static_cast<const uint32_t*>(p);
    case TypeKind::Int64:
      return *static_cast<const int64_t*>(p);
    case TypeKind::UInt64:
      return *static_cast<const uint64_t*>(p);
    case TypeKind::Single:
      return *static_cast<const float*>(p);
    case TypeKind::Double:
      return *static_cast<const double*>(p);
    case TypeKind::String:
      return *static_cast<const std::string*>(p);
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

template <class T>
void Number(const json& j, void* p, const std::string& name) {
  if (!j.is_number() && !j.is_boolean()) Shape(name);
  *static_cast<T*>(p) = j.get<T>();
}

void FromNode(const json& j, const TypeInfo& t, void* p, const std::string& name, int depth) {
  if (depth > 64) throw ArgumentException("JSON parse error: the text nests too deeply.");
  switch (t.kind) {
    case TypeKind::Bool:
      if (!j.is_boolean() && !j.is_number()) Shape(name);
      *static_cast<bool*>(p) = j.is_boolean() ? j.get<bool>() : j.get<double>() != 0;
      return;
    case TypeKind::Char:
      if (t.size == 1)
        Number<char>(j, p, name);
      else
        Number<char16_t>(j, p, name);
      return;
    case TypeKind::SByte:
      return Number<int8_t>(j, p, name);
    case TypeKind::Byte:
      return Number<uint8_t>(j, p, name);
    case TypeKind::Int16:
      return Number<int16_t>(j, p, name);
    case TypeKind::UInt16:
      return Number<uint16_t>(j, p, name);
    case TypeKind::Int32:
      return Number<int32_t>(j, p, name);
    case TypeKind::UInt32:
      return Number<uint32_t>(j, p, name);
    case TypeKind::Int64:
      return Number<int64_t>(j, p, name);
    case TypeKind::UInt64:
      return Number<uint64_t>(j, p, name);
    case TypeKind::Single:
      return Number<float>(j, p, name);
    case TypeKind::Double:
      return Number<double>(j, p, name);
    case TypeKind::String:
      if (j.is_null()) return static_cast<std::string*>(p)->clear();
      if (!j.is_string()) Shape(name);
      *static_cast<std::string*>(p) = j.get<std::string>();
      return;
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
