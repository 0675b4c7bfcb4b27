#include "platform/runtime/RecordCodec.h"

#include <zlib.h>

#include <cstring>
#include <set>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Value.h"

namespace Engine {

namespace {

constexpr uint8_t kMagic[4] = {'V', 'R', 'C', '1'};
constexpr std::size_t kHeaderSize = 4 + 4 + 8 + 4 + 4;
constexpr int kMaxDepth = 256;
// The kind byte in front of a stored Value: null, a list, a map, or a scalar kind counted from 1.
constexpr uint8_t kDynamicNull = 0;
constexpr uint8_t kDynamicScalar = 1;
constexpr uint8_t kDynamicList = 16;
constexpr uint8_t kDynamicMap = 17;
static_assert(kDynamicScalar + static_cast<uint8_t>(TypeKind::String) < kDynamicList);

bool Stored(const MemberInfo& m) { return !m.isProperty && !m.markings.nonSerialized; }

void Schema(const TypeInfo& type, std::string& out, std::set<const TypeInfo*>& open) {
  out += TypeKindName(type.kind);
  switch (type.kind) {
    case TypeKind::Enum:
    case TypeKind::Nullable:
    case TypeKind::List:
      out += '<';
      Schema(*type.element, out, open);
      out += '>';
      break;
    case TypeKind::Dictionary:
      out += '<';
      Schema(*type.key, out, open);
      out += ',';
      Schema(*type.value, out, open);
      out += '>';
      break;
    case TypeKind::Record:
      if (!open.insert(&type).second) {
        out += "@" + type.fullName;
        break;
      }
      out += '{';
      for (const MemberInfo& m : type.Members()) {
        if (!Stored(m)) continue;
        out += m.name + ':';
        Schema(*m.type, out, open);
        out += ';';
      }
      out += '}';
      open.erase(&type);
      break;
    default:
      break;
  }
}

class Writer {
 public:
  std::vector<uint8_t> out;

  void Bytes(const void* p, std::size_t n) {
    auto* b = static_cast<const uint8_t*>(p);
    out.insert(out.end(), b, b + n);
  }
  template <class T>
  void Number(T v) {
    uint8_t b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));  // the platform is little-endian
    Bytes(b, sizeof(T));
  }
  void Count(std::size_t n) {
    if (n > UINT32_MAX) throw InvalidOperationException("A collection is too large to be stored.");
    Number(static_cast<uint32_t>(n));
  }
  void Text(const std::string& s) {
    Count(s.size());
    Bytes(s.data(), s.size());
  }

  // Bools are one byte, numbers and characters their little-endian bytes, decimals their four words,
  // dates their ticks and kind, texts counted.
  void Scalar(bool v) { Number<uint8_t>(v ? 1 : 0); }
  template <class T>
  requires std::is_arithmetic_v<T>
  void Scalar(T v) { Number(v); }
  void Scalar(const Decimal& d) { Number(d.Lo()), Number(d.Mid()), Number(d.Hi()), Number(d.Flags()); }
  void Scalar(const DateTime& d) {
    Number(d.Ticks());
    Number(static_cast<uint8_t>(d.Kind()));
  }
  void Scalar(const std::string& s) { Text(s); }
  void Scalar(NotScalar) {}

  void Item(const void* p, const TypeInfo& type, int depth) {
    if (depth > kMaxDepth) throw InvalidOperationException("The record nests too deeply to be stored.");
    if (IsScalarKind(type.kind)) return VisitScalar(type, p, [this](const auto& v) { Scalar(v); });
    switch (type.kind) {
      case TypeKind::Enum:
        Number(type.enumOps->get(p));
        break;
      case TypeKind::Nullable: {
        const void* held = type.nullable->get(p);
        Number<uint8_t>(held ? 1 : 0);
        if (held) Item(held, *type.element, depth + 1);
        break;
      }
      case TypeKind::List: {
        auto* list = const_cast<void*>(p);
        std::size_t n = type.list->size(list);
        Count(n);
        for (std::size_t i = 0; i < n; ++i) Item(type.list->at(list, i), *type.element, depth + 1);
        break;
      }
      case TypeKind::Dictionary:
        Count(type.dict->size(p));
        type.dict->forEach(p, [&](const void* k, const void* v) {
          Item(k, *type.key, depth + 1);
          Item(v, *type.value, depth + 1);
        });
        break;
      case TypeKind::Record:
        for (const MemberInfo& m : type.Members())
          if (Stored(m)) Item(m.Address(p), *m.type, depth + 1);
        break;
      case TypeKind::Object:
        Dynamic(*static_cast<const Value*>(p), depth + 1);
        break;
      default:
        break;
    }
  }

  void Dynamic(const Value& v, int depth) {
    if (depth > kMaxDepth) throw InvalidOperationException("The record nests too deeply to be stored.");
    if (v.AsObject())
      throw NotSupportedException("A value holding an object of type " + v.Type()->fullName +
                                  " cannot be stored.");
    if (v.IsNull()) {
      Number(kDynamicNull);
    } else if (auto* list = v.AsList()) {
      Number(kDynamicList);
      Count(list->size());
      for (const Value& item : *list) Dynamic(item, depth + 1);
    } else if (auto* map = v.AsMap()) {
      Number(kDynamicMap);
      Count(map->size());
      for (const auto& [key, item] : *map) {
        Text(key);
        Dynamic(item, depth + 1);
      }
    } else {
      Number(static_cast<uint8_t>(kDynamicScalar + static_cast<uint8_t>(v.GetKind())));
      v.VisitScalar([this](const auto& x) { Scalar(x); });
    }
  }
};

class Reader {
 public:
  Reader(const uint8_t* p, std::size_t n) : p_(p), end_(p + n) {}

  std::size_t Remaining() const { return static_cast<std::size_t>(end_ - p_); }
  void Bytes(void* dst, std::size_t n) {
    if (Remaining() < n) throw EndOfStreamException("Unexpected end of the record data.");
    std::memcpy(dst, p_, n);
    p_ += n;
  }
  template <class T>
  T Number() {
    T v;
    Bytes(&v, sizeof(T));
    return v;
  }
  // A count of items that take at least `minSize` bytes each must fit the remaining data.
  std::size_t Count(std::size_t minSize) {
    uint32_t n = Number<uint32_t>();
    if (static_cast<uint64_t>(n) * std::max<std::size_t>(minSize, 1) > Remaining())
      throw EndOfStreamException("The record data ends before the " + std::to_string(n) +
                                 " items it announces.");
    return n;
  }
  void Text(std::string& s) {
    std::size_t n = Count(1);
    s.assign(reinterpret_cast<const char*>(p_), n);
    p_ += n;
  }

  void Scalar(bool& v) {
    uint8_t b = Number<uint8_t>();
    if (b > 1) throw InvalidDataException("The record data holds a bad bool.");
    v = b == 1;
  }
  template <class T>
  requires std::is_arithmetic_v<T>
  void Scalar(T& v) { Bytes(&v, sizeof(T)); }
  void Scalar(Decimal& d) {
    uint32_t lo = Number<uint32_t>(), mid = Number<uint32_t>(), hi = Number<uint32_t>(),
             flags = Number<uint32_t>();
    try {
      d = Decimal::FromBits(lo, mid, hi, flags);
    } catch (const ArgumentException&) {
      throw InvalidDataException("The record data holds a bad decimal.");
    }
  }
  void Scalar(DateTime& d) {
    int64_t ticks = Number<int64_t>();
    uint8_t kind = Number<uint8_t>();
    if (ticks < 0 || ticks > DateTime::MaxTicks || kind > 2)
      throw InvalidDataException("The record data holds a bad date.");
    d = DateTime(ticks, static_cast<DateTimeKind>(kind));
  }
  void Scalar(std::string& s) { Text(s); }
  void Scalar(NotScalar&) {}

  void Item(void* p, const TypeInfo& type, int depth) {
    if (depth > kMaxDepth) throw InvalidDataException("The record data nests too deeply.");
    if (IsScalarKind(type.kind)) return VisitScalar(type, p, [this](auto& v) { Scalar(v); });
    switch (type.kind) {
      case TypeKind::Enum:
        type.enumOps->set(p, Number<int64_t>());
        break;
      case TypeKind::Nullable: {
        uint8_t present = Number<uint8_t>();
        if (present > 1) throw InvalidDataException("The record data holds a bad presence flag.");
        if (present)
          Item(type.nullable->emplace(p), *type.element, depth + 1);
        else
          type.nullable->reset(p);
        break;
      }
      case TypeKind::List: {
        std::size_t n = Count(MinSize(*type.element, 0));
        type.list->clear(p);
        type.list->reserve(p, n);
        for (std::size_t i = 0; i < n; ++i) Item(type.list->append(p), *type.element, depth + 1);
        break;
      }
      case TypeKind::Dictionary: {
        std::size_t n = Count(MinSize(*type.key, 0) + MinSize(*type.value, 0));
        type.dict->clear(p);
        type.dict->reserve(p, n);
        for (std::size_t i = 0; i < n; ++i) {
          auto k = type.key->make();
          auto v = type.value->make();
          Item(k.get(), *type.key, depth + 1);
          Item(v.get(), *type.value, depth + 1);
          if (!type.dict->insert(p, k.get(), v.get()))
            throw InvalidDataException("The record data holds a key twice.");
        }
        break;
      }
      case TypeKind::Record:
        for (const MemberInfo& m : type.Members())
          if (Stored(m)) Item(m.Address(p), *m.type, depth + 1);
        break;
      case TypeKind::Object:
        Dynamic(*static_cast<Value*>(p), depth + 1);
        break;
      default:
        break;
    }
  }

  void Dynamic(Value& v, int depth) {
    if (depth > kMaxDepth) throw InvalidDataException("The record data nests too deeply.");
    uint8_t kind = Number<uint8_t>();
    if (kind == kDynamicNull) {
      v = Value();
    } else if (kind == kDynamicList) {
      std::size_t n = Count(1);
      auto list = std::make_shared<ValueList>();
      list->reserve(n);
      for (std::size_t i = 0; i < n; ++i) Dynamic(list->emplace_back(), depth + 1);
      v = Value(list);
    } else if (kind == kDynamicMap) {
      std::size_t n = Count(5);
      auto map = std::make_shared<ValueMap>();
      map->reserve(n);
      for (std::size_t i = 0; i < n; ++i) {
        std::string key;
        Text(key);
        Value item;
        Dynamic(item, depth + 1);
        if (!map->emplace(std::move(key), std::move(item)).second)
          throw InvalidDataException("The record data holds a key twice.");
      }
      v = Value(map);
    } else {
      auto scalar = static_cast<TypeKind>(kind - kDynamicScalar);
      if (kind < kDynamicScalar || !IsScalarKind(scalar))
        throw InvalidDataException("The record data holds an unknown value kind.");
      VisitScalarKind(scalar, [&]<class T>(std::type_identity<T>) {
        if constexpr (!std::is_same_v<T, NotScalar>) {
          T x{};
          Scalar(x);
          v = Value(std::move(x));
        }
      });
    }
  }

  // The fewest bytes an item of the type takes, for checking counts against the data.
  static std::size_t MinSize(const TypeInfo& type, int depth) {
    if (depth > 8) return 0;
    if (IsScalarKind(type.kind)) {
      return VisitScalarKind(type.kind, [&]<class T>(std::type_identity<T>) -> std::size_t {
        if constexpr (std::is_same_v<T, bool>)
          return 1;
        else if constexpr (std::is_arithmetic_v<T>)
          return type.size;  // a one-byte Char takes one byte
        else if constexpr (std::is_same_v<T, Decimal>)
          return 16;
        else if constexpr (std::is_same_v<T, DateTime>)
          return 9;
        else
          return 4;  // a text's count
      });
    }
    switch (type.kind) {
      case TypeKind::List:
      case TypeKind::Dictionary:
        return 4;
      case TypeKind::Enum:
        return 8;
      case TypeKind::Nullable:
      case TypeKind::Object:
        return 1;
      case TypeKind::Record: {
        std::size_t n = 0;
        for (const MemberInfo& m : type.Members())
          if (Stored(m)) n += MinSize(*m.type, depth + 1);
        return n;
      }
      default:
        return type.size;
    }
  }

  const uint8_t* p_;
  const uint8_t* end_;
};

}  // namespace

uint64_t RecordCodec::Fingerprint(const TypeInfo& type) {
  std::string schema;
  std::set<const TypeInfo*> open;
  Schema(type, schema, open);
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : schema) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::vector<uint8_t> RecordCodec::Encode(const void* record, const TypeInfo& type, uint32_t version) {
  Writer payload;
  payload.Item(record, type, 0);
  Writer file;
  file.Bytes(kMagic, 4);
  file.Number(version);
  file.Number(Fingerprint(type));
  file.Count(payload.out.size());
  file.Number(static_cast<uint32_t>(crc32(0, payload.out.data(), static_cast<uInt>(payload.out.size()))));
  file.out.insert(file.out.end(), payload.out.begin(), payload.out.end());
  return file.out;
}

uint32_t RecordCodec::StoredVersion(std::span<const uint8_t> data) {
  if (data.size() < kHeaderSize || std::memcmp(data.data(), kMagic, 4) != 0)
    throw InvalidDataException("The data is not a stored record.");
  uint32_t version;
  std::memcpy(&version, data.data() + 4, 4);
  return version;
}

std::size_t RecordCodec::EncodedSize(std::span<const uint8_t> data) {
  StoredVersion(data);
  Reader header(data.data() + 16, 4);
  return kHeaderSize + header.Number<uint32_t>();
}

void RecordCodec::Decode(std::span<const uint8_t> data, const TypeInfo& type, void* record,
                         uint32_t version) {
  uint32_t stored = StoredVersion(data);
  if (stored != version)
    throw InvalidDataException("The stored record has version " + std::to_string(stored) + ", not " +
                               std::to_string(version) + ".");
  Reader header(data.data() + 8, kHeaderSize - 8);
  uint64_t fingerprint = header.Number<uint64_t>();
  uint32_t length = header.Number<uint32_t>();
  uint32_t crc = header.Number<uint32_t>();
  if (fingerprint != Fingerprint(type))
    throw InvalidDataException("The stored record does not have the layout of " + type.fullName + ".");
  std::size_t available = data.size() - kHeaderSize;
  if (length > available) throw EndOfStreamException("The stored record is cut short.");
  if (length < available) throw InvalidDataException("The stored record is followed by other data.");
  const uint8_t* payload = data.data() + kHeaderSize;
  if (crc32(0, payload, length) != crc)
    throw InvalidDataException("The stored record is damaged (checksum mismatch).");
  Reader reader(payload, length);
  reader.Item(record, type, 0);
  if (reader.Remaining() != 0) throw InvalidDataException("The stored record has bytes left over.");
}

}  // namespace Engine
