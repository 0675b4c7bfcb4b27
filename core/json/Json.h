#pragma once
// The utility library's JSON serializer and parser (Utils.Json). Output is 7-bit ASCII, compact
// (`optimized` true: no white space outside texts) or indented (a line feed and one tab per level
// before each element and each closing bracket of a non-empty container, one space after each colon).
//
//   std::string text = Utils::Json::Serialize(record, nullptr, true);
//   auto back = Utils::Json::Deserialize<Record>(text);
//   ::Engine::Value doc = Utils::Json::Deserialize(text);  // JsonArray / JsonObject / leaves
//
// Records are written and read through an object mapper (default: ObjectMappers::AllFieldMapper).
// Enumerations are numbers. Failures are SerializationException (messages as the library has always
// given them); a record graph that refers back to itself, and input nested deeper than 512 levels,
// fail with SerializationException too. Texts that are not UTF-8 are written with one U+FFFD per
// maximal ill-formed subpart. Every reading entry point (text, std::istream, byte stream) reads one
// input alike: a UTF-8 byte-order mark at its start is skipped, and a UTF-16 or UTF-32 mark selects
// that encoding. White space is every Unicode white-space character.
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/io/Stream.h"
#include "core/serialization/ObjectMappers.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Reflection.h"
#include "platform/runtime/Value.h"

namespace Utils {

class Json {
 public:
  using IObjectMapper = Serialization::IObjectMapper;

  static constexpr std::string_view JsonDateFormat = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fff'Z'";
  static constexpr int MaxDepth = 512;
  static ::Engine::DateTime UnixStartDate() { return ::Engine::DateTime::UnixEpoch(); }
  static bool EnableLogging();
  static void SetEnableLogging(bool enabled);

  // ---- writing ----
  static std::string Serialize(const void* value, const ::Engine::TypeInfo& type,
                               IObjectMapper* mapper = nullptr, bool optimized = false);
  // Writes to `writer` and flushes it; a null writer fails with ArgumentNullException("writer").
  static void Serialize(const void* value, const ::Engine::TypeInfo& type, std::ostream* writer,
                        IObjectMapper* mapper = nullptr, bool optimized = false);
  // Writes UTF-8 (no byte-order mark) to a byte stream, which stays open; ArgumentNullException("stream").
  static void Serialize(const void* value, const ::Engine::TypeInfo& type, IO::Stream* stream,
                        IObjectMapper* mapper = nullptr, bool optimized = false);
  template <class T>
  static void Serialize(const T& value, IO::Stream* stream, IObjectMapper* mapper = nullptr,
                        bool optimized = false) {
    Serialize(&value, ::Engine::TypeOf<T>(), stream, mapper, optimized);
  }
  template <class T>
  static std::string Serialize(const T& value, IObjectMapper* mapper = nullptr, bool optimized = false) {
    return Serialize(&value, ::Engine::TypeOf<T>(), mapper, optimized);
  }
  template <class T>
  static void Serialize(const T& value, std::ostream* writer, IObjectMapper* mapper = nullptr,
                        bool optimized = false) {
    Serialize(&value, ::Engine::TypeOf<T>(), writer, mapper, optimized);
  }

  // ---- reading ----
  // Untyped: the loose document.
  static ::Engine::Value Deserialize(std::string_view json, IObjectMapper* mapper = nullptr,
                                     bool optimized = false);
  static ::Engine::Value Deserialize(std::istream* reader, IObjectMapper* mapper = nullptr,
                                     bool optimized = false);
  // A byte stream, decoded as UTF-8, read until it gives no more bytes; ArgumentNullException("stream").
  static ::Engine::Value Deserialize(IO::Stream* stream, IObjectMapper* mapper = nullptr,
                                     bool optimized = false);
  static void Deserialize(IO::Stream* stream, const ::Engine::TypeInfo& type, void* dest,
                          IObjectMapper* mapper = nullptr, bool optimized = false);
  // Typed: `dest` is an instance of `type`; it is set to zero first.
  static void Deserialize(std::string_view json, const ::Engine::TypeInfo& type, void* dest,
                          IObjectMapper* mapper = nullptr, bool optimized = false);
  static void Deserialize(std::istream* reader, const ::Engine::TypeInfo& type, void* dest,
                          IObjectMapper* mapper = nullptr, bool optimized = false);
  template <class T>
  static T Deserialize(std::string_view json, IObjectMapper* mapper = nullptr, bool optimized = false) {
    auto made = ::Engine::TypeOf<T>().make();
    Deserialize(json, ::Engine::TypeOf<T>(), made.get(), mapper, optimized);
    return std::move(*static_cast<T*>(made.get()));
  }
  template <class T, class Input>
  requires(std::is_same_v<Input, std::istream*> || std::is_same_v<Input, IO::Stream*>) static T
      Deserialize(Input input, IObjectMapper* mapper = nullptr, bool optimized = false) {
    auto made = ::Engine::TypeOf<T>().make();
    Deserialize(input, ::Engine::TypeOf<T>(), made.get(), mapper, optimized);
    return std::move(*static_cast<T*>(made.get()));
  }
  // Populating: fills the existing object; only what the text names changes.
  static void Populate(std::string_view json, const ::Engine::TypeInfo& type, void* obj,
                       IObjectMapper* mapper = nullptr, bool optimized = false);
  static void Populate(std::istream* reader, const ::Engine::TypeInfo& type, void* obj,
                       IObjectMapper* mapper = nullptr, bool optimized = false);
  static void Populate(IO::Stream* stream, const ::Engine::TypeInfo& type, void* obj,
                       IObjectMapper* mapper = nullptr, bool optimized = false);
  template <class T>
  static void Deserialize(std::string_view json, T& obj, IObjectMapper* mapper = nullptr,
                          bool optimized = false) {
    Populate(json, ::Engine::TypeOf<T>(), &obj, mapper, optimized);
  }
  template <class T, class Input>
  requires((std::is_same_v<Input, std::istream*> || std::is_same_v<Input, IO::Stream*>)&&!std::is_pointer_v<
           T>) static void Deserialize(Input input, T& obj, IObjectMapper* mapper = nullptr,
                                       bool optimized = false) {
    Populate(input, ::Engine::TypeOf<T>(), &obj, mapper, optimized);
  }

  // Catch every failure of the read: false, and the result set to null / all zero.
  static bool TryDeserialize(std::string_view json, ::Engine::Value& result, IObjectMapper* mapper = nullptr,
                             bool optimized = false);
  static bool TryDeserialize(std::string_view json, const ::Engine::TypeInfo& type, void* result,
                             IObjectMapper* mapper = nullptr, bool optimized = false);
  template <class T>
  static bool TryDeserialize(std::string_view json, T& result, IObjectMapper* mapper = nullptr,
                             bool optimized = false) {
    return TryDeserialize(json, ::Engine::TypeOf<T>(), &result, mapper, optimized);
  }
  // The same from a character reader or a byte stream; a missing one throws before anything is caught.
  static bool TryDeserialize(std::istream* reader, ::Engine::Value& result, IObjectMapper* mapper = nullptr,
                             bool optimized = false);
  static bool TryDeserialize(IO::Stream* stream, ::Engine::Value& result, IObjectMapper* mapper = nullptr,
                             bool optimized = false);
  static bool TryDeserialize(std::istream* reader, const ::Engine::TypeInfo& type, void* result,
                             IObjectMapper* mapper = nullptr, bool optimized = false);
  static bool TryDeserialize(IO::Stream* stream, const ::Engine::TypeInfo& type, void* result,
                             IObjectMapper* mapper = nullptr, bool optimized = false);
  template <class T>
  static bool TryDeserialize(std::istream* reader, T& result, IObjectMapper* mapper = nullptr,
                             bool optimized = false) {
    return TryDeserialize(reader, ::Engine::TypeOf<T>(), &result, mapper, optimized);
  }
  template <class T>
  static bool TryDeserialize(IO::Stream* stream, T& result, IObjectMapper* mapper = nullptr,
                             bool optimized = false) {
    return TryDeserialize(stream, ::Engine::TypeOf<T>(), &result, mapper, optimized);
  }
};

}  // namespace Utils
