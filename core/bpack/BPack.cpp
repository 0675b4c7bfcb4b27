/*
 * Turns typed values into a bit stream that describes itself, and back. Writer walks a value
 * through its TypeInfo and puts a structure header in front of the data wherever the slot does not
 * fix the structure; Reader mirrors that walk, into a known type or into free Values. Both number
 * complex structures in the order they meet them, so headers and data must be written and read in
 * exactly the same order. Each public call makes its own Writer or Reader, so the numbering never
 * spans two calls. The Try forms turn exceptions raised while reading into false.
 */
#include "core/bpack/BPack.h"

#include <atomic>
#include <cstring>
#include <unordered_map>

#include "core/bpack/BPackObject.h"
#include "core/logging/Logging.h"
#include "platform/runtime/PerWorld.h"

namespace Utils {

using ::Engine::TypeInfo;
using ::Engine::TypeKind;
using ::Engine::Value;
using Serialization::SerializationException;
using DataType = BPack::DataType;
using DS = BPack::DataStructure;
using DSPtr = std::shared_ptr<DS>;

namespace {

// Off at the start of each world; serializers on any thread read it.
::Engine::PerWorld<std::atomic<bool>> enableLogging;

std::string Name(DataType t) { return ::Engine::EnumName(t); }

// Complex types carry parts and a number of their own, while a data type of 124 or below stands
// alone in its header byte. Writer and Reader both branch on this test.
bool IsComplex(DataType t) { return static_cast<uint8_t>(t) > 124; }

bool IsSimpleData(DataType t) {
  auto v = static_cast<uint8_t>(t);
  return v >= 2 && v <= 19;
}

// The data type of each scalar type; `packed` prefers the packed forms of 32- and 64-bit integers. A
// character is its UTF-16 code unit.
template <class T>
DataType ScalarDataType(bool packed) {
  if constexpr (std::is_same_v<T, bool>)
    return DataType::Boolean;
  else if constexpr (::Engine::CharScalar<T> || std::is_same_v<T, uint16_t>)
    return DataType::UInt16;
  else if constexpr (std::is_same_v<T, int8_t>)
    return DataType::SByte;
  else if constexpr (std::is_same_v<T, uint8_t>)
    return DataType::Byte;
  else if constexpr (std::is_same_v<T, int16_t>)
    return DataType::Int16;
  else if constexpr (std::is_same_v<T, int32_t>)
    return packed ? DataType::PackedInt32 : DataType::Int32;
  else if constexpr (std::is_same_v<T, uint32_t>)
    return packed ? DataType::PackedUInt32 : DataType::UInt32;
  else if constexpr (std::is_same_v<T, int64_t>)
    return packed ? DataType::PackedInt64 : DataType::Int64;
  else if constexpr (std::is_same_v<T, uint64_t>)
    return packed ? DataType::PackedUInt64 : DataType::UInt64;
  else if constexpr (std::is_same_v<T, float>)
    return DataType::Single;
  else if constexpr (std::is_same_v<T, double>)
    return DataType::Double;
  else if constexpr (std::is_same_v<T, ::Engine::Decimal>)
    return DataType::Decimal;
  else if constexpr (std::is_same_v<T, ::Engine::DateTime>)
    return DataType::DateTime;
  else if constexpr (std::is_same_v<T, std::string>)
    return DataType::String;
  else
    return DataType::None;
}

// The data type that carries a value kind; `packed` prefers the packed integer forms.
DataType DataTypeOf(const TypeInfo* t, bool packed, bool& canBeNull) {
  canBeNull = false;
  if (!t) return DataType::None;
  if (::Engine::IsScalarKind(t->kind)) {
    canBeNull = t->kind == TypeKind::String;
    return ::Engine::VisitScalarKind(
        t->kind, [packed]<class T>(std::type_identity<T>) { return ScalarDataType<T>(packed); });
  }
  switch (t->kind) {
    case TypeKind::Enum:
      return DataTypeOf(t->element, packed, canBeNull);
    case TypeKind::Nullable: {
      // Must run before canBeNull is set, because the inner call resets it to false. A nullable
      // int32_t thus gives the same data type as the plain number, with canBeNull true.
      DataType inner = DataTypeOf(t->element, packed, canBeNull);
      canBeNull = true;
      return inner;
    }
    case TypeKind::List:
      canBeNull = true;
      return DataType::Array;
    case TypeKind::Dictionary:
      canBeNull = true;
      return DataType::Dictionary;
    case TypeKind::Object:
      canBeNull = true;
      return DataType::Any;
    // Records have no presence bit unless a Nullable wraps them: a null record in a plain slot
    // makes WriteItem raise.
    case TypeKind::Record:
      return DataType::Object;
    default:
      return DataType::None;
  }
}

DataType ExpectedDataType(const TypeInfo& t) {
  bool ignored;
  return DataTypeOf(&t, false, ignored);
}

// The complex kind behind a slot type (a nullable's held kind), which gives the definition's parts.
const TypeInfo* PartsType(const TypeInfo* t) {
  while (t && t->kind == TypeKind::Nullable) t = t->element;
  while (t && t->kind == TypeKind::Enum) t = t->element;
  return t;
}

// Decides from the types alone, before any value is read. Integers may move to the same width or
// wider and across signedness, so Int32 data fits an Int64 or UInt32 slot but not an Int16 one;
// whether the actual number fits is left to the conversion in ReadPresent. Numbers may become text
// and text may become numbers, while Boolean and Decimal data fit only their own type or an Any
// slot.
bool Readable(DataType stored, DataType expected) {
  if (stored == DataType::Any || expected == DataType::Any || stored == expected) return true;
  using D = DataType;
  auto in = [&](std::initializer_list<D> list) {
    for (D d : list)
      if (d == expected) return true;
    return false;
  };
  switch (stored) {
    case D::Byte:
    case D::SByte:
      return in({D::Byte, D::SByte, D::Int16, D::UInt16, D::Int32, D::UInt32, D::Int64, D::UInt64, D::Single,
                 D::Double, D::Decimal, D::PackedInt32, D::PackedUInt32, D::PackedInt64, D::PackedUInt64,
                 D::String});
    case D::Int16:
    case D::UInt16:
      return in({D::Int16, D::UInt16, D::Int32, D::UInt32, D::Int64, D::UInt64, D::Single, D::Double,
                 D::Decimal, D::PackedInt32, D::PackedUInt32, D::PackedInt64, D::PackedUInt64, D::String});
    case D::Int32:
    case D::UInt32:
    case D::PackedInt32:
    case D::PackedUInt32:
      return in({D::Int32, D::UInt32, D::Int64, D::UInt64, D::Single, D::Double, D::Decimal, D::PackedInt32,
                 D::PackedUInt32, D::PackedInt64, D::PackedUInt64, D::String});
    case D::Int64:
    case D::UInt64:
    case D::PackedInt64:
    case D::PackedUInt64:
      return in({D::Int64, D::UInt64, D::Single, D::Double, D::Decimal, D::PackedInt64, D::PackedUInt64,
                 D::String});
    case D::Single:
      return in({D::Single, D::Double, D::Decimal, D::String});
    case D::Double:
      return in({D::Double, D::Decimal, D::String});
    case D::DateTime:
      return in({D::DateTime, D::String});
    case D::String:
      return in({D::Byte, D::SByte, D::Int16, D::UInt16, D::Int32, D::UInt32, D::Int64, D::UInt64, D::Single,
                 D::Double, D::Decimal, D::PackedInt32, D::PackedUInt32, D::PackedInt64, D::PackedUInt64});
    // Records and dictionaries can stand in for each other; Reader has a method for each of the
    // four pairings.
    case D::Dictionary:
      return expected == D::Object;
    case D::Object:
      return expected == D::Dictionary;
    default:
      return false;
  }
}

// Only whole milliseconds go into the data. The division drops the rest toward zero, so 1.9 ms
// after the epoch is stored as 1 and 1.9 ms before it as -1. A time not marked Utc is converted
// first, so the stored number names an instant and not a clock reading.
int64_t UnixMilliseconds(const ::Engine::DateTime& d) {
  ::Engine::DateTime utc = d.Kind() == ::Engine::DateTimeKind::Utc ? d : d.ToUniversalTime();
  return (utc.Ticks() - ::Engine::DateTime::UnixEpochTicks) / ::Engine::TimeSpan::TicksPerMillisecond;
}

// Recursive kinds make definitions that hold themselves; their parts are let go with the context.
void BreakParts(DS& s) {
  // A structure that reaches itself through its parts is a ring of shared pointers whose counts
  // would never fall to zero; clearing the links opens the ring.
  s.elementType.reset();
  s.dictValueType.reset();
  s.fields.clear();
}

// Writes one top-level value and all it holds. The structure numbers live as long as the object,
// so a second value written with it could refer to definitions that a fresh Reader has never seen.
class Writer {
 public:
  Writer(IO::BitWriter& w, Serialization::IObjectMapper& mapper, bool packed)
      : w_(w), mapper_(mapper), packed_(packed) {}
  ~Writer() {
    for (auto& [type, s] : dataIDMap_) BreakParts(*s);
  }

  // Writes one slot as presence bit, then data. When the slot fixes no structure (s is null, as at
  // top level, or Any) a structure header comes first. p may be null, and type may be null along
  // with it. depth counts nested containers from 0 and may reach MaxDepth but not pass it.
  void WriteItem(const void* p, const TypeInfo* type, const DS* s, int depth) {
    if (depth > BPack::MaxDepth)
      throw SerializationException("The value nests deeper than " + std::to_string(BPack::MaxDepth) +
                                   " levels.");
    if (s && s->dataType == DataType::None) return;
    DSPtr own;
    if (!s || s->dataType == DataType::Any) {
      // The slot's own kind gives the structure; a Value gives that of what it holds.
      const void* q = p;
      // Steps through Values that hold Values down to the real kind, but stops at a Nullable,
      // because that type is what gives the structure its nullable flag.
      const TypeInfo* kind = type;
      while (q && kind->kind == TypeKind::Object) {
        auto& v = *static_cast<const Value*>(q);
        q = v.Data();
        kind = v.Type();
      }
      own = WriteStructure(q ? kind : nullptr, false);
      s = own.get();
      if (q && (s->dataType == DataType::None || s->dataType == DataType::Any))
        throw ::Engine::InvalidOperationException(
            "DataType " + Name(s->dataType) +
            " was serialized in front of value. This is unsupported and should not happen.");
    }
    // From here p and type name the innermost value, while s still describes the slot. The null
    // check goes by the slot's flag, so a null costs one zero bit in an ordinary string slot but
    // raises in a dictionary key slot.
    Unwrap(p, type);
    if (!p) {
      if (!s->canBeNull) throw SerializationException("Unable to serialize null when it is not allowed.");
      w_.WriteBit(false);
      return;
    }
    if (s->canBeNull) w_.WriteBit(true);
    switch (type->kind) {
      case TypeKind::String:
        w_.WriteString(*static_cast<const std::string*>(p));
        return;
      case TypeKind::DateTime:
        w_.WriteInt64(UnixMilliseconds(*static_cast<const ::Engine::DateTime*>(p)));
        return;
      case TypeKind::List:
        return Guarded(p, *type, [&] { WriteList(p, *type, *s, depth); });
      case TypeKind::Dictionary:
        return Guarded(p, *type, [&] { WriteDictionary(p, *type, *s, depth); });
      case TypeKind::Record:
        return Guarded(p, *type, [&] { WriteObject(p, *type, *s, depth); });
      default:
        return WriteValue(p, *type, s->dataType);
    }
  }

 private:
  // Values and nullables are replaced by what they hold; null when they hold nothing.
  static void Unwrap(const void*& p, const TypeInfo*& type) {
    // Each step takes p and type from the same holder, so the two stay matched. For an empty
    // holder p becomes null and the loop ends before type is looked at again.
    while (p) {
      if (type->kind == TypeKind::Object) {
        auto& v = *static_cast<const Value*>(p);
        p = v.Data();
        type = v.Type();
      } else if (type->kind == TypeKind::Nullable) {
        p = type->nullable->get(p);
        type = type->element;
      } else {
        break;
      }
    }
  }

  // Raises when the same address with the same kind is already being written further up. Both are
  // compared because a record and its first member can share an address without forming a cycle.
  // Entries are popped once the container is finished, so a value that two members share is
  // written twice and not refused. An exception leaves its entries behind, which does no harm as
  // the callers then drop the Writer.
  template <class F>
  void Guarded(const void* p, const TypeInfo& type, F write) {
    for (auto& [q, t] : active_)
      if (q == p && t == &type)
        throw SerializationException("A cycle was found while serializing type: " + type.fullName);
    active_.emplace_back(p, &type);
    write();
    active_.pop_back();
  }

  // Writes the structure of a kind (null: the None structure) and gives it.
  DSPtr WriteStructure(const TypeInfo* type, bool forceNotNull) {
    bool canBeNull = false;
    DataType dt = DataTypeOf(type, packed_, canBeNull);
    // Dictionary keys pass forceNotNull, so a string key has no presence bit although strings have
    // one elsewhere.
    if (forceNotNull) canBeNull = false;
    // Bit 7 is the nullable flag and the low seven bits are the data type. ReadStructure splits
    // them with 0x80 and 0x7F, so data type values must stay below 128.
    w_.WriteByte(static_cast<uint8_t>((canBeNull ? 0x80 : 0) | static_cast<uint8_t>(dt)));
    if (!IsComplex(dt)) {
      auto s = std::make_shared<DS>();
      s->dataType = dt;
      s->canBeNull = canBeNull;
      return s;
    }
    // A complex kind is spelled out once per call and afterwards named by its number. The known
    // structure comes back with the nullable flag of its first appearance, and Reader takes the
    // flag from the definition too, so both sides agree on whether a presence bit follows.
    auto known = dataIDMap_.find(type);
    if (known != dataIDMap_.end()) {
      w_.WriteBit(true);
      w_.WritePackedUInt32(known->second->dataID);
      return known->second;
    }
    w_.WriteBit(false);
    auto s = std::make_shared<DS>();
    // Numbers start at 1 and are given before the parts are written: for a list of records the
    // list is 1 and the record 2. The number is not written with the definition, as Reader counts
    // the same way.
    s->dataID = ++dataIDCounter_;
    s->dataType = dt;
    s->canBeNull = canBeNull;
    // Registered before the parts, so a record with a list of the same record as a member finds
    // itself above and writes a reference instead of recursing for ever.
    dataIDMap_.emplace(type, s);
    const TypeInfo* parts = PartsType(type);
    switch (dt) {
      case DataType::Array:
        s->elementType = WriteStructure(parts->element, false);
        break;
      case DataType::Dictionary:
        s->elementType = WriteStructure(parts->key, true);
        s->dictValueType = WriteStructure(parts->value, false);
        break;
      default: {
        // Member names go out with the definition only. WriteObject later writes bare values, so
        // it has to walk the members in this same order.
        auto fields = mapper_.GetTypeMapper(*parts).GetAllSerializedFields();
        w_.WritePackedUInt32(static_cast<uint32_t>(fields.size()));
        s->hasFields = true;
        for (const Serialization::IObjectField* f : fields) {
          w_.WriteString(f->Name());
          auto fs = WriteStructure(&f->FieldType(), false);
          s->fields.push_back(fs);
        }
        break;
      }
    }
    return s;
  }

  void Put(bool v) { w_.WriteBit(v); }
  void Put(uint8_t v) { w_.WriteByte(v); }
  void Put(int8_t v) { w_.WriteSByte(v); }
  void Put(int16_t v) { w_.WriteInt16(v); }
  void Put(uint16_t v) { w_.WriteUInt16(v); }
  void Put(int32_t v) { w_.WriteInt32(v); }
  void Put(uint32_t v) { w_.WriteUInt32(v); }
  void Put(int64_t v) { w_.WriteInt64(v); }
  void Put(uint64_t v) { w_.WriteUInt64(v); }
  void Put(float v) { w_.WriteSingle(v); }
  void Put(double v) { w_.WriteDouble(v); }
  void Put(const ::Engine::Decimal& v) { w_.WriteDecimal(v); }

  // A scalar goes straight out when the data type is its own, packed or not; false otherwise.
  template <class T>
  bool WriteNative(const T& v, DataType dt) {
    if constexpr (::Engine::IntegerScalar<T> && sizeof(T) >= 4) {
      // Packed forms carry signed values as their two's-complement image.
      if (dt == ScalarDataType<T>(true)) {
        if constexpr (sizeof(T) == 4)
          w_.WritePackedUInt32(static_cast<uint32_t>(v));
        else
          w_.WritePackedUInt64(static_cast<uint64_t>(v));
        return true;
      }
    }
    if constexpr (std::is_same_v<T, bool> || ::Engine::IntegerScalar<T> || std::is_floating_point_v<T> ||
                  std::is_same_v<T, ::Engine::Decimal>) {
      if (dt == ScalarDataType<T>(false)) {
        Put(v);
        return true;
      }
    }
    return false;
  }

  // A value whose C++ type matches dt is done after the first line. Enums come past it, as do
  // values whose type differs from dt, and take the detour through a Value; a failed conversion
  // raises before any bit of the value itself is written.
  void WriteValue(const void* p, const TypeInfo& type, DataType dt) {
    if (::Engine::VisitScalar(type, p, [&](const auto& v) { return WriteNative(v, dt); })) return;
    // Otherwise the number converted to the data type's own kind; enum values as their underlying number.
    Value v;
    if (type.kind == TypeKind::Enum) {
      // The number arrives widened to 64 bits, and the copy takes its first bytes, which are the
      // low ones on a little-endian machine: a one-byte enum with value 3 leaves raw[0] = 3. The
      // alignment lets raw be read as an underlying type of up to 8 bytes.
      int64_t n = type.enumOps->get(p);
      alignas(8) unsigned char raw[8] = {};
      std::memcpy(raw, &n, type.element->size);
      v = Value::FromTyped(raw, *type.element);
    } else {
      v = Value::FromTyped(p, type);
    }
    auto as = [&](auto& out) {
      if (!v.ConvertTo(out))
        throw SerializationException("Unable to convert type [" + type.fullName + "] to data type " +
                                     Name(dt) + ".");
    };
    switch (dt) {
      case DataType::Boolean: {
        bool b = false;
        as(b);
        return w_.WriteBit(b);
      }
      case DataType::Byte: {
        uint8_t x = 0;
        as(x);
        return w_.WriteByte(x);
      }
      case DataType::SByte: {
        int8_t x = 0;
        as(x);
        return w_.WriteSByte(x);
      }
      case DataType::Int16: {
        int16_t x = 0;
        as(x);
        return w_.WriteInt16(x);
      }
      case DataType::UInt16: {
        uint16_t x = 0;
        // A character is taken by its code unit, so 'A' is written as 65 without passing through
        // ConvertTo.
        if (auto* c = v.TryGet<char16_t>())
          x = *c;
        else
          as(x);
        return w_.WriteUInt16(x);
      }
      case DataType::Int32:
      case DataType::PackedInt32: {
        int32_t x = 0;
        as(x);
        // The cast keeps the bit pattern: -1 goes out as 4294967295, and ReadNatural casts it back
        // to -1.
        return dt == DataType::Int32 ? w_.WriteInt32(x) : w_.WritePackedUInt32(static_cast<uint32_t>(x));
      }
      case DataType::UInt32:
      case DataType::PackedUInt32: {
        uint32_t x = 0;
        as(x);
        return dt == DataType::UInt32 ? w_.WriteUInt32(x) : w_.WritePackedUInt32(x);
      }
      case DataType::Int64:
      case DataType::PackedInt64: {
        int64_t x = 0;
        as(x);
        return dt == DataType::Int64 ? w_.WriteInt64(x) : w_.WritePackedUInt64(static_cast<uint64_t>(x));
      }
      case DataType::UInt64:
      case DataType::PackedUInt64: {
        uint64_t x = 0;
        as(x);
        return dt == DataType::UInt64 ? w_.WriteUInt64(x) : w_.WritePackedUInt64(x);
      }
      case DataType::Single: {
        float x = 0;
        as(x);
        return w_.WriteSingle(x);
      }
      case DataType::Double: {
        double x = 0;
        as(x);
        return w_.WriteDouble(x);
      }
      case DataType::Decimal: {
        ::Engine::Decimal x;
        as(x);
        return w_.WriteDecimal(x);
      }
      default:
        throw ::Engine::NotSupportedException("The data type is not supported: " + Name(dt));
    }
  }

  void WriteList(const void* p, const TypeInfo& type, const DS& s, int depth) {
    if (!s.elementType)
      throw ::Engine::InvalidOperationException(
          "Attempted to serialize an array without element data structure.");
    auto* list = const_cast<void*>(p);
    // Runs before the size is taken, since the hook gets a mutable list and may change its length.
    if (type.onBeforeSerialize) type.onBeforeSerialize(list);
    std::size_t n = type.list->size(list);
    w_.WritePackedUInt32(static_cast<uint32_t>(n));
    const DS& e = *s.elementType;
    // Only for elements with neither a presence bit nor a header of their own. The bits are those
    // WriteItem would give, so Reader need not know which path wrote them.
    if (n > 0 && IsSimpleData(e.dataType) && !e.canBeNull && ::Engine::IsPrimitiveKind(type.element->kind)) {
      // Numbers under a fixed simple structure: the element type is found once for the whole list.
      const void* first = type.list->at(list, 0);
      return ::Engine::VisitScalar(*type.element, first, [&]<class T>(const T&) {
        for (std::size_t i = 0; i < n; ++i) {
          const void* at = type.list->at(list, i);
          if constexpr (!std::is_same_v<T, ::Engine::NotScalar>)
            if (WriteNative(*static_cast<const T*>(at), e.dataType)) continue;
          WriteValue(at, *type.element, e.dataType);
        }
      });
    }
    for (std::size_t i = 0; i < n; ++i)
      WriteItem(type.list->at(list, i), type.element, s.elementType.get(), depth + 1);
  }

  // Entries follow the count as key, value, key, value in the order forEach gives them. Neither
  // side sorts, so two equal dictionaries with different iteration orders give different bytes.
  void WriteDictionary(const void* p, const TypeInfo& type, const DS& s, int depth) {
    if (!s.elementType)
      throw ::Engine::InvalidOperationException(
          "Attempted to serialize a dictionary without key data structure.");
    if (!s.dictValueType)
      throw ::Engine::InvalidOperationException(
          "Attempted to serialize a dictionary without value data structure.");
    if (type.onBeforeSerialize) type.onBeforeSerialize(const_cast<void*>(p));
    w_.WritePackedUInt32(static_cast<uint32_t>(type.dict->size(p)));
    type.dict->forEach(p, [&](const void* k, const void* v) {
      WriteItem(k, type.key, s.elementType.get(), depth + 1);
      WriteItem(v, type.value, s.dictValueType.get(), depth + 1);
    });
  }

  // Values go out in member order without names; Reader pairs them with the names it read in the
  // definition. The count check catches a structure built for another kind, but not one with as
  // many members in a different order.
  void WriteObject(const void* p, const TypeInfo& type, const DS& s, int depth) {
    if (!s.hasFields)
      throw ::Engine::InvalidOperationException(
          "Attempted to serialize an object without field data structure.");
    auto fields = mapper_.GetTypeMapper(type).GetAllSerializedFields();
    if (fields.size() != s.fields.size())
      throw ::Engine::InvalidOperationException(
          "Attempted to serialize an object with field count not matching field data structure.");
    if (type.onBeforeSerialize) type.onBeforeSerialize(const_cast<void*>(p));
    for (std::size_t i = 0; i < fields.size(); ++i) {
      Serialization::FieldValue v = fields[i]->GetValue(p);
      WriteItem(v.ptr, &fields[i]->FieldType(), s.fields[i].get(), depth + 1);
    }
  }

  IO::BitWriter& w_;
  Serialization::IObjectMapper& mapper_;
  bool packed_;
  // The last number given out. Since the first is 1, a structure with number 0 is a simple one.
  uint32_t dataIDCounter_ = 0;
  std::unordered_map<const TypeInfo*, DSPtr> dataIDMap_;
  std::vector<std::pair<const void*, const TypeInfo*>> active_;
};

// Reads one top-level value. Structure numbers are rebuilt by counting definitions as they come,
// so nothing may be skipped: data that has no place to go is still read through ReadUntyped, which
// keeps both the position and the count right.
class Reader {
 public:
  Reader(IO::BitReader& r, Serialization::IObjectMapper& mapper) : r_(r), mapper_(mapper) {}
  ~Reader() {
    for (auto& [id, s] : dataMap_) BreakParts(*s);
  }

  // ---- structures ----
  DSPtr ReadStructure(const TypeInfo* expected, int depth) {
    // expected is the slot's kind, or null when the caller takes anything. It serves to refuse a
    // misfit early and to tie members to their fields; the structure that comes back describes the
    // data, not the slot.
    Depth(depth);
    uint8_t header = r_.ReadByte();
    auto dt = static_cast<DataType>(header & 0x7F);
    bool canBeNull = (header & 0x80) != 0;
    if (expected && expected->kind != TypeKind::Object && dt != DataType::None) {
      DataType want = ExpectedDataType(*expected);
      if (!Readable(dt, want))
        throw SerializationException("The expected data type is " + Name(want) + " but found data type " +
                                     Name(dt) + ".");
    }
    if (!IsComplex(dt)) {
      auto s = std::make_shared<DS>();
      s->dataType = dt;
      s->canBeNull = canBeNull;
      return s;
    }
    if (r_.ReadBit()) {
      uint32_t id = r_.ReadPackedUInt32();
      auto it = dataMap_.find(id);
      if (it == dataMap_.end())
        throw SerializationException("Unable to find data structure with ID: " + std::to_string(id));
      // A copy, because one definition can serve several members and each use needs its own name,
      // field and owner; the parts are shared with the definition. The nullable flag is the
      // definition's and not that of the header just read, which matches Writer.
      auto copy = std::make_shared<DS>(*it->second);
      copy->fieldName.clear();
      copy->fieldInfo = nullptr;
      copy->fieldOwner = nullptr;
      return copy;
    }
    auto s = std::make_shared<DS>();
    s->dataID = ++dataIDCounter_;
    s->dataType = dt;
    s->canBeNull = canBeNull;
    dataMap_.emplace(s->dataID, s);
    const TypeInfo* parts = expected ? PartsType(expected) : nullptr;
    if (parts && parts->kind == TypeKind::Object) parts = nullptr;
    switch (dt) {
      case DataType::Array:
        s->elementType =
            ReadStructure(parts && parts->kind == TypeKind::List ? parts->element : nullptr, depth + 1);
        break;
      case DataType::Dictionary: {
        bool dict = parts && parts->kind == TypeKind::Dictionary;
        s->elementType = ReadStructure(dict ? parts->key : nullptr, depth + 1);
        s->dictValueType = ReadStructure(dict ? parts->value : nullptr, depth + 1);
        break;
      }
      default: {
        uint32_t count = r_.ReadPackedUInt32();
        // A count of 1000 with fewer than 16000 bits left raises here, before reserve allocates
        // for it.
        CheckCount(count, 16);  // a name's count byte and a header byte each
        s->hasFields = true;
        const Serialization::IObjectType* table =
            parts && parts->kind == TypeKind::Record ? &mapper_.GetTypeMapper(*parts) : nullptr;
        s->fields.reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
          std::string name = r_.ReadString();
          const Serialization::IObjectField* field = table ? table->GetField(name) : nullptr;
          if (field && !field->AllowDeserialize()) field = nullptr;
          auto fs = ReadStructure(field ? &field->FieldType() : nullptr, depth + 1);
          // A definition made just now is also held by dataMap_, and writing a member's name into
          // it would mark the shared entry. The copy made for a reference has a single holder and
          // simple structures have number 0, so neither is copied again.
          if (fs->dataID != 0 && fs.use_count() > 1) fs = std::make_shared<DS>(*fs);
          fs->fieldName = std::move(name);
          fs->fieldInfo = field;
          // Records which kind the lookup was made for, so FieldsIntoRecord can tell whether
          // fieldInfo applies to the record at hand.
          fs->fieldOwner = field ? parts : nullptr;
          s->fields.push_back(fs);
        }
        break;
      }
    }
    return s;
  }

  // ---- typed ----
  void ReadTyped(const TypeInfo& k, void* dest, const DSPtr& slot, int depth) {
    // Reads one slot into dest, which must already hold a constructed value of kind k. Without a
    // fixed structure the header is read first and checked against k; with one, only the presence
    // bit and the value follow.
    Depth(depth);
    if (k.kind == TypeKind::Object) {
      *static_cast<Value*>(dest) = ReadUntyped(slot, depth + 1);
      return;
    }
    DSPtr read;
    const DS* s = slot.get();
    if (!s || s->dataType == DataType::Any) {
      read = ReadStructure(&k, depth + 1);
      s = read.get();
    }
    if (s->dataType == DataType::None)
      throw SerializationException("Unable to deserialize data type none. The data appears to be broken.");
    // An absent value resets dest, so nothing it held before survives.
    if (s->canBeNull && !r_.ReadBit()) {
      k.zero(dest);
      return;
    }
    ReadPresent(k, dest, *s, depth);
  }

  // Fills an object that already exists. Members of a record that the data does not name keep
  // their values, while a list or dictionary is cleared before it is filled. A null in the data
  // leaves the object untouched.
  void Populate(const TypeInfo& k, void* obj, DSPtr s, int depth) {
    if (k.kind != TypeKind::List && k.kind != TypeKind::Dictionary && k.kind != TypeKind::Record)
      throw SerializationException("Type is unsupported for this type of deserialization: " + k.fullName);
    if (!s || s->dataType == DataType::Any) s = ReadStructure(&k, depth + 1);
    if (s->dataType == DataType::None)
      throw SerializationException("Unable to deserialize data type none. The data appears to be broken.");
    if (s->canBeNull && !r_.ReadBit()) return;
    if (k.kind == TypeKind::List) {
      if (k.list->readOnly)
        throw SerializationException("Read-only lists are not suppored for this type of deserialization.");
      if (k.list->fixedSize)
        throw SerializationException("Fixed-size lists are not suppored for this type of deserialization.");
    } else if (k.kind == TypeKind::Dictionary) {
      if (k.dict->readOnly)
        throw SerializationException(
            "Read-only dictionaries are not suppored for this type of deserialization.");
      if (k.dict->fixedSize)
        throw SerializationException(
            "Fixed-size dictionaries are not suppored for this type of deserialization.");
    }
    ReadPresent(k, obj, *s, depth);
  }

  // ---- untyped ----
  Value ReadUntyped(const DSPtr& slot, int depth) {
    // Builds a Value from the data alone. Objects and dictionaries both become a BPackObject, so
    // the result no longer tells which of the two was stored; arrays of simple elements go to
    // SimpleArray, others become a list of Values.
    Depth(depth);
    DSPtr read;
    const DS* s = slot.get();
    if (!s || s->dataType == DataType::Any) {
      read = ReadStructure(nullptr, depth + 1);
      s = read.get();
    }
    if (s->dataType == DataType::None)
      throw SerializationException("Unable to deserialize data type none. The data appears to be broken.");
    if (s->canBeNull && !r_.ReadBit()) return Value();
    switch (s->dataType) {
      case DataType::Object: {
        auto obj = std::make_shared<BPackObject>(static_cast<int>(s->fields.size()));
        for (auto& f : s->fields) {
          Value v = ReadUntyped(f, depth + 1);
          obj->Add(f->fieldName, std::move(v));
        }
        return Value(obj);
      }
      case DataType::Dictionary: {
        RequireKeyValue(*s, "deserialize");
        uint32_t count = r_.ReadPackedUInt32();
        CheckCount(count, MinBits(*s->elementType, 0) + MinBits(*s->dictValueType, 0));
        // At most 4096 places are set aside up front. CheckCount alone still admits large figures,
        // as a nullable item may take a single bit: 1 MB of data could claim some 4 million
        // entries of two such items.
        auto obj = std::make_shared<BPackObject>(static_cast<int>(std::min<uint32_t>(count, 4096)));
        for (uint32_t i = 0; i < count; ++i) {
          std::string key;
          // Keys are read as text whatever they were stored as, so an Int32 key 5 becomes "5".
          ReadTyped(::Engine::TypeOf<std::string>(), &key, s->elementType, depth + 1);
          Value v = ReadUntyped(s->dictValueType, depth + 1);
          obj->Add(key, std::move(v));
        }
        return Value(obj);
      }
      case DataType::Array: {
        if (!s->elementType)
          throw ::Engine::InvalidOperationException(
              "Attempted to deserialize an array without element data structure.");
        uint32_t count = r_.ReadPackedUInt32();
        CheckCount(count, MinBits(*s->elementType, 0));
        const DS& e = *s->elementType;
        if (IsSimpleData(e.dataType)) return SimpleArray(e, count, s->elementType, depth);
        std::shared_ptr<::Engine::ValueList> list = e.dataType == DataType::Any
                                                        ? std::make_shared<BPackArray>()
                                                        : std::make_shared<::Engine::ValueList>();
        list->reserve(std::min<uint32_t>(count, 4096));
        for (uint32_t i = 0; i < count; ++i) list->push_back(ReadUntyped(s->elementType, depth + 1));
        return Value(list);
      }
      default:
        if (!IsSimpleData(s->dataType))
          throw SerializationException("The data type is not supported for deserialization: " +
                                       Name(s->dataType));
        return ReadNatural(s->dataType);
    }
  }

 private:
  // Called on the way down, so deeply nested data raises instead of exhausting the stack. The
  // count can grow faster than Writer's: a Value inside a list takes one step in ReadTyped and one
  // more in ReadUntyped. The limit is therefore a multiple of MaxDepth.
  void Depth(int depth) {
    if (depth > 4 * BPack::MaxDepth)
      throw SerializationException("The data nests deeper than " + std::to_string(BPack::MaxDepth) +
                                   " levels.");
  }

  // A count from the data must fit what is left of it, each item taking at least `minBits`.
  void CheckCount(uint64_t count, uint64_t minBits) {
    // With a negative figure there is nothing to compare with and the count passes. Otherwise a
    // list claiming 100 Int32 elements needs 3200 bits and raises at once if only 800 are left. A
    // minimum of 0 is raised to 1, so a count can never exceed the number of bits left.
    int64_t left = r_.RemainingBits();
    if (left >= 0 && count * std::max<uint64_t>(minBits, 1) > static_cast<uint64_t>(left))
      throw ::Engine::EndOfStreamException("Unable to read beyond the end of the stream.");
  }

  // Gives a lower bound, not a size. A nullable item may be nothing but its presence bit, and
  // strings, arrays and packed numbers are put at 8 bits. A record of an Int32 and a Boolean gives
  // 33. Too low a bound only weakens CheckCount, while too high a one would refuse good data.
  static uint64_t MinBits(const DS& s, int depth) {
    if (s.canBeNull) return 1;
    switch (s.dataType) {
      case DataType::None:
        return 0;
      case DataType::Boolean:
        return 1;
      case DataType::Any:
        return 8;
      case DataType::Int16:
      case DataType::UInt16:
        return 16;
      case DataType::Int32:
      case DataType::UInt32:
      case DataType::Single:
        return 32;
      case DataType::Int64:
      case DataType::UInt64:
      case DataType::Double:
      case DataType::DateTime:
        return 64;
      case DataType::Decimal:
        return 128;
      case DataType::Object: {
        // Ends the walk through deep structures; 0 is still a valid lower bound.
        if (depth > 8) return 0;
        uint64_t n = 0;
        for (auto& f : s.fields) n += MinBits(*f, depth + 1);
        return n;
      }
      default:
        return 8;
    }
  }

  static void RequireKeyValue(const DS& s, const char* verb) {
    if (!s.elementType)
      throw ::Engine::InvalidOperationException(std::string("Attempted to ") + verb +
                                                " a dictionary without key data structure.");
    if (!s.dictValueType)
      throw ::Engine::InvalidOperationException(std::string("Attempted to ") + verb +
                                                " a dictionary without value data structure.");
  }

  Value ReadNatural(DataType dt) {
    switch (dt) {
      case DataType::Boolean:
        return Value(r_.ReadBit());
      case DataType::Byte:
        return Value(r_.ReadByte());
      case DataType::SByte:
        return Value(r_.ReadSByte());
      case DataType::Int16:
        return Value(r_.ReadInt16());
      case DataType::UInt16:
        return Value(r_.ReadUInt16());
      case DataType::Int32:
        return Value(r_.ReadInt32());
      case DataType::UInt32:
        return Value(r_.ReadUInt32());
      case DataType::Int64:
        return Value(r_.ReadInt64());
      case DataType::UInt64:
        return Value(r_.ReadUInt64());
      case DataType::PackedInt32:
        return Value(static_cast<int32_t>(r_.ReadPackedUInt32()));
      case DataType::PackedUInt32:
        return Value(r_.ReadPackedUInt32());
      case DataType::PackedInt64:
        return Value(static_cast<int64_t>(r_.ReadPackedUInt64()));
      case DataType::PackedUInt64:
        return Value(r_.ReadPackedUInt64());
      case DataType::Single:
        return Value(r_.ReadSingle());
      case DataType::Double:
        return Value(r_.ReadDouble());
      case DataType::Decimal:
        return Value(r_.ReadDecimal());
      case DataType::DateTime: {
        int64_t ms = r_.ReadInt64();
        // The first and last millisecond that a DateTime can hold. The check has to come before
        // the conversion, which would otherwise be given a number beyond the calendar.
        constexpr int64_t lo = -::Engine::DateTime::UnixEpochTicks / ::Engine::TimeSpan::TicksPerMillisecond;
        constexpr int64_t hi = (::Engine::DateTime::MaxTicks - ::Engine::DateTime::UnixEpochTicks) /
                               ::Engine::TimeSpan::TicksPerMillisecond;
        if (ms < lo || ms > hi)
          throw SerializationException("The date " + std::to_string(ms) + " lies outside the calendar.");
        // The result is in local time, so a Utc time that was written comes back as the same
        // instant in another form.
        return Value(::Engine::DateTime::FromUnixTimeMilliseconds(ms).ToLocalTime());
      }
      case DataType::String:
        return Value(r_.ReadString());
      default:
        throw SerializationException("Unable to deserialize unsupported data type: " + Name(dt));
    }
  }

  // Elements go through ReadTyped so that a presence bit is honoured, but a vector of T has no
  // place for null: a missing element of a nullable Int32 array comes back as the zero value of
  // int32_t.
  template <class T>
  Value TypedArray(uint32_t count, const DSPtr& element, int depth) {
    std::vector<T> items;
    items.reserve(std::min<uint32_t>(count, 4096));
    for (uint32_t i = 0; i < count; ++i)
      ReadTyped(::Engine::TypeOf<T>(), &items.emplace_back(), element, depth + 1);
    return Value::Box(std::move(items));
  }

  // Packed and plain forms of a number share a vector type, so the writer's packed setting does
  // not show in the result. The default case is String, the one type ReadNatural reads that has no
  // case here.
  Value SimpleArray(const DS& e, uint32_t count, const DSPtr& element, int depth) {
    switch (e.dataType) {
      case DataType::Boolean: {
        // std::vector<bool> has no addressable elements: bools come back as a list of values.
        auto v = Value::NewList();
        for (uint32_t i = 0; i < count; ++i) v.AsList()->push_back(ReadUntyped(element, depth + 1));
        return v;
      }
      case DataType::Byte:
        return TypedArray<uint8_t>(count, element, depth);
      case DataType::SByte:
        return TypedArray<int8_t>(count, element, depth);
      case DataType::Int16:
        return TypedArray<int16_t>(count, element, depth);
      case DataType::UInt16:
        return TypedArray<uint16_t>(count, element, depth);
      case DataType::Int32:
      case DataType::PackedInt32:
        return TypedArray<int32_t>(count, element, depth);
      case DataType::UInt32:
      case DataType::PackedUInt32:
        return TypedArray<uint32_t>(count, element, depth);
      case DataType::Int64:
      case DataType::PackedInt64:
        return TypedArray<int64_t>(count, element, depth);
      case DataType::UInt64:
      case DataType::PackedUInt64:
        return TypedArray<uint64_t>(count, element, depth);
      case DataType::Single:
        return TypedArray<float>(count, element, depth);
      case DataType::Double:
        return TypedArray<double>(count, element, depth);
      case DataType::Decimal:
        return TypedArray<::Engine::Decimal>(count, element, depth);
      case DataType::DateTime:
        return TypedArray<::Engine::DateTime>(count, element, depth);
      default:
        return TypedArray<std::string>(count, element, depth);
    }
  }

  // The value after its presence bit, into the kind `k`.
  void ReadPresent(const TypeInfo& k, void* dest, const DS& s, int depth) {
    if (k.kind == TypeKind::Nullable) return ReadPresent(*k.element, k.nullable->emplace(dest), s, depth);
    // The stored type picks the method and the slot's kind picks the variant, so the two need not
    // be alike.
    switch (s.dataType) {
      case DataType::Object:
        if (k.kind == TypeKind::Dictionary) return FieldsIntoDictionary(k, dest, s, depth);
        if (k.kind == TypeKind::Record) return FieldsIntoRecord(k, dest, s, depth);
        throw SerializationException("An object cannot be deserialized into type [" + k.fullName + "].");
      case DataType::Dictionary:
        if (k.kind == TypeKind::Dictionary) return EntriesIntoDictionary(k, dest, s, depth);
        if (k.kind == TypeKind::Record) return EntriesIntoRecord(k, dest, s, depth);
        throw SerializationException("A dictionary cannot be deserialized into type [" + k.fullName + "].");
      case DataType::Array:
        if (k.kind == TypeKind::List) return ReadList(k, dest, s, depth);
        throw SerializationException("An array cannot be deserialized into type [" + k.fullName + "].");
      default:
        break;
    }
    if (!IsSimpleData(s.dataType))
      throw SerializationException("Unable to deserialize unsupported data type: " + Name(s.dataType));
    // Fast paths where the stored kind is the slot's own.
    if (k.kind == TypeKind::Int32 && (s.dataType == DataType::Int32 || s.dataType == DataType::PackedInt32)) {
      *static_cast<int32_t*>(dest) =
          s.dataType == DataType::Int32 ? r_.ReadInt32() : static_cast<int32_t>(r_.ReadPackedUInt32());
      return;
    }
    if (k.kind == TypeKind::String && s.dataType == DataType::String) {
      *static_cast<std::string*>(dest) = r_.ReadString();
      return;
    }
    // Other pairings go through a Value of the stored type: Int16 data for an int64_t member is
    // read as int16_t and then widened.
    Value natural = ReadNatural(s.dataType);
    if (k.kind == TypeKind::Enum) {
      int64_t n = 0;
      // Cast and not converted, since a number above the int64_t maximum has no equal there:
      // 18446744073709551615 becomes -1, the same 64 bits.
      if (auto* u = natural.TryGet<uint64_t>())
        n = static_cast<int64_t>(*u);
      else if (!natural.ConvertTo(n))
        throw SerializationException("Unable to convert type [" + natural.Type()->fullName + "] to type [" +
                                     k.fullName + "] with value: " + natural.ToString());
      k.enumOps->set(dest, n);
      return;
    }
    bool ok = false;
    std::exception_ptr inner;
    // Both ways of failing, a false result and an exception, end as a SerializationException that
    // carries an inner exception.
    try {
      ok = natural.ConvertTo(k, dest);
    } catch (...) {
      inner = std::current_exception();
    }
    if (!ok) {
      std::string message = "Unable to convert type [" + natural.Type()->fullName + "] to type [" +
                            k.fullName + "] with value: " + natural.ToString();
      if (!inner) inner = std::make_exception_ptr(::Engine::FormatException(message));
      throw SerializationException(message, inner);
    }
  }

  void ReadList(const TypeInfo& k, void* list, const DS& s, int depth) {
    if (!s.elementType)
      throw ::Engine::InvalidOperationException(
          "Attempted to deserialize an array without element data structure.");
    uint32_t count = r_.ReadPackedUInt32();
    CheckCount(count, MinBits(*s.elementType, 0));
    // The old elements go only after the count has passed its check, so an impossible count leaves
    // the list as it was. A later failure leaves it partly filled.
    k.list->clear(list);
    k.list->reserve(list, std::min<uint32_t>(count, 65536));
    const DS& e = *s.elementType;
    if (IsSimpleData(e.dataType) && !e.canBeNull && ::Engine::IsPrimitiveKind(k.element->kind)) {
      // Numbers under a fixed simple structure: no per-element structure or presence bit.
      for (uint32_t i = 0; i < count; ++i) ReadPresent(*k.element, k.list->append(list), e, depth + 1);
    } else {
      for (uint32_t i = 0; i < count; ++i)
        ReadTyped(*k.element, k.list->append(list), s.elementType, depth + 1);
    }
    if (k.onAfterDeserialize) k.onAfterDeserialize(list);
  }

  void EntriesIntoDictionary(const TypeInfo& k, void* dict, const DS& s, int depth) {
    RequireKeyValue(s, "deserialize");
    uint32_t count = r_.ReadPackedUInt32();
    CheckCount(count, MinBits(*s.elementType, 0) + MinBits(*s.dictValueType, 0));
    k.dict->clear(dict);
    k.dict->reserve(dict, std::min<uint32_t>(count, 65536));
    for (uint32_t i = 0; i < count; ++i) {
      // Key and value are made anew for each entry, so nothing of the previous one shows through
      // where a record leaves members out. The pair goes in once both are complete, and a key that
      // is already there raises.
      auto key = k.key->make();
      auto value = k.value->make();
      ReadTyped(*k.key, key.get(), s.elementType, depth + 1);
      ReadTyped(*k.value, value.get(), s.dictValueType, depth + 1);
      if (!k.dict->insert(dict, key.get(), value.get()))
        throw ::Engine::DuplicateKeyException(Value::FromTyped(key.get(), *k.key).ToString());
    }
    if (k.onAfterDeserialize) k.onAfterDeserialize(dict);
  }

  void ReadIntoField(const Serialization::IObjectField& field, void* obj, const DSPtr& s, int depth) {
    // A member with an address is read in place. Any other is read into a temporary that starts as
    // a copy of the current value, so a record member whose data names one of its two members
    // keeps the other. Store then hands the whole back.
    if (void* at = field.Address(obj)) return ReadTyped(field.FieldType(), at, s, depth + 1);
    auto temp = field.FieldType().make();
    Serialization::FieldValue current = field.GetValue(obj);
    if (current.ptr) field.FieldType().copy(temp.get(), current.ptr);
    ReadTyped(field.FieldType(), temp.get(), s, depth + 1);
    field.Store(obj, temp.get());
  }

  void EntriesIntoRecord(const TypeInfo& k, void* obj, const DS& s, int depth) {
    RequireKeyValue(s, "deserialize");
    uint32_t count = r_.ReadPackedUInt32();
    CheckCount(count, MinBits(*s.elementType, 0) + MinBits(*s.dictValueType, 0));
    const auto& table = mapper_.GetTypeMapper(k);
    for (uint32_t i = 0; i < count; ++i) {
      std::string key;
      ReadTyped(::Engine::TypeOf<std::string>(), &key, s.elementType, depth + 1);
      const Serialization::IObjectField* field = table.GetField(key);
      // The value of an unknown or closed member must still be read, since the next key starts
      // right after its last bit.
      if (field && field->AllowDeserialize())
        ReadIntoField(*field, obj, s.dictValueType, depth);
      else
        ReadUntyped(s.dictValueType, depth + 1);
    }
    if (k.onAfterDeserialize) k.onAfterDeserialize(obj);
  }

  void FieldsIntoDictionary(const TypeInfo& k, void* dict, const DS& s, int depth) {
    if (!s.hasFields)
      throw ::Engine::InvalidOperationException(
          "Attempted to deserialize an object without field data structure.");
    // Member names are text, so the key must be a string or a Value that can hold one. The check
    // stands before clear, so a refusal leaves the dictionary unchanged.
    if (k.key->kind != TypeKind::String && k.key->kind != TypeKind::Object)
      throw SerializationException(
          "Unable to deserialize an object into a dictionary that does not support string keys.");
    k.dict->clear(dict);
    k.dict->reserve(dict, s.fields.size());
    for (auto& f : s.fields) {
      auto key = k.key->make();
      Value(f->fieldName).ConvertTo(*k.key, key.get());
      auto value = k.value->make();
      ReadTyped(*k.value, value.get(), f, depth + 1);
      if (!k.dict->insert(dict, key.get(), value.get())) throw ::Engine::DuplicateKeyException(f->fieldName);
    }
    if (k.onAfterDeserialize) k.onAfterDeserialize(dict);
  }

  void FieldsIntoRecord(const TypeInfo& k, void* obj, const DS& s, int depth) {
    if (!s.hasFields)
      throw ::Engine::InvalidOperationException(
          "Attempted to deserialize an object without field data structure.");
    const Serialization::IObjectType* table = nullptr;
    for (auto& f : s.fields) {
      const Serialization::IObjectField* field = f->fieldInfo;
      // fieldInfo is used as it stands only when it was looked up for this very kind. Members
      // without a field have a null owner and are looked up by name again for each record.
      if (f->fieldOwner != &k) {
        // A definition met first against another kind: find the member by name here.
        if (!table) table = &mapper_.GetTypeMapper(k);
        field = table->GetField(f->fieldName);
        if (field && !field->AllowDeserialize()) field = nullptr;
      }
      if (field)
        ReadIntoField(*field, obj, f, depth);
      else
        ReadUntyped(f, depth + 1);
    }
    if (k.onAfterDeserialize) k.onAfterDeserialize(obj);
  }

  IO::BitReader& r_;
  Serialization::IObjectMapper& mapper_;
  // Must rise by one per definition, in step with Writer's counter, or references would find the
  // wrong structure.
  uint32_t dataIDCounter_ = 0;
  std::unordered_map<uint32_t, DSPtr> dataMap_;
};

Serialization::IObjectMapper& MapperOr(Serialization::IObjectMapper* mapper) {
  return mapper ? *mapper : Serialization::ObjectMappers::AllFieldMapper;
}

void LogCaught(const std::exception& e) {
  if (BPack::EnableLogging()) Logging::LogException(e);
}

}  // namespace

bool BPack::EnableLogging() { return enableLogging.Share()->load(); }
void BPack::SetEnableLogging(bool enabled) { enableLogging.Share()->store(enabled); }

// Repeated calls can put several values on one writer; each call numbers its structures from 1
// again. A null value is passed on without its type, gets a None header and then raises in
// WriteItem.
void BPack::Serialize(const void* value, const TypeInfo& type, IO::BitWriter& writer, IObjectMapper* mapper,
                      bool packed) {
  Writer w(writer, MapperOr(mapper), packed);
  w.WriteItem(value, value ? &type : nullptr, nullptr, 0);
  writer.Flush(false);
}

void BPack::Serialize(const void* value, const TypeInfo& type, IO::Stream* stream, IObjectMapper* mapper,
                      bool packed) {
  IO::BitWriter writer(stream);
  Writer w(writer, MapperOr(mapper), packed);
  w.WriteItem(value, value ? &type : nullptr, nullptr, 0);
  writer.Flush(true);
}

std::vector<uint8_t> BPack::Serialize(const void* value, const TypeInfo& type, IObjectMapper* mapper,
                                      bool packed) {
  IO::MemoryStream stream(4096);
  Serialize(value, type, &stream, mapper, packed);
  return stream.TakeBytes();
}

Value BPack::Deserialize(IO::BitReader& reader, IObjectMapper* mapper) {
  Reader r(reader, MapperOr(mapper));
  return r.ReadUntyped(nullptr, 0);
}

Value BPack::Deserialize(std::span<const uint8_t> data, IObjectMapper* mapper) {
  auto stream = IO::MemoryStream::ReadOnly(data);
  // The length is given in bits, 80 for 10 bytes, so the reader knows where the data ends.
  IO::BitReader reader(&stream, static_cast<int64_t>(data.size()) * 8);
  return Deserialize(reader, mapper);
}

Value BPack::Deserialize(IO::Stream* stream, IObjectMapper* mapper) {
  if (!stream) throw ::Engine::ArgumentNullException("stream");
  IO::BitReader reader(stream);
  return Deserialize(reader, mapper);
}

void BPack::Deserialize(IO::BitReader& reader, const TypeInfo& type, void* dest, IObjectMapper* mapper) {
  if (!dest) throw ::Engine::ArgumentNullException("obj");
  // Members that the data does not name are thereby reset, where Populate would keep them.
  type.zero(dest);
  Reader r(reader, MapperOr(mapper));
  r.ReadTyped(type, dest, nullptr, 0);
}

void BPack::Deserialize(std::span<const uint8_t> data, const TypeInfo& type, void* dest,
                        IObjectMapper* mapper) {
  auto stream = IO::MemoryStream::ReadOnly(data);
  IO::BitReader reader(&stream, static_cast<int64_t>(data.size()) * 8);
  Deserialize(reader, type, dest, mapper);
}

void BPack::Deserialize(IO::Stream* stream, const TypeInfo& type, void* dest, IObjectMapper* mapper) {
  if (!stream) throw ::Engine::ArgumentNullException("stream");
  IO::BitReader reader(stream);
  Deserialize(reader, type, dest, mapper);
}

void BPack::Populate(IO::BitReader& reader, const TypeInfo& type, void* obj, IObjectMapper* mapper) {
  if (!obj) throw ::Engine::ArgumentNullException("obj");
  Reader r(reader, MapperOr(mapper));
  r.Populate(type, obj, nullptr, 0);
}

void BPack::Populate(std::span<const uint8_t> data, const TypeInfo& type, void* obj, IObjectMapper* mapper) {
  auto stream = IO::MemoryStream::ReadOnly(data);
  IO::BitReader reader(&stream, static_cast<int64_t>(data.size()) * 8);
  Populate(reader, type, obj, mapper);
}

void BPack::Populate(IO::Stream* stream, const TypeInfo& type, void* obj, IObjectMapper* mapper) {
  if (!stream) throw ::Engine::ArgumentNullException("stream");
  if (!obj) throw ::Engine::ArgumentNullException("obj");
  IO::BitReader reader(stream);
  Populate(reader, type, obj, mapper);
}

namespace {

// Runs `read`; false, `clear` run and the error logged when it raises.
template <class Read, class Clear>
bool Tried(Read read, Clear clear) {
  // Nothing rewinds the reader after a failure: it stays where the exception struck. Exceptions
  // not derived from std::exception pass through to the caller.
  try {
    read();
    return true;
  } catch (const std::exception& e) {
    clear();
    LogCaught(e);
    return false;
  }
}

}  // namespace

bool BPack::TryDeserialize(IO::BitReader& reader, Value& result, IObjectMapper* mapper) {
  return Tried([&] { result = Deserialize(reader, mapper); }, [&] { result = Value(); });
}

bool BPack::TryDeserialize(IO::Stream* stream, Value& result, IObjectMapper* mapper) {
  // A null stream raises even in the Try form, because the check stands outside Tried.
  if (!stream) throw ::Engine::ArgumentNullException("stream");
  return Tried([&] { result = Deserialize(stream, mapper); }, [&] { result = Value(); });
}

bool BPack::TryDeserialize(IO::BitReader& reader, const TypeInfo& type, void* result, IObjectMapper* mapper) {
  if (!result) throw ::Engine::ArgumentNullException("result");
  // A failure can strike halfway, with some members already filled; the zero call keeps half a
  // value from reaching the caller.
  return Tried([&] { Deserialize(reader, type, result, mapper); }, [&] { type.zero(result); });
}

bool BPack::TryDeserialize(IO::Stream* stream, const TypeInfo& type, void* result, IObjectMapper* mapper) {
  if (!stream) throw ::Engine::ArgumentNullException("stream");
  if (!result) throw ::Engine::ArgumentNullException("result");
  return Tried([&] { Deserialize(stream, type, result, mapper); }, [&] { type.zero(result); });
}

bool BPack::TryDeserialize(std::span<const uint8_t> data, Value& result, IObjectMapper* mapper) {
  try {
    result = Deserialize(data, mapper);
    return true;
  } catch (const std::exception& e) {
    result = Value();
    LogCaught(e);
    return false;
  }
}

bool BPack::TryDeserialize(std::span<const uint8_t> data, const TypeInfo& type, void* result,
                           IObjectMapper* mapper) {
  if (!result) throw ::Engine::ArgumentNullException("result");
  try {
    Deserialize(data, type, result, mapper);
    return true;
  } catch (const std::exception& e) {
    // Runs before the logging, so the result is already reset should the logger itself raise.
    type.zero(result);
    LogCaught(e);
    return false;
  }
}

}  // namespace Utils
