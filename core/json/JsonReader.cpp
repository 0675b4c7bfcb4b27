// The reading half of Utils::Json: a character-at-a-time recursive reader with one character of
// look-ahead. Lenient where callers rely on it (a missing closing bracket or quote at the end of the
// input, numbers in quotes, bools by their first letter, text after the value), strict elsewhere.
#include <cstring>

#include "core/json/Json.h"
#include "core/json/JsonArray.h"
#include "core/logging/Logging.h"
#include "platform/runtime/Format.h"

namespace Utils {

using Engine::TypeInfo;
using Engine::TypeKind;
using Engine::Value;
using Serialization::SerializationException;

namespace {

constexpr std::size_t kValueChars = 200;

bool IsWhiteSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

struct StringSource {
  const char* p;
  const char* end;
  int Peek() const { return p < end ? static_cast<unsigned char>(*p) : -1; }
  int Read() { return p < end ? static_cast<unsigned char>(*p++) : -1; }
};

struct StreamSource {
  std::istream& in;
  int Peek() {
    int c = in.peek();
    return c == std::char_traits<char>::eof() ? -1 : c;
  }
  int Read() {
    int c = in.get();
    return c == std::char_traits<char>::eof() ? -1 : c;
  }
};

// A byte stream read through a buffer.
struct ByteStreamSource {
  explicit ByteStreamSource(IO::Stream& s) : stream(s) {}
  IO::Stream& stream;
  uint8_t buffer[4096];
  std::size_t pos = 0, end = 0;
  bool done = false;
  bool Fill() {
    if (done) return false;
    pos = 0;
    end = stream.Read(std::span(buffer, sizeof buffer));
    done = end == 0;
    return end > 0;
  }
  int Peek() { return pos < end || Fill() ? buffer[pos] : -1; }
  int Read() { return pos < end || Fill() ? buffer[pos++] : -1; }
  void SkipByteOrderMark() {
    if (Peek() == 0xEF && end - pos >= 3 && buffer[pos + 1] == 0xBB && buffer[pos + 2] == 0xBF) pos += 3;
  }
};

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

template <class I>
bool ParseIntegerText(std::string_view s, I& out) {
  while (!s.empty() && IsWhiteSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsWhiteSpace(s.back())) s.remove_suffix(1);
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return false;
  uint64_t m = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    if (m > (UINT64_MAX - static_cast<unsigned>(c - '0')) / 10) return false;
    m = m * 10 + static_cast<unsigned>(c - '0');
  }
  if constexpr (std::is_signed_v<I>) {
    uint64_t limit = negative ? static_cast<uint64_t>(std::numeric_limits<I>::max()) + 1
                              : static_cast<uint64_t>(std::numeric_limits<I>::max());
    if (m > limit) return false;
    out = negative ? static_cast<I>(0 - m) : static_cast<I>(m);
  } else {
    if ((negative && m != 0) || m > std::numeric_limits<I>::max()) return false;
    out = static_cast<I>(m);
  }
  return true;
}

// The writer's form, exactly: yyyy-MM-ddTHH:mm:ss.fffZ.
bool ParseJsonDate(std::string_view s, Engine::DateTime& out) {
  if (s.size() != 24) return false;
  static constexpr char shape[] = "dddd-dd-ddTdd:dd:dd.dddZ";
  for (std::size_t i = 0; i < 24; ++i) {
    if (shape[i] == 'd' ? (s[i] < '0' || s[i] > '9') : s[i] != shape[i]) return false;
  }
  auto num = [&](std::size_t at, std::size_t n) {
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) v = v * 10 + (s[i] - '0');
    return v;
  };
  try {
    out = Engine::DateTime(num(0, 4), num(5, 2), num(8, 2), num(11, 2), num(14, 2), num(17, 2), num(20, 3),
                           Engine::DateTimeKind::Utc);
    return true;
  } catch (const Engine::Exception&) {
    return false;
  }
}

// The writer's form, a count of milliseconds since the Unix origin, or any invariant date text (UTC
// when it names no zone); the result in local time.
bool TryParseDateTime(std::string_view s, Engine::DateTime& out) {
  Engine::DateTime utc;
  if (ParseJsonDate(s, utc)) {
    out = utc.ToLocalTime();
    return true;
  }
  uint64_t ms = 0;
  if (ParseIntegerText(s, ms)) {
    if (ms == 0) {
      out = Engine::DateTime::MinValue();
      return true;
    }
    if (ms > static_cast<uint64_t>((Engine::DateTime::MaxTicks - Engine::DateTime::UnixEpochTicks) / 10000))
      return false;
    out = Engine::DateTime::FromUnixTimeMilliseconds(static_cast<int64_t>(ms)).ToLocalTime();
    return true;
  }
  auto parsed = Engine::DateTime::TryParse(s);
  if (!parsed) return false;
  if (parsed->Kind() == Engine::DateTimeKind::Unspecified)
    parsed = Engine::DateTime::SpecifyKind(*parsed, Engine::DateTimeKind::Utc);
  out = parsed->ToLocalTime();
  return true;
}

template <class Src>
class Reader {
 public:
  Reader(Src& src, Serialization::IObjectMapper& mapper, bool optimized)
      : src_(src), mapper_(mapper), optimized_(optimized) {}

  // ---- untyped ----
  Value ReadUntyped() {
    SkipWhitespace();
    switch (src_.Peek()) {
      case -1:
        throw SerializationException("End of stream.");
      case '"': {
        bool absent = false;
        ReadText(sb_, absent);
        return Value(sb_);
      }
      case '[': {
        Enter();
        src_.Read();
        std::vector<Value> items;
        Loop(']', "Expected a separator in-between array items. Found: ", false,
             [&] { items.push_back(ReadUntyped()); });
        Leave();
        return Value(std::make_shared<JsonArray>(std::move(items)));
      }
      case 't':
      case 'f': {
        bool b = false;
        ConvertScalar(TypeOf<bool>(), ScanScalar(), &b);
        return Value(b);
      }
      case 'n':
        ReadNull();
        return Value();
      case '{': {
        Enter();
        src_.Read();
        auto object = std::make_shared<JsonObject>();
        std::string key;
        Loop('}', "Expected a separator in-between dictionary items. Found: ", true, [&] {
          ReadKeyText(key);
          SkipWhitespace();
          if (src_.Read() != ':')
            throw SerializationException("End of stream or failed to deserialize a dictionary.");
          Value v = ReadUntyped();
          if (!object->emplace(key, std::move(v)).second) throw Engine::DuplicateKeyException(key);
        });
        Leave();
        return Value(object);
      }
      default:
        return UntypedScalar(ScanScalar());
    }
  }

  // ---- typed: fills `dest`, an instance of `type` (zero, or the member being filled) ----
  void ReadTyped(const TypeInfo& type, void* dest) {
    SkipWhitespace();
    switch (type.kind) {
      case TypeKind::Enum: {
        alignas(8) unsigned char n[8] = {};
        ConvertScalar(*type.element, ScanScalar(), n);
        type.enumOps->set(dest, AsInt64(n, *type.element));
        return;
      }
      case TypeKind::String: {
        bool absent = false;
        auto& s = *static_cast<std::string*>(dest);
        ReadText(s, absent);
        return;
      }
      case TypeKind::Object:
        *static_cast<Value*>(dest) = ReadUntyped();
        return;
      case TypeKind::List:
        return ReadList(type, dest);
      case TypeKind::Dictionary:
        return ReadDictionary(type, dest);
      case TypeKind::Nullable:
        if (src_.Peek() == 'n') {
          ReadNull();
          type.nullable->reset(dest);
          return;
        }
        return ReadTyped(*type.element, type.nullable->emplace(dest));
      case TypeKind::Record:
        return ReadObject(type, dest);
      default:
        return ConvertScalar(type, ScanScalar(), dest);
    }
  }

  // ---- populating an existing object ----
  void Populate(const TypeInfo& type, void* obj) {
    SkipWhitespace();
    if (type.kind == TypeKind::List) {
      if (type.list->readOnly)
        throw SerializationException("Read-only lists are not suppored for this type of deserialization.");
      if (type.list->fixedSize)
        throw SerializationException("Fixed-size lists are not suppored for this type of deserialization.");
      return ReadList(type, obj);
    }
    if (type.kind == TypeKind::Dictionary) {
      if (type.dict->readOnly)
        throw SerializationException(
            "Read-only dictionaries are not suppored for this type of deserialization.");
      if (type.dict->fixedSize)
        throw SerializationException(
            "Fixed-size dictionaries are not suppored for this type of deserialization.");
      return ReadDictionary(type, obj);
    }
    if (type.kind == TypeKind::Record) return ReadObject(type, obj);
    throw SerializationException("Type is unsupported for this type of deserialization: " + type.fullName);
  }

 private:
  template <class T>
  static const TypeInfo& TypeOf() {
    return Engine::TypeOf<T>();
  }

  static int64_t AsInt64(const void* p, const TypeInfo& t) {
    switch (t.kind) {
      case TypeKind::SByte:
        return *static_cast<const int8_t*>(p);
      case TypeKind::Byte:
        return *static_cast<const uint8_t*>(p);
      case TypeKind::Int16:
        return *static_cast<const int16_t*>(p);
      case TypeKind::UInt16:
        return *static_cast<const uint16_t*>(p);
      case TypeKind::Int32:
        return *static_cast<const int32_t*>(p);
      case TypeKind::UInt32:
        return *static_cast<const uint32_t*>(p);
      case TypeKind::Int64:
        return *static_cast<const int64_t*>(p);
      case TypeKind::UInt64:
        return static_cast<int64_t>(*static_cast<const uint64_t*>(p));
      default:
        return 0;
    }
  }

  void Enter() {
    if (++depth_ > Json::MaxDepth)
      throw SerializationException("The JSON nests deeper than " + std::to_string(Json::MaxDepth) +
                                   " levels.");
  }
  void Leave() { --depth_; }

  void SkipWhitespace() {
    if (optimized_) return;
    while (IsWhiteSpace(src_.Peek())) src_.Read();
  }

  void ReadNull() {
    if (src_.Read() != 'n' || src_.Read() != 'u' || src_.Read() != 'l' || src_.Read() != 'l')
      throw SerializationException("End of stream or faulty JSON.");
  }

  // A text into `out`; "null" gives `absent` and an empty text.
  void ReadText(std::string& out, bool& absent) {
    absent = false;
    out.clear();
    if (src_.Peek() == 'n') {
      ReadNull();
      absent = true;
      return;
    }
    if (src_.Peek() != '"') throw SerializationException("End of stream or failed to deserialize a string.");
    src_.Read();
    uint32_t pendingHigh = 0;  // a high surrogate waiting for its low half
    auto flushPending = [&] {
      if (pendingHigh) AppendUtf8(out, 0xFFFD), pendingHigh = 0;
    };
    while (true) {
      int c = src_.Read();
      if (c == -1 || c == '"') break;
      if (c != '\\') {
        flushPending();
        out.push_back(static_cast<char>(c));
        continue;
      }
      int e = src_.Read();
      if (e == -1) break;
      uint32_t unit;
      switch (e) {
        case '0':
          unit = 0;
          break;
        case 'b':
          unit = 8;
          break;
        case 'f':
          unit = 12;
          break;
        case 'n':
          unit = 10;
          break;
        case 'r':
          unit = 13;
          break;
        case 't':
          unit = 9;
          break;
        case 'u': {
          unit = 0;
          int digits = 0;
          for (; digits < 4 && src_.Peek() != -1; ++digits) {
            int h = src_.Read();
            int v = h >= '0' && h <= '9'   ? h - '0'
                    : h >= 'a' && h <= 'f' ? h - 'a' + 10
                    : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                           : -1;
            if (v < 0) throw Engine::FormatException("Could not find any recognizable digits.");
            unit = unit * 16 + static_cast<uint32_t>(v);
          }
          if (digits == 0) throw Engine::FormatException("Could not find any recognizable digits.");
          if (unit >= 0xD800 && unit <= 0xDBFF) {
            flushPending();
            pendingHigh = unit;
            continue;
          }
          if (unit >= 0xDC00 && unit <= 0xDFFF) {
            if (pendingHigh) {
              AppendUtf8(out, 0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00));
              pendingHigh = 0;
            } else {
              AppendUtf8(out, 0xFFFD);
            }
            continue;
          }
          break;
        }
        default:
          unit = static_cast<uint32_t>(e);
          break;
      }
      flushPending();
      if (unit < 0x80)
        out.push_back(static_cast<char>(unit));
      else if (e == 'u')
        AppendUtf8(out, unit);
      else
        out.push_back(static_cast<char>(unit));  // a raw byte of the input after a backslash
    }
    flushPending();
  }

  void ReadKeyText(std::string& key) {
    bool absent = false;
    ReadText(key, absent);
    if (absent) throw Engine::ArgumentNullException("key");
  }

  // One scalar's characters, quotes dropped.
  std::string_view ScanScalar() {
    std::size_t n = 0;
    bool quoted = false;
    if (src_.Peek() == '"') {
      src_.Read();
      quoted = true;
    }
    while (src_.Peek() != -1) {
      if (n == kValueChars)
        throw SerializationException("The value is longer than " + std::to_string(kValueChars) +
                                     " characters.");
      int c = src_.Peek();
      if (c == ',' || c == ']' || c == '}') break;
      if (c == ':' && !quoted) break;
      bool ws = IsWhiteSpace(c);
      if (ws && !quoted && n > 0) break;
      if (c == '"') {
        if (quoted) src_.Read();
        break;
      }
      src_.Read();
      if (ws && !quoted) continue;
      valueChars_[n++] = static_cast<char>(c);
    }
    return std::string_view(valueChars_, n);
  }

  [[noreturn]] static void Fail(const char* what, std::string_view text) {
    throw SerializationException(std::string("Attempted to read ") + what +
                                 ", but found something else: " + std::string(text));
  }

  void ConvertScalar(const TypeInfo& type, std::string_view s, void* dest) {
    switch (type.kind) {
      case TypeKind::Bool: {
        if (s.size() == 1 && (s[0] == '0' || s[0] == '1'))
          *static_cast<bool*>(dest) = s[0] == '1';
        else if (s.size() == 4 && s[0] == 't')
          *static_cast<bool*>(dest) = true;
        else if (s.size() == 5 && s[0] == 'f')
          *static_cast<bool*>(dest) = false;
        else
          Fail("a bool", s);
        return;
      }
      case TypeKind::SByte:
        if (!ParseIntegerText(s, *static_cast<int8_t*>(dest))) Fail("an int8", s);
        return;
      case TypeKind::Byte:
        if (!ParseIntegerText(s, *static_cast<uint8_t*>(dest))) Fail("an uint8", s);
        return;
      case TypeKind::Int16:
        if (!ParseIntegerText(s, *static_cast<int16_t*>(dest))) Fail("an int16", s);
        return;
      case TypeKind::UInt16:
        if (!ParseIntegerText(s, *static_cast<uint16_t*>(dest))) Fail("an uint16", s);
        return;
      case TypeKind::Int32:
        if (!ParseIntegerText(s, *static_cast<int32_t*>(dest))) Fail("an int32", s);
        return;
      case TypeKind::UInt32:
        if (!ParseIntegerText(s, *static_cast<uint32_t*>(dest))) Fail("an uint32", s);
        return;
      case TypeKind::Int64:
        if (!ParseIntegerText(s, *static_cast<int64_t*>(dest))) Fail("an int64", s);
        return;
      case TypeKind::UInt64:
        if (!ParseIntegerText(s, *static_cast<uint64_t*>(dest))) Fail("an uint64", s);
        return;
      case TypeKind::Single: {
        auto v = FloatText(s) ? Engine::TryParseFloat(s) : std::nullopt;
        if (!v) Fail("a float", s);
        *static_cast<float*>(dest) = *v;
        return;
      }
      case TypeKind::Double: {
        auto v = FloatText(s) ? Engine::TryParseDouble(s) : std::nullopt;
        if (!v) Fail("a double", s);
        *static_cast<double*>(dest) = *v;
        return;
      }
      case TypeKind::Decimal:
        if (!Engine::Decimal::TryParse(s, *static_cast<Engine::Decimal*>(dest))) Fail("a decimal", s);
        return;
      case TypeKind::DateTime:
        if (!TryParseDateTime(s, *static_cast<Engine::DateTime*>(dest))) Fail("a DateTime", s);
        return;
      default:
        throw SerializationException("Unsupported value typecode: " +
                                     std::string(Engine::TypeKindName(type.kind)));
    }
  }

  // The float style takes no group separators.
  static bool FloatText(std::string_view s) { return s.find(',') == std::string_view::npos; }

  Value UntypedScalar(std::string_view s) {
    if (s.find('.') == std::string_view::npos) {
      int32_t i = 0;
      if (ParseIntegerText(s, i)) return Value(i);
      int64_t l = 0;
      if (ParseIntegerText(s, l)) return Value(l);
    }
    if (auto d = Engine::TryParseDouble(s)) return Value(*d);
    Engine::DateTime date;
    if (!s.empty() && TryParseDateTime(s, date)) return Value(date);
    return Value();
  }

  template <class F>
  void Loop(int close, const char* separatorMessage, bool skipAfterComma, F readElement) {
    int count = 0;
    while (true) {
      int c = src_.Peek();
      if (c == -1) return;
      if (c == close) {
        src_.Read();
        return;
      }
      if (IsWhiteSpace(c)) {
        src_.Read();
        continue;
      }
      if (count > 0) {
        if (c != ',') throw SerializationException(std::string(separatorMessage) + static_cast<char>(c));
        src_.Read();
        if (skipAfterComma) SkipWhitespace();
      }
      readElement();
      ++count;
    }
  }

  void ReadList(const TypeInfo& type, void* list) {
    if (src_.Peek() == 'n') return ReadNull();
    if (src_.Peek() != '[') throw SerializationException("End of stream or failed to deserialize a list.");
    Enter();
    src_.Read();
    type.list->clear(list);
    Loop(']', "Expected a separator in-between list items. Found: ", false,
         [&] { ReadTyped(*type.element, type.list->append(list)); });
    Leave();
    if (type.onAfterDeserialize) type.onAfterDeserialize(list);
  }

  void ReadDictionary(const TypeInfo& type, void* dict) {
    if (src_.Peek() == 'n') return ReadNull();
    if (src_.Peek() != '{')
      throw SerializationException("End of stream or failed to deserialize a dictionary.");
    Enter();
    src_.Read();
    type.dict->clear(dict);
    Loop('}', "Expected a separator in-between dictionary items. Found: ", true, [&] {
      auto key = type.key->make();
      if (type.key->kind == TypeKind::String)
        ReadKeyText(*static_cast<std::string*>(key.get()));
      else
        ReadTyped(*type.key, key.get());
      SkipWhitespace();
      if (src_.Read() != ':')
        throw SerializationException("End of stream or failed to deserialize a dictionary.");
      auto value = type.value->make();
      ReadTyped(*type.value, value.get());
      if (!type.dict->insert(dict, key.get(), value.get()))
        throw Engine::DuplicateKeyException(Value::FromTyped(key.get(), *type.key).ToString());
    });
    Leave();
    if (type.onAfterDeserialize) type.onAfterDeserialize(dict);
  }

  void ReadObject(const TypeInfo& type, void* obj) {
    if (src_.Peek() == 'n') return ReadNull();
    if (src_.Peek() != '{') throw SerializationException("End of stream or failed to deserialize an object.");
    Enter();
    src_.Read();
    const auto& table = mapper_.GetTypeMapper(type);
    std::string name;
    Loop('}', "Expected a separator in-between object items. Found: ", true, [&] {
      ReadKeyText(name);
      SkipWhitespace();
      if (src_.Read() != ':')
        throw SerializationException("End of stream or failed to deserialize an object.");
      const Serialization::IObjectField* field = table.GetField(name);
      if (!field || !field->AllowDeserialize()) {
        ReadUntyped();
        return;
      }
      if (void* at = field->Address(obj)) return ReadTyped(field->FieldType(), at);
      // A property: fill a copy of its value, then store it through the setter.
      auto temp = field->FieldType().make();
      Serialization::FieldValue current = field->GetValue(obj);
      if (current.ptr) field->FieldType().copy(temp.get(), current.ptr);
      ReadTyped(field->FieldType(), temp.get());
      field->Store(obj, temp.get());
    });
    Leave();
    if (type.onAfterDeserialize) type.onAfterDeserialize(obj);
  }

  Src& src_;
  Serialization::IObjectMapper& mapper_;
  bool optimized_;
  int depth_ = 0;
  std::string sb_;
  char valueChars_[kValueChars];
};

Serialization::IObjectMapper& MapperOr(Serialization::IObjectMapper* mapper) {
  return mapper ? *mapper : Serialization::ObjectMappers::AllFieldMapper;
}

void SkipByteOrderMark(std::istream& in) {
  if (in.peek() == 0xEF) {
    in.get();
    if (in.peek() == 0xBB) {
      in.get();
      if (in.peek() == 0xBF) in.get();
    }
  }
}

void LogCaught(const std::exception& e) {
  if (Json::EnableLogging()) Logging::LogException(e);
}

}  // namespace

Value Json::Deserialize(std::string_view json, IObjectMapper* mapper, bool optimized) {
  StringSource src{json.data(), json.data() + json.size()};
  Reader<StringSource> r(src, MapperOr(mapper), optimized);
  return r.ReadUntyped();
}

Value Json::Deserialize(std::istream* reader, IObjectMapper* mapper, bool optimized) {
  if (!reader) throw Engine::ArgumentNullException("reader");
  SkipByteOrderMark(*reader);
  StreamSource src{*reader};
  Reader<StreamSource> r(src, MapperOr(mapper), optimized);
  return r.ReadUntyped();
}

Value Json::Deserialize(IO::Stream* stream, IObjectMapper* mapper, bool optimized) {
  if (!stream) throw Engine::ArgumentNullException("stream");
  auto src = std::make_unique<ByteStreamSource>(*stream);
  src->SkipByteOrderMark();
  Reader<ByteStreamSource> r(*src, MapperOr(mapper), optimized);
  return r.ReadUntyped();
}

void Json::Deserialize(IO::Stream* stream, const TypeInfo& type, void* dest, IObjectMapper* mapper,
                       bool optimized) {
  if (!stream) throw Engine::ArgumentNullException("stream");
  if (!dest) throw Engine::ArgumentNullException("obj");
  type.zero(dest);
  auto src = std::make_unique<ByteStreamSource>(*stream);
  src->SkipByteOrderMark();
  Reader<ByteStreamSource> r(*src, MapperOr(mapper), optimized);
  r.ReadTyped(type, dest);
}

void Json::Deserialize(std::string_view json, const TypeInfo& type, void* dest, IObjectMapper* mapper,
                       bool optimized) {
  if (!dest) throw Engine::ArgumentNullException("obj");
  type.zero(dest);
  StringSource src{json.data(), json.data() + json.size()};
  Reader<StringSource> r(src, MapperOr(mapper), optimized);
  r.ReadTyped(type, dest);
}

void Json::Deserialize(std::istream* reader, const TypeInfo& type, void* dest, IObjectMapper* mapper,
                       bool optimized) {
  if (!reader) throw Engine::ArgumentNullException("reader");
  if (!dest) throw Engine::ArgumentNullException("obj");
  type.zero(dest);
  SkipByteOrderMark(*reader);
  StreamSource src{*reader};
  Reader<StreamSource> r(src, MapperOr(mapper), optimized);
  r.ReadTyped(type, dest);
}

void Json::Populate(std::string_view json, const TypeInfo& type, void* obj, IObjectMapper* mapper,
                    bool optimized) {
  if (!obj) throw Engine::ArgumentNullException("obj");
  StringSource src{json.data(), json.data() + json.size()};
  Reader<StringSource> r(src, MapperOr(mapper), optimized);
  r.Populate(type, obj);
}

bool Json::TryDeserialize(std::string_view json, Value& result, IObjectMapper* mapper, bool optimized) {
  try {
    result = Deserialize(json, mapper, optimized);
    return true;
  } catch (const std::exception& e) {
    result = Value();
    LogCaught(e);
    return false;
  }
}

bool Json::TryDeserialize(std::string_view json, const TypeInfo& type, void* result, IObjectMapper* mapper,
                          bool optimized) {
  if (!result) throw Engine::ArgumentNullException("result");
  try {
    Deserialize(json, type, result, mapper, optimized);
    return true;
  } catch (const std::exception& e) {
    type.zero(result);
    LogCaught(e);
    return false;
  }
}

}  // namespace Utils
