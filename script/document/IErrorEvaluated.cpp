#include "script/document/IErrorEvaluated.h"

#include <mutex>
#include <unordered_map>

#include "script/document/ScriptExpression.h"

namespace VeskScript {
namespace {

struct Casts {
  std::mutex lock;
  std::unordered_map<const Engine::TypeInfo*, detail::ErrorEvaluatedCast> byType;
};

Casts& Table() {
  static Casts* casts = [] {
    auto* table = new Casts;
    table->byType[&Engine::TypeOf<ScriptExpression>()] = [](const void* object) -> const IErrorEvaluated* {
      return static_cast<const ScriptExpression*>(object);
    };
    return table;
  }();
  return *casts;
}

}  // namespace

void detail::AddErrorEvaluated(const Engine::TypeInfo& type, ErrorEvaluatedCast cast) {
  Casts& table = Table();
  std::lock_guard guard(table.lock);
  table.byType[&type] = cast;
}

const IErrorEvaluated* AsErrorEvaluated(const Engine::Value& value) {
  const Engine::BoxedObject* boxed = value.AsObject();
  if (!boxed || !boxed->type) return nullptr;
  const void* object = boxed->Object();
  if (!object) return nullptr;
  Casts& table = Table();
  std::lock_guard guard(table.lock);
  auto it = table.byType.find(boxed->type);
  return it == table.byType.end() ? nullptr : it->second(object);
}

}  // namespace VeskScript
