/*
 * Turns type descriptions into usable lookups: member lists, a process-wide registry by full name,
 * and the dotted names it is keyed on. A record's member list is built on first use by walking up
 * its bases, and name lookup, zeroing and zero tests all go through that list. The registry sits
 * behind one mutex, while each type guards its own list with a once-flag.
 */
#include "platform/runtime/Reflection.h"

#include <mutex>

#include "platform/runtime/Errors.h"

namespace Engine {

std::string_view TypeKindName(TypeKind kind) {
  // Indexed by the enum's value, so the order must match TypeKind: Int32 is 6 and picks the
  // seventh entry.
  static constexpr std::string_view names[] = {
      "Bool",     "Char",   "SByte",      "Byte",   "Int16",   "UInt16",   "Int32",  "UInt32",
      "Int64",    "UInt64", "Single",     "Double", "Decimal", "DateTime", "String", "Enum",
      "Nullable", "List",   "Dictionary", "Record", "Object",  "Null"};
  return names[static_cast<std::size_t>(kind)];
}

// Relies on Bool to Double being the first enumerators, in one unbroken run.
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
  // Runs once per type, even with concurrent callers. The nested call for the base waits on the
  // base's own flag, so it cannot deadlock with this one.
  std::call_once(membersOnce_, [this] {
    std::vector<MemberInfo> all;
    record->describe(all);
    if (const TypeInfo* base = Base()) {
      for (const MemberInfo& m : base->Members()) {
        MemberInfo copy = m;
        // Offsets add up along the chain: a member at 8 within the base, with the base at 16 here,
        // is listed at 24.
        copy.offset += record->baseOffset;
        all.push_back(std::move(copy));
      }
    }
    members_ = std::move(all);
    // The keys are views into the names held by members_, so indexing waits until the list is in
    // its final place. emplace keeps the first entry, so an own member hides a base member of the
    // same name.
    for (std::size_t i = 0; i < members_.size(); ++i) memberIndex_.emplace(members_[i].name, i);
  });
  return members_;
}

const MemberInfo* TypeInfo::FindMember(std::string_view memberName) const {
  // Makes sure the index is built before it is searched.
  Members();
  auto it = memberIndex_.find(memberName);
  return it == memberIndex_.end() ? nullptr : &members_[it->second];
}

bool TypeInfo::IsAssignableTo(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->Base())
    if (t == &other) return true;
  return false;
}

namespace {
// Process-wide: the compiled types are the same in every world.
struct Registry {
  std::mutex mutex;
  std::unordered_map<std::string, const TypeInfo*> byName;
};
Registry& TheRegistry() {
  // Never deleted, so it stays usable while other statics are being destroyed at exit.
  static Registry* registry = new Registry();
  return *registry;
}
}  // namespace

void TypeRegistry::Add(const TypeInfo& type) {
  // A shared reference to a record carries the record's own name; the record is the one registered.
  if (type.nullable && type.nullable->shared) return;
  auto& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  // The first type registered under a name stays; a later one with the same name is ignored.
  r.byName.emplace(type.fullName, &type);
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) {
  auto& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.byName.find(std::string(fullName));
  return it == r.byName.end() ? nullptr : it->second;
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
  // Cuts off type arguments first, so their dots don't count: "System.Nullable`1[System.Int32]"
  // gives "Nullable`1".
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

void ThrowNotCopyable(const TypeInfo& type) {
  throw NotSupportedException("An instance of " + type.fullName + " cannot be copied.");
}

void ZeroRecord(const TypeInfo& type, void* obj) {
  // Inherited fields are in the list too; properties are skipped because they have no storage
  // address.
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
