#pragma once
// The binary form of records kept in settings and save-folder files. The schema is the record's
// reflected field list (all fields but the NonSerialized ones, base fields after their own); the data
// names no types, so reading never makes a type the program did not ask for.
//
// Layout: "VRC1", the caller's version (u32), a 64-bit fingerprint of the schema, the payload length
// (u32), the payload's CRC-32, the payload. Numbers are little-endian; texts, lists and dictionaries
// carry a u32 count; nullables a presence byte; a Value a kind byte (boxed objects are refused).
//
// Reading checks everything: a wrong signature, version, schema, checksum, or trailing bytes fail with
// InvalidDataException; data that ends early, or a count that the remaining bytes cannot hold, fails with
// EndOfStreamException. Nothing larger than the data is ever allocated.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/runtime/Reflection.h"

namespace Engine {

class RecordCodec {
 public:
  static std::vector<uint8_t> Encode(const void* record, const TypeInfo& type, uint32_t version);
  // Fills `record` (an instance of `type`); on failure it may be partly filled.
  static void Decode(std::span<const uint8_t> data, const TypeInfo& type, void* record, uint32_t version);
  // The version stored in the data; InvalidDataException when it is not record data.
  static uint32_t StoredVersion(std::span<const uint8_t> data);
  static uint64_t Fingerprint(const TypeInfo& type);
  // Bytes taken by the record at the start of `data` (header and payload), for data that carries a
  // tail after the record; InvalidDataException when it is not record data.
  static std::size_t EncodedSize(std::span<const uint8_t> data);

  template <class T>
  static std::vector<uint8_t> Encode(const T& record, uint32_t version = 1) {
    return Encode(&record, TypeOf<T>(), version);
  }
  template <class T>
  static T Decode(std::span<const uint8_t> data, uint32_t version = 1) {
    auto made = TypeOf<T>().make();
    Decode(data, TypeOf<T>(), made.get(), version);
    return std::move(*static_cast<T*>(made.get()));
  }
};

}  // namespace Engine
