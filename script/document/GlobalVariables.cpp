#include "script/document/GlobalVariables.h"

#include <map>
#include <numbers>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/ValueTypes.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ObjectValue.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneTypes.h"
#include "script/document/TypeExtensions.h"

namespace VeskScript {

namespace GlobalVars {

#define VESK_GLOBAL(Class, T, Name, Read)                     \
  class Class : public GlobalScriptVariable<T> {              \
   public:                                                    \
    Class() : GlobalScriptVariable<T>(Name) {}                \
    Engine::Value ReadValue() const override { return Read; } \
  };

VESK_GLOBAL(CameraMainVariable, Engine::Camera, "Camera.main", Engine::ObjectValue(Engine::Camera::main()))
VESK_GLOBAL(DateTimeMinValueVariable, Engine::DateTime, "DateTime.MinValue", Engine::DateTime::MinValue())
VESK_GLOBAL(DateTimeMaxValueVariable, Engine::DateTime, "DateTime.MaxValue", Engine::DateTime::MaxValue())
VESK_GLOBAL(TimeSpanMinValueVariable, Engine::TimeSpan, "TimeSpan.MinValue",
            Engine::Value::From(Engine::TimeSpan(std::numeric_limits<int64_t>::min())))
VESK_GLOBAL(TimeSpanMaxValueVariable, Engine::TimeSpan, "TimeSpan.MaxValue",
            Engine::Value::From(Engine::TimeSpan(std::numeric_limits<int64_t>::max())))
VESK_GLOBAL(TimeSpanZeroVariable, Engine::TimeSpan, "TimeSpan.Zero", Engine::Value::From(Engine::TimeSpan(0)))
VESK_GLOBAL(MathDeg2RadVariable, float, "Math.Deg2Rad", static_cast<float>(std::numbers::pi / 180))
VESK_GLOBAL(MathRad2DegVariable, float, "Math.Rad2Deg", static_cast<float>(180 / std::numbers::pi))
VESK_GLOBAL(MathPIVariable, float, "Math.PI", static_cast<float>(std::numbers::pi))
VESK_GLOBAL(MathTwoPIVariable, float, "Math.PIx2", static_cast<float>(2 * std::numbers::pi))
VESK_GLOBAL(MathHalfPIVariable, float, "Math.HalfPI", static_cast<float>(std::numbers::pi / 2))
VESK_GLOBAL(TimeGlobalVariable, float, "Time.time", Engine::Time::time())
VESK_GLOBAL(TimeUnscaledGlobalVariable, float, "Time.unscaledTime", Engine::Time::unscaledTime())
VESK_GLOBAL(TimeDeltaGlobalVariable, float, "Time.deltaTime", Engine::Time::deltaTime())
VESK_GLOBAL(TimeUnscaledDeltaGlobalVariable, float, "Time.unscaledDeltaTime",
            Engine::Time::unscaledDeltaTime())
VESK_GLOBAL(TimeSinceLoadGlobalVariable, float, "Time.timeSinceLevelLoad", Engine::Time::timeSinceLevelLoad())
VESK_GLOBAL(TimeFrameCountGlobalVariable, int32_t, "Time.frameCount", Engine::Time::frameCount())

#undef VESK_GLOBAL

// The one global that takes writes.
class TimeScaleGlobalVariable : public GlobalScriptVariable<float> {
 public:
  TimeScaleGlobalVariable() : GlobalScriptVariable<float>("Time.timeScale") {}
  bool IsReadOnly() const override { return false; }
  Engine::Value ReadValue() const override { return Engine::Time::timeScale(); }
  void WriteValue(Engine::Value value) override {
    const float* scale = value.TryGet<float>();
    // The engine refuses a negative scale; a script's bad value leaves the scale as it is.
    if (scale && *scale >= 0) Engine::Time::SetTimeScale(*scale);
  }
};

}  // namespace GlobalVars

namespace {

struct Globals {
  std::vector<std::shared_ptr<IScriptVariable>> variables;
  std::map<std::string, std::shared_ptr<IScriptVariable>, std::less<>> variablesByName;
};

const Globals& TheGlobals() {
  static const Globals globals = [] {
    using namespace GlobalVars;
    Globals g;
    g.variables = {std::make_shared<CameraMainVariable>(),
                   std::make_shared<DateTimeMinValueVariable>(),
                   std::make_shared<DateTimeMaxValueVariable>(),
                   std::make_shared<TimeSpanMinValueVariable>(),
                   std::make_shared<TimeSpanMaxValueVariable>(),
                   std::make_shared<TimeSpanZeroVariable>(),
                   std::make_shared<MathDeg2RadVariable>(),
                   std::make_shared<MathRad2DegVariable>(),
                   std::make_shared<MathPIVariable>(),
                   std::make_shared<MathTwoPIVariable>(),
                   std::make_shared<MathHalfPIVariable>(),
                   std::make_shared<TimeGlobalVariable>(),
                   std::make_shared<TimeUnscaledGlobalVariable>(),
                   std::make_shared<TimeDeltaGlobalVariable>(),
                   std::make_shared<TimeUnscaledDeltaGlobalVariable>(),
                   std::make_shared<TimeSinceLoadGlobalVariable>(),
                   std::make_shared<TimeScaleGlobalVariable>(),
                   std::make_shared<TimeFrameCountGlobalVariable>()};
    for (const auto& v : g.variables) g.variablesByName.emplace(v->Name(), v);
    return g;
  }();
  return globals;
}

}  // namespace

std::size_t GlobalVariables::VariableCount() { return TheGlobals().variables.size(); }

std::span<const std::shared_ptr<IScriptVariable>> GlobalVariables::Variables() {
  return TheGlobals().variables;
}

std::shared_ptr<IScriptVariable> GlobalVariables::Find(std::string_view name) {
  const auto& map = TheGlobals().variablesByName;
  auto it = map.find(name);
  return it == map.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<IScriptVariable>> GlobalVariables::GetWithType(
    const ScriptVariableClass& variableClass) {
  std::vector<std::shared_ptr<IScriptVariable>> out;
  for (const auto& v : TheGlobals().variables)
    if (variableClass.Contains(*v)) out.push_back(v);
  return out;
}

std::vector<std::shared_ptr<IScriptVariable>> GlobalVariables::GetWithInput(const Engine::TypeInfo& type) {
  std::vector<std::shared_ptr<IScriptVariable>> out;
  for (const auto& v : TheGlobals().variables)
    if (TypeExtensions::Accepts(type, v->InputType())) out.push_back(v);
  return out;
}

std::vector<std::shared_ptr<IScriptVariable>> GlobalVariables::GetWithOutput(const Engine::TypeInfo& type) {
  std::vector<std::shared_ptr<IScriptVariable>> out;
  for (const auto& v : TheGlobals().variables)
    if (!v->IsReadOnly() && TypeExtensions::Accepts(type, v->InputType())) out.push_back(v);
  return out;
}

}  // namespace VeskScript
