#include "platform/runtime/MemberRegistry.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace Engine {

namespace {

struct Registry {
  std::mutex mutex;
  std::unordered_map<const TypeInfo*, std::unique_ptr<ExposedMembers>> byType;
};

Registry& TheRegistry() {
  static Registry* registry = new Registry();  // lives for the whole run, like the types
  return *registry;
}

template <class Visit>
void ForTypeAndBases(const TypeInfo& type, Visit visit) {
  for (const TypeInfo* t = &type; t; t = t->Base())
    if (const ExposedMembers* own = MemberRegistry::Own(*t)) visit(*own);
}

bool SameTypes(std::span<const TypeInfo* const> a, const std::vector<const TypeInfo*>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

bool SameParameters(const MethodInfo& m, std::span<const TypeInfo* const> types) {
  if (m.parameters.size() != types.size()) return false;
  for (std::size_t i = 0; i < types.size(); ++i)
    if (m.parameters[i].type != types[i]) return false;
  return true;
}

}  // namespace

ExposedMembers& MemberRegistry::Members(const TypeInfo& type) {
  auto& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto& slot = r.byType[&type];
  if (!slot) {
    slot = std::make_unique<ExposedMembers>();
    slot->type = &type;
  }
  return *slot;
}

const ExposedMembers* MemberRegistry::Own(const TypeInfo& type) {
  auto& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.byType.find(&type);
  return it == r.byType.end() ? nullptr : it->second.get();
}

const MemberInfo* MemberRegistry::FindField(const TypeInfo& type, std::string_view name) {
  const MemberInfo* found = nullptr;
  ForTypeAndBases(type, [&](const ExposedMembers& own) {
    for (const MemberInfo& m : own.fields)
      if (!found && m.name == name) found = &m;
  });
  return found;
}

const MemberInfo* MemberRegistry::FindProperty(const TypeInfo& type, std::string_view name) {
  const MemberInfo* found = nullptr;
  ForTypeAndBases(type, [&](const ExposedMembers& own) {
    for (const MemberInfo& m : own.properties)
      if (!found && m.name == name) found = &m;
  });
  return found;
}

std::vector<const MethodInfo*> MemberRegistry::FindMethods(const TypeInfo& type, std::string_view name) {
  std::vector<const MethodInfo*> found;
  ForTypeAndBases(type, [&](const ExposedMembers& own) {
    for (const auto& m : own.methods)
      if (m->name == name) found.push_back(m.get());
  });
  return found;
}

const MethodInfo* MemberRegistry::FindMethod(const TypeInfo& type, std::string_view name,
                                             std::optional<std::span<const TypeInfo* const>> parameterTypes,
                                             std::span<const TypeInfo* const> genericArguments) {
  std::vector<const MethodInfo*> matches;
  for (const MethodInfo* m : FindMethods(type, name)) {
    if (!SameTypes(genericArguments, m->genericArguments)) continue;
    if (parameterTypes && !SameParameters(*m, *parameterTypes)) continue;
    // A derived type's method hides a base's one with the same parameters.
    bool hidden = false;
    for (const MethodInfo* kept : matches) {
      bool sameParameters =
          std::equal(kept->parameters.begin(), kept->parameters.end(), m->parameters.begin(),
                     m->parameters.end(), [](const ParameterInfo& a, const ParameterInfo& b) {
                       return a.type == b.type && a.kind == b.kind;
                     });
      hidden = hidden || sameParameters;
    }
    if (!hidden) matches.push_back(m);
  }
  if (matches.empty()) return nullptr;
  if (matches.size() > 1)
    throw AmbiguousMatchException("Ambiguous match found for '" + type.fullName + " " + std::string(name) +
                                  "'.");
  return matches.front();
}

Value MemberRegistry::GetValue(const MemberInfo& member, const Value& target) {
  if (!member.HasGetter()) throw InvalidOperationException("The property " + member.name + " has no getter.");
  const void* instance = nullptr;
  if (!member.isStatic) {
    instance = detail::InstanceOf(target, *member.declaringType);
    if (!instance) detail::ThrowNoInstance(*member.declaringType);
  }
  if (!member.isProperty) return Value::FromTyped(member.Address(instance), *member.type);
  auto temp = member.type->make();
  member.Get(instance, temp.get());
  return Value::FromTyped(temp.get(), *member.type);
}

Value MemberRegistry::SetValue(const MemberInfo& member, const Value& target, const Value& value) {
  if (!member.HasSetter()) throw InvalidOperationException("The property " + member.name + " has no setter.");
  auto temp = member.type->make();
  if (!value.ConvertTo(*member.type, temp.get()))
    throw ArgumentException("The value cannot be converted to " + member.type->fullName + ".", "value");
  if (member.isStatic) {
    member.Set(nullptr, temp.get());
    return Value();
  }
  const TypeInfo* targetType = target.Type();
  if (!targetType || !detail::InstanceOf(target, *member.declaringType))
    detail::ThrowNoInstance(*member.declaringType);
  // A value-type instance is changed on a copy, which is handed back; the caller's stays as it was.
  Value result = targetType->valueType ? Value::FromTyped(target.Data(), *targetType) : target;
  member.Set(detail::InstanceOf(result, *member.declaringType), temp.get());
  return result;
}

Value MethodInfo::Invoke(const Value& target, std::span<Value> arguments) const {
  return call(target, arguments);
}

std::string MethodInfo::Signature() const {
  std::string out = name;
  if (!genericArguments.empty()) {
    out += '<';
    for (std::size_t i = 0; i < genericArguments.size(); ++i) {
      if (i) out += ':';
      out += genericArguments[i]->fullName;
    }
    out += '>';
  }
  out += '(';
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (i) out += ',';
    out += parameters[i].type->fullName;
    if (parameters[i].IsByRef()) out += '&';
  }
  out += ')';
  return out;
}

namespace detail {

void* InstanceOf(const Value& target, const TypeInfo& type) {
  const TypeInfo* held = target.Type();
  if (!held) return nullptr;
  return const_cast<void*>(held->Upcast(target.Data(), type));
}

void ThrowBadArgument(const MethodInfo& method, std::size_t index) {
  const ParameterInfo& p = method.parameters[index];
  throw ArgumentException("The argument cannot be converted to " + p.type->fullName + ".", p.name);
}

void ThrowNoInstance(const TypeInfo& type) {
  throw ArgumentException("The target is not an instance of " + type.fullName + ".", "target");
}

void CheckArgumentCount(const MethodInfo& method, std::size_t count) {
  if (count != method.parameters.size())
    throw ArgumentException("The method " + method.Signature() + " takes " +
                                std::to_string(method.parameters.size()) + " arguments.",
                            "arguments");
}

}  // namespace detail

}  // namespace Engine
