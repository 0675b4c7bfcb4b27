#pragma once
// BPack: the library's compact, self-describing binary form of values, written through the bit writer.
// A stream holds one item: its data structure (the shape, each array, dictionary and record kind
// described once and then referred to by number), then its value. Flags cost one bit.
//
//   std::vector<uint8_t> bytes = Utils::BPack::Serialize(record);
//   auto back = Utils::BPack::Deserialize<Record>(bytes);
//   ::Engine::Value doc = Utils::BPack::Deserialize(bytes);  // BPackObject / BPackArray / leaves
//
// A record held by value is an Object slot that cannot be null; a std::shared_ptr or std::optional slot
// can be. Counts and lengths in the data are checked against the data that is left before anything is
// allocated (EndOfStreamException); nesting deeper than 512 levels and record graphs that refer back to
// themselves fail with SerializationException.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/bpack/BitReader.h"
#include "core/bpack/BitWriter.h"
#include "core/serialization/ObjectMappers.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Reflection.h"
#include "platform/runtime/Value.h"

namespace Utils {

class BPack {
 public:
  using IObjectMapper = Serialization::IObjectMapper;

  VESK_ENUM_IN_CLASS(DataType, uint8_t, None = 0, Any = 1, Boolean = 2, Byte = 3, SByte = 4, Int16 = 5,
                     UInt16 = 6, Int32 = 7, UInt32 = 8, Int64 = 9, UInt64 = 10, Single = 11, Double = 12,
                     Decimal = 13, DateTime = 14, String = 15, PackedInt32 = 16, PackedUInt32 = 17,
                     PackedInt64 = 18, PackedUInt64 = 19, Array = 125, Dictionary = 126, Object = 127)

  // The shape of a slot.
  struct DataStructure {
    uint32_t dataID = 0;
    DataType dataType = DataType::None;
    bool canBeNull = false;
    std::shared_ptr<DataStructure> elementType;    // Array: element; Dictionary: key
    std::shared_ptr<DataStructure> dictValueType;  // Dictionary: value
    bool hasFields = false;
    std::vector<std::shared_ptr<DataStructure>> fields;  // Object
    std::string fieldName;
    // Reading against a known record kind: that kind's member of the same name (never written).
    const Serialization::IObjectField* fieldInfo = nullptr;
    const ::Engine::TypeInfo* fieldOwner = nullptr;
  };

  static constexpr int MaxDepth = 512;
  static bool EnableLogging();
  static void SetEnableLogging(bool enabled);

  // ---- writing; `packed` writes 32- and 64-bit integers in the packed forms ----
  // Into a caller's writer, then a non-final flush. A null `value` writes the None structure and fails.
  static void Serialize(const void* value, const ::Engine::TypeInfo& type, IO::BitWriter& writer,
                        IObjectMapper* mapper = nullptr, bool packed = true);
  // Into a stream, then the final flush.
  static void Serialize(const void* value, const ::Engine::TypeInfo& type, IO::Stream* stream,
                        IObjectMapper* mapper = nullptr, bool packed = true);
  static std::vector<uint8_t> Serialize(const void* value, const ::Engine::TypeInfo& type,
                                        IObjectMapper* mapper = nullptr, bool packed = true);
  template <class T>
  static std::vector<uint8_t> Serialize(const T& value, IObjectMapper* mapper = nullptr, bool packed = true) {
    return Serialize(&value, ::Engine::TypeOf<T>(), mapper, packed);
  }

  // ---- reading ----
  static ::Engine::Value Deserialize(IO::BitReader& reader, IObjectMapper* mapper = nullptr);
  static ::Engine::Value Deserialize(std::span<const uint8_t> data, IObjectMapper* mapper = nullptr);
  static ::Engine::Value Deserialize(IO::Stream* stream, IObjectMapper* mapper = nullptr);
  // Typed: `dest` is an instance of `type`; it is set to zero first.
  static void Deserialize(IO::BitReader& reader, const ::Engine::TypeInfo& type, void* dest,
                          IObjectMapper* mapper = nullptr);
  static void Deserialize(std::span<const uint8_t> data, const ::Engine::TypeInfo& type, void* dest,
                          IObjectMapper* mapper = nullptr);
  static void Deserialize(IO::Stream* stream, const ::Engine::TypeInfo& type, void* dest,
                          IObjectMapper* mapper = nullptr);
  // Typed into T, from a reader, bytes or a stream.
  template <class T>
  static T Deserialize(IO::BitReader& reader, IObjectMapper* mapper = nullptr) {
    auto made = ::Engine::TypeOf<T>().make();
    Deserialize(reader, ::Engine::TypeOf<T>(), made.get(), mapper);
    return std::move(*static_cast<T*>(made.get()));
  }
  template <class T>
  static T Deserialize(std::span<const uint8_t> data, IObjectMapper* mapper = nullptr) {
    auto made = ::Engine::TypeOf<T>().make();
    Deserialize(data, ::Engine::TypeOf<T>(), made.get(), mapper);
    return std::move(*static_cast<T*>(made.get()));
  }
  template <class T>
  static T Deserialize(IO::Stream* stream, IObjectMapper* mapper = nullptr) {
    auto made = ::Engine::TypeOf<T>().make();
    Deserialize(stream, ::Engine::TypeOf<T>(), made.get(), mapper);
    return std::move(*static_cast<T*>(made.get()));
  }
  // In place: fills the existing object.
  static void Populate(IO::BitReader& reader, const ::Engine::TypeInfo& type, void* obj,
                       IObjectMapper* mapper = nullptr);
  static void Populate(std::span<const uint8_t> data, const ::Engine::TypeInfo& type, void* obj,
                       IObjectMapper* mapper = nullptr);
  static void Populate(IO::Stream* stream, const ::Engine::TypeInfo& type, void* obj,
                       IObjectMapper* mapper = nullptr);
  template <class T>
  requires(!std::is_pointer_v<T>) static void Deserialize(std::span<const uint8_t> data, T& obj,
                                                          IObjectMapper* mapper = nullptr) {
    Populate(data, ::Engine::TypeOf<T>(), &obj, mapper);
  }
  template <class T>
  requires(!std::is_pointer_v<T>) static void Deserialize(IO::BitReader& reader, T& obj,
                                                          IObjectMapper* mapper = nullptr) {
    Populate(reader, ::Engine::TypeOf<T>(), &obj, mapper);
  }
  template <class T>
  requires(!std::is_pointer_v<T>) static void Deserialize(IO::Stream* stream, T& obj,
                                                          IObjectMapper* mapper = nullptr) {
    Populate(stream, ::Engine::TypeOf<T>(), &obj, mapper);
  }

  static bool TryDeserialize(std::span<const uint8_t> data, ::Engine::Value& result,
                             IObjectMapper* mapper = nullptr);
  static bool TryDeserialize(std::span<const uint8_t> data, const ::Engine::TypeInfo& type, void* result,
                             IObjectMapper* mapper = nullptr);
  template <class T>
  static bool TryDeserialize(std::span<const uint8_t> data, T& result, IObjectMapper* mapper = nullptr) {
    return TryDeserialize(data, ::Engine::TypeOf<T>(), &result, mapper);
  }
  // The same from a reader or a stream: the argument checks still raise, every error of the read is
  // caught (and logged when logging is on), the result none and the answer false.
  static bool TryDeserialize(IO::BitReader& reader, ::Engine::Value& result, IObjectMapper* mapper = nullptr);
  static bool TryDeserialize(IO::Stream* stream, ::Engine::Value& result, IObjectMapper* mapper = nullptr);
  static bool TryDeserialize(IO::BitReader& reader, const ::Engine::TypeInfo& type, void* result,
                             IObjectMapper* mapper = nullptr);
  static bool TryDeserialize(IO::Stream* stream, const ::Engine::TypeInfo& type, void* result,
                             IObjectMapper* mapper = nullptr);
  template <class T>
  requires(!std::is_same_v<T, ::Engine::Value>) static bool TryDeserialize(IO::BitReader& reader, T& result,
                                                                           IObjectMapper* mapper = nullptr) {
    return TryDeserialize(reader, ::Engine::TypeOf<T>(), &result, mapper);
  }
  template <class T>
  requires(!std::is_same_v<T, ::Engine::Value>) static bool TryDeserialize(IO::Stream* stream, T& result,
                                                                           IObjectMapper* mapper = nullptr) {
    return TryDeserialize(stream, ::Engine::TypeOf<T>(), &result, mapper);
  }
};

}  // namespace Utils
