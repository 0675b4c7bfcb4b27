#pragma once
// Run-time description of the program's types: the first part of the type registry.
//
// Every type that a serializer, a settings file or a script may reach has one `TypeInfo`, got with
// `Engine::TypeOf<T>()`: its kind, names, parts (element, key, value, base) and type-erased operations
// (make a zeroed instance, copy, test for zero, list and dictionary access). Records list their members
// once, inside the struct:
//
//   struct VersionCheckAck : AckBase {
//     std::string phase;
//     std::vector<RegionInfo> regions;
//     int retries = 3;
//     VESK_FIELDS(VersionCheckAck, AckBase, phase, regions, (retries, Engine::NonSerialized))
//   };
//
// An item is a field name, or a parenthesised field name followed by markings:
//   Engine::NonSerialized, Engine::Protected, Engine::Private,
//   Engine::SerializedProperty{.name = "Phase", .allowDeserialize = false, .serializeWhenEmpty = false}.
// Use `void` as the base of a record without one (or VESK_RECORD(Type, items...)).
// Properties (a getter and/or setter pair) go in a second, optional list; nullptr for a missing accessor:
//   VESK_PROPERTIES(VersionCheckAck, (Count, &VersionCheckAck::GetCount, nullptr), (Name, ...markings))
// A record that must not be serialized as a member of another says VESK_NOT_SERIALIZABLE(Type).
//
// Members() of a record lists its own members in declaration order (fields, then properties), then those
// of its base, and so on. Only registered things can be reached: there is no other way in.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Macros.h"
#include "platform/runtime/OrderedMap.h"

namespace Engine {

class Value;
struct TypeInfo;

// The category of a type. `Object` is the universal kind: an Engine::Value that holds any value.
// `Null` is no type: the kind of an empty Engine::Value. Bool to String are the scalar kinds.
enum class TypeKind : uint8_t {
  Bool,
  Char,
  SByte,
  Byte,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Single,
  Double,
  Decimal,
  DateTime,
  String,
  Enum,
  Nullable,
  List,
  Dictionary,
  Record,
  Object,
  Null,
};

std::string_view TypeKindName(TypeKind kind);
bool IsPrimitiveKind(TypeKind kind);  // bool, char, integers, float, double
bool IsIntegerKind(TypeKind kind);
constexpr bool IsScalarKind(TypeKind kind) { return kind <= TypeKind::String; }

// ---- Scalars ---------------------------------------------------------------------------------------
// Each scalar kind is held as one C++ type: bool, char16_t (a one-byte Char member: char), int8_t,
// uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float, double, Decimal, DateTime,
// std::string. Serializers and conversions reach scalars only through the two visitors below, so a
// format says once, by C++ type, what it does with each kind.

// What a visitor is handed for a kind that is not a scalar.
struct NotScalar {};

// Calls f(std::type_identity<T>{}) with the C++ type of `kind` (Char: char16_t), or with
// std::type_identity<NotScalar> for the other kinds, and gives what f gives.
template <class F>
decltype(auto) VisitScalarKind(TypeKind kind, F&& f) {
  switch (kind) {
    case TypeKind::Bool:
      return f(std::type_identity<bool>{});
    case TypeKind::Char:
      return f(std::type_identity<char16_t>{});
    case TypeKind::SByte:
      return f(std::type_identity<int8_t>{});
    case TypeKind::Byte:
      return f(std::type_identity<uint8_t>{});
    case TypeKind::Int16:
      return f(std::type_identity<int16_t>{});
    case TypeKind::UInt16:
      return f(std::type_identity<uint16_t>{});
    case TypeKind::Int32:
      return f(std::type_identity<int32_t>{});
    case TypeKind::UInt32:
      return f(std::type_identity<uint32_t>{});
    case TypeKind::Int64:
      return f(std::type_identity<int64_t>{});
    case TypeKind::UInt64:
      return f(std::type_identity<uint64_t>{});
    case TypeKind::Single:
      return f(std::type_identity<float>{});
    case TypeKind::Double:
      return f(std::type_identity<double>{});
    case TypeKind::Decimal:
      return f(std::type_identity<Decimal>{});
    case TypeKind::DateTime:
      return f(std::type_identity<DateTime>{});
    case TypeKind::String:
      return f(std::type_identity<std::string>{});
    default:
      return f(std::type_identity<NotScalar>{});
  }
}

// Calls f(x) with the instance of `type` at `p` as its own C++ type: a const reference when `p` is a
// const void*, a reference into the instance otherwise. A kind that is not a scalar gives f a NotScalar.
// Every call of f must give the same type.
template <class P, class F>
requires std::is_void_v<P>
decltype(auto) VisitScalar(const TypeInfo& type, P* p, F&& f);

// The integer scalars: not bool, not the characters.
template <class T>
concept IntegerScalar = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char16_t> &&
                        !std::is_same_v<T, char>;
// The character scalars: a UTF-16 code unit, or a one-byte Char member.
template <class T>
concept CharScalar = std::is_same_v<T, char16_t> || std::is_same_v<T, char>;

enum class Visibility : uint8_t { Public, Protected, Private };

// The serializers' marking of a member: another name, write-only or read-only, omitted when empty.
struct SerializedProperty {
  std::optional<std::string> name = std::nullopt;
  bool allowSerialize = true;
  bool allowDeserialize = true;
  bool serializeWhenEmpty = true;
};

struct NonSerializedMark {};
struct VisibilityMark {
  Visibility visibility;
};
inline constexpr NonSerializedMark NonSerialized{};
inline constexpr VisibilityMark Protected{Visibility::Protected};
inline constexpr VisibilityMark Private{Visibility::Private};

struct Markings {
  bool nonSerialized = false;
  Visibility visibility = Visibility::Public;
  std::optional<SerializedProperty> serializedProperty;

  void Apply(NonSerializedMark) { nonSerialized = true; }
  void Apply(VisibilityMark mark) { visibility = mark.visibility; }
  void Apply(const SerializedProperty& mark) { serializedProperty = mark; }
};

// A non-owning callable reference, for the type-erased iteration below.
template <class Sig>
class FunctionRef;
template <class R, class... A>
class FunctionRef<R(A...)> {
 public:
  template <class F>
  FunctionRef(F&& f) noexcept  // NOLINT: made from lambdas at the call
      : obj_(const_cast<void*>(static_cast<const void*>(&f))), call_([](void* o, A... a) -> R {
          return (*static_cast<std::remove_reference_t<F>*>(o))(std::forward<A>(a)...);
        }) {}
  R operator()(A... a) const { return call_(obj_, std::forward<A>(a)...); }

 private:
  void* obj_;
  R (*call_)(void*, A...);
};

// One member of a record: a field (reached by address) or a property (getter and/or setter).
struct MemberInfo {
  std::string name;
  const TypeInfo* type = nullptr;
  const TypeInfo* declaringType = nullptr;
  bool isProperty = false;
  Markings markings;
  std::ptrdiff_t offset = 0;                                   // from the listed record to the declaring one
  void* (*address)(void* declaring) = nullptr;                 // fields
  void (*getter)(const void* declaring, void* out) = nullptr;  // properties: copies the value into *out
  void (*setter)(void* declaring, const void* in) = nullptr;   // properties

  bool IsPublic() const { return markings.visibility == Visibility::Public; }
  bool HasGetter() const { return !isProperty || getter != nullptr; }
  bool HasSetter() const { return !isProperty || setter != nullptr; }
  // The field's storage inside `record` (the listed record, not the declaring one); null for properties.
  void* Address(void* record) const {
    return address ? address(static_cast<char*>(record) + offset) : nullptr;
  }
  const void* Address(const void* record) const { return Address(const_cast<void*>(record)); }
  // Copies the member's value into `out`, an instance of `type`. False for a property without getter.
  bool Get(const void* record, void* out) const;
  // Stores `in`, an instance of `type`. False for a property without setter.
  bool Set(void* record, const void* in) const;
};

struct ListOps {
  std::size_t (*size)(const void*);
  void* (*at)(void*, std::size_t);
  void (*clear)(void*);
  void* (*append)(void*);  // appends a zeroed element and gives its address
  void (*reserve)(void*, std::size_t);
  bool readOnly = false;
  bool fixedSize = false;
};

struct DictOps {
  std::size_t (*size)(const void*);
  void (*clear)(void*);
  void (*forEach)(const void*, FunctionRef<void(const void* key, const void* value)>);
  // Moves key and value in; false when the key is already present (nothing is moved then).
  bool (*insert)(void*, void* key, void* value);
  void (*reserve)(void*, std::size_t);
  bool readOnly = false;
  bool fixedSize = false;
};

struct NullableOps {
  bool (*hasValue)(const void*);
  const void* (*get)(const void*);  // the held value; null when empty
  void* (*emplace)(void*);          // makes a zeroed held value (or keeps the present one) and gives it
  void (*reset)(void*);
  bool shared = false;  // a shared reference (std::shared_ptr): may be part of a cycle
};

struct EnumOps {
  int64_t (*get)(const void*);  // unsigned underlying values are carried as their bit pattern
  void (*set)(void*, int64_t);
  std::vector<std::pair<std::string, int64_t>> (*items)();  // names and values; empty for unnamed enums
};

struct RecordOps {
  const TypeInfo* (*base)();
  std::ptrdiff_t baseOffset = 0;
  void (*describe)(std::vector<MemberInfo>& own);  // the record's own members, in declaration order
};

struct TypeInfo {
  TypeKind kind = TypeKind::Object;
  std::string fullName;  // "System.Int32", "Utils.JsonArray", "Game.VersionCheckAck"
  std::string name;      // the last part of the full name
  std::size_t size = 0;
  bool valueType = false;             // numbers, enums, dates, decimals, records held by value, std::optional
  bool serializable = true;           // false only for records declared VESK_NOT_SERIALIZABLE
  const TypeInfo* element = nullptr;  // list element, nullable's held type, enum's underlying type
  const TypeInfo* key = nullptr;      // dictionary key
  const TypeInfo* value = nullptr;    // dictionary value

  std::shared_ptr<void> (*make)() = nullptr;  // a new instance with every member zero
  void (*zero)(void*) = nullptr;              // sets every member to zero
  // Copy assignment. A type that cannot be copy-assigned (every scene component) is not a value: its
  // copy fails with NotSupportedException, and the typed entry points refuse it at compile time.
  void (*copy)(void* dst, const void* src) = nullptr;
  bool (*isZero)(const void*) = nullptr;  // the all-zero value (value types; empty containers)

  // The serialization hooks of a type that has OnBeforeSerialize() and OnAfterDeserialize(); else null.
  void (*onBeforeSerialize)(void*) = nullptr;
  void (*onAfterDeserialize)(void*) = nullptr;

  const ListOps* list = nullptr;
  const DictOps* dict = nullptr;
  const NullableOps* nullable = nullptr;
  const EnumOps* enumOps = nullptr;
  const RecordOps* record = nullptr;

  // Records: own members first (declaration order), then the base record's. Empty for other kinds.
  std::span<const MemberInfo> Members() const;
  const MemberInfo* FindMember(std::string_view memberName) const;
  const TypeInfo* Base() const { return record ? record->base() : nullptr; }
  // This type, or one of its bases, is `other`.
  bool IsAssignableTo(const TypeInfo& other) const;

  TypeInfo() = default;
  TypeInfo(const TypeInfo&) = delete;
  TypeInfo& operator=(const TypeInfo&) = delete;

 private:
  mutable std::once_flag membersOnce_;
  mutable std::vector<MemberInfo> members_;
  mutable std::unordered_map<std::string_view, std::size_t> memberIndex_;
};

// Registered types by full name.
class TypeRegistry {
 public:
  static void Add(const TypeInfo& type);
  static const TypeInfo* Find(std::string_view fullName);
};

template <class T>
const TypeInfo& TypeOf();

// Collects a record's own members; made by TypeInfo::Members(), filled by the record's VESK_FIELDS.
template <class Self>
class RecordBuilder {
 public:
  explicit RecordBuilder(std::vector<MemberInfo>& out) : out_(out) {}

  template <auto Ptr, class... Marks>
  void Field(std::string_view name, const Marks&... marks) {
    using M = typename MemberPointer<decltype(Ptr)>::type;
    static_assert(!std::is_same_v<M, std::vector<bool>>, "std::vector<bool> has no addressable elements");
    MemberInfo m;
    m.name = std::string(name);
    m.type = &TypeOf<M>();
    m.declaringType = &TypeOf<Self>();
    (m.markings.Apply(marks), ...);
    m.address = [](void* o) -> void* { return &(static_cast<Self*>(o)->*Ptr); };
    out_.push_back(std::move(m));
  }

  template <auto Getter, auto Setter, class... Marks>
  void Property(std::string_view name, const Marks&... marks) {
    using P = typename PropertyType<decltype(Getter), decltype(Setter)>::type;
    MemberInfo m;
    m.name = std::string(name);
    m.type = &TypeOf<P>();
    m.declaringType = &TypeOf<Self>();
    m.isProperty = true;
    (m.markings.Apply(marks), ...);
    if constexpr (!std::is_null_pointer_v<decltype(Getter)>)
      m.getter = [](const void* o, void* out) {
        *static_cast<P*>(out) = (const_cast<Self*>(static_cast<const Self*>(o))->*Getter)();
      };
    if constexpr (!std::is_null_pointer_v<decltype(Setter)>)
      m.setter = [](void* o, const void* in) {
        (static_cast<Self*>(o)->*Setter)(*static_cast<const P*>(in));
      };
    out_.push_back(std::move(m));
  }

 private:
  template <class P>
  struct MemberPointer;
  template <class C, class M>
  struct MemberPointer<M C::*> {
    using type = M;
  };
  template <class G>
  struct GetterResult;
  template <class C, class R>
  struct GetterResult<R (C::*)() const> {
    using type = std::remove_cvref_t<R>;
  };
  template <class C, class R>
  struct GetterResult<R (C::*)()> {
    using type = std::remove_cvref_t<R>;
  };
  template <class S>
  struct SetterArg;
  template <class C, class A>
  struct SetterArg<void (C::*)(A)> {
    using type = std::remove_cvref_t<A>;
  };
  template <class G, class S>
  struct PropertyType {
    using type = typename GetterResult<G>::type;
  };
  template <class S>
  struct PropertyType<std::nullptr_t, S> {
    using type = typename SetterArg<S>::type;
  };

  std::vector<MemberInfo>& out_;
};

// ---- How each C++ type is described ----------------------------------------------------------------

namespace reflection {

std::string CleanTypeName(std::string_view pretty);

template <class T>
std::string QualifiedName() {
  std::string_view p = __PRETTY_FUNCTION__;
  auto at = p.find("T = ");
  auto end = p.find_first_of(";]", at);
  return CleanTypeName(p.substr(at + 4, end - at - 4));
}

std::string ShortName(std::string_view fullName);

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct NullableInner;
template <class T>
struct NullableInner<std::optional<T>> {
  using type = T;
};
template <class T>
struct NullableInner<std::shared_ptr<T>> {
  using type = T;
};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept Reflected = requires {
  typename T::VeskSelf;
}
&&std::is_same_v<typename T::VeskSelf, T>;

template <class T>
concept HasOwnProperties = requires {
  typename T::VeskPropertiesSelf;
}
&&std::is_same_v<typename T::VeskPropertiesSelf, T>;

template <class T>
concept NotSerializable = requires {
  typename T::VeskNotSerializable;
}
&&std::is_same_v<typename T::VeskNotSerializable, T>;

template <class T>
concept MapLike = requires(T& t, const T& c) {
  typename T::key_type;
  typename T::mapped_type;
  c.size();
  t.clear();
  c.begin();
  t.emplace(std::declval<typename T::key_type>(), std::declval<typename T::mapped_type>());
};

template <class T>
concept ListLike = !MapLike<T> && !std::is_same_v<T, std::string> && requires(T & t, const T& c) {
  typename T::value_type;
  c.size();
  t.clear();
  t.emplace_back();
  t[0];
};

template <class T>
constexpr bool FixedSize() {
  if constexpr (requires { T::veskFixedSize; })
    return T::veskFixedSize;
  else
    return false;
}

template <class T>
void ZeroValue(T& v);

template <class T>
bool IsZeroValue(const T& v) {
  if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
    return v == T{};
  else if constexpr (std::is_same_v<T, Decimal>)
    return v.IsZero();
  else if constexpr (std::is_same_v<T, DateTime>)
    return v.Ticks() == 0;
  else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value)
    return !v;
  else if constexpr (requires { v.empty(); })
    return v.empty();
  else
    return false;
}

void ZeroRecord(const TypeInfo& type, void* obj);
bool IsZeroRecord(const TypeInfo& type, const void* obj);

template <class T>
void ZeroValue(T& v) {
  if constexpr (Reflected<T>)
    ZeroRecord(TypeOf<T>(), &v);
  else if constexpr (std::is_same_v<T, DateTime>)
    v = DateTime();
  else if constexpr (std::is_same_v<T, Value>)
    v = T();
  else if constexpr (requires { v.clear(); } && !IsOptional<T>::value)
    v.clear();
  else
    v = T{};
}

[[noreturn]] void ThrowNotCopyable(const TypeInfo& type);

template <class T>
void FillCommon(TypeInfo& info) {
  info.size = sizeof(T);
  info.make = []() -> std::shared_ptr<void> {
    auto p = std::make_shared<T>();
    ZeroValue(*p);
    return p;
  };
  info.zero = [](void* p) { ZeroValue(*static_cast<T*>(p)); };
  if constexpr (std::is_copy_assignable_v<T>)
    info.copy = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
  else
    info.copy = [](void*, const void*) { ThrowNotCopyable(TypeOf<T>()); };
  if constexpr (requires(T & t) {
                  t.OnBeforeSerialize();
                  t.OnAfterDeserialize();
                }) {
    info.onBeforeSerialize = [](void* p) { static_cast<T*>(p)->OnBeforeSerialize(); };
    info.onAfterDeserialize = [](void* p) { static_cast<T*>(p)->OnAfterDeserialize(); };
  }
  info.isZero = [](const void* p) -> bool {
    if constexpr (Reflected<T>)
      return IsZeroRecord(TypeOf<T>(), p);
    else
      return IsZeroValue(*static_cast<const T*>(p));
  };
}

template <class T>
constexpr TypeKind PrimitiveKind() {
  if constexpr (std::is_same_v<T, bool>)
    return TypeKind::Bool;
  else if constexpr (std::is_same_v<T, char16_t> || std::is_same_v<T, char>)
    return TypeKind::Char;
  else if constexpr (std::is_same_v<T, float>)
    return TypeKind::Single;
  else if constexpr (std::is_same_v<T, double>)
    return TypeKind::Double;
  else if constexpr (std::is_signed_v<T>)
    return sizeof(T) == 1   ? TypeKind::SByte
           : sizeof(T) == 2 ? TypeKind::Int16
           : sizeof(T) == 4 ? TypeKind::Int32
                            : TypeKind::Int64;
  else
    return sizeof(T) == 1   ? TypeKind::Byte
           : sizeof(T) == 2 ? TypeKind::UInt16
           : sizeof(T) == 4 ? TypeKind::UInt32
                            : TypeKind::UInt64;
}

std::string PrimitiveFullName(TypeKind kind);

template <class T>
void Describe(TypeInfo& info);

}  // namespace reflection

template <class T>
const TypeInfo& TypeOf() {
  using U = std::remove_cv_t<T>;
  if constexpr (!std::is_same_v<U, T>) {
    return TypeOf<U>();
  } else {
    static const TypeInfo* info = [] {
      auto* made = new TypeInfo();  // lives for the whole run, like the type itself
      reflection::Describe<T>(*made);
      TypeRegistry::Add(*made);
      return made;
    }();
    return *info;
  }
}

namespace reflection {

template <class T>
void Describe(TypeInfo& info) {
  FillCommon<T>(info);
  if constexpr (std::is_arithmetic_v<T>) {
    info.kind = PrimitiveKind<T>();
    info.valueType = true;
    info.fullName = PrimitiveFullName(info.kind);
  } else if constexpr (std::is_same_v<T, Decimal>) {
    info.kind = TypeKind::Decimal;
    info.valueType = true;
    info.fullName = "System.Decimal";
  } else if constexpr (std::is_same_v<T, DateTime>) {
    info.kind = TypeKind::DateTime;
    info.valueType = true;
    info.fullName = "System.DateTime";
  } else if constexpr (std::is_same_v<T, std::string>) {
    info.kind = TypeKind::String;
    info.fullName = "System.String";
  } else if constexpr (std::is_same_v<T, Value>) {
    info.kind = TypeKind::Object;
    info.fullName = "System.Object";
  } else if constexpr (std::is_enum_v<T>) {
    using Under = std::underlying_type_t<T>;
    info.kind = TypeKind::Enum;
    info.valueType = true;
    info.fullName = QualifiedName<T>();
    info.element = &TypeOf<Under>();
    static const EnumOps ops{
        [](const void* p) -> int64_t {
          return static_cast<int64_t>(static_cast<Under>(*static_cast<const T*>(p)));
        },
        [](void* p, int64_t v) { *static_cast<T*>(p) = static_cast<T>(static_cast<Under>(v)); },
        []() {
          std::vector<std::pair<std::string, int64_t>> items;
          if constexpr (NamedEnum<T>) {
            auto values = EnumValues<T>();
            auto names = EnumNames<T>();
            for (std::size_t i = 0; i < values.size(); ++i)
              items.emplace_back(std::string(names[i]), static_cast<int64_t>(static_cast<Under>(values[i])));
          }
          return items;
        }};
    info.enumOps = &ops;
  } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
    using Inner = std::remove_cv_t<typename NullableInner<T>::type>;
    constexpr bool shared = IsSharedPtr<T>::value;
    info.kind = TypeKind::Nullable;
    info.element = &TypeOf<Inner>();
    info.fullName = shared ? info.element->fullName : "System.Nullable`1[" + info.element->fullName + "]";
    static const NullableOps ops{
        [](const void* p) -> bool { return static_cast<bool>(*static_cast<const T*>(p)); },
        [](const void* p) -> const void* {
          const T& v = *static_cast<const T*>(p);
          return v ? static_cast<const void*>(&*v) : nullptr;
        },
        [](void* p) -> void* {
          T& v = *static_cast<T*>(p);
          if (!v) {
            if constexpr (shared)
              v = std::make_shared<Inner>();
            else
              v.emplace();
            ZeroValue(*v);
          }
          return static_cast<void*>(&*v);
        },
        [](void* p) { static_cast<T*>(p)->reset(); }, shared};
    info.nullable = &ops;
  } else if constexpr (MapLike<T>) {
    using K = typename T::key_type;
    using V = typename T::mapped_type;
    info.kind = TypeKind::Dictionary;
    info.key = &TypeOf<K>();
    info.value = &TypeOf<V>();
    if constexpr (std::is_base_of_v<OrderedMap<K, V>, T> && !std::is_same_v<OrderedMap<K, V>, T>)
      info.fullName = QualifiedName<T>();
    else
      info.fullName =
          "System.Collections.Generic.Dictionary`2[" + info.key->fullName + "," + info.value->fullName + "]";
    static const DictOps ops{[](const void* p) -> std::size_t { return static_cast<const T*>(p)->size(); },
                             [](void* p) { static_cast<T*>(p)->clear(); },
                             [](const void* p, FunctionRef<void(const void*, const void*)> fn) {
                               for (const auto& [k, v] : *static_cast<const T*>(p)) fn(&k, &v);
                             },
                             [](void* p, void* k, void* v) -> bool {
                               auto& map = *static_cast<T*>(p);
                               if (map.find(*static_cast<K*>(k)) != map.end()) return false;
                               map.emplace(std::move(*static_cast<K*>(k)), std::move(*static_cast<V*>(v)));
                               return true;
                             },
                             [](void* p, std::size_t n) {
                               if constexpr (requires(T & t) { t.reserve(n); })
                                 static_cast<T*>(p)->reserve(n);
                             },
                             false,
                             FixedSize<T>()};
    info.dict = &ops;
  } else if constexpr (ListLike<T>) {
    using E = typename T::value_type;
    info.kind = TypeKind::List;
    info.element = &TypeOf<E>();
    if constexpr (std::is_same_v<T, std::vector<E>>)
      info.fullName = "System.Collections.Generic.List`1[" + info.element->fullName + "]";
    else
      info.fullName = QualifiedName<T>();
    static const ListOps ops{[](const void* p) -> std::size_t { return static_cast<const T*>(p)->size(); },
                             [](void* p, std::size_t i) -> void* { return &(*static_cast<T*>(p))[i]; },
                             [](void* p) { static_cast<T*>(p)->clear(); },
                             [](void* p) -> void* {
                               auto& e = static_cast<T*>(p)->emplace_back();
                               ZeroValue(e);
                               return &e;
                             },
                             [](void* p, std::size_t n) {
                               if constexpr (requires(T & t) { t.reserve(n); })
                                 static_cast<T*>(p)->reserve(n);
                             },
                             false,
                             FixedSize<T>()};
    info.list = &ops;
  } else if constexpr (Reflected<T>) {
    using Base = typename T::VeskBase;
    info.kind = TypeKind::Record;
    info.valueType = true;
    info.serializable = !NotSerializable<T>;
    info.fullName = QualifiedName<T>();
    static const RecordOps ops{[]() -> const TypeInfo* {
                                 if constexpr (std::is_void_v<Base>)
                                   return nullptr;
                                 else
                                   return &TypeOf<Base>();
                               },
                               []() -> std::ptrdiff_t {
                                 if constexpr (std::is_void_v<Base>) {
                                   return 0;
                                 } else {
                                   alignas(T) static unsigned char probe[sizeof(T)];
                                   auto* derived = reinterpret_cast<T*>(probe);
                                   return reinterpret_cast<unsigned char*>(static_cast<Base*>(derived)) -
                                          probe;
                                 }
                               }(),
                               [](std::vector<MemberInfo>& own) {
                                 RecordBuilder<T> b(own);
                                 T::VeskDescribeFields(b);
                                 if constexpr (HasOwnProperties<T>) T::VeskDescribeProperties(b);
                               }};
    info.record = &ops;
  } else {
    static_assert(sizeof(T) == 0, "This type is not registered for reflection: list it with VESK_FIELDS");
  }
  info.name = ShortName(info.fullName);
}

}  // namespace reflection

template <class P, class F>
requires std::is_void_v<P>
decltype(auto) VisitScalar(const TypeInfo& type, P* p, F&& f) {
  constexpr bool readOnly = std::is_const_v<P>;
  auto at = [p]<class T>(std::type_identity<T>) -> std::conditional_t<readOnly, const T&, T&> {
    return *static_cast<std::conditional_t<readOnly, const T*, T*>>(p);
  };
  if (type.kind == TypeKind::Char && type.size == 1) return f(at(std::type_identity<char>{}));
  return VisitScalarKind(type.kind, [&]<class T>(std::type_identity<T> t) -> decltype(auto) {
    if constexpr (std::is_same_v<T, NotScalar>) {
      std::conditional_t<readOnly, const NotScalar, NotScalar> none{};
      return f(none);
    } else {
      return f(at(t));
    }
  });
}

}  // namespace Engine

// ---- Declaration macros ------------------------------------------------------------------------------

#define VESK_PRIV_CAT(a, b) VESK_PRIV_CAT_I(a, b)
#define VESK_PRIV_CAT_I(a, b) a##b
#define VESK_PRIV_PROBE(...) ~, 1
#define VESK_PRIV_CHECK_N(x, n, ...) n
#define VESK_PRIV_CHECK(...) VESK_PRIV_CHECK_N(__VA_ARGS__, 0, ~)
#define VESK_PRIV_IS_PAREN_PROBE(...) VESK_PRIV_PROBE(~)
#define VESK_PRIV_IS_PAREN(x) VESK_PRIV_CHECK(VESK_PRIV_IS_PAREN_PROBE x)
#define VESK_PRIV_APPLY(m, args) m args
#define VESK_PRIV_UNPAREN(...) __VA_ARGS__

#define VESK_PRIV_FIELD_ITEM(Self, item) \
  VESK_PRIV_CAT(VESK_PRIV_FIELD_ITEM_, VESK_PRIV_IS_PAREN(item))(Self, item)
#define VESK_PRIV_FIELD_ITEM_0(Self, item) b.template Field<&Self::item>(#item);
#define VESK_PRIV_FIELD_ITEM_1(Self, item) \
  VESK_PRIV_APPLY(VESK_PRIV_FIELD_MARKED, (Self, VESK_PRIV_UNPAREN item))
#define VESK_PRIV_FIELD_MARKED(Self, name, ...) b.template Field<&Self::name>(#name, __VA_ARGS__);

#define VESK_PRIV_PROPERTY_ITEM(Self, item) \
  VESK_PRIV_APPLY(VESK_PRIV_PROPERTY_ITEM_I, (Self, VESK_PRIV_UNPAREN item))
#define VESK_PRIV_PROPERTY_ITEM_I(Self, name, getter, setter, ...) \
  b.template Property<getter, setter>(#name __VA_OPT__(, ) __VA_ARGS__);

// The record's fields, in declaration order; Base is its base record or void. The describing
// functions are templates so that only a file that reflects the record compiles their bodies
// (TypeOf calls them with a RecordBuilder): a plain inline member would be compiled in every file
// that includes the record, which over the message records cost most of those files' time.
#define VESK_FIELDS(Self, Base, ...)                                \
  using VeskSelf = Self;                                            \
  using VeskBase = Base;                                            \
  template <class VeskBuilder>                                      \
  static void VeskDescribeFields([[maybe_unused]] VeskBuilder& b) { \
    VESK_FOR_EACH(VESK_PRIV_FIELD_ITEM, Self, __VA_ARGS__)          \
  }

#define VESK_RECORD(Self, ...) VESK_FIELDS(Self, void, __VA_ARGS__)

// The record's properties: (Name, getter or nullptr, setter or nullptr, markings...).
#define VESK_PROPERTIES(Self, ...)                                      \
  using VeskPropertiesSelf = Self;                                      \
  template <class VeskBuilder>                                          \
  static void VeskDescribeProperties([[maybe_unused]] VeskBuilder& b) { \
    VESK_FOR_EACH(VESK_PRIV_PROPERTY_ITEM, Self, __VA_ARGS__)           \
  }

#define VESK_NOT_SERIALIZABLE(Self) using VeskNotSerializable = Self;
