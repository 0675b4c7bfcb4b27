#include "platform/runtime/Value.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"

namespace Engine {

Value::Value(std::shared_ptr<ValueList> list) {
  if (list) v_ = std::move(list);
}

Value::Value(std::shared_ptr<ValueMap> map) {
  if (map) v_ = std::move(map);
}

Value Value::Box(std::shared_ptr<void> object, const TypeInfo& type) {
  Value v;
  if (object) v.v_ = BoxedObject{std::move(object), &type};
  return v;
}

Value Value::NewList() { return Value(std::make_shared<ValueList>()); }
Value Value::NewMap() { return Value(std::make_shared<ValueMap>()); }

bool Value::IsNumber() const {
  auto k = GetKind();
  return k >= Kind::SByte && k <= Kind::Decimal;
}

bool Value::IsInteger() const {
  auto k = GetKind();
  return k >= Kind::SByte && k <= Kind::UInt64;
}

ValueList* Value::AsList() const {
  auto* p = std::get_if<std::shared_ptr<ValueList>>(&v_);
  return p ? p->get() : nullptr;
}

ValueMap* Value::AsMap() const {
  auto* p = std::get_if<std::shared_ptr<ValueMap>>(&v_);
  return p ? p->get() : nullptr;
}

std::shared_ptr<ValueList> Value::ListPtr() const {
  auto* p = std::get_if<std::shared_ptr<ValueList>>(&v_);
  return p ? *p : nullptr;
}

std::shared_ptr<ValueMap> Value::MapPtr() const {
  auto* p = std::get_if<std::shared_ptr<ValueMap>>(&v_);
  return p ? *p : nullptr;
}

void Value::ThrowWrongKind() const {
  throw InvalidOperationException("The value holds " + std::string(ValueKindName(GetKind())) + ".");
}

std::string_view ValueKindName(Value::Kind kind) {
  static constexpr std::string_view names[] = {"Null",   "Bool",   "Char",       "SByte",   "Byte",
                                               "Int16",  "UInt16", "Int32",      "UInt32",  "Int64",
                                               "UInt64", "Single", "Double",     "Decimal", "DateTime",
                                               "String", "List",   "Dictionary", "Object"};
  return names[static_cast<std::size_t>(kind)];
}

const TypeInfo* Value::Type() const {
  switch (GetKind()) {
    case Kind::Null:
      return nullptr;
    case Kind::Bool:
      return &TypeOf<bool>();
    case Kind::Char:
      return &TypeOf<char16_t>();
    case Kind::SByte:
      return &TypeOf<int8_t>();
    case Kind::Byte:
      return &TypeOf<uint8_t>();
    case Kind::Int16:
      return &TypeOf<int16_t>();
    case Kind::UInt16:
      return &TypeOf<uint16_t>();
    case Kind::Int32:
      return &TypeOf<int32_t>();
    case Kind::UInt32:
      return &TypeOf<uint32_t>();
    case Kind::Int64:
      return &TypeOf<int64_t>();
    case Kind::UInt64:
      return &TypeOf<uint64_t>();
    case Kind::Single:
      return &TypeOf<float>();
    case Kind::Double:
      return &TypeOf<double>();
    case Kind::Decimal:
      return &TypeOf<Engine::Decimal>();
    case Kind::DateTime:
      return &TypeOf<Engine::DateTime>();
    case Kind::String:
      return &TypeOf<std::string>();
    case Kind::List:
      return &AsList()->ListType();
    case Kind::Dictionary:
      return &AsMap()->MapType();
    case Kind::Object:
      return AsObject()->type;
  }
  return nullptr;
}

const void* Value::Data() const {
  return std::visit(
      [](const auto& x) -> const void* {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, std::monostate>)
          return nullptr;
        else if constexpr (std::is_same_v<X, std::shared_ptr<ValueList>> ||
                           std::is_same_v<X, std::shared_ptr<ValueMap>>)
          return x.get();
        else if constexpr (std::is_same_v<X, BoxedObject>)
          return x.ptr.get();
        else
          return &x;
      },
      v_);
}

Value Value::FromTyped(const void* data, const TypeInfo& type) {
  switch (type.kind) {
    case TypeKind::Bool:
      return Value(*static_cast<const bool*>(data));
    case TypeKind::Char:
      if (type.size == 1)
        return Value(static_cast<char16_t>(static_cast<unsigned char>(*static_cast<const char*>(data))));
      return Value(*static_cast<const char16_t*>(data));
    case TypeKind::SByte:
      return Value(*static_cast<const int8_t*>(data));
    case TypeKind::Byte:
      return Value(*static_cast<const uint8_t*>(data));
    case TypeKind::Int16:
      return Value(*static_cast<const int16_t*>(data));
    case TypeKind::UInt16:
      return Value(*static_cast<const uint16_t*>(data));
    case TypeKind::Int32:
      return Value(*static_cast<const int32_t*>(data));
    case TypeKind::UInt32:
      return Value(*static_cast<const uint32_t*>(data));
    case TypeKind::Int64:
      return Value(*static_cast<const int64_t*>(data));
    case TypeKind::UInt64:
      return Value(*static_cast<const uint64_t*>(data));
    case TypeKind::Single:
      return Value(*static_cast<const float*>(data));
    case TypeKind::Double:
      return Value(*static_cast<const double*>(data));
    case TypeKind::Decimal:
      return Value(*static_cast<const Engine::Decimal*>(data));
    case TypeKind::DateTime:
      return Value(*static_cast<const Engine::DateTime*>(data));
    case TypeKind::String:
      return Value(*static_cast<const std::string*>(data));
    case TypeKind::Object:
      return *static_cast<const Value*>(data);
    case TypeKind::Nullable: {
      const void* held = type.nullable->get(data);
      return held ? FromTyped(held, *type.element) : Value();
    }
    default:
      break;
  }
  if (&type == &TypeOf<ValueList>())
    return Value(std::make_shared<ValueList>(*static_cast<const ValueList*>(data)));
  if (&type == &TypeOf<ValueMap>())
    return Value(std::make_shared<ValueMap>(*static_cast<const ValueMap*>(data)));
  auto copy = type.make();
  type.copy(copy.get(), data);
  return Box(std::move(copy), type);
}

Value Value::Tree(const void* data, const TypeInfo& type) {
  switch (type.kind) {
    case TypeKind::Record: {
      auto map = std::make_shared<ValueMap>();
      for (const MemberInfo& m : type.Members()) {
        if (m.isProperty) {
          if (!m.getter) continue;
          auto temp = m.type->make();
          m.Get(data, temp.get());
          map->emplace(m.name, Tree(temp.get(), *m.type));
        } else {
          map->emplace(m.name, Tree(m.Address(data), *m.type));
        }
      }
      return Value(map);
    }
    case TypeKind::List: {
      auto list = std::make_shared<ValueList>();
      auto* p = const_cast<void*>(data);
      std::size_t n = type.list->size(p);
      list->reserve(n);
      for (std::size_t i = 0; i < n; ++i) list->push_back(Tree(type.list->at(p, i), *type.element));
      return Value(list);
    }
    case TypeKind::Dictionary: {
      auto map = std::make_shared<ValueMap>();
      type.dict->forEach(data, [&](const void* k, const void* v) {
        map->emplace(FromTyped(k, *type.key).ToString(), Tree(v, *type.value));
      });
      return Value(map);
    }
    case TypeKind::Nullable: {
      const void* held = type.nullable->get(data);
      return held ? Tree(held, *type.element) : Value();
    }
    case TypeKind::Enum:
      return Value(type.enumOps->get(data));
    default:
      return FromTyped(data, type);
  }
}

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// An integer as the managed runtime's integer parse takes it: white space, optional sign, digits.
bool ParseInteger(std::string_view text, bool& negative, uint64_t& magnitude) {
  text = Trim(text);
  negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    if (magnitude > (UINT64_MAX - static_cast<unsigned>(c - '0')) / 10) return false;
    magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
  }
  return true;
}

bool ParseFloating(std::string_view text, double& out) {
  text = Trim(text);
  if (text == "NaN") {
    out = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  if (text == "Infinity" || text == "+Infinity") {
    out = std::numeric_limits<double>::infinity();
    return true;
  }
  if (text == "-Infinity") {
    out = -std::numeric_limits<double>::infinity();
    return true;
  }
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  if (text.empty() || text[0] == '+' || text[0] == 'i' || text[0] == 'I' || text[0] == 'n' || text[0] == 'N')
    return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Beyond the double's range: the managed parse gives infinity (or zero for underflow).
    out = std::strtod(std::string(text).c_str(), nullptr);
    return end == text.data() + text.size();
  }
  return ec == std::errc() && end == text.data() + text.size();
}

// The source as a number: signed, unsigned or floating; `kind` says which one holds.
struct Number {
  enum { None, Signed, Unsigned, Floating, Dec } kind = None;
  int64_t s = 0;
  uint64_t u = 0;
  double d = 0;
  Decimal dec;
};

Number AsNumber(const Value& v) {
  Number n;
  switch (v.GetKind()) {
    case Value::Kind::Bool:
      n.kind = Number::Signed, n.s = v.Get<bool>() ? 1 : 0;
      break;
    case Value::Kind::SByte:
      n.kind = Number::Signed, n.s = v.Get<int8_t>();
      break;
    case Value::Kind::Int16:
      n.kind = Number::Signed, n.s = v.Get<int16_t>();
      break;
    case Value::Kind::Int32:
      n.kind = Number::Signed, n.s = v.Get<int32_t>();
      break;
    case Value::Kind::Int64:
      n.kind = Number::Signed, n.s = v.Get<int64_t>();
      break;
    case Value::Kind::Byte:
      n.kind = Number::Unsigned, n.u = v.Get<uint8_t>();
      break;
    case Value::Kind::UInt16:
      n.kind = Number::Unsigned, n.u = v.Get<uint16_t>();
      break;
    case Value::Kind::UInt32:
      n.kind = Number::Unsigned, n.u = v.Get<uint32_t>();
      break;
    case Value::Kind::UInt64:
      n.kind = Number::Unsigned, n.u = v.Get<uint64_t>();
      break;
    case Value::Kind::Single:
      n.kind = Number::Floating, n.d = v.Get<float>();
      break;
    case Value::Kind::Double:
      n.kind = Number::Floating, n.d = v.Get<double>();
      break;
    case Value::Kind::Decimal:
      n.kind = Number::Dec, n.dec = v.Get<Decimal>();
      break;
    default:
      break;
  }
  return n;
}

// Rounds half to even and answers the integer as sign and magnitude; false when it does not fit 64 bits.
bool RoundToInteger(const Number& n, bool& negative, uint64_t& magnitude) {
  switch (n.kind) {
    case Number::Signed:
      negative = n.s < 0;
      magnitude = negative ? 0 - static_cast<uint64_t>(n.s) : static_cast<uint64_t>(n.s);
      return true;
    case Number::Unsigned:
      negative = false;
      magnitude = n.u;
      return true;
    case Number::Floating: {
      if (!std::isfinite(n.d)) return false;
      double r = std::nearbyint(n.d);  // the default rounding mode is half to even
      negative = r < 0;
      double a = std::fabs(r);
      if (a >= 18446744073709551616.0) return false;
      magnitude = static_cast<uint64_t>(a);
      return true;
    }
    case Number::Dec: {
      std::string text = n.dec.ToString();
      negative = !text.empty() && text[0] == '-';
      if (negative) text.erase(0, 1);
      auto point = text.find('.');
      std::string whole = text.substr(0, point);
      std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
      uint64_t m = 0;
      for (char c : whole) {
        if (m > (UINT64_MAX - static_cast<unsigned>(c - '0')) / 10) return false;
        m = m * 10 + static_cast<unsigned>(c - '0');
      }
      if (!fraction.empty()) {
        bool restNonZero = fraction.find_first_not_of('0', 1) != std::string::npos;
        if (fraction[0] > '5' || (fraction[0] == '5' && (restNonZero || (m & 1) != 0))) {
          if (m == UINT64_MAX) return false;
          ++m;
        }
      }
      magnitude = m;
      if (m == 0) negative = false;
      return true;
    }
    default:
      return false;
  }
}

template <class T>
bool StoreInteger(bool negative, uint64_t magnitude, void* dest) {
  if constexpr (std::is_signed_v<T>) {
    uint64_t limit = negative ? static_cast<uint64_t>(std::numeric_limits<T>::max()) + 1
                              : static_cast<uint64_t>(std::numeric_limits<T>::max());
    if (magnitude > limit) return false;
    *static_cast<T*>(dest) = negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
  } else {
    if ((negative && magnitude != 0) || magnitude > std::numeric_limits<T>::max()) return false;
    *static_cast<T*>(dest) = static_cast<T>(magnitude);
  }
  return true;
}

bool ToInteger(const Value& v, TypeKind kind, void* dest) {
  bool negative = false;
  uint64_t magnitude = 0;
  if (auto* s = v.AsString()) {
    if (!ParseInteger(*s, negative, magnitude)) return false;
  } else if (auto* c = v.TryGet<char16_t>()) {
    magnitude = *c;
  } else if (!RoundToInteger(AsNumber(v), negative, magnitude)) {
    return false;
  }
  switch (kind) {
    case TypeKind::SByte:
      return StoreInteger<int8_t>(negative, magnitude, dest);
    case TypeKind::Byte:
      return StoreInteger<uint8_t>(negative, magnitude, dest);
    case TypeKind::Int16:
      return StoreInteger<int16_t>(negative, magnitude, dest);
    case TypeKind::UInt16:
      return StoreInteger<uint16_t>(negative, magnitude, dest);
    case TypeKind::Int32:
      return StoreInteger<int32_t>(negative, magnitude, dest);
    case TypeKind::UInt32:
      return StoreInteger<uint32_t>(negative, magnitude, dest);
    case TypeKind::Int64:
      return StoreInteger<int64_t>(negative, magnitude, dest);
    case TypeKind::UInt64:
      return StoreInteger<uint64_t>(negative, magnitude, dest);
    default:
      return false;
  }
}

bool ToDouble(const Value& v, double& out) {
  if (auto* s = v.AsString()) return ParseFloating(*s, out);
  Number n = AsNumber(v);
  switch (n.kind) {
    case Number::Signed:
      out = static_cast<double>(n.s);
      return true;
    case Number::Unsigned:
      out = static_cast<double>(n.u);
      return true;
    case Number::Floating:
      out = n.d;
      return true;
    case Number::Dec:
      out = n.dec.ToDouble();
      return true;
    default:
      return false;
  }
}

bool ToDecimal(const Value& v, Decimal& out) {
  try {
    if (auto* s = v.AsString()) return Decimal::TryParse(*s, out);
    Number n = AsNumber(v);
    switch (n.kind) {
      case Number::Signed:
        out = Decimal(n.s);
        return true;
      case Number::Unsigned:
        out = Decimal(n.u);
        return true;
      case Number::Floating:
        out = Decimal::FromDouble(n.d);
        return true;
      case Number::Dec:
        out = n.dec;
        return true;
      default:
        return false;
    }
  } catch (const Exception&) {
    return false;
  }
}

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// One UTF-16 code unit from a text of exactly one character of the basic plane.
bool SingleCodeUnit(const std::string& s, char16_t& out) {
  auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  if (s.size() == 1 && b(0) < 0x80) {
    out = b(0);
    return true;
  }
  if (s.size() == 2 && (b(0) & 0xE0) == 0xC0 && (b(1) & 0xC0) == 0x80) {
    out = static_cast<char16_t>(((b(0) & 0x1F) << 6) | (b(1) & 0x3F));
    return out >= 0x80;
  }
  if (s.size() == 3 && (b(0) & 0xF0) == 0xE0 && (b(1) & 0xC0) == 0x80 && (b(2) & 0xC0) == 0x80) {
    out = static_cast<char16_t>(((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F));
    return out >= 0x800;
  }
  return false;
}

}  // namespace

bool Value::ConvertTo(const TypeInfo& type, void* dest) const {
  if (type.kind == TypeKind::Object) {
    *static_cast<Value*>(dest) = *this;
    return true;
  }
  if (IsNull()) {
    type.zero(dest);
    return true;
  }
  const TypeInfo* own = Type();
  if (own == &type) {
    type.copy(dest, Data());
    return true;
  }
  switch (type.kind) {
    case TypeKind::Bool: {
      if (auto* s = AsString()) {
        auto t = Trim(*s);
        if (EqualsIgnoreCase(t, "true")) return *static_cast<bool*>(dest) = true, true;
        if (EqualsIgnoreCase(t, "false")) return *static_cast<bool*>(dest) = false, true;
        return false;
      }
      Number n = AsNumber(*this);
      switch (n.kind) {
        case Number::Signed:
          *static_cast<bool*>(dest) = n.s != 0;
          return true;
        case Number::Unsigned:
          *static_cast<bool*>(dest) = n.u != 0;
          return true;
        case Number::Floating:
          *static_cast<bool*>(dest) = n.d != 0;
          return true;
        case Number::Dec:
          *static_cast<bool*>(dest) = !n.dec.IsZero();
          return true;
        default:
          return false;
      }
    }
    case TypeKind::Char: {
      char16_t c = 0;
      if (auto* s = AsString()) {
        if (!SingleCodeUnit(*s, c)) return false;
      } else {
        if (!IsInteger()) return false;
        uint16_t u = 0;
        if (!ToInteger(*this, TypeKind::UInt16, &u)) return false;
        c = u;
      }
      if (type.size == 1) {
        if (c > 0x7F) return false;
        *static_cast<char*>(dest) = static_cast<char>(c);
      } else {
        *static_cast<char16_t*>(dest) = c;
      }
      return true;
    }
    case TypeKind::SByte:
    case TypeKind::Byte:
    case TypeKind::Int16:
    case TypeKind::UInt16:
    case TypeKind::Int32:
    case TypeKind::UInt32:
    case TypeKind::Int64:
    case TypeKind::UInt64: {
      if (GetKind() == Kind::Char && !IsIntegerKind(type.kind)) return false;
      // Convert through a buffer so that a failed range check leaves `dest` unchanged.
      alignas(8) unsigned char buffer[8];
      if (!ToInteger(*this, type.kind, buffer)) return false;
      std::memcpy(dest, buffer, type.size);
      return true;
    }
    case TypeKind::Single:
    case TypeKind::Double: {
      if (GetKind() == Kind::Char || GetKind() == Kind::DateTime) return false;
      double d = 0;
      if (!ToDouble(*this, d)) return false;
      if (type.kind == TypeKind::Single)
        *static_cast<float*>(dest) = static_cast<float>(d);
      else
        *static_cast<double*>(dest) = d;
      return true;
    }
    case TypeKind::Decimal: {
      Engine::Decimal d;
      if (!ToDecimal(*this, d)) return false;
      *static_cast<Engine::Decimal*>(dest) = d;
      return true;
    }
    case TypeKind::String: {
      auto k = GetKind();
      if (k == Kind::List || k == Kind::Dictionary ||
          (k == Kind::Object && AsObject()->type->kind != TypeKind::Enum))
        return false;
      *static_cast<std::string*>(dest) = ToString();
      return true;
    }
    case TypeKind::DateTime: {
      auto* s = AsString();
      if (!s) return false;
      auto parsed = Engine::DateTime::TryParse(Trim(*s));
      if (!parsed) return false;
      *static_cast<Engine::DateTime*>(dest) = *parsed;
      return true;
    }
    case TypeKind::Enum: {
      if (!IsInteger()) return false;
      int64_t n = 0;
      if (auto* u = TryGet<uint64_t>())
        n = static_cast<int64_t>(*u);
      else if (!ToInteger(*this, TypeKind::Int64, &n))
        return false;
      type.enumOps->set(dest, n);
      return true;
    }
    case TypeKind::Nullable: {
      auto temp = type.element->make();
      if (!ConvertTo(*type.element, temp.get())) return false;
      type.element->copy(type.nullable->emplace(dest), temp.get());
      return true;
    }
    case TypeKind::List: {
      auto temp = type.make();
      if (auto* list = AsList()) {
        for (const Value& item : *list)
          if (!item.ConvertTo(*type.element, type.list->append(temp.get()))) return false;
      } else if (own && own->kind == TypeKind::List) {
        void* src = const_cast<void*>(Data());
        for (std::size_t i = 0, n = own->list->size(src); i < n; ++i) {
          Value item = FromTyped(own->list->at(src, i), *own->element);
          if (!item.ConvertTo(*type.element, type.list->append(temp.get()))) return false;
        }
      } else {
        return false;
      }
      type.copy(dest, temp.get());
      return true;
    }
    case TypeKind::Dictionary: {
      auto* map = AsMap();
      if (!map) return false;
      auto temp = type.make();
      for (const auto& [key, item] : *map) {
        auto k = type.key->make();
        auto v = type.value->make();
        if (!Value(key).ConvertTo(*type.key, k.get()) || !item.ConvertTo(*type.value, v.get())) return false;
        if (!type.dict->insert(temp.get(), k.get(), v.get())) return false;
      }
      type.copy(dest, temp.get());
      return true;
    }
    case TypeKind::Record: {
      auto* map = AsMap();
      if (!map) return false;
      auto temp = type.make();
      type.copy(temp.get(), dest);
      for (const auto& [key, item] : *map) {
        const MemberInfo* m = type.FindMember(key);
        if (!m || !m->HasSetter()) continue;
        auto v = m->type->make();
        if (!item.ConvertTo(*m->type, v.get())) return false;
        m->Set(temp.get(), v.get());
      }
      type.copy(dest, temp.get());
      return true;
    }
    default:
      return false;
  }
}

std::string Value::ToString() const {
  switch (GetKind()) {
    case Kind::Null:
      return "";
    case Kind::Bool:
      return Get<bool>() ? "True" : "False";
    case Kind::Char: {
      std::string out;
      char16_t c = Get<char16_t>();
      AppendUtf8(out, c >= 0xD800 && c <= 0xDFFF ? 0xFFFD : c);
      return out;
    }
    case Kind::SByte:
      return std::to_string(Get<int8_t>());
    case Kind::Byte:
      return std::to_string(Get<uint8_t>());
    case Kind::Int16:
      return std::to_string(Get<int16_t>());
    case Kind::UInt16:
      return std::to_string(Get<uint16_t>());
    case Kind::Int32:
      return std::to_string(Get<int32_t>());
    case Kind::UInt32:
      return std::to_string(Get<uint32_t>());
    case Kind::Int64:
      return std::to_string(Get<int64_t>());
    case Kind::UInt64:
      return std::to_string(Get<uint64_t>());
    case Kind::Single:
      return ToText(Get<float>());
    case Kind::Double:
      return ToText(Get<double>());
    case Kind::Decimal:
      return Get<Engine::Decimal>().ToString();
    case Kind::DateTime:
      return Get<Engine::DateTime>().ToString();
    case Kind::String:
      return Get<std::string>();
    case Kind::List:
      return AsList()->ListType().fullName;
    case Kind::Dictionary:
      return AsMap()->MapType().fullName;
    case Kind::Object: {
      const BoxedObject* o = AsObject();
      if (o->type->kind == TypeKind::Enum) {
        int64_t n = o->type->enumOps->get(o->ptr.get());
        for (auto& [name, value] : o->type->enumOps->items())
          if (value == n) return name;
        return std::to_string(n);
      }
      return o->type->fullName;
    }
  }
  return {};
}

bool operator==(const Value& a, const Value& b) {
  if (a.v_.index() != b.v_.index()) return false;
  switch (a.GetKind()) {
    case Value::Kind::List:
      return *a.AsList() == *b.AsList();
    case Value::Kind::Dictionary:
      return *a.AsMap() == *b.AsMap();
    case Value::Kind::Object:
      return a.AsObject()->ptr == b.AsObject()->ptr;
    case Value::Kind::DateTime: {
      auto& x = a.Get<DateTime>();
      auto& y = b.Get<DateTime>();
      return x.Ticks() == y.Ticks() && x.Kind() == y.Kind();
    }
    default:
      return a.v_ == b.v_;
  }
}

}  // namespace Engine
