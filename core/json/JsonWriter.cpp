// The writing half of Utils::Json.
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/json/Json.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Utf8.h"

namespace Utils {

using Engine::TypeInfo;
using Engine::TypeKind;
using Serialization::SerializationException;

namespace {

// Off at the start of each world; serializers on any thread read it.
::Engine::PerWorld<std::atomic<bool>> enableLogging;

// Re-readable form: general notation with 15 significant digits (7 for float) when that reads back
// exactly, else 17 (9); fixed-point while -5 < exponent < digits, else d.dddE+XX.
template <class F>
void AppendFloating(std::string& out, F value) {
  if (std::isnan(value)) return out.append("NaN"), void();
  if (std::isinf(value)) return out.append(value > 0 ? "Infinity" : "-Infinity"), void();
  constexpr bool single = std::is_same_v<F, float>;
  char buf[48];
  int precision = single ? 7 : 15;
  std::to_chars_result r;
  if constexpr (!single) {
    // The shortest form with at most 15 digits is exactly the 15-digit rounding: use it when it exists.
    r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::size_t digits = 0;
    for (char* p = buf; p < r.ptr && *p != 'e'; ++p) digits += (*p >= '0' && *p <= '9');
    if (digits > 15) {
      precision = 17;
      r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 16);
    }
  } else {
    r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 6);
    float back = 0;
    std::from_chars(buf, r.ptr, back, std::chars_format::scientific);
    if (back != value) {
      precision = 9;
      r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 8);
    }
  }
  // buf holds [-]d[.ddd]e[+-]xx; strip trailing zeros of the mantissa and lay it out.
  const char* p = buf;
  if (*p == '-') out.push_back('-'), ++p;
  char digits[24];
  int n = 0;
  for (; p < r.ptr && *p != 'e'; ++p)
    if (*p != '.') digits[n++] = *p;
  int exponent = 0;
  std::from_chars(p + 1 + (p[1] == '+'), r.ptr, exponent);
  while (n > 1 && digits[n - 1] == '0') --n;
  if (n == 1 && digits[0] == '0') exponent = 0;
  if (exponent > -5 && exponent < precision) {
    if (exponent >= 0) {
      if (n <= exponent + 1) {
        out.append(digits, static_cast<std::size_t>(n));
        out.append(static_cast<std::size_t>(exponent + 1 - n), '0');
      } else {
        out.append(digits, static_cast<std::size_t>(exponent + 1));
        out.push_back('.');
        out.append(digits + exponent + 1, static_cast<std::size_t>(n - exponent - 1));
      }
    } else {
      out.append("0.");
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out.append(digits, static_cast<std::size_t>(n));
    }
  } else {
    out.push_back(digits[0]);
    if (n > 1) {
      out.push_back('.');
      out.append(digits + 1, static_cast<std::size_t>(n - 1));
    }
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    int e = std::abs(exponent);
    if (e < 10) out.push_back('0');
    char eb[8];
    auto er = std::to_chars(eb, eb + sizeof eb, e);
    out.append(eb, er.ptr);
  }
}

template <class I>
void AppendInteger(std::string& out, I value) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, r.ptr);
}

void AppendHex4(std::string& out, unsigned unit) {
  static constexpr char hex[] = "0123456789abcdef";
  char b[6] = {'\\',          'u', hex[(unit >> 12) & 15], hex[(unit >> 8) & 15], hex[(unit >> 4) & 15],
               hex[unit & 15]};
  out.append(b, 6);
}

// Quoted text, every UTF-16 code unit outside 32..126 escaped. Bytes that are not UTF-8 are written as
// the replacement character, one per maximal ill-formed subpart.
void AppendText(std::string& out, std::string_view s) {
  out.push_back('"');
  const auto* begin = reinterpret_cast<const unsigned char*>(s.data());
  const auto* p = begin;
  const auto* end = p + s.size();
  while (p < end) {
    const unsigned char* run = p;
    while (p < end && *p >= 32 && *p <= 126 && *p != '"' && *p != '\\') ++p;
    if (p > run) out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
    if (p >= end) break;
    unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      switch (c) {
        case 0:
          out.append("\\0");
          break;
        case 8:
          out.append("\\b");
          break;
        case 9:
          out.append("\\t");
          break;
        case 10:
          out.append("\\n");
          break;
        case 12:
          out.append("\\f");
          break;
        case 13:
          out.append("\\r");
          break;
        case '"':
          out.append("\\\"");
          break;
        case '\\':
          out.append("\\\\");
          break;
        default:
          AppendHex4(out, c);
          break;
      }
      continue;
    }
    // Ill-formed UTF-8 becomes one U+FFFD per maximal bad subpart.
    std::size_t pos = static_cast<std::size_t>(p - begin);
    uint32_t cp = Engine::Utf8::Decode(s, pos);
    p = begin + pos;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      AppendHex4(out, 0xD800 + (cp >> 10));
      AppendHex4(out, 0xDC00 + (cp & 0x3FF));
    } else {
      AppendHex4(out, cp);
    }
  }
  out.push_back('"');
}

void AppendDate(std::string& out, const Engine::DateTime& value) {
  Engine::DateTime utc = value.Kind() == Engine::DateTimeKind::Utc ? value : value.ToUniversalTime();
  char b[32];
  std::snprintf(b, sizeof b, "\"%04d-%02d-%02dT%02d:%02d:%02d.%03dZ\"", utc.Year(), utc.Month(), utc.Day(),
                utc.Hour(), utc.Minute(), utc.Second(), utc.Millisecond());
  out.append(b);
}

class Writer {
 public:
  Writer(std::string& out, Serialization::IObjectMapper& mapper, bool optimized)
      : out_(out), mapper_(mapper), optimized_(optimized) {}

  void SerializeItem(const void* value, const TypeInfo& type, int level) {
    if (Engine::IsScalarKind(type.kind))
      return Engine::VisitScalar(type, value, [this](const auto& v) { Scalar(v); });
    switch (type.kind) {
      case TypeKind::Enum: {
        // The underlying number; unsigned underlying types come as their bit pattern.
        int64_t n = type.enumOps->get(value);
        return Engine::VisitScalarKind(type.element->kind, [&]<class T>(std::type_identity<T>) {
          if constexpr (Engine::IntegerScalar<T>)
            AppendInteger(out_, static_cast<T>(n));
          else
            AppendInteger(out_, n);
        });
      }
      case TypeKind::Dictionary:
        return Guarded(value, type, level, &Writer::SerializeDictionary);
      case TypeKind::List:
        return Guarded(value, type, level, &Writer::SerializeList);
      case TypeKind::Nullable: {
        const void* held = type.nullable->get(value);
        if (!held) return out_.append("null"), void();
        return SerializeItem(held, *type.element, level);
      }
      case TypeKind::Record:
        return Guarded(value, type, level, &Writer::SerializeObject);
      case TypeKind::Object: {
        const auto& v = *static_cast<const Engine::Value*>(value);
        if (v.IsNull()) return out_.append("null"), void();
        return SerializeItem(v.Data(), *v.Type(), level);
      }
      default:
        break;
    }
    throw SerializationException("Type is unsupported for serialization: " + type.fullName);
  }

 private:
  void Scalar(bool v) { out_.append(v ? "true" : "false"); }
  // A character is written as a one-character text, so that the output stays JSON.
  template <class C>
  requires Engine::CharScalar<C>
  void Scalar(C c) {
    uint32_t unit = std::is_same_v<C, char> ? static_cast<unsigned char>(c) : static_cast<uint32_t>(c);
    out_.push_back('"');
    if (unit >= 32 && unit <= 126 && unit != '"' && unit != '\\')
      out_.push_back(static_cast<char>(unit));
    else
      AppendHex4(out_, unit);
    out_.push_back('"');
  }
  template <class I>
  requires Engine::IntegerScalar<I>
  void Scalar(I v) { AppendInteger(out_, v); }
  void Scalar(float v) { AppendFloating(out_, v); }
  void Scalar(double v) { AppendFloating(out_, v); }
  void Scalar(const Engine::Decimal& v) { out_.append(v.ToString()); }
  void Scalar(const std::string& v) { AppendText(out_, v); }
  void Scalar(const Engine::DateTime& v) { AppendDate(out_, v); }
  void Scalar(Engine::NotScalar) {}

  // Containers: nesting is bounded, and an object met again inside itself is a cycle.
  void Guarded(const void* value, const TypeInfo& type, int level,
               void (Writer::*write)(const void*, const TypeInfo&, int)) {
    if (level >= Json::MaxDepth)
      throw SerializationException("The value nests deeper than " + std::to_string(Json::MaxDepth) +
                                   " levels.");
    for (const auto& [p, t] : active_)
      if (p == value && t == &type)
        throw SerializationException("A cycle was found while serializing type: " + type.fullName);
    active_.emplace_back(value, &type);
    (this->*write)(value, type, level);
    active_.pop_back();
  }

  void NewLine(int level) {
    out_.push_back('\n');
    out_.append(static_cast<std::size_t>(level), '\t');
  }

  void SerializeList(const void* value, const TypeInfo& type, int level) {
    auto* list = const_cast<void*>(value);
    if (type.onBeforeSerialize) type.onBeforeSerialize(list);
    out_.push_back('[');
    std::size_t n = type.list->size(list);
    if (n > 0) {
      if (!optimized_) NewLine(level + 1);
      for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) {
          out_.push_back(',');
          if (!optimized_) NewLine(level + 1);
        }
        SerializeItem(type.list->at(list, i), *type.element, level + 1);
      }
      if (!optimized_) NewLine(level);
    }
    out_.push_back(']');
  }

  void Key(const void* key, const TypeInfo& keyType) {
    if (keyType.kind == TypeKind::String) return AppendText(out_, *static_cast<const std::string*>(key));
    // Other keys by their text; enumeration keys as numbers, so that the reader takes them back.
    if (keyType.kind == TypeKind::Enum) return AppendText(out_, std::to_string(keyType.enumOps->get(key)));
    AppendText(out_, Engine::Value::FromTyped(key, keyType).ToString());
  }

  void SerializeDictionary(const void* value, const TypeInfo& type, int level) {
    if (type.onBeforeSerialize) type.onBeforeSerialize(const_cast<void*>(value));
    out_.push_back('{');
    bool first = true;
    type.dict->forEach(value, [&](const void* k, const void* v) {
      if (!first) out_.push_back(',');
      if (!optimized_) NewLine(level + 1);
      first = false;
      Key(k, *type.key);
      out_.push_back(':');
      if (!optimized_) out_.push_back(' ');
      SerializeItem(v, *type.value, level + 1);
    });
    if (!first && !optimized_) NewLine(level);
    out_.push_back('}');
  }

  void SerializeObject(const void* value, const TypeInfo& type, int level) {
    if (type.onBeforeSerialize) type.onBeforeSerialize(const_cast<void*>(value));
    const auto& table = mapper_.GetTypeMapper(type);
    auto fields = table.GetAllSerializedFields();
    out_.push_back('{');
    if (!fields.empty()) {
      if (!optimized_) NewLine(level + 1);
      bool first = true;
      for (const Serialization::IObjectField* field : fields) {
        Serialization::FieldValue v = field->GetValue(value);
        if (!v.ptr || !field->ShouldSerialize(value, v.ptr)) continue;
        if (!first) {
          out_.push_back(',');
          if (!optimized_) NewLine(level + 1);
        }
        first = false;
        AppendText(out_, field->Name());
        out_.push_back(':');
        if (!optimized_) out_.push_back(' ');
        SerializeItem(v.ptr, field->FieldType(), level + 1);
      }
      if (!optimized_) NewLine(level);
    }
    out_.push_back('}');
  }

  std::string& out_;
  Serialization::IObjectMapper& mapper_;
  bool optimized_;
  std::vector<std::pair<const void*, const TypeInfo*>> active_;
};

}  // namespace

bool Json::EnableLogging() { return enableLogging.Share()->load(); }
void Json::SetEnableLogging(bool enabled) { enableLogging.Share()->store(enabled); }

std::string Json::Serialize(const void* value, const TypeInfo& type, IObjectMapper* mapper, bool optimized) {
  std::string out;
  out.reserve(4096);
  Writer w(out, mapper ? *mapper : Serialization::ObjectMappers::AllFieldMapper, optimized);
  if (!value)
    out = "null";
  else
    w.SerializeItem(value, type, 0);
  return out;
}

void Json::Serialize(const void* value, const TypeInfo& type, std::ostream* writer, IObjectMapper* mapper,
                     bool optimized) {
  if (!writer) throw Engine::ArgumentNullException("writer");
  std::string out;
  Writer w(out, mapper ? *mapper : Serialization::ObjectMappers::AllFieldMapper, optimized);
  try {
    if (!value)
      out = "null";
    else
      w.SerializeItem(value, type, 0);
  } catch (...) {
    // What was written before the failure stays written.
    writer->write(out.data(), static_cast<std::streamsize>(out.size()));
    writer->flush();
    throw;
  }
  writer->write(out.data(), static_cast<std::streamsize>(out.size()));
  writer->flush();
}

void Json::Serialize(const void* value, const TypeInfo& type, IO::Stream* stream, IObjectMapper* mapper,
                     bool optimized) {
  if (!stream) throw Engine::ArgumentNullException("stream");
  std::string out;
  Writer w(out, mapper ? *mapper : Serialization::ObjectMappers::AllFieldMapper, optimized);
  auto put = [&] {
    stream->Write(std::span(reinterpret_cast<const uint8_t*>(out.data()), out.size()));
    stream->Flush();
  };
  try {
    if (!value)
      out = "null";
    else
      w.SerializeItem(value, type, 0);
  } catch (...) {
    put();
    throw;
  }
  put();
}

}  // namespace Utils
