// The reading half of Utils::Json: a character-at-a-time recursive reader with one character of
// look-ahead. Lenient where callers rely on it (a missing closing bracket or quote at the end of the
// input, numbers in quotes, bools by their first letter, text after the value), strict elsewhere.
#include <algorithm>
#include <cstring>

#include "core/io/Stream.h"
#include "core/json/Json.h"
#include "core/json/JsonArray.h"
#include "core/logging/Logging.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/TypeFactory.h"

namespace Utils {

using ::Engine::TypeInfo;
using ::Engine::TypeKind;
using ::Engine::Value;
using Serialization::SerializationException;

namespace {

constexpr std::size_t kValueChars = 200;

constexpr bool IsAsciiBlank(unsigned char b) { return b == ' ' || (b >= '\t' && b <= '\r'); }
// What ends a scalar, quoted or not.
constexpr bool IsScalarEnd(unsigned char b) { return b == ',' || b == ']' || b == '}' || b == '"'; }

// A byte of the input that does not start a well-formed UTF-8 character: kept as it is, never white
// space, never equal to a character the reader looks for.
constexpr int kRawByte = 0x110000;

// Every character that Unicode counts as white space (space, tab, line ends, U+0085, U+00A0, U+2028...).
bool IsWhiteSpace(int c) {
  if (c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r');
  return c < kRawByte && ::Engine::Strings::IsWhiteSpace(static_cast<char32_t>(c));
}

// How the bytes of the input encode its characters. Texts and character readers are UTF-8; a byte
// stream is UTF-8 unless a byte-order mark at its start names another encoding.
enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

// The length of a whole UTF-8 byte-order mark at `p` (of `n` bytes), or 0. The first bytes of one that
// do not go on into it are read as the input's own characters.
std::size_t Utf8MarkLength(const uint8_t* p, std::size_t n) {
  return n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF ? 3 : 0;
}

// The encoding a byte stream's mark names, and the mark's length (0 without one).
TextEncoding DetectEncoding(const uint8_t* p, std::size_t n, std::size_t& length) {
  length = 0;
  if (n >= 2 && p[0] == 0xFE && p[1] == 0xFF) {
    length = 2;
    return TextEncoding::Utf16BE;
  }
  if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE) {
    if (n >= 4 && p[2] == 0 && p[3] == 0) {
      length = 4;
      return TextEncoding::Utf32LE;
    }
    length = 2;
    return TextEncoding::Utf16LE;
  }
  if (n >= 4 && p[0] == 0 && p[1] == 0 && p[2] == 0xFE && p[3] == 0xFF) {
    length = 4;
    return TextEncoding::Utf32BE;
  }
  length = Utf8MarkLength(p, n);
  return TextEncoding::Utf8;
}

struct StringSource {
  const char* p;
  const char* end;
  int Peek() const { return p < end ? static_cast<unsigned char>(*p) : -1; }
  int Read() { return p < end ? static_cast<unsigned char>(*p++) : -1; }
  void SkipByteOrderMark() {
    p += Utf8MarkLength(reinterpret_cast<const uint8_t*>(p), static_cast<std::size_t>(end - p));
  }
};

// A std::istream, with room for the bytes read ahead to look for a byte-order mark.
struct StreamSource {
  std::istream& in;
  uint8_t ahead[4] = {};
  std::size_t aheadPos = 0, aheadEnd = 0;
  int Peek() {
    if (aheadPos < aheadEnd) return ahead[aheadPos];
    int c = in.peek();
    return c == std::char_traits<char>::eof() ? -1 : c;
  }
  int Read() {
    if (aheadPos < aheadEnd) return ahead[aheadPos++];
    int c = in.get();
    return c == std::char_traits<char>::eof() ? -1 : c;
  }
  TextEncoding encoding = TextEncoding::Utf8;
  void SkipByteOrderMark() {
    while (aheadEnd < 4) {
      int c = in.get();
      if (c == std::char_traits<char>::eof()) break;
      ahead[aheadEnd++] = static_cast<uint8_t>(c);
    }
    encoding = DetectEncoding(ahead, aheadEnd, aheadPos);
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
  TextEncoding encoding = TextEncoding::Utf8;
  // A stream may hand out fewer bytes per read than a mark has: read until four are here.
  void SkipByteOrderMark() {
    while (!done && end < 4) {
      std::size_t n = stream.Read(std::span(buffer + end, sizeof buffer - end));
      done = n == 0;
      end += n;
    }
    encoding = DetectEncoding(buffer, end, pos);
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
  // Number texts allow the ASCII blanks around them (tab to carriage return, space).
  auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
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
bool ParseJsonDate(std::string_view s, ::Engine::DateTime& out) {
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
    out = ::Engine::DateTime(num(0, 4), num(5, 2), num(8, 2), num(11, 2), num(14, 2), num(17, 2), num(20, 3),
                             ::Engine::DateTimeKind::Utc);
    return true;
  } catch (const ::Engine::Exception&) {
    return false;
  }
}

// The writer's form, a count of milliseconds since the Unix origin, or any invariant date text (UTC
// when it names no zone); the result in local time.
bool TryParseDateTime(std::string_view s, ::Engine::DateTime& out) {
  ::Engine::DateTime utc;
  if (ParseJsonDate(s, utc)) {
    out = utc.ToLocalTime();
    return true;
  }
  uint64_t ms = 0;
  if (ParseIntegerText(s, ms)) {
    if (ms == 0) {
      out = ::Engine::DateTime::MinValue();
      return true;
    }
    if (ms >
        static_cast<uint64_t>((::Engine::DateTime::MaxTicks - ::Engine::DateTime::UnixEpochTicks) / 10000))
      return false;
    out = ::Engine::DateTime::FromUnixTimeMilliseconds(static_cast<int64_t>(ms)).ToLocalTime();
    return true;
  }
  auto parsed = ::Engine::DateTime::TryParse(s);
  if (!parsed) return false;
  if (parsed->Kind() == ::Engine::DateTimeKind::Unspecified)
    parsed = ::Engine::DateTime::SpecifyKind(*parsed, ::Engine::DateTimeKind::Utc);
  out = parsed->ToLocalTime();
  return true;
}

// The bytes of a source as characters: Peek and Read give one code point (or kRawByte plus the byte for
// a byte that starts no well-formed character), and Bytes the input bytes of the character read or
// peeked last, so what is copied into texts is the input exactly.
template <class Src>
class CharacterSource {
 public:
  static constexpr bool kInMemory = requires(Src s) {
    s.p;
    s.end;
  };
  explicit CharacterSource(Src& src) : src_(src) {}
  [[gnu::always_inline]] int Peek() {
    // An ASCII byte of a text in memory is its own character: looked at where it is.
    if constexpr (kInMemory) {
      if (!peeked_ && pendingAt_ == pendingEnd_ && src_.p < src_.end &&
          static_cast<unsigned char>(*src_.p) < 0x80)
        return static_cast<unsigned char>(*src_.p);
    }
    return PeekDecoded();
  }
  [[gnu::always_inline]] int Read() {
    if constexpr (kInMemory) {
      if (!peeked_ && pendingAt_ == pendingEnd_ && src_.p < src_.end &&
          static_cast<unsigned char>(*src_.p) < 0x80) {
        bytes_[0] = *src_.p++;
        length_ = 1;
        return static_cast<unsigned char>(bytes_[0]);
      }
    }
    int c = PeekDecoded();
    peeked_ = false;
    return c;
  }
  // The bytes of the character that Read gave last.
  std::string_view Bytes() const { return std::string_view(bytes_, length_); }

  // For a text in memory: the bytes from here up to the first for which `stop` holds, at most `max`,
  // consumed at once. Empty when a character was peeked or is pending, or the input is not in memory.
  template <class Stop>
  std::string_view TakeRun(Stop stop, std::size_t max) {
    if constexpr (requires {
                    src_.p;
                    src_.end;
                  }) {
      if (peeked_ || pendingAt_ < pendingEnd_) return {};
      const char* from = src_.p;
      const char* limit = from + std::min(static_cast<std::size_t>(src_.end - from), max);
      const char* q = from;
      while (q < limit && !stop(static_cast<unsigned char>(*q))) ++q;
      src_.p = q;
      return std::string_view(from, static_cast<std::size_t>(q - from));
    } else {
      (void)stop;
      (void)max;
      return {};
    }
  }

 private:
  static bool Continues(int b) { return b >= 0x80 && b <= 0xBF; }
  [[gnu::noinline]] int PeekDecoded() {
    if (!peeked_) {
      next_ = Decode();
      peeked_ = true;
    }
    return next_;
  }
  int Decode() {
    if constexpr (requires { src_.encoding; }) {
      if (src_.encoding != TextEncoding::Utf8) return DecodeWide(src_.encoding);
    }
    length_ = 0;
    if (pendingAt_ < pendingEnd_) return Raw(pending_[pendingAt_++]);
    int b = src_.Read();
    if (b < 0) return -1;
    bytes_[length_++] = static_cast<char>(b);
    if (b < 0x80) return b;
    int more = b >= 0xC2 && b <= 0xDF ? 1 : b >= 0xE0 && b <= 0xEF ? 2 : b >= 0xF0 && b <= 0xF4 ? 3 : 0;
    if (more == 0) return Raw(b);
    int cp = b & (0x3F >> more);
    for (int i = 0; i < more; ++i) {
      int next = src_.Peek();
      // The second byte's range keeps out overlong forms, surrogates and code points above U+10FFFF.
      bool ok = Continues(next);
      if (ok && i == 0) {
        ok = !(b == 0xE0 && next < 0xA0) && !(b == 0xED && next > 0x9F) && !(b == 0xF0 && next < 0x90) &&
             !(b == 0xF4 && next > 0x8F);
      }
      if (!ok) {
        // The lead byte and the continuation bytes taken so far are handed out one by one.
        pendingAt_ = 0;
        pendingEnd_ = 0;
        for (std::size_t k = 1; k < length_; ++k) pending_[pendingEnd_++] = static_cast<uint8_t>(bytes_[k]);
        length_ = 0;
        return Raw(b);
      }
      src_.Read();
      bytes_[length_++] = static_cast<char>(next);
      cp = (cp << 6) | (next & 0x3F);
    }
    return cp;
  }
  int Raw(int b) {
    bytes_[0] = static_cast<char>(b);
    length_ = 1;
    return kRawByte + b;
  }

  // One code unit of `size` bytes; -1 at the end, 0x110000 for a unit cut short by the end.
  int64_t ReadUnit(int size, bool bigEndian) {
    int64_t unit = 0;
    for (int i = 0; i < size; ++i) {
      int b = src_.Read();
      if (b < 0) return i == 0 ? -1 : 0x110000;
      unit |= static_cast<int64_t>(b) << (8 * (bigEndian ? size - 1 - i : i));
    }
    return unit;
  }
  // UTF-16 and UTF-32: a unit that makes no character reads as U+FFFD, as the platform's decoder does.
  int DecodeWide(TextEncoding encoding) {
    const bool big = encoding == TextEncoding::Utf16BE || encoding == TextEncoding::Utf32BE;
    const bool wide16 = encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
    int64_t unit;
    if (pendingUnit_ >= 0) {
      unit = pendingUnit_;
      pendingUnit_ = -1;
    } else {
      unit = ReadUnit(wide16 ? 2 : 4, big);
    }
    if (unit < 0) {
      length_ = 0;
      return -1;
    }
    int64_t cp = unit;
    if (wide16 && unit >= 0xD800 && unit <= 0xDBFF) {
      int64_t low = ReadUnit(2, big);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        cp = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
      } else {
        cp = 0xFFFD;
        if (low >= 0 && low < 0x110000) pendingUnit_ = low;
      }
    } else if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      cp = 0xFFFD;
    }
    std::string utf8;
    AppendUtf8(utf8, static_cast<uint32_t>(cp));
    length_ = utf8.size();
    std::copy(utf8.begin(), utf8.end(), bytes_);
    return static_cast<int>(cp);
  }

  // A text in memory is two pointers, held here so that reading them needs no other load.
  std::conditional_t<kInMemory, Src, Src&> src_;
  int next_ = -1;
  bool peeked_ = false;
  char bytes_[4] = {};
  std::size_t length_ = 0;
  uint8_t pending_[3] = {};
  std::size_t pendingAt_ = 0, pendingEnd_ = 0;
  int64_t pendingUnit_ = -1;  // a UTF-16 unit read after a high surrogate it did not complete
};

template <class Src>
class Reader {
 public:
  Reader(Src& src, Serialization::IObjectMapper& mapper, bool optimized)
      : src_(src), mapper_(mapper), optimized_(optimized) {
    valueText_.reserve(kValueChars * 4);
  }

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
          if (!object->emplace(key, std::move(v)).second) throw ::Engine::DuplicateKeyException(key);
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
        // A number of the underlying type; any number is taken, also one that names no member.
        std::string_view text = ScanScalar();
        ::Engine::VisitScalarKind(type.element->kind, [&]<class T>(std::type_identity<T>) {
          if constexpr (::Engine::IntegerScalar<T>) {
            T n{};
            ParseScalar(text, n, *type.element);
            type.enumOps->set(dest, static_cast<int64_t>(n));
          } else {
            Unsupported(*type.element);
          }
        });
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
        return type.IsArray() ? ReadArray(type, dest) : ReadList(type, dest);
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
    // An array has the length it was made with: it is read whole, never filled in place.
    if (type.IsArray())
      throw SerializationException("Type is unsupported for this type of deserialization: " + type.fullName);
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
    return ::Engine::TypeOf<T>();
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
      // Every byte but a quote or a backslash stands for itself, well-formed or not.
      std::string_view run = src_.TakeRun([](unsigned char b) { return b == '"' || b == '\\'; }, SIZE_MAX);
      if (!run.empty()) {
        flushPending();
        out.append(run);
      }
      int c = src_.Read();
      if (c == -1 || c == '"') break;
      if (c != '\\') {
        flushPending();
        out.append(src_.Bytes());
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
            if (v < 0) throw ::Engine::FormatException("Could not find any recognizable digits.");
            unit = unit * 16 + static_cast<uint32_t>(v);
          }
          if (digits == 0) throw ::Engine::FormatException("Could not find any recognizable digits.");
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
          // Any other character stands for itself.
          flushPending();
          out.append(src_.Bytes());
          continue;
      }
      flushPending();
      if (unit < 0x80)
        out.push_back(static_cast<char>(unit));
      else
        AppendUtf8(out, unit);
    }
    flushPending();
  }

  void ReadKeyText(std::string& key) {
    bool absent = false;
    ReadText(key, absent);
    if (absent) throw ::Engine::ArgumentNullException("key");
  }

  // One scalar's characters, quotes dropped.
  std::string_view ScanScalar() {
    std::size_t n = 0;
    valueText_.clear();
    bool quoted = false;
    if (src_.Peek() == '"') {
      src_.Read();
      quoted = true;
    }
    while (true) {
      // Plain ASCII characters of the value, taken at once; the rest one by one below.
      if (n == 0 && !quoted) src_.TakeRun([](unsigned char b) { return !IsAsciiBlank(b); }, SIZE_MAX);
      std::string_view run =
          quoted ? src_.TakeRun([](unsigned char b) { return b >= 0x80 || IsScalarEnd(b); }, kValueChars - n)
                 : src_.TakeRun(
                       [](unsigned char b) {
                         return b >= 0x80 || IsScalarEnd(b) || b == ':' || IsAsciiBlank(b);
                       },
                       kValueChars - n);
      valueText_.append(run);
      n += run.size();
      if (src_.Peek() == -1) break;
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
      valueText_.append(src_.Bytes());
      ++n;
    }
    return valueText_;
  }

  [[noreturn]] static void Fail(const char* what, std::string_view text) {
    throw SerializationException(std::string("Attempted to read ") + what +
                                 ", but found something else: " + std::string(text));
  }

  [[noreturn]] static void Unsupported(const TypeInfo& type) {
    throw SerializationException("Unsupported value typecode: " +
                                 std::string(::Engine::TypeKindName(type.kind)));
  }

  // The collected characters of one scalar into `dest`, an instance of `type`.
  static void ConvertScalar(const TypeInfo& type, std::string_view s, void* dest) {
    ::Engine::VisitScalar(type, dest, [&](auto& out) { ParseScalar(s, out, type); });
  }

  // Bools: "0", "1", or four or five characters by their first letter.
  static void ParseScalar(std::string_view s, bool& out, const TypeInfo&) {
    if (s.size() == 1 && (s[0] == '0' || s[0] == '1'))
      out = s[0] == '1';
    else if (s.size() == 4 && s[0] == 't')
      out = true;
    else if (s.size() == 5 && s[0] == 'f')
      out = false;
    else
      Fail("a bool", s);
  }
  template <class I>
  requires ::Engine::IntegerScalar<I>
  static void ParseScalar(std::string_view s, I& out, const TypeInfo&) {
    if (!ParseIntegerText(s, out)) Fail(IntegerName<I>(), s);
  }
  static void ParseScalar(std::string_view s, float& out, const TypeInfo&) {
    auto v = FloatText(s) ? ::Engine::TryParseFloat(s) : std::nullopt;
    if (!v) Fail("a float", s);
    out = *v;
  }
  static void ParseScalar(std::string_view s, double& out, const TypeInfo&) {
    auto v = FloatText(s) ? ::Engine::TryParseDouble(s) : std::nullopt;
    if (!v) Fail("a double", s);
    out = *v;
  }
  static void ParseScalar(std::string_view s, ::Engine::Decimal& out, const TypeInfo&) {
    if (!::Engine::Decimal::TryParse(s, out)) Fail("a decimal", s);
  }
  static void ParseScalar(std::string_view s, ::Engine::DateTime& out, const TypeInfo&) {
    if (!TryParseDateTime(s, out)) Fail("a DateTime", s);
  }
  // Characters, texts and the rest have no scalar form here.
  template <class T>
  static void ParseScalar(std::string_view, T&, const TypeInfo& type) {
    Unsupported(type);
  }

  template <class I>
  static constexpr const char* IntegerName() {
    constexpr bool s = std::is_signed_v<I>;
    if constexpr (sizeof(I) == 1)
      return s ? "an int8" : "an uint8";
    else if constexpr (sizeof(I) == 2)
      return s ? "an int16" : "an uint16";
    else if constexpr (sizeof(I) == 4)
      return s ? "an int32" : "an uint32";
    else
      return s ? "an int64" : "an uint64";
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
    if (auto d = ::Engine::TryParseDouble(s)) return Value(*d);
    ::Engine::DateTime date;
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
        if (c != ',') {
          src_.Read();
          throw SerializationException(std::string(separatorMessage) + std::string(src_.Bytes()));
        }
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

  // The elements gathered first (room for 1024 to start), then an array of their exact number.
  void ReadArray(const TypeInfo& type, void* array) {
    if (type.ArrayRank() > 1)
      throw SerializationException("Type is unsupported for this type of deserialization: " + type.fullName);
    if (src_.Peek() == 'n') return ReadNull();
    if (src_.Peek() != '[') throw SerializationException("End of stream or failed to deserialize an array.");
    Enter();
    src_.Read();
    std::vector<std::shared_ptr<void>> elements;
    elements.reserve(1024);
    Loop(']', "Expected a separator in-between array items. Found: ", false, [&] {
      elements.push_back(type.element->make());
      ReadTyped(*type.element, elements.back().get());
    });
    Leave();
    const std::size_t length[] = {elements.size()};
    auto made = ::Engine::TypeFactory::NewArray(type, length);
    for (std::size_t i = 0; i < elements.size(); ++i)
      type.element->copy(type.list->at(made.get(), i), elements[i].get());
    type.copy(array, made.get());
    if (type.onAfterDeserialize) type.onAfterDeserialize(array);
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
        throw ::Engine::DuplicateKeyException(Value::FromTyped(key.get(), *type.key).ToString());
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

  CharacterSource<Src> src_;
  Serialization::IObjectMapper& mapper_;
  bool optimized_;
  int depth_ = 0;
  std::string sb_;
  std::string valueText_;  // the characters of one scalar, at most kValueChars of them
};

Serialization::IObjectMapper& MapperOr(Serialization::IObjectMapper* mapper) {
  return mapper ? *mapper : Serialization::ObjectMappers::AllFieldMapper;
}

void LogCaught(const std::exception& e) {
  if (Json::EnableLogging()) Logging::LogException(e);
}

}  // namespace

namespace {

// A text that starts with a UTF-16 or UTF-32 mark is read in that encoding, as a byte stream is.
bool HasWideMark(std::string_view text) {
  std::size_t length = 0;
  return DetectEncoding(reinterpret_cast<const uint8_t*>(text.data()), text.size(), length) !=
         TextEncoding::Utf8;
}

::Utils::IO::MemoryStream BytesOf(std::string_view text) {
  return ::Utils::IO::MemoryStream::ReadOnly(
      std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace

Value Json::Deserialize(std::string_view json, IObjectMapper* mapper, bool optimized) {
  if (HasWideMark(json)) {
    auto bytes = BytesOf(json);
    return Deserialize(static_cast<IO::Stream*>(&bytes), mapper, optimized);
  }
  StringSource src{json.data(), json.data() + json.size()};
  src.SkipByteOrderMark();
  Reader<StringSource> r(src, MapperOr(mapper), optimized);
  return r.ReadUntyped();
}

Value Json::Deserialize(std::istream* reader, IObjectMapper* mapper, bool optimized) {
  if (!reader) throw ::Engine::ArgumentNullException("reader");
  StreamSource src{*reader};
  src.SkipByteOrderMark();
  Reader<StreamSource> r(src, MapperOr(mapper), optimized);
  return r.ReadUntyped();
}

Value Json::Deserialize(IO::Stream* stream, IObjectMapper* mapper, bool optimized) {
  if (!stream) throw ::Engine::ArgumentNullException("stream");
  auto src = std::make_unique<ByteStreamSource>(*stream);
  src->SkipByteOrderMark();
  Reader<ByteStreamSource> r(*src, MapperOr(mapper), optimized);
  return r.ReadUntyped();
}

void Json::Deserialize(IO::Stream* stream, const TypeInfo& type, void* dest, IObjectMapper* mapper,
                       bool optimized) {
  if (!stream) throw ::Engine::ArgumentNullException("stream");
  if (!dest) throw ::Engine::ArgumentNullException("obj");
  type.zero(dest);
  auto src = std::make_unique<ByteStreamSource>(*stream);
  src->SkipByteOrderMark();
  Reader<ByteStreamSource> r(*src, MapperOr(mapper), optimized);
  r.ReadTyped(type, dest);
}

void Json::Deserialize(std::string_view json, const TypeInfo& type, void* dest, IObjectMapper* mapper,
                       bool optimized) {
  if (!dest) throw ::Engine::ArgumentNullException("obj");
  if (HasWideMark(json)) {
    auto bytes = BytesOf(json);
    return Deserialize(static_cast<IO::Stream*>(&bytes), type, dest, mapper, optimized);
  }
  type.zero(dest);
  StringSource src{json.data(), json.data() + json.size()};
  src.SkipByteOrderMark();
  Reader<StringSource> r(src, MapperOr(mapper), optimized);
  r.ReadTyped(type, dest);
}

void Json::Deserialize(std::istream* reader, const TypeInfo& type, void* dest, IObjectMapper* mapper,
                       bool optimized) {
  if (!reader) throw ::Engine::ArgumentNullException("reader");
  if (!dest) throw ::Engine::ArgumentNullException("obj");
  type.zero(dest);
  StreamSource src{*reader};
  src.SkipByteOrderMark();
  Reader<StreamSource> r(src, MapperOr(mapper), optimized);
  r.ReadTyped(type, dest);
}

void Json::Populate(std::string_view json, const TypeInfo& type, void* obj, IObjectMapper* mapper,
                    bool optimized) {
  if (!obj) throw ::Engine::ArgumentNullException("obj");
  if (HasWideMark(json)) {
    auto bytes = BytesOf(json);
    return Populate(static_cast<IO::Stream*>(&bytes), type, obj, mapper, optimized);
  }
  StringSource src{json.data(), json.data() + json.size()};
  src.SkipByteOrderMark();
  Reader<StringSource> r(src, MapperOr(mapper), optimized);
  r.Populate(type, obj);
}

void Json::Populate(std::istream* reader, const TypeInfo& type, void* obj, IObjectMapper* mapper,
                    bool optimized) {
  if (!reader) throw ::Engine::ArgumentNullException("reader");
  if (!obj) throw ::Engine::ArgumentNullException("obj");
  StreamSource src{*reader};
  src.SkipByteOrderMark();
  Reader<StreamSource> r(src, MapperOr(mapper), optimized);
  r.Populate(type, obj);
}

void Json::Populate(IO::Stream* stream, const TypeInfo& type, void* obj, IObjectMapper* mapper,
                    bool optimized) {
  if (!stream) throw ::Engine::ArgumentNullException("stream");
  if (!obj) throw ::Engine::ArgumentNullException("obj");
  auto src = std::make_unique<ByteStreamSource>(*stream);
  src->SkipByteOrderMark();
  Reader<ByteStreamSource> r(*src, MapperOr(mapper), optimized);
  r.Populate(type, obj);
}

namespace {

// Reads through `read`, which raises every failure; false, a null result and the failure logged.
template <class Read>
bool CatchingUntyped(Value& result, Read read) {
  try {
    result = read();
    return true;
  } catch (const std::exception& e) {
    result = Value();
    LogCaught(e);
    return false;
  }
}

template <class Read>
bool CatchingTyped(const TypeInfo& type, void* result, Read read) {
  try {
    read();
    return true;
  } catch (const std::exception& e) {
    type.zero(result);
    LogCaught(e);
    return false;
  }
}

}  // namespace

bool Json::TryDeserialize(std::istream* reader, Value& result, IObjectMapper* mapper, bool optimized) {
  if (!reader) throw ::Engine::ArgumentNullException("reader");
  return CatchingUntyped(result, [&] { return Deserialize(reader, mapper, optimized); });
}

bool Json::TryDeserialize(IO::Stream* stream, Value& result, IObjectMapper* mapper, bool optimized) {
  if (!stream) throw ::Engine::ArgumentNullException("stream");
  return CatchingUntyped(result, [&] { return Deserialize(stream, mapper, optimized); });
}

bool Json::TryDeserialize(std::istream* reader, const TypeInfo& type, void* result, IObjectMapper* mapper,
                          bool optimized) {
  if (!reader) throw ::Engine::ArgumentNullException("reader");
  if (!result) throw ::Engine::ArgumentNullException("result");
  return CatchingTyped(type, result, [&] { Deserialize(reader, type, result, mapper, optimized); });
}

bool Json::TryDeserialize(IO::Stream* stream, const TypeInfo& type, void* result, IObjectMapper* mapper,
                          bool optimized) {
  if (!stream) throw ::Engine::ArgumentNullException("stream");
  if (!result) throw ::Engine::ArgumentNullException("result");
  return CatchingTyped(type, result, [&] { Deserialize(stream, type, result, mapper, optimized); });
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
  if (!result) throw ::Engine::ArgumentNullException("result");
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
