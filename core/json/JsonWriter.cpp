// The writing half of Utils::Json.
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/json/Json.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Utf8.h"

namespace Utils {

using ::Engine::TypeInfo;
using ::Engine::TypeKind;
using Serialization::SerializationException;

namespace {

// Off at the start of each world; serializers on any thread read it.
::Engine::PerWorld<std::atomic<bool>> enableLogging;

// The text being written: characters go straight to a cursor into `store`, whose size is its
// capacity; Size() is what has been written.
class Out {
 public:
  explicit Out(std::string& store, std::size_t firstRoom = 4096)
      : store_(store), p_(store.data()), end_(store.data() + store.size()), firstRoom_(firstRoom) {}

  // Room for `n` more characters at the cursor, which it gives.
  char* Reserve(std::size_t n) {
    if (static_cast<std::size_t>(end_ - p_) < n) Grow(n);
    return p_;
  }
  // Moves the cursor to `to`, past what was written into the room of Reserve.
  void Advance(char* to) { p_ = to; }
  void Put(char c) {
    Reserve(1);
    *p_++ = c;
  }
  void Put(std::string_view s) {
    if (s.empty()) return;
    Reserve(s.size());
    std::memcpy(p_, s.data(), s.size());
    p_ += s.size();
  }
  std::size_t Size() const { return static_cast<std::size_t>(p_ - store_.data()); }
  const char* Data() const { return store_.data(); }

 private:
  void Grow(std::size_t n) {
    std::size_t used = Size();
    store_.resize(std::max({store_.size() * 2, used + n, firstRoom_}));
    p_ = store_.data() + used;
    end_ = store_.data() + store_.size();
  }

  std::string& store_;
  char* p_;
  char* end_;
  std::size_t firstRoom_;
};

// Where the exponent of a scientific form from std::to_chars ends at `end` starts: at its 'e', which
// two or three exponent digits and a sign follow.
const char* ExponentMark(const char* end) { return end[-5] == 'e' ? end - 5 : end - 4; }

// Re-readable form: general notation with 15 significant digits (7 for float) when that reads back
// exactly, else 17 (9); fixed-point while -5 < exponent < digits, else d.dddE+XX.
template <class F>
void AppendFloating(Out& out, F value) {
  if (std::isnan(value)) return out.Put("NaN");
  if (std::isinf(value)) return out.Put(value > 0 ? "Infinity" : "-Infinity");
  constexpr bool single = std::is_same_v<F, float>;
  // buf holds [-]d[.ddd]e[+-]dd[d].
  char buf[48];
  int precision = single ? 7 : 15;
  std::to_chars_result r;
  if constexpr (!single) {
    // The shortest form with at most 15 digits is exactly the 15-digit rounding: use it when it exists.
    r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    auto mantissa = ExponentMark(r.ptr) - (buf + (buf[0] == '-'));
    if (mantissa - (mantissa > 1) > 15) {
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
  // Strip trailing zeros of the mantissa and lay it out. At most 17 digits, a sign, a point and four
  // zeros, or an exponent of three digits: 64 characters is room.
  char* q = out.Reserve(64);
  const char* p = buf;
  if (*p == '-') *q++ = '-', ++p;
  const char* mark = ExponentMark(r.ptr);
  char digits[24];
  digits[0] = *p;
  int n = 1;
  if (mark - p > 1) {
    n = static_cast<int>(mark - p) - 1;
    std::memcpy(digits + 1, p + 2, static_cast<std::size_t>(n - 1));
  }
  int exponent = 0;
  for (const char* e = mark + 2; e < r.ptr; ++e) exponent = exponent * 10 + (*e - '0');
  if (mark[1] == '-') exponent = -exponent;
  while (n > 1 && digits[n - 1] == '0') --n;
  if (n == 1 && digits[0] == '0') exponent = 0;
  const auto put = [&q](const char* s, int count) {
    std::memcpy(q, s, static_cast<std::size_t>(count));
    q += count;
  };
  const auto zeros = [&q](int count) {
    std::memset(q, '0', static_cast<std::size_t>(count));
    q += count;
  };
  if (exponent > -5 && exponent < precision) {
    if (exponent >= 0) {
      if (n <= exponent + 1) {
        put(digits, n);
        zeros(exponent + 1 - n);
      } else {
        put(digits, exponent + 1);
        *q++ = '.';
        put(digits + exponent + 1, n - exponent - 1);
      }
    } else {
      *q++ = '0';
      *q++ = '.';
      zeros(-exponent - 1);
      put(digits, n);
    }
  } else {
    *q++ = digits[0];
    if (n > 1) {
      *q++ = '.';
      put(digits + 1, n - 1);
    }
    *q++ = 'E';
    *q++ = exponent < 0 ? '-' : '+';
    int e = std::abs(exponent);
    if (e < 10) *q++ = '0';
    q = std::to_chars(q, q + 8, e).ptr;
  }
  out.Advance(q);
}

template <class I>
void AppendInteger(Out& out, I value) {
  char* q = out.Reserve(24);
  out.Advance(std::to_chars(q, q + 24, value).ptr);
}

char* PutHex4(char* q, unsigned unit) {
  static constexpr char hex[] = "0123456789abcdef";
  q[0] = '\\';
  q[1] = 'u';
  q[2] = hex[(unit >> 12) & 15];
  q[3] = hex[(unit >> 8) & 15];
  q[4] = hex[(unit >> 4) & 15];
  q[5] = hex[unit & 15];
  return q + 6;
}

// The bytes written as they are: 32..126 but the quote and the backslash.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> plain{};
  for (int c = 32; c <= 126; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();

// The high bit of each of eight bytes that is not plain, and maybe of bytes after one that is (borrows
// and carries only run upwards from a hit): in memory order, the first bit set is the first hit.
uint64_t Escaped(uint64_t w) {
  constexpr uint64_t ones = 0x0101010101010101ull;
  constexpr uint64_t highs = 0x8080808080808080ull;
  uint64_t below = (w - ones * 32) & ~w;  // a byte under 32
  uint64_t above = (w + ones) | w;        // a byte over 126
  uint64_t q = w ^ (ones * '"');
  uint64_t b = w ^ (ones * '\\');
  uint64_t quote = (q - ones) & ~q;
  uint64_t backslash = (b - ones) & ~b;
  return (below | above | quote | backslash) & highs;
}

// Quoted text, every UTF-16 code unit outside 32..126 escaped. Bytes that are not UTF-8 are written as
// the replacement character, one per maximal ill-formed subpart.
void AppendText(Out& out, std::string_view s) {
  const auto* begin = reinterpret_cast<const unsigned char*>(s.data());
  const auto* p = begin;
  const auto* end = p + s.size();
  // Room for both quotes and every byte as it is; an escape asks for more.
  char* q = out.Reserve(s.size() + 2);
  *q++ = '"';
  while (p < end) {
    // Plain bytes eight at a time; what is left byte by byte, copied ahead of the check.
    if (end - p >= 8) {
      uint64_t w;
      std::memcpy(&w, p, 8);
      std::memcpy(q, &w, 8);
      uint64_t hits = Escaped(w);
      if (!hits) {
        p += 8;
        q += 8;
        continue;
      }
      if constexpr (std::endian::native == std::endian::little) {
        auto plain = static_cast<std::size_t>(std::countr_zero(hits) / 8);
        p += plain;
        q += plain;
      } else {
        while (kPlain[*p]) *q++ = static_cast<char>(*p++);
      }
    } else {
      auto n = static_cast<std::size_t>(end - p);
      bool escaped = false;
      for (std::size_t i = 0; i < n; ++i) {
        q[i] = static_cast<char>(p[i]);
        escaped |= !kPlain[p[i]];
      }
      if (!escaped) {
        p = end;
        q += n;
        break;
      }
      while (kPlain[*p]) *q++ = static_cast<char>(*p++);
    }
    // An escape gives at most 12 characters; the rest may still be plain, then the closing quote.
    out.Advance(q);
    q = out.Reserve(static_cast<std::size_t>(end - p) + 13);
    unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      const auto pair = [&q](char second) {
        q[0] = '\\';
        q[1] = second;
        q += 2;
      };
      switch (c) {
        case 0:
          pair('0');
          break;
        case 8:
          pair('b');
          break;
        case 9:
          pair('t');
          break;
        case 10:
          pair('n');
          break;
        case 12:
          pair('f');
          break;
        case 13:
          pair('r');
          break;
        case '"':
          pair('"');
          break;
        case '\\':
          pair('\\');
          break;
        default:
          q = PutHex4(q, c);
          break;
      }
      continue;
    }
    // Ill-formed UTF-8 becomes one U+FFFD per maximal bad subpart.
    std::size_t pos = static_cast<std::size_t>(p - begin);
    uint32_t cp = ::Engine::Utf8::Decode(s, pos);
    p = begin + pos;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      q = PutHex4(q, 0xD800 + (cp >> 10));
      q = PutHex4(q, 0xDC00 + (cp & 0x3FF));
    } else {
      q = PutHex4(q, cp);
    }
  }
  *q++ = '"';
  out.Advance(q);
}

void AppendDate(Out& out, const ::Engine::DateTime& value) {
  ::Engine::DateTime utc = value.Kind() == ::Engine::DateTimeKind::Utc ? value : value.ToUniversalTime();
  char b[32];
  std::snprintf(b, sizeof b, "\"%04d-%02d-%02dT%02d:%02d:%02d.%03dZ\"", utc.Year(), utc.Month(), utc.Day(),
                utc.Hour(), utc.Minute(), utc.Second(), utc.Millisecond());
  out.Put(std::string_view(b));
}

// How a record type is written: its mapper's member table, and for the members that table gave the
// first time, their declared types and their keys as written (the quoted name, the colon).
struct Layout {
  const TypeInfo* type;
  const Serialization::IObjectType* table;
  std::span<const Serialization::IObjectField* const> fields;
  std::size_t firstMember;  // into Work::members
};
struct LaidMember {
  const TypeInfo* type;
  std::size_t keyBegin;  // into Work::keys
  std::size_t keyLength;
};

// What a write works in: the text, the layouts of its record types and the containers it is inside.
// Each thread keeps one for its outermost write, so that a big document does not grow its text from
// nothing every time; a write inside another one (a serialization hook) has its own.
struct Work {
  std::string text;
  std::string keys;
  std::vector<Layout> layouts;
  std::vector<LaidMember> members;
  std::vector<std::pair<const void*, const TypeInfo*>> active;
  bool busy = false;
};
thread_local Work threadWork;
// A text grown past this is let go after the write.
constexpr std::size_t kTextKeep = std::size_t{8} << 20;

class WorkLease {
 public:
  WorkLease() : owned_(!threadWork.busy) {
    if (!owned_) return;
    threadWork.busy = true;
    threadWork.layouts.clear();
    threadWork.members.clear();
    threadWork.active.clear();
  }
  ~WorkLease() {
    if (!owned_) return;
    threadWork.busy = false;
    if (threadWork.text.size() > kTextKeep) std::string().swap(threadWork.text);
  }
  WorkLease(const WorkLease&) = delete;
  WorkLease& operator=(const WorkLease&) = delete;
  Work& Get() { return owned_ ? threadWork : own_; }

 private:
  bool owned_;
  Work own_;
};

class Writer {
 public:
  Writer(Work& work, Serialization::IObjectMapper& mapper, bool optimized)
      : work_(work), out_(work.text), keys_(work.keys, 256), mapper_(mapper), optimized_(optimized) {}

  // The document of `value`, "null" for none.
  void Write(const void* value, const TypeInfo& type) {
    if (!value)
      out_.Put("null");
    else
      SerializeItem(value, type, 0);
  }
  // What has been written so far.
  std::string_view Text() const { return {out_.Data(), out_.Size()}; }

  void SerializeItem(const void* value, const TypeInfo& type, int level) {
    if (::Engine::IsScalarKind(type.kind))
      return ::Engine::VisitScalar(type, value, [this](const auto& v) { Scalar(v); });
    switch (type.kind) {
      case TypeKind::Enum: {
        // The underlying number; unsigned underlying types come as their bit pattern.
        int64_t n = type.enumOps->get(value);
        return ::Engine::VisitScalarKind(type.element->kind, [&]<class T>(std::type_identity<T>) {
          if constexpr (::Engine::IntegerScalar<T>)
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
        if (!held) return out_.Put("null");
        return SerializeItem(held, *type.element, level);
      }
      case TypeKind::Record:
        return Guarded(value, type, level, &Writer::SerializeObject);
      case TypeKind::Object: {
        const auto& v = *static_cast<const ::Engine::Value*>(value);
        if (v.IsNull()) return out_.Put("null");
        return SerializeItem(v.Data(), *v.Type(), level);
      }
      default:
        break;
    }
    throw SerializationException("Type is unsupported for serialization: " + type.fullName);
  }

 private:
  void Scalar(bool v) { out_.Put(v ? "true" : "false"); }
  // A character is written as a one-character text, so that the output stays JSON.
  template <class C>
  requires ::Engine::CharScalar<C>
  void Scalar(C c) {
    uint32_t unit = std::is_same_v<C, char> ? static_cast<unsigned char>(c) : static_cast<uint32_t>(c);
    char* q = out_.Reserve(8);
    *q++ = '"';
    if (unit >= 32 && unit <= 126 && unit != '"' && unit != '\\')
      *q++ = static_cast<char>(unit);
    else
      q = PutHex4(q, unit);
    *q++ = '"';
    out_.Advance(q);
  }
  template <class I>
  requires ::Engine::IntegerScalar<I>
  void Scalar(I v) { AppendInteger(out_, v); }
  void Scalar(float v) { AppendFloating(out_, v); }
  void Scalar(double v) { AppendFloating(out_, v); }
  void Scalar(const ::Engine::Decimal& v) { out_.Put(v.ToString()); }
  void Scalar(const std::string& v) { AppendText(out_, v); }
  void Scalar(const ::Engine::DateTime& v) { AppendDate(out_, v); }
  void Scalar(::Engine::NotScalar) {}

  // Containers: nesting is bounded, and an object met again inside itself is a cycle.
  void Guarded(const void* value, const TypeInfo& type, int level,
               void (Writer::*write)(const void*, const TypeInfo&, int)) {
    if (level >= Json::MaxDepth)
      throw SerializationException("The value nests deeper than " + std::to_string(Json::MaxDepth) +
                                   " levels.");
    for (const auto& [p, t] : work_.active)
      if (p == value && t == &type)
        throw SerializationException("A cycle was found while serializing type: " + type.fullName);
    work_.active.emplace_back(value, &type);
    (this->*write)(value, type, level);
    work_.active.pop_back();
  }

  void NewLine(int level) {
    char* q = out_.Reserve(1 + static_cast<std::size_t>(level));
    *q++ = '\n';
    std::memset(q, '\t', static_cast<std::size_t>(level));
    out_.Advance(q + level);
  }

  // The elements of a list, each through `item(i)`.
  template <class Item>
  void Elements(std::size_t n, int level, Item&& item) {
    out_.Put('[');
    if (n > 0) {
      if (!optimized_) NewLine(level + 1);
      for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) {
          out_.Put(',');
          if (!optimized_) NewLine(level + 1);
        }
        item(i);
      }
      if (!optimized_) NewLine(level);
    }
    out_.Put(']');
  }

  void SerializeList(const void* value, const TypeInfo& type, int level) {
    auto* list = const_cast<void*>(value);
    if (type.onBeforeSerialize) type.onBeforeSerialize(list);
    std::size_t n = type.list->size(list);
    const TypeInfo& element = *type.element;
    const ::Engine::ListOps& ops = *type.list;
    // Lists of scalars choose the element's writer once.
    if (::Engine::IsScalarKind(element.kind)) {
      const auto scalars = [&]<class T>(std::type_identity<T>) {
        if constexpr (!std::is_same_v<T, ::Engine::NotScalar>)
          Elements(n, level, [&](std::size_t i) { Scalar(*static_cast<const T*>(ops.at(list, i))); });
      };
      if (element.kind == TypeKind::Char && element.size == 1) return scalars(std::type_identity<char>{});
      return ::Engine::VisitScalarKind(element.kind, scalars);
    }
    Elements(n, level, [&](std::size_t i) { SerializeItem(ops.at(list, i), element, level + 1); });
  }

  void Key(const void* key, const TypeInfo& keyType) {
    if (keyType.kind == TypeKind::String) return AppendText(out_, *static_cast<const std::string*>(key));
    // Other keys by their text; enumeration keys as numbers, so that the reader takes them back.
    if (keyType.kind == TypeKind::Enum) return AppendText(out_, std::to_string(keyType.enumOps->get(key)));
    AppendText(out_, ::Engine::Value::FromTyped(key, keyType).ToString());
  }

  void SerializeDictionary(const void* value, const TypeInfo& type, int level) {
    if (type.onBeforeSerialize) type.onBeforeSerialize(const_cast<void*>(value));
    out_.Put('{');
    bool first = true;
    type.dict->forEach(value, [&](const void* k, const void* v) {
      if (!first) out_.Put(',');
      if (!optimized_) NewLine(level + 1);
      first = false;
      Key(k, *type.key);
      out_.Put(optimized_ ? std::string_view(":") : std::string_view(": "));
      SerializeItem(v, *type.value, level + 1);
    });
    if (!first && !optimized_) NewLine(level);
    out_.Put('}');
  }

  static constexpr std::size_t kKeyCopy = 16;

  // The layout of a record type, made the first time the type is met.
  std::size_t LayoutOf(const TypeInfo& type) {
    if (lastType_ == &type) return lastLayout_;
    std::size_t at = 0;
    while (at < work_.layouts.size() && work_.layouts[at].type != &type) ++at;
    if (at == work_.layouts.size()) {
      const auto& table = mapper_.GetTypeMapper(type);
      auto fields = table.GetAllSerializedFields();
      Layout layout{&type, &table, fields, work_.members.size()};
      for (const Serialization::IObjectField* field : fields) {
        std::size_t begin = keys_.Size();
        AppendText(keys_, field->Name());
        keys_.Put(optimized_ ? std::string_view(":") : std::string_view(": "));
        work_.members.push_back({&field->FieldType(), begin, keys_.Size() - begin});
      }
      // Room past the last key, so that a short key goes out as one 16-byte copy.
      keys_.Reserve(kKeyCopy);
      work_.layouts.push_back(layout);
    }
    lastType_ = &type;
    lastLayout_ = at;
    return at;
  }

  void SerializeObject(const void* value, const TypeInfo& type, int level) {
    if (type.onBeforeSerialize) type.onBeforeSerialize(const_cast<void*>(value));
    // A copy: writing the members may add layouts.
    const Layout layout = work_.layouts[LayoutOf(type)];
    auto fields = layout.table->GetAllSerializedFields();
    // A table that gives other members than the first time is written member by member.
    const bool known = fields.data() == layout.fields.data() && fields.size() == layout.fields.size();
    out_.Put('{');
    if (!fields.empty()) {
      if (!optimized_) NewLine(level + 1);
      bool first = true;
      for (std::size_t i = 0; i < fields.size(); ++i) {
        const Serialization::IObjectField* field = fields[i];
        Serialization::FieldValue v = field->GetValue(value);
        if (!v.ptr || !field->ShouldSerialize(value, v.ptr)) continue;
        if (!first) {
          out_.Put(',');
          if (!optimized_) NewLine(level + 1);
        }
        first = false;
        if (known) {
          const LaidMember m = work_.members[layout.firstMember + i];
          const char* key = keys_.Data() + m.keyBegin;
          if (m.keyLength <= kKeyCopy) {
            char* q = out_.Reserve(kKeyCopy);
            std::memcpy(q, key, kKeyCopy);
            out_.Advance(q + m.keyLength);
          } else {
            out_.Put(std::string_view(key, m.keyLength));
          }
          SerializeItem(v.ptr, *m.type, level + 1);
        } else {
          AppendText(out_, field->Name());
          out_.Put(optimized_ ? std::string_view(":") : std::string_view(": "));
          SerializeItem(v.ptr, field->FieldType(), level + 1);
        }
      }
      if (!optimized_) NewLine(level);
    }
    out_.Put('}');
  }

  Work& work_;
  Out out_;
  Out keys_;
  Serialization::IObjectMapper& mapper_;
  bool optimized_;
  const TypeInfo* lastType_ = nullptr;
  std::size_t lastLayout_ = 0;
};

}  // namespace

bool Json::EnableLogging() { return enableLogging.Share()->load(); }
void Json::SetEnableLogging(bool enabled) { enableLogging.Share()->store(enabled); }

std::string Json::Serialize(const void* value, const TypeInfo& type, IObjectMapper* mapper, bool optimized) {
  WorkLease work;
  Writer w(work.Get(), mapper ? *mapper : Serialization::ObjectMappers::AllFieldMapper, optimized);
  w.Write(value, type);
  return std::string(w.Text());
}

void Json::Serialize(const void* value, const TypeInfo& type, std::ostream* writer, IObjectMapper* mapper,
                     bool optimized) {
  if (!writer) throw ::Engine::ArgumentNullException("writer");
  WorkLease work;
  Writer w(work.Get(), mapper ? *mapper : Serialization::ObjectMappers::AllFieldMapper, optimized);
  auto put = [&] {
    writer->write(w.Text().data(), static_cast<std::streamsize>(w.Text().size()));
    writer->flush();
  };
  try {
    w.Write(value, type);
  } catch (...) {
    // What was written before the failure stays written.
    put();
    throw;
  }
  put();
}

void Json::Serialize(const void* value, const TypeInfo& type, IO::Stream* stream, IObjectMapper* mapper,
                     bool optimized) {
  if (!stream) throw ::Engine::ArgumentNullException("stream");
  WorkLease work;
  Writer w(work.Get(), mapper ? *mapper : Serialization::ObjectMappers::AllFieldMapper, optimized);
  auto put = [&] {
    stream->Write(std::span(reinterpret_cast<const uint8_t*>(w.Text().data()), w.Text().size()));
    stream->Flush();
  };
  try {
    w.Write(value, type);
  } catch (...) {
    put();
    throw;
  }
  put();
}

}  // namespace Utils
