#pragma once
// Hooks a record, list or dictionary may implement: both serializers call OnBeforeSerialize just before
// the value is written and OnAfterDeserialize just after it has been filled.
namespace Utils {

class ISerializationCallbacks {
 public:
  virtual ~ISerializationCallbacks() = default;
  virtual void OnBeforeSerialize() = 0;
  virtual void OnAfterDeserialize() = 0;
};

}  // namespace Utils
