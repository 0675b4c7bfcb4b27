#pragma once
// The exposed members of registered types: public instance and static fields, properties (read and
// write accessors) and methods (overloads by parameter types; parameters in, by reference and out), for
// the scripting runtime's reflection nodes.
//
// This registry is the scripting runtime's trust boundary. A script text can name and call only what
// code registered here: there is no lookup of C++ symbols, no private member and no generic method
// closed over types other than those registered. Register deliberately.
//
//   Engine::MemberRegistry::Expose<Player>()
//       .Field<&Player::score>("score")
//       .StaticField<&Player::count>("count")
//       .Property<&Player::GetName, &Player::SetName>("Name")   // nullptr for a missing accessor
//       .Method<&Player::Move>("Move", {"a", "b", Engine::Out("c")})  // T& is by reference; Out marks out
//       .Method<&Player::Find<std::string>>("Find", {"key"}, {&Engine::TypeOf<std::string>()});  // closed
//
// Lookups include the members of registered base types (declared by the type first, then its base's).
// Arguments and results travel as Values: numbers convert leniently (Value::ConvertTo), a wrong or
// unconvertible argument is an ArgumentException naming the parameter.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Reflection.h"
#include "platform/runtime/Value.h"

namespace Engine {

enum class ParameterKind : uint8_t { In, Ref, Out };

struct ParameterInfo {
  std::string name;
  const TypeInfo* type = nullptr;  // by-reference stripped
  ParameterKind kind = ParameterKind::In;
  bool IsOut() const { return kind == ParameterKind::Out; }
  bool IsByRef() const { return kind != ParameterKind::In; }
};

// A parameter's name at registration; Out("c") marks a by-reference parameter as out.
struct ParameterName {
  std::string name;
  bool out = false;
  ParameterName(const char* text) : name(text) {}  // NOLINT: written as plain texts
  ParameterName(std::string text, bool isOut) : name(std::move(text)), out(isOut) {}
};
inline ParameterName Out(const char* name) { return ParameterName(name, true); }

// A more than one method matches a name without parameter types.
ENGINE_DECLARE_EXCEPTION(AmbiguousMatchException, Exception);

// Turns C++ values into Values and back; specialise for types that travel another way (scene objects:
// platform/scene/ObjectValue.h).
template <class T>
struct ValueConversion {
  static Value To(const T& v) {
    if constexpr (std::is_same_v<T, Value>)
      return v;
    else
      return Value::From(v);
  }
  // False when `v` does not convert.
  static bool From(const Value& v, T& out) {
    if constexpr (std::is_same_v<T, Value>) {
      out = v;
      return true;
    } else {
      if (const T* exact = v.TryGet<T>()) {
        out = *exact;
        return true;
      }
      return v.ConvertTo(out);
    }
  }
};

struct MethodInfo {
  std::string name;
  const TypeInfo* declaringType = nullptr;
  bool isStatic = false;
  std::vector<ParameterInfo> parameters;
  const TypeInfo* returnType = nullptr;           // null: no result
  std::vector<const TypeInfo*> genericArguments;  // a closed generic method: what it was closed over
  // Calls with one argument per parameter (out ones are not read); ref and out arguments then hold what
  // the method wrote back. `target` is ignored for static methods.
  std::function<Value(const Value& target, std::span<Value> arguments)> call;

  Value Invoke(const Value& target, std::span<Value> arguments) const;
  // Name, generic arguments and parameter types: "Max(System.Int32,System.Int32)".
  std::string Signature() const;
};

// The members one type exposes itself.
struct ExposedMembers {
  const TypeInfo* type = nullptr;
  std::vector<MemberInfo> fields;
  std::vector<MemberInfo> properties;
  std::vector<std::unique_ptr<MethodInfo>> methods;
};

namespace detail {

template <class F>
struct FunctionTraits;
template <class R, class... A>
struct FunctionTraits<R (*)(A...)> {
  using Class = void;
  using Result = R;
  using Args = std::tuple<A...>;
  static constexpr bool isStatic = true;
};
template <class C, class R, class... A>
struct FunctionTraits<R (C::*)(A...)> {
  using Class = C;
  using Result = R;
  using Args = std::tuple<A...>;
  static constexpr bool isStatic = false;
};
template <class C, class R, class... A>
struct FunctionTraits<R (C::*)(A...) const> : FunctionTraits<R (C::*)(A...)> {};

// The instance a Value holds as a C, or null.
void* InstanceOf(const Value& target, const TypeInfo& type);
[[noreturn]] void ThrowBadArgument(const MethodInfo& method, std::size_t index);
[[noreturn]] void ThrowNoInstance(const TypeInfo& type);
void CheckArgumentCount(const MethodInfo& method, std::size_t count);

template <class A>
constexpr bool IsWritableRef = std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>;

template <auto F>
Value Call(const MethodInfo& method, const Value& target, std::span<Value> arguments) {
  using Traits = FunctionTraits<decltype(F)>;
  using Args = typename Traits::Args;
  constexpr std::size_t n = std::tuple_size_v<Args>;
  CheckArgumentCount(method, arguments.size());
  return [&]<std::size_t... I>(std::index_sequence<I...>)->Value {
    std::tuple<std::remove_cvref_t<std::tuple_element_t<I, Args>>...> values;
    (
        [&] {
          if (method.parameters[I].kind == ParameterKind::Out) return;
          using D = std::remove_cvref_t<std::tuple_element_t<I, Args>>;
          if (!ValueConversion<D>::From(arguments[I], std::get<I>(values))) ThrowBadArgument(method, I);
        }(),
        ...);
    auto invoke = [&]() -> decltype(auto) {
      if constexpr (Traits::isStatic) {
        return F(std::get<I>(values)...);
      } else {
        using C = typename Traits::Class;
        auto* self = static_cast<C*>(InstanceOf(target, TypeOf<C>()));
        if (!self) ThrowNoInstance(TypeOf<C>());
        return (self->*F)(std::get<I>(values)...);
      }
    };
    Value result;
    using R = typename Traits::Result;
    if constexpr (std::is_void_v<R>)
      invoke();
    else
      result = ValueConversion<std::remove_cvref_t<R>>::To(invoke());
    (
        [&] {
          if constexpr (IsWritableRef<std::tuple_element_t<I, Args>>) {
            using D = std::remove_cvref_t<std::tuple_element_t<I, Args>>;
            arguments[I] = ValueConversion<D>::To(std::get<I>(values));
          }
        }(),
        ...);
    (void)n;
    return result;
  }
  (std::make_index_sequence<n>{});
}

template <class T>
const TypeInfo* ResultType() {
  if constexpr (std::is_void_v<T>)
    return nullptr;
  else
    return &TypeOf<std::remove_cvref_t<T>>();
}

}  // namespace detail

class MemberRegistry {
 public:
  template <class T>
  class Builder;

  // Registers members of T; each call adds to what T exposes.
  template <class T>
  static Builder<T> Expose() {
    return Builder<T>(Members(TypeOf<T>()));
  }

  // What `type` itself exposes; null when nothing.
  static const ExposedMembers* Own(const TypeInfo& type);
  // Public fields and properties by exact name, the type's own first, then its registered bases'.
  static const MemberInfo* FindField(const TypeInfo& type, std::string_view name);
  static const MemberInfo* FindProperty(const TypeInfo& type, std::string_view name);
  // Every method of that name, the type's own first, then its bases'.
  static std::vector<const MethodInfo*> FindMethods(const TypeInfo& type, std::string_view name);
  // With parameter types, the method with exactly those (an empty list: the one without parameters);
  // without, the only method of that name (AmbiguousMatchException when it is overloaded). With generic
  // arguments, only methods closed over exactly those; without, only methods that are not generic.
  // Null when none matches.
  static const MethodInfo* FindMethod(const TypeInfo& type, std::string_view name,
                                      std::optional<std::span<const TypeInfo* const>> parameterTypes,
                                      std::span<const TypeInfo* const> genericArguments = {});

  // A field's or property's value on `target` (ignored for static members): InvalidOperationException
  // without a getter, ArgumentException when the target is not an instance of the declaring type.
  static Value GetValue(const MemberInfo& member, const Value& target);
  // Stores `value` (converted to the member's type) and gives the target: for a value-type instance a
  // changed copy, for a reference-type instance the same object; Null for static members.
  static Value SetValue(const MemberInfo& member, const Value& target, const Value& value);

 private:
  static ExposedMembers& Members(const TypeInfo& type);
};

template <class T>
class MemberRegistry::Builder {
 public:
  explicit Builder(ExposedMembers& members) : members_(members) {}

  template <auto Ptr, class... Marks>
  Builder& Field(std::string_view name, const Marks&... marks) {
    std::vector<MemberInfo> one;
    RecordBuilder<T>(one).template Field<Ptr>(name, marks...);
    members_.fields.push_back(std::move(one.front()));
    return *this;
  }

  template <auto Ptr, class... Marks>
  Builder& StaticField(std::string_view name, const Marks&... marks) {
    using M = std::remove_pointer_t<decltype(Ptr)>;
    MemberInfo m;
    m.name = std::string(name);
    m.type = &TypeOf<std::remove_cv_t<M>>();
    m.declaringType = &TypeOf<T>();
    m.isStatic = true;
    (m.markings.Apply(marks), ...);
    m.address = [](void*) -> void* { return const_cast<std::remove_cv_t<M>*>(Ptr); };
    members_.fields.push_back(std::move(m));
    return *this;
  }

  template <auto Getter, auto Setter, class... Marks>
  Builder& Property(std::string_view name, const Marks&... marks) {
    std::vector<MemberInfo> one;
    RecordBuilder<T>(one).template Property<Getter, Setter>(name, marks...);
    members_.properties.push_back(std::move(one.front()));
    return *this;
  }

  // Getter: P() or nullptr; Setter: void(P) or nullptr.
  template <auto Getter, auto Setter, class... Marks>
  Builder& StaticProperty(std::string_view name, const Marks&... marks) {
    using P = typename StaticPropertyType<decltype(Getter), decltype(Setter)>::type;
    MemberInfo m;
    m.name = std::string(name);
    m.type = &TypeOf<P>();
    m.declaringType = &TypeOf<T>();
    m.isProperty = true;
    m.isStatic = true;
    (m.markings.Apply(marks), ...);
    if constexpr (!std::is_null_pointer_v<decltype(Getter)>)
      m.getter = [](const void*, void* out) { *static_cast<P*>(out) = Getter(); };
    if constexpr (!std::is_null_pointer_v<decltype(Setter)>)
      m.setter = [](void*, const void* in) { Setter(*static_cast<const P*>(in)); };
    members_.properties.push_back(std::move(m));
    return *this;
  }

  // A member function of T (or of a base), or a static function: a static method of T.
  template <auto F>
  Builder& Method(std::string_view name, std::vector<ParameterName> parameterNames,
                  std::vector<const TypeInfo*> genericArguments = {}) {
    using Traits = detail::FunctionTraits<decltype(F)>;
    using Args = typename Traits::Args;
    auto method = std::make_unique<MethodInfo>();
    method->name = std::string(name);
    method->declaringType = &TypeOf<T>();
    method->isStatic = Traits::isStatic;
    method->returnType = detail::ResultType<typename Traits::Result>();
    method->genericArguments = std::move(genericArguments);
    constexpr std::size_t n = std::tuple_size_v<Args>;
    if (parameterNames.size() != n)
      throw ArgumentException("One name per parameter is needed.", "parameterNames");
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      (
          [&] {
            using A = std::tuple_element_t<I, Args>;
            ParameterInfo p;
            p.name = parameterNames[I].name;
            p.type = &TypeOf<std::remove_cvref_t<A>>();
            p.kind = detail::IsWritableRef<A> ? ParameterKind::Ref : ParameterKind::In;
            if (parameterNames[I].out) {
              if (!detail::IsWritableRef<A>)
                throw ArgumentException("An out parameter must be a non-const reference.", p.name);
              p.kind = ParameterKind::Out;
            }
            method->parameters.push_back(std::move(p));
          }(),
          ...);
    }
    (std::make_index_sequence<n>{});
    const MethodInfo* self = method.get();
    method->call = [self](const Value& target, std::span<Value> arguments) {
      return detail::Call<F>(*self, target, arguments);
    };
    members_.methods.push_back(std::move(method));
    return *this;
  }

 private:
  template <class G, class S>
  struct StaticPropertyType {
    using type = std::remove_cvref_t<std::invoke_result_t<G>>;
  };
  template <class A>
  struct StaticPropertyType<std::nullptr_t, void (*)(A)> {
    using type = std::remove_cvref_t<A>;
  };

  ExposedMembers& members_;
};

}  // namespace Engine
