#pragma once
// A dynamic value: null, bool, a 16-bit character, signed and unsigned 8- to 64-bit integers, float,
// double, decimal, text, date-time, list, dictionary (insertion-ordered, text keys) or any registered
// object (a record, an enum value, a typed list...) held by a shared reference with its TypeInfo; a type
// descriptor; or a scene object held by a weak handle, which reads as Null once the object is destroyed.
//
// Lists and dictionaries are shared: copying a Value copies the reference, as the managed runtimes the
// app was written for do. `ValueList` and `ValueMap` may be derived from (document types); `ListType()`
// and `MapType()` then name the derived type.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/OrderedMap.h"
#include "platform/runtime/Reflection.h"

namespace Engine {

class ValueList;
class ValueMap;

// An object of any registered type, shared; or a weak handle to a scene object, when `deref` is set:
// `ptr` is then the handle's state and deref(ptr) the object, null once it is destroyed.
struct BoxedObject {
  std::shared_ptr<void> ptr;
  const TypeInfo* type = nullptr;
  void* (*deref)(const void* state) = nullptr;
  // The object itself: the boxed instance, or the handle's object (null once gone).
  void* Object() const { return deref ? deref(ptr.get()) : ptr.get(); }
  friend bool operator==(const BoxedObject&, const BoxedObject&) = default;
};

class Value {
 public:
  Value() = default;
  // Out of line: the storage's copy, move and destruction are instantiated once, not in every user.
  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value();
  Value(std::nullptr_t) {}      // NOLINT
  Value(bool v) : v_(v) {}      // NOLINT
  Value(char16_t v) : v_(v) {}  // NOLINT
  template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char16_t> &&
           !std::is_same_v<T, char> && !std::is_same_v<T, char32_t> && !std::is_same_v<T, wchar_t>) Value(T v)
      : v_(Widen(v)) {}                              // NOLINT
  Value(float v) : v_(v) {}                          // NOLINT
  Value(double v) : v_(v) {}                         // NOLINT
  Value(Engine::Decimal v) : v_(v) {}                // NOLINT
  Value(Engine::DateTime v) : v_(v) {}               // NOLINT
  Value(std::string v) : v_(std::move(v)) {}         // NOLINT
  Value(std::string_view v) : v_(std::string(v)) {}  // NOLINT
  Value(const char* v) : v_(std::string(v)) {}       // NOLINT
  Value(std::shared_ptr<ValueList> list);            // NOLINT; null gives Null
  Value(std::shared_ptr<ValueMap> map);              // NOLINT; null gives Null
  // Derived lists and maps (JsonArray, BPackObject...) convert to these two.

  // Any registered object, held as is (records, enum values, typed lists and dictionaries). Only
  // values can be boxed: a type without copy assignment (a scene component) cannot.
  static Value Box(std::shared_ptr<void> object, const TypeInfo& type);
  template <class T>
  requires std::is_copy_assignable_v<T>
  static Value Box(T object) { return Box(std::make_shared<T>(std::move(object)), TypeOf<T>()); }
  static Value NewList();
  static Value NewMap();
  // A type descriptor: Type() is TypeDescriptorType(), AsTypeDescriptor() the described type.
  static Value OfType(const TypeInfo& type);
  static const TypeInfo& TypeDescriptorType();  // "System.Type"
  const TypeInfo* AsTypeDescriptor() const;
  // A weak handle of an object of `type` (see platform/scene/ObjectValue.h): `state` keeps the handle,
  // deref(state) gives the object or null once it is destroyed; the Value then is Null.
  static Value Handle(std::shared_ptr<void> state, void* (*deref)(const void*), const TypeInfo& type);

  // The kind of Type(): a scalar kind, List for a ValueList, Dictionary for a ValueMap, the boxed
  // type's kind for an object, Null for Null.
  TypeKind GetKind() const {
    std::size_t i = v_.index();
    if (i == 0) return TypeKind::Null;
    if (i <= kScalarCount) return static_cast<TypeKind>(i - 1);  // the storage lists scalars in kind order
    if (i == kScalarCount + 1) return TypeKind::List;
    if (i == kScalarCount + 2) return TypeKind::Dictionary;
    const BoxedObject* o = std::get_if<BoxedObject>(&v_);
    return o->deref && !o->Object() ? TypeKind::Null : o->type->kind;
  }
  bool IsNull() const {
    if (v_.index() == 0) return true;
    const BoxedObject* o = std::get_if<BoxedObject>(&v_);
    return o && o->deref && !o->Object();
  }
  bool IsNumber() const;   // the integers, float, double, decimal
  bool IsInteger() const;  // the integers of every width
  bool IsString() const { return std::holds_alternative<std::string>(v_); }

  // Calls f with the held scalar as its own C++ type (see Engine::VisitScalar); NotScalar for Null,
  // lists, maps and objects.
  template <class F>
  decltype(auto) VisitScalar(F&& f) const {
    return VisitScalarKind(GetKind(), [&]<class T>(std::type_identity<T>) -> decltype(auto) {
      if constexpr (std::is_same_v<T, NotScalar>) {
        const NotScalar none{};
        return f(none);
      } else {
        return f(*std::get_if<T>(&v_));
      }
    });
  }

  // The payload when it is exactly of type T (int32_t, std::string, DateTime...), else null.
  template <class T>
  const T* TryGet() const {
    return std::get_if<T>(&v_);
  }
  template <class T>
  T* TryGet() {
    return std::get_if<T>(&v_);
  }
  // The payload of type T; InvalidOperationException when the value holds something else.
  template <class T>
  const T& Get() const {
    if (auto* p = std::get_if<T>(&v_)) return *p;
    ThrowWrongKind();
  }
  const std::string* AsString() const { return TryGet<std::string>(); }
  ValueList* AsList() const;
  ValueMap* AsMap() const;
  std::shared_ptr<ValueList> ListPtr() const;
  std::shared_ptr<ValueMap> MapPtr() const;
  const BoxedObject* AsObject() const { return std::get_if<BoxedObject>(&v_); }
  // The held object when it is exactly a T (Object kind), else null.
  template <class T>
  T* As() const {
    auto* o = AsObject();
    return o && o->type == &TypeOf<T>() ? static_cast<T*>(o->Object()) : nullptr;
  }

  // The value's own type (Int32 for an int32, the derived type of a list or map); null for Null (a
  // handle whose object is gone included).
  const TypeInfo* Type() const;
  // The payload as an instance of Type(); null for Null.
  const void* Data() const;

  // A copy of an instance of `type`: numbers, texts and dates by value, an empty nullable as Null, a
  // Value as itself, a ValueList or ValueMap by reference, anything else as a boxed copy.
  static Value FromTyped(const void* data, const TypeInfo& type);
  template <class T>
  requires std::is_copy_assignable_v<T>
  static Value From(const T& data) { return FromTyped(&data, TypeOf<T>()); }
  // A record as a tree: records and dictionaries become ValueMaps (members by name), lists ValueLists.
  static Value Tree(const void* data, const TypeInfo& type);
  template <class T>
  static Value TreeOf(const T& data) {
    return Tree(&data, TypeOf<T>());
  }

  // Stores this value into `dest`, an instance of `type`, with the lenient conversions of the managed
  // runtime (invariant culture): numbers convert with a range check (floating point to integers rounds
  // half to even), bools give 1 or 0 and numbers give a bool by being non-zero, texts parse as numbers,
  // bools ("true"/"false", any case) and dates, numbers and dates give their invariant text, a number
  // gives the enum value of that number, a ValueMap fills a record (members by name) or a dictionary, a
  // ValueList a list. Null stores the zero value. Answers false and leaves `dest` unchanged when the
  // value cannot be converted.
  bool ConvertTo(const TypeInfo& type, void* dest) const;
  template <class T>
  bool ConvertTo(T& dest) const {
    return ConvertTo(TypeOf<T>(), &dest);
  }

  // Invariant text: "" for Null, "True"/"False", shortest round-trip numbers ("1.5", "1E+20"),
  // dates as "G", the full type name for lists, maps and objects.
  std::string ToString() const;

  // Same kind and equal payload; lists and maps compare element by element, objects by identity.
  friend bool operator==(const Value& a, const Value& b);

 private:
  using Storage =
      std::variant<std::monostate, bool, char16_t, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t,
                   int64_t, uint64_t, float, double, Engine::Decimal, Engine::DateTime, std::string,
                   std::shared_ptr<ValueList>, std::shared_ptr<ValueMap>, BoxedObject>;

  template <class T>
  static auto Widen(T v) {
    if constexpr (std::is_signed_v<T>) {
      if constexpr (sizeof(T) == 1)
        return static_cast<int8_t>(v);
      else if constexpr (sizeof(T) == 2)
        return static_cast<int16_t>(v);
      else if constexpr (sizeof(T) == 4)
        return static_cast<int32_t>(v);
      else
        return static_cast<int64_t>(v);
    } else {
      if constexpr (sizeof(T) == 1)
        return static_cast<uint8_t>(v);
      else if constexpr (sizeof(T) == 2)
        return static_cast<uint16_t>(v);
      else if constexpr (sizeof(T) == 4)
        return static_cast<uint32_t>(v);
      else
        return static_cast<uint64_t>(v);
    }
  }
  [[noreturn]] void ThrowWrongKind() const;

  static constexpr std::size_t kScalarCount = static_cast<std::size_t>(TypeKind::String) + 1;
  template <TypeKind K>
  using Held = std::variant_alternative_t<1 + static_cast<std::size_t>(K), Storage>;
  static_assert(std::is_same_v<Held<TypeKind::Bool>, bool> &&
                std::is_same_v<Held<TypeKind::Char>, char16_t> &&
                std::is_same_v<Held<TypeKind::UInt64>, uint64_t> &&
                std::is_same_v<Held<TypeKind::Double>, double> &&
                std::is_same_v<Held<TypeKind::String>, std::string>);

  Storage v_;
};

// A list of dynamic values.
class ValueList : public std::vector<Value> {
 public:
  using std::vector<Value>::vector;
  ValueList() = default;
  virtual ~ValueList() = default;
  ValueList(const ValueList&) = default;
  ValueList(ValueList&&) noexcept = default;
  ValueList& operator=(const ValueList&) = default;
  ValueList& operator=(ValueList&&) noexcept = default;
  virtual const TypeInfo& ListType() const { return TypeOf<ValueList>(); }
};

// A dictionary from text to dynamic values, in insertion order.
class ValueMap : public OrderedMap<std::string, Value> {
 public:
  using OrderedMap<std::string, Value>::OrderedMap;
  ValueMap() = default;
  virtual const TypeInfo& MapType() const { return TypeOf<ValueMap>(); }
};

}  // namespace Engine
