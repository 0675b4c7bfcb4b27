#include "platform/runtime/Reflection.h"

#include <algorithm>
#include <mutex>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Value.h"

namespace Engine {

std::string_view TypeKindName(TypeKind kind) {
  static constexpr std::string_view names[] = {
      "Bool",     "Char",   "SByte",      "Byte",   "Int16",   "UInt16",   "Int32",  "UInt32",
      "Int64",    "UInt64", "Single",     "Double", "Decimal", "DateTime", "String", "Enum",
      "Nullable", "List",   "Dictionary", "Record", "Object",  "Null"};
  return names[static_cast<std::size_t>(kind)];
}

bool IsPrimitiveKind(TypeKind kind) { return kind <= TypeKind::Double; }

bool IsIntegerKind(TypeKind kind) { return kind >= TypeKind::SByte && kind <= TypeKind::UInt64; }

bool MemberInfo::Get(const void* record, void* out) const {
  if (!isProperty) {
    type->copy(out, Address(record));
    return true;
  }
  if (!getter) return false;
  getter(static_cast<const char*>(record) + offset, out);
  return true;
}

bool MemberInfo::Set(void* record, const void* in) const {
  if (!isProperty) {
    type->copy(Address(record), in);
    return true;
  }
  if (!setter) return false;
  setter(static_cast<char*>(record) + offset, in);
  return true;
}

std::span<const MemberInfo> TypeInfo::Members() const {
  if (!record) return {};
  std::call_once(membersOnce_, [this] {
    std::vector<MemberInfo> all;
    record->describe(all);
    if (const TypeInfo* base = Base()) {
      for (const MemberInfo& m : base->Members()) {
        MemberInfo copy = m;
        copy.offset += record->baseOffset;
        all.push_back(std::move(copy));
      }
    }
    members_ = std::move(all);
    for (std::size_t i = 0; i < members_.size(); ++i) memberIndex_.emplace(members_[i].name, i);
  });
  return members_;
}

const MemberInfo* TypeInfo::FindMember(std::string_view memberName) const {
  Members();
  auto it = memberIndex_.find(memberName);
  return it == memberIndex_.end() ? nullptr : &members_[it->second];
}

std::shared_ptr<void> MakeFunction::operator()() const {
  if (!fn) throw NotSupportedException("Instances of " + self->fullName + " cannot be made.");
  return fn(*self);
}

std::vector<const TypeInfo*> TypeInfo::Interfaces() const {
  std::vector<const TypeInfo*> out;
  auto add = [&out](const TypeInfo* t) {
    if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
  };
  for (const TypeInfo* t = this; t; t = t->Base())
    for (auto get : t->facts.interfaces) add(get());
  // Interfaces of interfaces, breadth first; `out` grows while it is walked.
  for (std::size_t i = 0; i < out.size(); ++i)
    for (auto get : out[i]->facts.interfaces) add(get());
  return out;
}

bool TypeInfo::IsAssignableTo(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->Base())
    if (t == &other) return true;
  if (!other.IsInterface()) return false;
  for (const TypeInfo* i : Interfaces())
    if (i == &other) return true;
  return false;
}

const void* TypeInfo::Upcast(const void* instance, const TypeInfo& to) const {
  auto* p = static_cast<const char*>(instance);
  for (const TypeInfo* t = this; t; t = t->Base()) {
    if (t == &to) return p;
    p += t->record ? t->record->baseOffset : t->facts.baseOffset;
  }
  return nullptr;
}

TypeCode TypeInfo::GetTypeCode() const {
  switch (kind) {
    case TypeKind::Null:
      return TypeCode::Empty;
    case TypeKind::Enum:
      return element ? element->GetTypeCode() : TypeCode::Int32;
    case TypeKind::Bool:
      return TypeCode::Boolean;
    case TypeKind::String:
      return TypeCode::String;
    default:
      if (IsScalarKind(kind) && !IsByRef() && !IsPointer())
        // Char to DateTime run in the same order as their codes, from 4.
        return static_cast<TypeCode>(static_cast<int>(kind) - static_cast<int>(TypeKind::Char) + 4);
      return TypeCode::Object;
  }
}

bool TypeInfo::RunStaticInitialization() const {
  if (!facts.initializeWhenCollected || !facts.staticInitializer) return false;
  if (initialized_.exchange(true)) return false;
  facts.staticInitializer();
  return true;
}

namespace {
// Process-wide: the compiled types are the same in every world.
struct Registry {
  std::mutex mutex;
  std::unordered_map<std::string, const TypeInfo*> byName;
  std::vector<const TypeInfo*> order;
};
Registry& TheRegistry() {
  static Registry* registry = new Registry();
  return *registry;
}

const TypeInfo& MakeDefinition(TypeKind kind, std::string fullName) {
  auto* info = new TypeInfo();  // lives for the whole run
  info->kind = kind;
  info->fullName = std::move(fullName);
  info->name = reflection::ShortName(info->fullName);
  info->facts.isGenericDefinition = true;
  TypeRegistry::Add(*info);
  return *info;
}
}  // namespace

const TypeInfo& TypeRegistry::ListDefinition() {
  static const TypeInfo& list = MakeDefinition(TypeKind::List, "System.Collections.Generic.List`1");
  return list;
}

const TypeInfo& TypeRegistry::DictionaryDefinition() {
  static const TypeInfo& dict =
      MakeDefinition(TypeKind::Dictionary, "System.Collections.Generic.Dictionary`2");
  return dict;
}

void TypeRegistry::Add(const TypeInfo& type) {
  // A shared reference to a record carries the record's own name; the record is the one registered.
  if (type.nullable && type.nullable->shared) return;
  auto& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  if (r.byName.emplace(type.fullName, &type).second) r.order.push_back(&type);
}

namespace {
// Types register on their first TypeOf; the built-in ones are there before any lookup by name.
void RegisterBuiltins() {
  static const bool done = [] {
    TypeOf<bool>();
    TypeOf<char16_t>();
    TypeOf<int8_t>();
    TypeOf<uint8_t>();
    TypeOf<int16_t>();
    TypeOf<uint16_t>();
    TypeOf<int32_t>();
    TypeOf<uint32_t>();
    TypeOf<int64_t>();
    TypeOf<uint64_t>();
    TypeOf<float>();
    TypeOf<double>();
    TypeOf<Decimal>();
    TypeOf<DateTime>();
    TypeOf<std::string>();
    TypeOf<Value>();
    TypeRegistry::ListDefinition();
    TypeRegistry::DictionaryDefinition();
    return true;
  }();
  (void)done;
}
}  // namespace

const TypeInfo* TypeRegistry::Find(std::string_view fullName) {
  RegisterBuiltins();
  auto& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.byName.find(std::string(fullName));
  return it == r.byName.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::Types() {
  RegisterBuiltins();
  auto& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  return r.order;
}

namespace reflection {

std::string CleanTypeName(std::string_view pretty) {
  std::string s(pretty);
  for (std::string_view drop : {"(anonymous namespace)::", "{anonymous}::", "struct ", "class ", "enum "}) {
    for (auto at = s.find(drop); at != std::string::npos; at = s.find(drop)) s.erase(at, drop.size());
  }
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == ':' && i + 1 < s.size() && s[i + 1] == ':') {
      out.push_back('.');
      ++i;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

std::string ShortName(std::string_view fullName) {
  auto bracket = fullName.find_first_of("[<");
  std::string_view head = fullName.substr(0, bracket);
  auto dot = head.rfind('.');
  return std::string(dot == std::string_view::npos ? head : head.substr(dot + 1));
}

std::string PrimitiveFullName(TypeKind kind) {
  switch (kind) {
    case TypeKind::Bool:
      return "System.Boolean";
    case TypeKind::Char:
      return "System.Char";
    case TypeKind::Single:
      return "System.Single";
    default:
      return "System." + std::string(TypeKindName(kind));
  }
}

void DefaultFacts(TypeInfo& info) {
  TypeFacts& f = info.facts;
  if (info.kind == TypeKind::Enum) {
    f.category = TypeCategory::Enum;
    f.isSealed = true;
  } else if (info.valueType) {
    f.category = TypeCategory::ValueStruct;
    f.isSealed = true;
  } else {
    f.category = TypeCategory::Class;
    f.isSealed = info.kind == TypeKind::String;
  }
}

void ThrowNotCopyable(const TypeInfo& type) {
  throw NotSupportedException("An instance of " + type.fullName + " cannot be copied.");
}

void ZeroRecord(const TypeInfo& type, void* obj) {
  for (const MemberInfo& m : type.Members())
    if (!m.isProperty) m.type->zero(m.Address(obj));
}

bool IsZeroRecord(const TypeInfo& type, const void* obj) {
  for (const MemberInfo& m : type.Members())
    if (!m.isProperty && !m.type->isZero(m.Address(obj))) return false;
  return true;
}

}  // namespace reflection

}  // namespace Engine
