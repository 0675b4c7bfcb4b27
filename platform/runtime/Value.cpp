#include "platform/runtime/Value.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/TypeFactory.h"
#include "platform/runtime/Utf8.h"

namespace Engine {

Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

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

Value Value::Handle(std::shared_ptr<void> state, void* (*deref)(const void*), const TypeInfo& type) {
  Value v;
  if (state) v.v_ = BoxedObject{std::move(state), &type, deref};
  return v;
}

const TypeInfo& Value::TypeDescriptorType() {
  static const TypeInfo* info = [] {
    auto* made = new TypeInfo();  // lives for the whole run
    made->kind = TypeKind::Record;
    made->fullName = "System.Type";
    made->name = "Type";
    made->facts.category = TypeCategory::Class;
    made->facts.isAbstract = true;
    made->zero = [](void*) {};
    made->isZero = [](const void*) { return false; };
    made->copy = [](void*, const void*) { reflection::ThrowNotCopyable(Value::TypeDescriptorType()); };
    TypeRegistry::Add(*made);
    return made;
  }();
  return *info;
}

Value Value::OfType(const TypeInfo& type) {
  // Type infos live for the whole run: the box shares no ownership of it.
  return Box(std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<TypeInfo*>(&type)),
             TypeDescriptorType());
}

const TypeInfo* Value::AsTypeDescriptor() const {
  auto* o = AsObject();
  return o && o->type == &TypeDescriptorType() ? static_cast<const TypeInfo*>(o->ptr.get()) : nullptr;
}

Value Value::NewList() { return Value(std::make_shared<ValueList>()); }
Value Value::NewMap() { return Value(std::make_shared<ValueMap>()); }

bool Value::IsNumber() const {
  auto k = GetKind();
  return k >= TypeKind::SByte && k <= TypeKind::Decimal;
}

bool Value::IsInteger() const {
  auto k = GetKind();
  return k >= TypeKind::SByte && k <= TypeKind::UInt64;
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
  throw InvalidOperationException("The value holds " + std::string(TypeKindName(GetKind())) + ".");
}

const TypeInfo* Value::Type() const {
  if (auto* list = AsList()) return &list->ListType();
  if (auto* map = AsMap()) return &map->MapType();
  if (auto* object = AsObject()) return IsNull() ? nullptr : object->type;
  return VisitScalarKind(GetKind(), []<class T>(std::type_identity<T>) -> const TypeInfo* {
    if constexpr (std::is_same_v<T, NotScalar>)
      return nullptr;
    else
      return &TypeOf<T>();
  });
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
          return x.Object();
        else
          return &x;
      },
      v_);
}

Value Value::FromTyped(const void* data, const TypeInfo& type) {
  if (IsScalarKind(type.kind)) {
    return Engine::VisitScalar(type, data, [](const auto& x) -> Value {
      using T = std::decay_t<decltype(x)>;
      if constexpr (std::is_same_v<T, NotScalar>)
        return Value();
      else if constexpr (std::is_same_v<T, char>)
        return Value(static_cast<char16_t>(static_cast<unsigned char>(x)));
      else
        return Value(x);
    });
  }
  switch (type.kind) {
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
  return v.VisitScalar([](const auto& x) {
    using T = std::decay_t<decltype(x)>;
    Number n;
    if constexpr (std::is_same_v<T, bool>)
      n.kind = Number::Signed, n.s = x ? 1 : 0;
    else if constexpr (IntegerScalar<T> && std::is_signed_v<T>)
      n.kind = Number::Signed, n.s = x;
    else if constexpr (IntegerScalar<T>)
      n.kind = Number::Unsigned, n.u = x;
    else if constexpr (std::is_floating_point_v<T>)
      n.kind = Number::Floating, n.d = x;
    else if constexpr (std::is_same_v<T, Decimal>)
      n.kind = Number::Dec, n.dec = x;
    return n;
  });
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
bool StoreInteger(bool negative, uint64_t magnitude, T& out) {
  if constexpr (std::is_signed_v<T>) {
    uint64_t limit = negative ? static_cast<uint64_t>(std::numeric_limits<T>::max()) + 1
                              : static_cast<uint64_t>(std::numeric_limits<T>::max());
    if (magnitude > limit) return false;
    out = negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
  } else {
    if ((negative && magnitude != 0) || magnitude > std::numeric_limits<T>::max()) return false;
    out = static_cast<T>(magnitude);
  }
  return true;
}

// The value as a whole number (sign and magnitude): texts parse, characters give their code unit,
// numbers round half to even.
bool IntegerOf(const Value& v, bool& negative, uint64_t& magnitude) {
  negative = false;
  magnitude = 0;
  if (auto* s = v.AsString()) return ParseInteger(*s, negative, magnitude);
  if (auto* c = v.TryGet<char16_t>()) {
    magnitude = *c;
    return true;
  }
  return RoundToInteger(AsNumber(v), negative, magnitude);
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

// Conversions into each scalar type; false leaves `out` unchanged.
bool ConvertScalar(const Value& v, bool& out) {
  if (auto* s = v.AsString()) {
    auto t = Trim(*s);
    if (EqualsIgnoreCase(t, "true")) return out = true, true;
    if (EqualsIgnoreCase(t, "false")) return out = false, true;
    return false;
  }
  Number n = AsNumber(v);
  switch (n.kind) {
    case Number::Signed:
      out = n.s != 0;
      return true;
    case Number::Unsigned:
      out = n.u != 0;
      return true;
    case Number::Floating:
      out = n.d != 0;
      return true;
    case Number::Dec:
      out = !n.dec.IsZero();
      return true;
    default:
      return false;
  }
}

template <IntegerScalar I>
bool ConvertScalar(const Value& v, I& out) {
  bool negative = false;
  uint64_t magnitude = 0;
  I x{};
  if (!IntegerOf(v, negative, magnitude) || !StoreInteger(negative, magnitude, x)) return false;
  out = x;
  return true;
}

template <CharScalar C>
bool ConvertScalar(const Value& v, C& out) {
  char16_t c = 0;
  if (auto* s = v.AsString()) {
    if (!SingleCodeUnit(*s, c)) return false;
  } else {
    uint16_t unit = 0;
    if (!v.IsInteger() || !ConvertScalar(v, unit)) return false;
    c = unit;
  }
  if constexpr (std::is_same_v<C, char>) {
    if (c > 0x7F) return false;
    out = static_cast<char>(c);
  } else {
    out = c;
  }
  return true;
}

template <class F>
requires std::is_floating_point_v<F>
bool ConvertScalar(const Value& v, F& out) {
  if (v.GetKind() == TypeKind::Char || v.GetKind() == TypeKind::DateTime) return false;
  double d = 0;
  if (!ToDouble(v, d)) return false;
  out = static_cast<F>(d);
  return true;
}

bool ConvertScalar(const Value& v, Decimal& out) {
  Decimal d;
  if (!ToDecimal(v, d)) return false;
  out = d;
  return true;
}

bool ConvertScalar(const Value& v, std::string& out) {
  // Lists, maps and objects have no text of their own here; enum values give their name.
  if (v.AsList() || v.AsMap() || (v.AsObject() && v.AsObject()->type->kind != TypeKind::Enum)) return false;
  out = v.ToString();
  return true;
}

bool ConvertScalar(const Value& v, DateTime& out) {
  auto* s = v.AsString();
  if (!s) return false;
  auto parsed = DateTime::TryParse(Trim(*s));
  if (!parsed) return false;
  out = *parsed;
  return true;
}

bool ConvertScalar(const Value&, const NotScalar&) { return false; }

}  // namespace

// A one-dimensional array of the list's length, filled item by item. Arrays of more ranks have no list
// form to come from.
namespace {
bool ConvertListToArray(const Value& from, const TypeInfo& type, void* dest) {
  if (type.ArrayRank() != 1) return false;
  std::vector<Value> items;
  if (auto* list = from.AsList()) {
    items.assign(list->begin(), list->end());
  } else if (const TypeInfo* own = from.Type(); own && own->kind == TypeKind::List) {
    void* src = const_cast<void*>(from.Data());
    for (std::size_t i = 0, n = own->list->size(src); i < n; ++i)
      items.push_back(Value::FromTyped(own->list->at(src, i), *own->element));
  } else {
    return false;
  }
  std::shared_ptr<void> temp;
  try {
    std::size_t length = items.size();
    temp = TypeFactory::NewArray(type, std::span<const std::size_t>(&length, 1));
  } catch (const ArgumentOutOfRangeException&) {
    return false;
  }
  for (std::size_t i = 0; i < items.size(); ++i)
    if (!items[i].ConvertTo(*type.element, type.list->at(temp.get(), i))) return false;
  type.copy(dest, temp.get());
  return true;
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
  if (IsScalarKind(type.kind))
    return Engine::VisitScalar(type, dest, [this](auto& out) { return ConvertScalar(*this, out); });
  switch (type.kind) {
    case TypeKind::Enum: {
      if (!IsInteger()) return false;
      int64_t n = 0;
      if (auto* u = TryGet<uint64_t>())
        n = static_cast<int64_t>(*u);
      else if (!ConvertScalar(*this, n))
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
      if (type.IsArray()) return ConvertListToArray(*this, type, dest);
      auto temp = type.make();
      try {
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
      } catch (const ArgumentOutOfRangeException&) {
        return false;  // a list made at run time is full: more items than its limit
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
  if (auto* list = AsList()) return list->ListType().fullName;
  if (auto* map = AsMap()) return map->MapType().fullName;
  if (const BoxedObject* o = AsObject()) {
    if (IsNull()) return {};
    if (o->type->kind == TypeKind::Enum)
      return FormatEnumValue(o->type->enumOps->items(), o->type->IsFlags(),
                             o->type->enumOps->get(o->ptr.get()));
    if (const TypeInfo* described = AsTypeDescriptor()) return described->fullName;
    return o->type->fullName;
  }
  return VisitScalar([](const auto& x) -> std::string {
    using T = std::decay_t<decltype(x)>;
    if constexpr (std::is_same_v<T, NotScalar>) {
      return {};
    } else if constexpr (std::is_same_v<T, bool>) {
      return x ? "True" : "False";
    } else if constexpr (CharScalar<T>) {
      std::string out;
      Utf8::Append(out, x);
      return out;
    } else if constexpr (IntegerScalar<T>) {
      return std::to_string(x);
    } else if constexpr (std::is_floating_point_v<T>) {
      return ToText(x);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return x;
    } else {
      return x.ToString();
    }
  });
}

bool operator==(const Value& a, const Value& b) {
  // A handle whose object is gone equals Null.
  bool aNull = a.IsNull(), bNull = b.IsNull();
  if (aNull || bNull) return aNull == bNull;
  if (a.v_.index() != b.v_.index()) return false;
  if (auto* list = a.AsList()) return *list == *b.AsList();
  if (auto* map = a.AsMap()) return *map == *b.AsMap();
  if (auto* object = a.AsObject()) {
    const BoxedObject* other = b.AsObject();
    if (object->deref || other->deref) return object->Object() == other->Object();
    return object->ptr == other->ptr;
  }
  if (auto* x = a.TryGet<DateTime>()) {
    auto* y = b.TryGet<DateTime>();
    return x->Ticks() == y->Ticks() && x->Kind() == y->Kind();
  }
  return a.v_ == b.v_;
}

}  // namespace Engine
