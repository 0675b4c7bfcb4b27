#include "core/serialization/ObjectMappers.h"

namespace Utils::Serialization {

TypeFieldMapper ObjectMappers::AllFieldMapper{true, true};
TypeFieldMapper ObjectMappers::PrivateFieldMapper{true, false};
TypeFieldMapper ObjectMappers::PublicFieldMapper{false, true};
TypePropertyMapper ObjectMappers::AllPropertyMapper{true, true};
TypePropertyMapper ObjectMappers::PrivatePropertyMapper{true, false};
TypePropertyMapper ObjectMappers::PublicPropertyMapper{false, true};

bool IsSerializableType(const ::Engine::TypeInfo& type) {
  if (type.kind == ::Engine::TypeKind::Record) return type.serializable;
  if (type.kind == ::Engine::TypeKind::Nullable && type.nullable->shared)
    return IsSerializableType(*type.element);
  return true;
}

MappedMember::MappedMember(const ::Engine::MemberInfo& member, const ::Engine::TypeInfo&)
    : member_(member),
      name_(member.name),
      isValueType_(member.type->valueType && member.type->kind != ::Engine::TypeKind::Nullable) {
  if (auto& mark = member.markings.serializedProperty) {
    if (mark->name) name_ = *mark->name;
    allowSerialize_ = mark->allowSerialize;
    allowDeserialize_ = mark->allowDeserialize;
    serializeWhenEmpty_ = mark->serializeWhenEmpty;
  }
  if (member.isProperty) {
    if (!member.getter) allowSerialize_ = false;
    if (!member.setter) allowDeserialize_ = false;
  }
}

bool MappedMember::ShouldSerialize(const void*, const void* value) const {
  if (serializeWhenEmpty_) return true;
  const ::Engine::TypeInfo& t = *member_.type;
  if (!value) return false;
  if (t.kind == ::Engine::TypeKind::Nullable) return t.nullable->hasValue(value);
  if (t.kind == ::Engine::TypeKind::Object) {
    auto& v = *static_cast<const ::Engine::Value*>(value);
    if (v.IsNull()) return false;
    if (auto* l = v.AsList()) return !l->empty();
    if (auto* m = v.AsMap()) return !m->empty();
    return true;
  }
  if (isValueType_) return !t.isZero(value);
  if (t.kind == ::Engine::TypeKind::List || t.kind == ::Engine::TypeKind::Dictionary) return !t.isZero(value);
  return true;  // an empty text counts as a value
}

FieldValue MappedMember::GetValue(const void* obj) const {
  if (!member_.isProperty) return {member_.Address(obj), nullptr};
  if (!member_.getter) return {};
  auto holder = member_.type->make();
  member_.Get(obj, holder.get());
  return {holder.get(), holder};
}

bool MappedMember::SetValue(void* obj, const ::Engine::Value& value) const {
  if (member_.isProperty) {
    if (!member_.setter) return false;
    auto temp = member_.type->make();
    if (!value.ConvertTo(*member_.type, temp.get())) return false;
    return member_.Set(obj, temp.get());
  }
  return value.ConvertTo(*member_.type, member_.Address(obj));
}

MappedTypeFields::MappedTypeFields(const ::Engine::TypeInfo& type, bool properties, bool includePrivate,
                                   bool includePublic) {
  for (const ::Engine::MemberInfo& m : type.Members()) {
    if (m.isProperty != properties) continue;
    // A base type's private members are not the derived type's.
    if (m.markings.visibility == ::Engine::Visibility::Private && m.declaringType != &type) continue;
    if (m.IsPublic() ? !includePublic : !includePrivate) continue;
    if (m.markings.nonSerialized && !properties) continue;
    if (!IsSerializableType(*m.type)) continue;
    auto member = std::make_unique<MappedMember>(m, type);
    if (!fieldMap_.emplace(member->Name(), member.get()).second)
      throw ::Engine::DuplicateKeyException(member->Name());
    fields_.push_back(member.get());
    if (member->AllowSerialize()) serializeFields_.push_back(member.get());
    if (member->AllowDeserialize()) deserializeFields_.push_back(member.get());
    owned_.push_back(std::move(member));
  }
}

const IObjectField* MappedTypeFields::GetField(std::string_view fieldName) const {
  auto it = fieldMap_.find(fieldName);
  return it == fieldMap_.end() ? nullptr : it->second;
}

bool MappedTypeFields::SetFieldValue(void* obj, std::string_view fieldName,
                                     const ::Engine::Value& fieldValue) const {
  const IObjectField* f = GetField(fieldName);
  return f && f->SetValue(obj, fieldValue);
}

const IObjectType& TypeMemberMapper::GetTypeMapper(const ::Engine::TypeInfo& type) {
  std::lock_guard lock(mutex_);
  auto it = cachedTypes_.find(&type);
  if (it != cachedTypes_.end()) return *it->second;
  auto table = std::make_unique<MappedTypeFields>(type, properties_, includePrivate_, includePublic_);
  return *cachedTypes_.emplace(&type, std::move(table)).first->second;
}

}  // namespace Utils::Serialization
