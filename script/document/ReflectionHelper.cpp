#include "script/document/ReflectionHelper.h"

#include <utility>

#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/TypeFactory.h"
#include "platform/runtime/Value.h"
#include "script/document/ScriptLimits.h"
#include "script/document/ScriptTypeRegister.h"

namespace VeskScript {

namespace {

using Engine::TypeInfo;

const std::vector<std::pair<std::string, const TypeInfo*>>& CommonTypes() {
  static const std::vector<std::pair<std::string, const TypeInfo*>> types = {
      {"sbyte", &Engine::TypeOf<int8_t>()},
      {"byte", &Engine::TypeOf<uint8_t>()},
      {"short", &Engine::TypeOf<int16_t>()},
      {"ushort", &Engine::TypeOf<uint16_t>()},
      {"int", &Engine::TypeOf<int32_t>()},
      {"uint", &Engine::TypeOf<uint32_t>()},
      {"long", &Engine::TypeOf<int64_t>()},
      {"ulong", &Engine::TypeOf<uint64_t>()},
      {"float", &Engine::TypeOf<float>()},
      {"double", &Engine::TypeOf<double>()},
      {"string", &Engine::TypeOf<std::string>()},
      {"decimal", &Engine::TypeOf<Engine::Decimal>()},
      {"object", &Engine::TypeOf<Engine::Value>()},
      {"list", &Engine::TypeRegistry::ListDefinition()},
      {"dictionary", &Engine::TypeRegistry::DictionaryDefinition()},
  };
  return types;
}

using Engine::Strings::Trim;

const TypeInfo* FromText(std::string_view text, bool allowEditor, int depth) {
  if (depth >= ScriptLimits::MaxNesting) throw Engine::ArgumentOutOfRangeException("MaxNesting");
  text = Trim(text);
  if (text.empty()) return nullptr;
  if (text.back() == '&') {
    const TypeInfo* inner = FromText(text.substr(0, text.size() - 1), allowEditor, depth + 1);
    return inner ? &Engine::TypeFactory::ByRefOf(*inner) : nullptr;
  }
  if (text.back() == '*') {
    const TypeInfo* inner = FromText(text.substr(0, text.size() - 1), allowEditor, depth + 1);
    return inner ? &Engine::TypeFactory::PointerOf(*inner) : nullptr;
  }
  if (text.back() == '>') {
    auto open = text.find('<');
    if (open == std::string_view::npos) return nullptr;
    const TypeInfo* definition = FromText(text.substr(0, open), allowEditor, depth + 1);
    if (!definition || !definition->IsGenericDefinition()) return nullptr;
    std::vector<const TypeInfo*> args;
    for (auto part : ReflectionHelper::CustomTypeSplit(text.substr(open + 1, text.size() - open - 2), ':')) {
      const TypeInfo* arg = FromText(part, allowEditor, depth + 1);
      if (!arg) return nullptr;
      args.push_back(arg);
    }
    return &Engine::TypeFactory::Construct(*definition, args);
  }
  if (text.back() == ']') {
    if (text.size() >= 2 && text[text.size() - 2] == '[') {
      const TypeInfo* element = FromText(text.substr(0, text.size() - 2), allowEditor, depth + 1);
      return element ? &Engine::TypeFactory::ArrayOf(*element) : nullptr;
    }
    std::size_t i = text.size() - 1;
    int dots = 0;
    while (i > 0 && text[i - 1] == '.') --i, ++dots;
    if (dots == 0 || i == 0 || text[i - 1] != '[') return nullptr;
    const TypeInfo* element = FromText(text.substr(0, i - 1), allowEditor, depth + 1);
    return element ? &Engine::TypeFactory::ArrayOf(*element, dots + 1) : nullptr;
  }
  for (const auto& [alias, type] : CommonTypes())
    if (alias == text) return type;
  if (const TypeInfo* type = ScriptTypeRegister::FindType(text, allowEditor)) return type;
  return Engine::TypeRegistry::Find(text);
}

// The innermost element of pointer, by-reference and array layers, and a generic type's definition.
const TypeInfo& Core(const TypeInfo& type) {
  const TypeInfo* t = &type;
  while ((t->IsByRef() || t->IsPointer() || t->IsArray()) && t->element) t = t->element;
  if (t->IsConstructedGeneric()) t = t->facts.genericDefinition;
  return *t;
}

}  // namespace

std::vector<std::string_view> ReflectionHelper::CustomTypeSplit(std::string_view text, char separator) {
  std::vector<std::string_view> items;
  int angle = 0, square = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '<') ++angle;
    if (c == '>' && angle > 0) --angle;
    if (c == '[') ++square;
    if (c == ']' && square > 0) --square;
    if (c == separator && angle == 0 && square == 0) {
      items.push_back(Trim(text.substr(start, i - start)));
      start = i + 1;
    }
  }
  items.push_back(Trim(text.substr(start)));
  return items;
}

std::string ReflectionHelper::TypeText(const TypeInfo& type) {
  const TypeInfo& core = Core(type);
  std::string text;
  for (const auto& [alias, known] : CommonTypes())
    if (known == &core) {
      text = alias;
      break;
    }
  if (text.empty()) text = core.fullName;
  // The layers around the core, innermost first.
  std::vector<const TypeInfo*> layers;
  for (const TypeInfo* t = &type; (t->IsByRef() || t->IsPointer() || t->IsArray()) && t->element;
       t = t->element)
    layers.insert(layers.begin(), t);
  const TypeInfo* generic = layers.empty() ? &type : layers.front()->element;
  if (generic->IsConstructedGeneric()) {
    text += '<';
    bool first = true;
    for (const TypeInfo* arg : generic->GenericArguments()) {
      if (!first) text += ':';
      first = false;
      text += TypeText(*arg);
    }
    text += '>';
  }
  for (const TypeInfo* layer : layers) {
    if (layer->IsArray())
      text += layer->ArrayRank() == 1
                  ? "[]"
                  : "[" + std::string(static_cast<std::size_t>(layer->ArrayRank() - 1), '.') + "]";
    else if (layer->IsByRef())
      text += '&';
    else
      text += '*';
  }
  return text;
}

std::string ReflectionHelper::GetMethodDeclaration(const Engine::MethodInfo& method) {
  std::string text = method.name;
  if (!method.genericArguments.empty()) {
    text += '<';
    for (std::size_t i = 0; i < method.genericArguments.size(); ++i) {
      if (i) text += ':';
      text += TypeText(*method.genericArguments[i]);
    }
    text += '>';
  }
  text += '(';
  for (std::size_t i = 0; i < method.parameters.size(); ++i) {
    if (i) text += ',';
    const auto& p = method.parameters[i];
    text += TypeText(p.IsByRef() ? Engine::TypeFactory::ByRefOf(*p.type) : *p.type);
  }
  return text + ")";
}

const TypeInfo* ReflectionHelper::GetTypeFromStr(std::string_view text, bool allowEditorTypes) {
  try {
    return FromText(text, allowEditorTypes, 0);
  } catch (const std::exception& e) {
    Engine::Log::Exception(e);
    return nullptr;
  }
}

std::vector<const TypeInfo*> ReflectionHelper::GetTypeArrayFromStr(std::string_view text, char separator,
                                                                   bool allowEditorTypes) {
  std::vector<const TypeInfo*> types;
  if (Trim(text).empty()) return types;
  for (auto part : CustomTypeSplit(text, separator)) {
    const TypeInfo* type = GetTypeFromStr(part, allowEditorTypes);
    if (!type) Engine::Log::Error("[REFLECTION] Unable to get type from string '" + std::string(part) + "'.");
    types.push_back(type);
  }
  return types;
}

std::string ReflectionHelper::GetMethodNameAndTypes(
    std::string_view declaration, bool allowEditorTypes,
    std::optional<std::vector<const TypeInfo*>>& parameterTypes,
    std::optional<std::vector<const TypeInfo*>>& genericArguments) {
  parameterTypes.reset();
  genericArguments.reset();
  std::string_view namePart = declaration;
  auto open = declaration.find('(');
  if (open != std::string_view::npos) {
    auto close = declaration.find(')', open);
    if (close != std::string_view::npos)
      parameterTypes =
          GetTypeArrayFromStr(declaration.substr(open + 1, close - open - 1), ',', allowEditorTypes);
    namePart = declaration.substr(0, open);
  }
  auto lt = namePart.find('<');
  auto gt = namePart.rfind('>');
  if (lt != std::string_view::npos && gt != std::string_view::npos && gt > lt)
    genericArguments = GetTypeArrayFromStr(namePart.substr(lt + 1, gt - lt - 1), ':', allowEditorTypes);
  return std::string(namePart.substr(0, lt));
}

}  // namespace VeskScript
