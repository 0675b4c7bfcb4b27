#pragma once
// Object mappers: how the JSON and BPack serializers see a record. For a record type a mapper hands out
// a member table: the members to write and to read, each with its serialized name and declared type,
// and operations to get a member's value, store a value leniently, and decide whether it is worth
// writing. Tables are built once per mapper and type from the record's reflected member list.
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/serialization/SerializationException.h"
#include "platform/runtime/Reflection.h"
#include "platform/runtime/Value.h"

namespace Utils::Serialization {

// A member's value: a pointer to an instance of the member's declared type, kept alive by `holder`
// when it had to be copied out (properties).
struct FieldValue {
  const void* ptr = nullptr;
  std::shared_ptr<void> holder;
};

class IObjectField {
 public:
  virtual ~IObjectField() = default;
  virtual const std::string& Name() const = 0;
  virtual const ::Engine::TypeInfo& FieldType() const = 0;
  virtual bool AllowSerialize() const = 0;
  virtual bool AllowDeserialize() const = 0;
  // Whether `value` (an instance of FieldType()) is worth writing for the record `obj`.
  virtual bool ShouldSerialize(const void* obj, const void* value) const = 0;
  virtual FieldValue GetValue(const void* obj) const = 0;
  // Stores with the lenient conversions of ::Engine::Value::ConvertTo; false when nothing was stored.
  virtual bool SetValue(void* obj, const ::Engine::Value& value) const = 0;

  // The member's storage inside `obj`, for filling in place; null for properties.
  virtual void* Address(void* obj) const = 0;
  // Stores an instance of FieldType(); false for a property without setter.
  virtual bool Store(void* obj, const void* value) const = 0;
};

class IObjectType {
 public:
  virtual ~IObjectType() = default;
  virtual std::span<const IObjectField* const> GetAllFields() const = 0;
  virtual std::span<const IObjectField* const> GetAllSerializedFields() const = 0;
  virtual std::span<const IObjectField* const> GetAllDeserializedFields() const = 0;
  // Exact, case-sensitive; null when there is no such member.
  virtual const IObjectField* GetField(std::string_view fieldName) const = 0;
  virtual bool SetFieldValue(void* obj, std::string_view fieldName,
                             const ::Engine::Value& fieldValue) const = 0;
};

class IObjectMapper {
 public:
  virtual ~IObjectMapper() = default;
  virtual const IObjectType& GetTypeMapper(const ::Engine::TypeInfo& type) = 0;
};

// A field or a property of a mapped record.
class MappedMember : public IObjectField {
 public:
  MappedMember(const ::Engine::MemberInfo& member, const ::Engine::TypeInfo& owner);
  const std::string& Name() const override { return name_; }
  const ::Engine::TypeInfo& FieldType() const override { return *member_.type; }
  bool AllowSerialize() const override { return allowSerialize_; }
  bool AllowDeserialize() const override { return allowDeserialize_; }
  bool ShouldSerialize(const void* obj, const void* value) const override;
  FieldValue GetValue(const void* obj) const override;
  bool SetValue(void* obj, const ::Engine::Value& value) const override;
  void* Address(void* obj) const override { return member_.isProperty ? nullptr : member_.Address(obj); }
  bool Store(void* obj, const void* value) const override { return member_.Set(obj, value); }

 private:
  const ::Engine::MemberInfo& member_;
  std::string name_;
  bool isValueType_;
  bool allowSerialize_ = true;
  bool allowDeserialize_ = true;
  bool serializeWhenEmpty_ = true;
};

// The member table of one record type: every mapped member, those to write and those to read, in
// member order, and a map by name.
class MappedTypeFields : public IObjectType {
 public:
  MappedTypeFields(const ::Engine::TypeInfo& type, bool properties, bool includePrivate, bool includePublic);
  std::span<const IObjectField* const> GetAllFields() const override { return fields_; }
  std::span<const IObjectField* const> GetAllSerializedFields() const override { return serializeFields_; }
  std::span<const IObjectField* const> GetAllDeserializedFields() const override {
    return deserializeFields_;
  }
  const IObjectField* GetField(std::string_view fieldName) const override;
  bool SetFieldValue(void* obj, std::string_view fieldName, const ::Engine::Value& fieldValue) const override;

 private:
  std::vector<std::unique_ptr<MappedMember>> owned_;
  std::vector<const IObjectField*> fields_, serializeFields_, deserializeFields_;
  std::unordered_map<std::string_view, const IObjectField*> fieldMap_;
};
using MappedTypeProperties = MappedTypeFields;

// Takes a record's fields (TypeFieldMapper) or properties (TypePropertyMapper), public and/or not.
class TypeMemberMapper : public IObjectMapper {
 public:
  TypeMemberMapper(bool properties, bool includePrivate, bool includePublic)
      : properties_(properties), includePrivate_(includePrivate), includePublic_(includePublic) {}
  const IObjectType& GetTypeMapper(const ::Engine::TypeInfo& type) override;

 private:
  bool properties_, includePrivate_, includePublic_;
  std::mutex mutex_;
  std::unordered_map<const ::Engine::TypeInfo*, std::unique_ptr<MappedTypeFields>> cachedTypes_;
};

class TypeFieldMapper final : public TypeMemberMapper {
 public:
  TypeFieldMapper(bool includePrivate, bool includePublic)
      : TypeMemberMapper(false, includePrivate, includePublic) {}
};

class TypePropertyMapper final : public TypeMemberMapper {
 public:
  TypePropertyMapper(bool includePrivate, bool includePublic)
      : TypeMemberMapper(true, includePrivate, includePublic) {}
};

// The six ready-made mappers. AllFieldMapper is the default of JSON and BPack. Process-wide: what
// they cache are facts about compiled types, the same in every world.
struct ObjectMappers {
  static TypeFieldMapper AllFieldMapper;
  static TypeFieldMapper PrivateFieldMapper;
  static TypeFieldMapper PublicFieldMapper;
  static TypePropertyMapper AllPropertyMapper;
  static TypePropertyMapper PrivatePropertyMapper;
  static TypePropertyMapper PublicPropertyMapper;
};

// Whether a member of this declared type may be mapped: every type but records that are declared
// not serializable (and shared references to them).
bool IsSerializableType(const ::Engine::TypeInfo& type);

}  // namespace Utils::Serialization
