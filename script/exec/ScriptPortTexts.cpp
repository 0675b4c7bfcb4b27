// Display texts and tooltips of input and output ports, for authoring tools and diagnostics.
#include <cmath>
#include <string>

#include "platform/anim/AnimTypes.h"
#include "platform/assets/AssetTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Utf8.h"
#include "platform/runtime/ValueTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectValue.h"
#include "script/document/ScriptUtility.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptAttributes.h"
#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptNode.h"
#include "script/exec/ScriptTunnelPorts.h"

namespace VeskScript {

namespace {

// A null node yields a null library, which in VariableText equals that of a variable without a
// library, so such a variable shows its plain name.
ScriptLibrary* NodeLibrary(const ScriptNode* node) { return node ? node->Library() : nullptr; }

// The variable's name where the node reaches it by name, else its library path.
std::string VariableText(const IScriptVariable& variable, const ScriptNode* node, bool starOutside) {
  // For a variable "theirs" in a library "Other", seen from a node of another library and not
  // global, the result is "*theirs" with starOutside and "Other.theirs" without it. Default values
  // use the star, bindings use the path.
  if (variable.IsGlobal() || variable.Library() == NodeLibrary(node)) return variable.Name();
  return starOutside ? "*" + variable.Name() : variable.LibraryPath();
}

// The engine's colour comparison: equal within a squared distance of 1e-10.
bool SameColour(const Engine::Color& a, const Engine::Color& b) {
  // Alpha counts like the other channels, so half-transparent red is not red. Four channels each
  // off by 0.000001 add up to 4e-12 and still match.
  float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

std::string Hex2(float channel) {
  // For 0.5 the product is 127.5, which rounds to 128 and gives "80".
  long v = std::lrint(static_cast<double>(channel) * 255.0);  // halves to even
  // Channels may lie outside 0 to 1. Without the clamp, 2.0 would give 510 and index past the end
  // of the digits.
  v = v < 0 ? 0 : (v > 255 ? 255 : v);
  static const char* digits = "0123456789ABCDEF";
  return {digits[v >> 4], digits[v & 15]};
}

std::string ColourText(const Engine::Color& c) {
  static const std::pair<Engine::Color, const char*> named[] = {{Engine::Color::black(), "Black"},
                                                                {Engine::Color::blue(), "Blue"},
                                                                {Engine::Color::green(), "Green"},
                                                                {Engine::Color::red(), "Red"},
                                                                {Engine::Color::white(), "White"}};
  // Names come first; only a colour that matches none of them is written as hex, with alpha in
  // front: red 1, green 0, blue 0, alpha 0.5 gives "#80FF0000".
  for (const auto& [colour, name] : named)
    if (SameColour(c, colour)) return name;
  return "#" + Hex2(c.a) + Hex2(c.r) + Hex2(c.g) + Hex2(c.b);
}

// "None" for no layer, else the names of the set layers from bit 0 up.
std::string LayerMaskText(Engine::LayerMask mask) {
  if (mask.value == 0) return "None";
  std::string text;
  // A flag of its own, not a test for empty text, decides on the comma, so a layer whose name is
  // empty would still keep its place in the list.
  bool first = true;
  for (int layer = 0; layer < 32; ++layer) {
    // The unsigned types make the test for layer 31, the sign bit, well defined. A mask of 17 has
    // bits 0 and 4 set and lists those two layers.
    if (!(static_cast<uint32_t>(mask.value) & (1u << layer))) continue;
    if (!first) text += ',';
    first = false;
    text += Engine::LayerMask::LayerToName(layer);
  }
  return text;
}

// Enumerations and object types show their own name. Arrays follow their element: one with object
// elements, or with no known element type, shows its own name, while an array of numbers goes to
// GetVarTypeShortName like a plain number, which shows as "int" for int32_t.
std::string TypeShortText(const Engine::TypeInfo& type) {
  if (type.IsEnum()) return type.name;
  if (type.GetTypeCode() == Engine::TypeCode::Object &&
      (!type.IsArray() || !type.element || type.element->GetTypeCode() == Engine::TypeCode::Object))
    return type.name;
  return ScriptUtility::GetVarTypeShortName(type);
}

// What the default value shows inside the brackets, without them.
// An engine object held by weak handle, alive or destroyed.
bool IsObjectHandle(const Engine::Value& value) {
  // Recognises the handle by its dereferencing function without calling it, so the answer is the
  // same after the object is destroyed.
  const Engine::BoxedObject* o = value.AsObject();
  return o && o->deref == &Engine::detail::DerefObjectHandle;
}

// The name of an engine object a value holds (a scene object, a component or an asset); none when
// it holds no such object or the object is destroyed.
std::optional<std::string> EngineObjectName(const Engine::Value& value) {
  // Scene objects and components have a name of their own; any other engine object shows its type
  // name instead.
  if (auto* object = Engine::ObjectOf<Engine::Object>(value)) {
    if (auto* scene = dynamic_cast<Engine::GameObject*>(object)) return scene->name();
    if (auto* component = dynamic_cast<Engine::Component*>(object)) return component->name();
    return object->TypeName();
  }
  // Text assets are boxed by shared pointer and are looked up separately. The cast is valid
  // because the exact type is compared first.
  const Engine::BoxedObject* o = value.AsObject();
  if (o && o->type == &Engine::TypeOf<Engine::TextAsset>() && o->ptr)
    return std::static_pointer_cast<Engine::TextAsset>(o->ptr)->name();
  return std::nullopt;
}

// The order of the tests matters. Enumerations go first so that the node can supply its own words,
// and handles go before the null test, so that a destroyed object shows as empty brackets and not
// as "<not_set>". The generic GetValueString at the end takes what no earlier test claimed, such
// as floats.
std::string DefaultText(const InputPort& port, const Engine::Value& value) {
  const ScriptNode* node = port.ParentNode();
  // The port's own value type: a dynamic port is declared as any object, whatever type it chose.
  if (!port.IsDynamic() && port.InputType().IsEnum())
    return node ? node->InternalGetEnumString(value)
                : ScriptUtility::GetValueString(&port.InputType(), value);
  if (IsObjectHandle(value)) return EngineObjectName(value).value_or("");
  if (auto asset = EngineObjectName(value)) return *asset;
  if (value.IsNull()) return port.IsSceneRef() ? "<not_set>" : "";
  if (const std::string* text = value.AsString()) {
    // Length is counted in UTF-16 units. A text of 15 is shown whole; one of 16 is cut to its
    // first 13 plus three dots, so the result is never longer than 16.
    if (Engine::Utf8::Utf16Length(*text) < 16) return *text;
    return Engine::Utf8::Substring(*text, 0, 13) + "...";
  }
  if (const char16_t* c = value.TryGet<char16_t>()) return ScriptUtility::CharText(*c);
  if (value.Type() == &Engine::TypeOf<Engine::AnimationCurve>()) return "~";
  if (const int32_t* number = value.TryGet<int32_t>()) {
    // The attribute alone decides whether an int is a layer: 4 shows as a layer name with it and
    // as "4" without it.
    if (port.GetAttribute<GameObjLayerAttribute>()) return Engine::LayerMask::LayerToName(*number);
    return std::to_string(*number);
  }
  if (const auto* mask = value.As<Engine::LayerMask>()) return LayerMaskText(*mask);
  if (value.Type() == &Engine::TypeOf<Engine::Color>()) {
    Engine::Color colour;
    value.ConvertTo(colour);
    return ColourText(colour);
  }
  if (value.Type() == &Engine::TypeOf<Engine::Matrix4x4>()) return "Matrix4x4";
  if (auto variable = UnboxReference<IScriptVariable>(value)) return VariableText(*variable, node, true);
  if (const Engine::TypeInfo* described = value.AsTypeDescriptor()) return TypeShortText(*described);
  return ScriptUtility::GetValueString(value);
}

// The name the display text would show, when it shows one that may change under it.
std::optional<std::string> ShownName(const InputPort& port) {
  // Follows the sources ToString reads, but returns the bare name without star or path, since it
  // serves only to notice a rename. Numbers, strings and other values without a name give no
  // result.
  if (auto variable = port.GetBoundVariable()) return variable->Name();
  if (!port.HasDefaultValue()) return std::nullopt;
  Engine::Value value = port.GetDefaultValue();
  if (value.IsNull()) return std::nullopt;
  if (auto name = EngineObjectName(value)) return name;
  if (auto variable = UnboxReference<IScriptVariable>(value)) return variable->Name();
  if (auto function = UnboxReference<ScriptFunction>(value)) return function->Name();
  if (auto actor = UnboxReference<ScriptActor>(value)) return actor->Name();
  return std::nullopt;
}

std::string TooltipHead(const std::string& name, const Engine::TypeInfo& type,
                        const std::optional<std::string>& description) {
  std::string text = "Name: " + name + "\nType: " + type.fullName;
  if (description && !description->empty()) text += "\nDescription: " + *description;
  return text;
}

// Unlike VariableText, this does not exempt global variables: any variable from a library other
// than the node's gets the library name in front.
std::string BoundVariableLine(const IScriptVariable& variable, const ScriptNode* node) {
  std::string text = "\nBound Variable: ";
  if (variable.Library() && variable.Library() != NodeLibrary(node)) text += variable.Library()->Name() + ".";
  return text + variable.Name();
}

// Shared by Tooltip and GetValueTooltip, so that both write the value line in the same form.
const std::string kValuePlaceholder = "\nValue: ";

}  // namespace

// ---- input ports ----

std::string InputPort::ToString() const {
  // The name is looked up on every call because an object or variable can be renamed or destroyed
  // without the port being told. If it differs from the last one, the cached text is dropped. A
  // default going from 4 to 5 has no name before or after, so this check does not see it; code
  // that changes a value must clear cachedString_ itself.
  std::optional<std::string> shown = ShownName(*this);
  if (shown != oldNameValue_) {
    oldNameValue_ = std::move(shown);
    cachedString_.reset();
  }
  if (cachedString_) return *cachedString_;
  std::string text;
  // A port linked to another port has neither a default value nor a variable, and shows just its
  // display name.
  if (HasDefaultValue()) {
    text = displayName_ + "[" + DefaultText(*this, GetDefaultValue()) + "]";
  } else if (auto variable = GetBoundVariable()) {
    text = displayName_ + "=" + VariableText(*variable, parentNode_, false);
  } else {
    text = displayName_;
  }
  cachedString_ = text;
  return text;
}

// Builds both stored strings in one go. tooltipFormat_ ends right after "Value: " and must be
// taken before the value is appended. tooltip_ gets a value line only for a default; a linked or
// bound value can change while the script runs and would go stale in a stored string.
void InputPort::GenerateTooltip() const {
  std::string text = TooltipHead(displayName_, InputType(), description_);
  if (OutputPort* linked = GetBoundPort())
    text += "\nBound Port: " + linked->DisplayName();
  else if (auto variable = GetBoundVariable())
    text += BoundVariableLine(*variable, parentNode_);
  tooltipFormat_ = text + kValuePlaceholder;
  if (HasDefaultValue()) text += kValuePlaceholder + GetValueString();
  tooltip_ = std::move(text);
}

const std::string& InputPort::Tooltip() const {
  if (!tooltip_) GenerateTooltip();
  return *tooltip_;
}

// Only the part before the value is stored; the value itself is read on each call.
std::string InputPort::GetValueTooltip() const {
  if (!tooltipFormat_) GenerateTooltip();
  return *tooltipFormat_ + GetValueString();
}

// ---- output ports ----

std::string OutputPort::ToString() const {
  auto variable = GetBoundVariable();
  std::optional<std::string> shown = variable ? std::optional<std::string>(variable->Name()) : std::nullopt;
  // The pointer is compared as well as the name, because binding to a variable of the same name in
  // another library changes the text from "->hp" to "->Other.hp". The stored pointer is used only
  // for this comparison and is not dereferenced here, so it may outlive the variable.
  if (variable.get() != shownVariable_ || shown != oldNameValue_) {
    shownVariable_ = variable.get();
    oldNameValue_ = std::move(shown);
    cachedString_.reset();
  }
  if (cachedString_) return *cachedString_;
  std::string text = displayName_;
  if (variable) text += "->" + VariableText(*variable, parentNode_, false);
  cachedString_ = text;
  return text;
}

// The plain tooltip of an output has no value line, whatever the binding; the value shows only
// through GetValueTooltip.
void OutputPort::GenerateTooltip() const {
  std::string text = TooltipHead(displayName_, OutputType(), description_);
  if (auto variable = GetBoundVariable()) text += BoundVariableLine(*variable, parentNode_);
  tooltipFormat_ = text + kValuePlaceholder;
  tooltip_ = std::move(text);
}

const std::string& OutputPort::Tooltip() const {
  if (!tooltip_) GenerateTooltip();
  return *tooltip_;
}

std::string OutputPort::GetValueTooltip() const {
  if (!tooltipFormat_) GenerateTooltip();
  return *tooltipFormat_ + GetValueString();
}

}  // namespace VeskScript
