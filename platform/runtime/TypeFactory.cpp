#include "platform/runtime/TypeFactory.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Value.h"

namespace Engine {

namespace {

// The instance of every made container: its own type travels with it, so the type-erased operations
// (plain function pointers) know the element types.
struct MadeContainer {
  const TypeInfo* type = nullptr;
  std::vector<std::size_t> lengths;           // arrays
  std::vector<std::shared_ptr<void>> items;   // elements, or dictionary keys
  std::vector<std::shared_ptr<void>> values;  // dictionary values
};

std::mutex& LimitsMutex() {
  static std::mutex m;
  return m;
}
TypeLimits& CurrentLimits() {
  static TypeLimits limits;
  return limits;
}

MadeContainer& As(void* p) { return *static_cast<MadeContainer*>(p); }
const MadeContainer& As(const void* p) { return *static_cast<const MadeContainer*>(p); }

[[noreturn]] void ThrowLimit(const char* limit, std::size_t asked, std::size_t allowed) {
  throw ArgumentOutOfRangeException(
      limit, std::to_string(asked),
      std::string("The limit ") + limit + " of " + std::to_string(allowed) + " was passed.");
}

void CheckItems(std::size_t count) {
  std::size_t max = TypeFactory::Limits().maxItems;
  if (count > max) ThrowLimit("maxItems", count, max);
}

int Nesting(const TypeInfo& t) {
  if (t.kind != TypeKind::List && t.kind != TypeKind::Dictionary) return 0;
  int inner = 0;
  for (const TypeInfo* part : {t.element, t.key, t.value})
    if (part) inner = std::max(inner, Nesting(*part));
  return inner + 1;
}

void CheckNesting(const TypeInfo& made) {
  int depth = Nesting(made);
  int max = TypeFactory::Limits().maxNesting;
  if (depth > max) ThrowLimit("maxNesting", static_cast<std::size_t>(depth), static_cast<std::size_t>(max));
}

void CheckUsable(const TypeInfo& part, const char* param) {
  if (part.IsByRef() || part.IsPointer() || part.IsGenericDefinition() || part.kind == TypeKind::Null)
    throw ArgumentException("A " + part.fullName + " cannot be an element of a container.", param);
}

std::shared_ptr<void> CopyOf(const TypeInfo& type, const void* src) {
  auto made = type.make();
  type.copy(made.get(), src);
  return made;
}

bool KeysEqual(const TypeInfo& keyType, const void* a, const void* b) {
  if (keyType.kind == TypeKind::Enum) return keyType.enumOps->get(a) == keyType.enumOps->get(b);
  if (IsScalarKind(keyType.kind)) return Value::FromTyped(a, keyType) == Value::FromTyped(b, keyType);
  return a == b;
}

std::shared_ptr<void> MakeEmpty(const TypeInfo& type) {
  auto c = std::make_shared<MadeContainer>();
  c->type = &type;
  if (type.IsArray()) c->lengths.assign(static_cast<std::size_t>(type.ArrayRank()), 0);
  return c;
}

void CopyContainer(void* dst, const void* src) {
  const MadeContainer& from = As(src);
  MadeContainer copy;
  copy.type = from.type;
  copy.lengths = from.lengths;
  const TypeInfo& itemType = from.type->kind == TypeKind::Dictionary ? *from.type->key : *from.type->element;
  for (const auto& item : from.items) copy.items.push_back(CopyOf(itemType, item.get()));
  for (const auto& value : from.values) copy.values.push_back(CopyOf(*from.type->value, value.get()));
  As(dst) = std::move(copy);
}

void ZeroContainer(void* p) {
  MadeContainer& c = As(p);
  if (c.type->IsArray()) {
    for (auto& item : c.items) c.type->element->zero(item.get());
  } else {
    c.items.clear();
    c.values.clear();
  }
}

bool IsEmptyContainer(const void* p) { return As(p).items.empty(); }

const ListOps kListOps{
    [](const void* p) -> std::size_t { return As(p).items.size(); },
    [](void* p, std::size_t i) -> void* { return As(p).items.at(i).get(); },
    [](void* p) { As(p).items.clear(); },
    [](void* p) -> void* {
      MadeContainer& c = As(p);
      CheckItems(c.items.size() + 1);
      c.items.push_back(c.type->element->make());
      return c.items.back().get();
    },
    [](void* p, std::size_t n) { As(p).items.reserve(std::min(n, TypeFactory::Limits().maxItems)); },
    false,
    false};

const ListOps kArrayOps{
    [](const void* p) -> std::size_t { return As(p).items.size(); },
    [](void* p, std::size_t i) -> void* { return As(p).items.at(i).get(); },
    [](void* p) { ZeroContainer(p); },
    [](void*) -> void* { throw NotSupportedException("Collection was of a fixed size."); },
    [](void*, std::size_t) {},
    false,
    true};

const DictOps kDictOps{[](const void* p) -> std::size_t { return As(p).items.size(); },
                       [](void* p) {
                         As(p).items.clear();
                         As(p).values.clear();
                       },
                       [](const void* p, FunctionRef<void(const void*, const void*)> fn) {
                         const MadeContainer& c = As(p);
                         for (std::size_t i = 0; i < c.items.size(); ++i)
                           fn(c.items[i].get(), c.values[i].get());
                       },
                       [](void* p, void* k, void* v) -> bool {
                         MadeContainer& c = As(p);
                         const TypeInfo& keyType = *c.type->key;
                         for (const auto& existing : c.items)
                           if (KeysEqual(keyType, existing.get(), k)) return false;
                         CheckItems(c.items.size() + 1);
                         c.items.push_back(CopyOf(keyType, k));
                         c.values.push_back(CopyOf(*c.type->value, v));
                         return true;
                       },
                       [](void* p, std::size_t n) {
                         n = std::min(n, TypeFactory::Limits().maxItems);
                         As(p).items.reserve(n);
                         As(p).values.reserve(n);
                       },
                       false,
                       false};

std::mutex& FactoryMutex() {
  static std::mutex m;
  return m;
}

// Finds the type named `fullName`, or makes it with `fill` and registers it.
template <class Fill>
const TypeInfo& FindOrMake(const std::string& fullName, Fill fill) {
  std::lock_guard lock(FactoryMutex());
  if (const TypeInfo* found = TypeRegistry::Find(fullName)) return *found;
  auto made = std::make_unique<TypeInfo>();
  made->fullName = fullName;
  fill(*made);
  made->name = reflection::ShortName(fullName);
  CheckNesting(*made);
  const TypeInfo* kept = made.release();  // lives for the whole run, like a C++ type's
  TypeRegistry::Add(*kept);
  return *kept;
}

void FillContainer(TypeInfo& t) {
  t.size = sizeof(MadeContainer);
  t.make.fn = MakeEmpty;
  t.copy = CopyContainer;
  t.zero = ZeroContainer;
  t.isZero = IsEmptyContainer;
  t.facts.category = TypeCategory::Class;
}

bool IsMade(const TypeInfo& t) { return t.make.fn == MakeEmpty; }

}  // namespace

TypeLimits TypeFactory::Limits() {
  std::lock_guard lock(LimitsMutex());
  return CurrentLimits();
}

void TypeFactory::SetLimits(const TypeLimits& limits) {
  std::lock_guard lock(LimitsMutex());
  CurrentLimits() = limits;
}

const TypeInfo& TypeFactory::ArrayOf(const TypeInfo& element, int rank) {
  CheckUsable(element, "element");
  int maxRank = Limits().maxRank;
  if (rank < 1) throw ArgumentOutOfRangeException("rank", std::to_string(rank));
  if (rank > maxRank)
    ThrowLimit("maxRank", static_cast<std::size_t>(rank), static_cast<std::size_t>(maxRank));
  std::string name = element.fullName + "[" + std::string(static_cast<std::size_t>(rank - 1), ',') + "]";
  return FindOrMake(name, [&](TypeInfo& t) {
    FillContainer(t);
    t.kind = TypeKind::List;
    t.element = &element;
    t.list = &kArrayOps;
    t.facts.arrayRank = rank;
    t.facts.isSealed = true;
  });
}

const TypeInfo& TypeFactory::ListOf(const TypeInfo& element) {
  CheckUsable(element, "element");
  return FindOrMake("System.Collections.Generic.List`1[" + element.fullName + "]", [&](TypeInfo& t) {
    FillContainer(t);
    t.kind = TypeKind::List;
    t.element = &element;
    t.list = &kListOps;
    t.facts.genericDefinition = &TypeRegistry::ListDefinition();
    t.facts.genericArguments = {&element};
  });
}

const TypeInfo& TypeFactory::DictionaryOf(const TypeInfo& key, const TypeInfo& value) {
  CheckUsable(key, "key");
  CheckUsable(value, "value");
  std::string name = "System.Collections.Generic.Dictionary`2[" + key.fullName + "," + value.fullName + "]";
  return FindOrMake(name, [&](TypeInfo& t) {
    FillContainer(t);
    t.kind = TypeKind::Dictionary;
    t.key = &key;
    t.value = &value;
    t.dict = &kDictOps;
    t.facts.genericDefinition = &TypeRegistry::DictionaryDefinition();
    t.facts.genericArguments = {&key, &value};
  });
}

const TypeInfo& TypeFactory::Construct(const TypeInfo& definition,
                                       std::span<const TypeInfo* const> arguments) {
  for (const TypeInfo* a : arguments)
    if (!a) throw ArgumentNullException("arguments");
  if (&definition == &TypeRegistry::ListDefinition() && arguments.size() == 1) return ListOf(*arguments[0]);
  if (&definition == &TypeRegistry::DictionaryDefinition() && arguments.size() == 2)
    return DictionaryOf(*arguments[0], *arguments[1]);
  throw ArgumentException(
      definition.fullName + " cannot be constructed over " + std::to_string(arguments.size()) + " arguments.",
      "definition");
}

const TypeInfo& TypeFactory::ByRefOf(const TypeInfo& type) {
  if (type.IsByRef()) throw ArgumentException("A by-reference type cannot be referred to again.", "type");
  return FindOrMake(type.fullName + "&", [&](TypeInfo& t) {
    t.kind = type.kind;
    t.element = &type;
    t.facts.isByRef = true;
  });
}

const TypeInfo& TypeFactory::PointerOf(const TypeInfo& type) {
  if (type.IsByRef()) throw ArgumentException("A by-reference type has no pointer type.", "type");
  return FindOrMake(type.fullName + "*", [&](TypeInfo& t) {
    t.kind = type.kind;
    t.element = &type;
    t.facts.isPointer = true;
  });
}

namespace {

// Splits at the commas outside brackets.
std::vector<std::string_view> SplitArguments(std::string_view text) {
  std::vector<std::string_view> parts;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '[') ++depth;
    if (text[i] == ']') --depth;
    if (text[i] == ',' && depth == 0) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  parts.push_back(text.substr(start));
  return parts;
}

const TypeInfo* ParseName(std::string_view name, int depth) {
  // Every bracket level is a container level, so the nesting limit also bounds this recursion.
  int maxNesting = TypeFactory::Limits().maxNesting;
  if (depth > maxNesting)
    ThrowLimit("maxNesting", static_cast<std::size_t>(depth), static_cast<std::size_t>(maxNesting));
  if (name.empty()) return nullptr;
  if (name.back() == '&' || name.back() == '*') {
    const TypeInfo* inner = ParseName(name.substr(0, name.size() - 1), depth);
    if (!inner || inner->IsByRef()) return nullptr;
    return name.back() == '&' ? &TypeFactory::ByRefOf(*inner) : &TypeFactory::PointerOf(*inner);
  }
  if (name.back() != ']') {
    const TypeInfo* found = TypeRegistry::Find(name);
    return found && !found->IsGenericDefinition() ? found : nullptr;
  }
  // The '[' that opens the final ']'.
  int level = 0;
  std::size_t open = std::string_view::npos;
  for (std::size_t i = name.size(); i-- > 0;) {
    if (name[i] == ']') ++level;
    if (name[i] == '[' && --level == 0) {
      open = i;
      break;
    }
  }
  if (open == std::string_view::npos || open == 0) return nullptr;
  std::string_view head = name.substr(0, open);
  std::string_view inner = name.substr(open + 1, name.size() - open - 2);
  if (inner.find_first_not_of(',') == std::string_view::npos) {
    const TypeInfo* element = ParseName(head, depth + 1);
    if (!element || element->IsByRef() || element->IsPointer() || element->IsGenericDefinition())
      return nullptr;
    return &TypeFactory::ArrayOf(*element, static_cast<int>(inner.size()) + 1);
  }
  const TypeInfo* definition = TypeRegistry::Find(head);
  if (!definition || !definition->IsGenericDefinition()) return nullptr;
  std::vector<const TypeInfo*> arguments;
  for (std::string_view part : SplitArguments(inner)) {
    const TypeInfo* argument = ParseName(part, depth + 1);
    if (!argument || argument->IsByRef() || argument->IsPointer() || argument->IsGenericDefinition())
      return nullptr;
    arguments.push_back(argument);
  }
  bool list = definition == &TypeRegistry::ListDefinition() && arguments.size() == 1;
  bool dict = definition == &TypeRegistry::DictionaryDefinition() && arguments.size() == 2;
  if (!list && !dict) return nullptr;
  return &TypeFactory::Construct(*definition, arguments);
}

}  // namespace

const TypeInfo* TypeFactory::FromName(std::string_view fullName) { return ParseName(fullName, 0); }

std::shared_ptr<void> TypeFactory::NewArray(const TypeInfo& arrayType, std::span<const std::size_t> lengths) {
  if (!arrayType.IsArray() || !IsMade(arrayType))
    throw ArgumentException(arrayType.fullName + " is not an array type.", "arrayType");
  if (lengths.size() != static_cast<std::size_t>(arrayType.ArrayRank()))
    throw ArgumentException("One length per rank is needed.", "lengths");
  std::size_t max = Limits().maxItems;
  std::size_t count = 1;
  for (std::size_t n : lengths) {
    // Checked before multiplying, so a product past the limit is caught before it can wrap.
    if (n != 0 && count > max / n) ThrowLimit("maxItems", n, max);
    count *= n;
  }
  CheckItems(count);
  auto made = MakeEmpty(arrayType);
  MadeContainer& c = As(made.get());
  c.lengths.assign(lengths.begin(), lengths.end());
  c.items.reserve(count);
  for (std::size_t i = 0; i < count; ++i) c.items.push_back(arrayType.element->make());
  return made;
}

std::span<const std::size_t> TypeFactory::ArrayLengths(const TypeInfo& arrayType, const void* array) {
  if (!arrayType.IsArray() || !IsMade(arrayType))
    throw ArgumentException(arrayType.fullName + " is not an array type.", "arrayType");
  return As(array).lengths;
}

void* TypeFactory::ArrayElement(const TypeInfo& arrayType, void* array,
                                std::span<const std::size_t> indices) {
  auto lengths = ArrayLengths(arrayType, array);
  if (indices.size() != lengths.size()) throw ArgumentException("One index per rank is needed.", "indices");
  std::size_t at = 0;
  for (std::size_t d = 0; d < lengths.size(); ++d) {
    if (indices[d] >= lengths[d]) throw ArgumentOutOfRangeException("indices", std::to_string(indices[d]));
    at = at * lengths[d] + indices[d];
  }
  return As(array).items[at].get();
}

void* TypeFactory::DictionaryFind(const TypeInfo& dictType, void* dict, const void* key) {
  if (!dictType.dict) throw ArgumentException(dictType.fullName + " is not a dictionary type.", "dictType");
  const void* found = nullptr;
  dictType.dict->forEach(dict, [&](const void* k, const void* v) {
    if (!found && KeysEqual(*dictType.key, k, key)) found = v;
  });
  return const_cast<void*>(found);
}

bool TypeFactory::DictionaryRemove(const TypeInfo& dictType, void* dict, const void* key) {
  if (!IsMade(dictType) || !dictType.dict)
    throw NotSupportedException("Only dictionaries made at run time remove keys here.");
  MadeContainer& c = As(dict);
  for (std::size_t i = 0; i < c.items.size(); ++i) {
    if (KeysEqual(*dictType.key, c.items[i].get(), key)) {
      c.items.erase(c.items.begin() + static_cast<std::ptrdiff_t>(i));
      c.values.erase(c.values.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
  }
  return false;
}

}  // namespace Engine
