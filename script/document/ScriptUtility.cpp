/*
 * Converts values to the script text format and back. Reading starts in ParseValue, which checks
 * the length and hands over to a Parser; that recurses into items and boxed values, going by the
 * form of the text first and the expected type second. Writing starts in SerializeValue and goes
 * through Serialize, which tries the built-in rules, then custom codecs, enums and lists, then the
 * resolver and last the host's hook. Resolver and hooks are kept per world, while codecs are
 * shared by the whole process. Text that cannot be read gives a null or zero value, often with a
 * log message, and does not end the read.
 */
#include "script/document/ScriptUtility.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/debug/Debug.h"
#include "platform/anim/AnimTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/TypeFactory.h"
#include "platform/runtime/Utf8.h"
#include "platform/runtime/ValueTypes.h"
#include "script/document/GlobalVariables.h"
#include "script/document/ScriptExpression.h"
#include "script/document/ScriptLibrary.h"
#include "script/document/ScriptLimits.h"
#include "script/document/ScriptReferences.h"
#include "script/document/ScriptTypeRegister.h"
#include "script/document/TypeExtensions.h"

namespace VeskScript {

namespace {

using Engine::TypeInfo;
using Engine::TypeKind;
using Engine::Value;

// Null until SetResolver is called for the world. Users here test for that and do without the
// resolver's lookups.
Engine::PerWorld<std::shared_ptr<IScriptValueResolver>> resolver;

// Functions the host may install. An empty one is allowed: the lookups then give null, and a value
// no rule can write gets no text.
struct HostHooks {
  ScriptUtility::GetObjectByGUIDDelegate findObjByGuid;
  ScriptUtility::GetObjectByGUIDTypeDelegate findObjByGuidType;
  ScriptUtility::ValueSerializerDelegate valueSerializer;
};
Engine::PerWorld<HostHooks> hooks;

// A static inside the function is made on first use, so a static initialiser in another source
// file can already register a codec. Unlike the resolver and the hooks, this map is not per world.
std::map<const TypeInfo*, std::shared_ptr<ScriptSerializationCodec>>& Codecs() {
  static std::map<const TypeInfo*, std::shared_ptr<ScriptSerializationCodec>> codecs;
  return codecs;
}

using Engine::Strings::Trim;

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  s = Engine::Strings::Replace(s, from, to);
}

// Invariant float style: white space, sign, point, exponent; no group separators.
std::optional<double> ReadDouble(std::string_view text) {
  // A comma is refused before parsing: "1,5" is no number, neither 1.5 nor 15.
  if (text.find(',') != std::string_view::npos) return std::nullopt;
  return Engine::TryParseDouble(text);
}
// Unreadable text counts as 0 and is not reported, so one bad part of a vector, matrix or curve
// key leaves the other parts as read.
float ReadFloat(std::string_view text) {
  auto d = ReadDouble(text);
  return d ? static_cast<float>(*d) : 0.0f;
}

// Splits at every single space: "0  1", with two spaces, gives "0", "" and "1", which matters to
// callers that check the number of parts. The result has at least one part. The views point into
// the caller's text and live no longer than it.
std::vector<std::string_view> SplitSpaces(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    auto space = text.find(' ', start);
    parts.push_back(text.substr(start, space == std::string_view::npos ? space : space - start));
    if (space == std::string_view::npos) return parts;
    start = space + 1;
  }
}

// Cuts a label such as "X:" by length alone, without checking which label it is. "Y:2.5" less 2
// gives "2.5"; a part shorter than the label gives "", which then reads as 0.
std::string_view Drop(std::string_view part, std::size_t n) { return part.size() >= n ? part.substr(n) : ""; }

// Seven significant digits, so 0.1f is written as 0.1 without the stray digits of its binary form.
// Doubles get fifteen.
std::string FloatText(float v) { return Engine::FormatNumber(v, "G7"); }
std::string DoubleText(double v) { return Engine::FormatNumber(v, "G15"); }

// The text's wrap-mode numbers: 0 default, 1 once (clamp), 2 loop, 4 ping-pong, 8 clamp forever;
// any other reads as 0.
Engine::CurveWrapMode ReadWrapMode(std::string_view text) {
  int number = Engine::TryParseInt(text).value_or(0);
  switch (number) {
    case 1:
    case 2:
    case 4:
    case 8:
      // The cast relies on the enum's own values being these numbers, and WrapModeNumber writes
      // them the same way. Renumbering the enum would change the meaning of stored curves.
      return static_cast<Engine::CurveWrapMode>(number);
    default:
      return Engine::CurveWrapMode::Default;
  }
}
int WrapModeNumber(Engine::CurveWrapMode mode) { return static_cast<int>(mode); }

// "pre post (time,value,in,out) ...": fewer than the two modes is no curve; a key that is not
// four numbers in parentheses is skipped.
Value ReadCurve(std::string_view text) {
  // "1 2 (0,0,0,1) (1,1,1,0)" makes four parts: the two modes, then two keys.
  auto parts = SplitSpaces(text);
  if (parts.size() < 2) return {};
  Engine::AnimationCurve curve;
  curve.preWrapMode = ReadWrapMode(parts[0]);
  curve.postWrapMode = ReadWrapMode(parts[1]);
  std::vector<Engine::Keyframe> keys;
  for (std::size_t i = 2; i < parts.size(); ++i) {
    // Without two characters there are no parentheses to cut, and size() - 2 below would wrap
    // round to a huge length.
    if (parts[i].size() < 2) continue;
    std::string_view key = parts[i].substr(1, parts[i].size() - 2);
    // At most four pieces: the last keeps any further commas (and then reads as 0).
    std::string_view pieces[4];
    std::size_t count = 0;
    // Takes up to three pieces off the front; what remains is the last one. "0,1,2" therefore ends
    // with a count of 3 and is skipped.
    while (count < 3) {
      auto comma = key.find(',');
      if (comma == std::string_view::npos) break;
      pieces[count++] = key.substr(0, comma);
      key.remove_prefix(comma + 1);
    }
    pieces[count++] = key;
    if (count != 4) continue;
    keys.emplace_back(ReadFloat(pieces[0]), ReadFloat(pieces[1]), ReadFloat(pieces[2]), ReadFloat(pieces[3]));
  }
  curve.set_keys(std::move(keys));
  return Value::Box(std::move(curve));
}

// Writes the form ReadCurve takes, inside its brackets. A curve without keys ends in a space
// before the closing bracket, which Bracketed trims away.
std::string CurveText(const Engine::AnimationCurve& curve) {
  std::string out = "[ANIM:" + std::to_string(WrapModeNumber(curve.preWrapMode)) + " " +
                    std::to_string(WrapModeNumber(curve.postWrapMode)) + " ";
  bool first = true;
  for (const Engine::Keyframe& key : curve.keys()) {
    if (!first) out += ' ';
    first = false;
    out += "(" + FloatText(key.time) + "," + FloatText(key.value) + "," + FloatText(key.inTangent) + "," +
           FloatText(key.outTangent) + ")";
  }
  return out + "]";
}

// A written ray's direction is already of unit length to the digits written: normalized again, its
// last digit could move, and a ray read and saved back would change at every save.
template <class Ray, class Vector>
Ray ReadRay(Vector origin, Vector direction) {
  // The ray's constructor normalizes the direction. The branches below put the given one back when
  // it was already of unit length, or zero when the result is not finite. (0.6, 0.8, 0) has a
  // squared length of 1 and is restored as written; (0, 0, 2) has 4 and stays normalized.
  Ray ray(origin, direction);
  if (std::fabs(direction.sqrMagnitude() - 1.0f) <= 1e-5f)
    ray.direction = direction;
  else if (!std::isfinite(ray.direction.sqrMagnitude()))
    ray.direction = Vector::zero();  // an infinite part points nowhere, as a part too short to normalize
  return ray;
}

// Row by row: m00, m01, m02, m03, m10, ... m33.
Value ReadMatrix(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    auto semicolon = text.find(';', start);
    parts.push_back(text.substr(start, semicolon == std::string_view::npos ? semicolon : semicolon - start));
    // Stops at the seventeenth part: that is enough to fail the count below, however long the text
    // goes on.
    if (semicolon == std::string_view::npos || parts.size() > 16) break;
    start = semicolon + 1;
  }
  if (parts.size() != 16) return {};
  Engine::Matrix4x4 matrix;
  // The index gives row and column: i = 6 is row 1, column 2. An unreadable part becomes 0 here;
  // only a wrong number of parts refuses the matrix.
  for (int i = 0; i < 16; ++i) matrix(i / 4, i % 4) = ReadFloat(parts[i]);
  return Value::Box(matrix);
}

// Same index order and separator as ReadMatrix; the two must change together.
std::string MatrixText(const Engine::Matrix4x4& matrix) {
  std::string out = "[MX4x4:";
  for (int i = 0; i < 16; ++i) {
    if (i) out += ';';
    out += FloatText(matrix(i / 4, i % 4));
  }
  return out + "]";
}

// The number of labelled parts is all that tells the vector types apart when the text is read, so
// none may be left out, not even a zero.
std::string VectorText(Engine::Vector2 v) { return "[X:" + FloatText(v.x) + " Y:" + FloatText(v.y) + "]"; }
std::string VectorText(Engine::Vector3 v) {
  return "[X:" + FloatText(v.x) + " Y:" + FloatText(v.y) + " Z:" + FloatText(v.z) + "]";
}

// A library that has a script name is reported as a script, any other by its library name.
std::string Context(const ScriptLibrary& library) {
  if (library.ScriptName()) return "script [" + *library.ScriptName() + "]";
  return "library [" + library.Name() + "]";
}

// Where an object warning points: the property, the node and stage, the document.
std::string Continuation(ScriptNode* node, ScriptLibrary* library, std::string_view property) {
  // The bracket opened here is closed by whichever branch follows.
  std::string text = ". Property [" + std::string(property);
  IScriptValueResolver* r = ScriptUtility::Resolver();
  // The library passed in wins; otherwise the node's own is asked of the resolver. With neither,
  // the message simply has no context.
  ScriptLibrary* owner = library ? library : (node && r ? r->LibraryOf(*node) : nullptr);
  std::string context = owner ? Context(*owner) : "";
  if (node && r)
    text += "] on node [" + std::to_string(r->IdOf(*node)) + "] in stage [" + r->StageNameOf(*node) + "], " +
            context + ".";
  else
    text += "] in " + context + ".";
  return text;
}

// Builds a value of the enum type itself rather than a bare integer. The number is not checked
// against the declared members.
Value MakeEnum(const TypeInfo& type, int64_t number) {
  auto instance = type.make();
  type.enumOps->set(instance.get(), number);
  return Value::FromTyped(instance.get(), type);
}

// Out-of-range text gives 0, not the nearest limit: "300" read as uint8_t is 0. Signed types go
// through int64_t and unsigned ones through uint64_t, so that the upper half of uint64_t can be
// read too.
template <class T>
Value ReadInteger(std::string_view text) {
  if constexpr (std::is_signed_v<T>) {
    auto v = Engine::TryParseInt64(text);
    if (!v || *v < std::numeric_limits<T>::min() || *v > std::numeric_limits<T>::max()) return Value(T{0});
    return Value(static_cast<T>(*v));
  } else {
    auto v = Engine::TryParseUInt64(text);
    if (!v || *v > std::numeric_limits<T>::max()) return Value(T{0});
    return Value(static_cast<T>(*v));
  }
}

// The items of "(a,b,...)", at most `limit` of them. The next quote is searched once and kept
// until the scan passes it: searching it again for each item made long arrays quadratic.
std::vector<std::string_view> SplitItems(std::string_view text, std::size_t limit) {
  std::vector<std::string_view> items;
  std::size_t lastParen = text.rfind(')');
  // Starts behind the opening parenthesis, which callers are expected to have in place.
  // (1,"a,b",3) gives 1, then "a,b" with its quotes still on, then 3.
  std::size_t pos = 1;
  std::size_t quote = text.find('"', std::min(pos, text.size()));
  while (pos <= text.size() && items.size() < limit) {
    // Once no quote is left the position stays npos, and no further search is made.
    if (quote != std::string_view::npos && quote < pos) quote = text.find('"', pos);
    std::size_t comma = text.find(',', pos);
    std::size_t end = comma;
    // The quote concerns this item only if it comes before the next comma; otherwise it belongs to
    // a later one.
    if (quote != std::string_view::npos && (comma == std::string_view::npos || quote < comma)) {
      // A quoted item closes at the next quote that no backslash escapes.
      std::size_t close = quote + 1;
      while (true) {
        close = text.find('"', close);
        if (close == std::string_view::npos || text[close - 1] != '\\') break;
        ++close;
      }
      // The separating comma is sought behind the closing quote, so commas inside the quotes are
      // kept. A quote that never closes makes all the remaining text one item.
      end = close == std::string_view::npos ? std::string_view::npos : text.find(',', close + 1);
    }
    if (end == std::string_view::npos) {
      // The last item ends at the last closing parenthesis, or at the end of the text when none
      // lies ahead.
      std::size_t stop = lastParen != std::string_view::npos && lastParen > pos ? lastParen : text.size();
      items.emplace_back(text.substr(pos, stop - pos));
      break;
    }
    items.emplace_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return items;
}

// "property[index]" for the messages of a bracketed item; only those name their property, so plain
// items skip making the name.
std::string ItemName(std::string_view property, std::string_view item, std::size_t index) {
  if (item.empty() || item.front() != '[') return {};
  return Engine::Format("{0}[{1}]", property, index);
}

// Holds the surroundings of one ParseValue call. Nothing here is owned, and node, library and
// context may each be null; the rules that need one deal with its absence themselves. The property
// name is passed along for messages only.
class Parser {
 public:
  Parser(ScriptNode* node, ScriptLibrary* library, bool allowEditor, bool delayBinds, IParseUtility* context)
      : node_(node),
        library_(library),
        allowEditor_(allowEditor),
        delayBinds_(delayBinds),
        context_(context) {}

  // The form of the text outranks the expected type: "null" is null, a bracketed text follows its
  // prefix, and a quoted one is a string even where a number is expected. Only bare text is read
  // by type. Depth grows by one with each nested call.
  Value Parse(std::string_view property, std::string_view text, const TypeInfo* expected, int depth) {
    // The nesting comes from the text, so without this limit a deep enough text could exhaust the
    // stack.
    if (depth >= ScriptLimits::MaxNesting) {
      Debug::LogError("Unable to parse value: nested deeper than the script limit (MaxNesting). Property [" +
                      std::string(property) + "]");
      return {};
    }
    if (text == "null") return {};
    // A bare "[]" is too short to count as bracketed and is treated as plain text.
    if (text.size() > 2 && text.front() == '[' && text.back() == ']')
      return Bracketed(property, text.substr(1, text.size() - 2), expected, depth);
    // The two quotes alone are enough here: they give the empty string, not null.
    if (text.size() > 1 && text.front() == '"' && text.back() == '"')
      return Value(ScriptUtility::UnprotectString(text.substr(1, text.size() - 2), true));
    // Without a type only the null, bracketed and quoted forms can be read. RAY: relies on this
    // when it parses its two vectors with no expected type.
    if (!expected) {
      Debug::LogWarning("Unable to parse value: " + std::string(text));
      return {};
    }
    if (expected->IsEnum()) {
      // Enums are stored as numbers and read through their underlying type. A member's name is not
      // looked up; like any unreadable integer it counts as 0.
      Value number = Parse(property, text, expected->element, depth + 1);
      int64_t n = 0;
      if (number.IsNull() || !number.ConvertTo(n)) return {};
      return MakeEnum(*expected, n);
    }
    if (expected->IsArray()) return Array(property, text, *expected, depth);
    if (expected->kind == TypeKind::List && expected->list) return List(property, text, *expected, depth);
    if (expected == &Engine::TypeOf<Engine::LayerMask>())
      return Value::From(Engine::LayerMask(Engine::TryParseInt(text).value_or(0)));
    if (expected == &Value::TypeDescriptorType()) {
      // A type value is its bare canonical name, as Serialize writes it. An unknown name gives
      // null and logs nothing here.
      const TypeInfo* type = ScriptTypeRegister::FindType(text, allowEditor_);
      return type ? Value::OfType(*type) : Value();
    }
    if (expected == &Engine::TypeOf<Engine::TimeSpan>()) {
      auto span = Engine::TimeSpan::TryParse(text);
      return Value::From(span.value_or(Engine::TimeSpan(0)));
    }
    return Scalar(text, *expected);
  }

 private:
  // Unreadable numbers become zero and unreadable dates the minimum date, without a message, so
  // the caller cannot tell them from real ones. Only a kind with no rule is logged and gives null.
  Value Scalar(std::string_view text, const TypeInfo& expected) {
    switch (expected.kind) {
      case TypeKind::Bool: {
        std::string lower(text);
        // Makes "True" and "TRUE" count as well; any other word is false. The parameter is
        // unsigned because tolower is undefined for negative character values.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        return Value(lower == "true");
      }
      case TypeKind::Char: {
        // Characters are stored as their code number. Negative or unreadable text gives 0, and
        // larger numbers keep their low 16 bits: 65601 becomes 65, the letter A.
        auto v = Engine::TryParseInt(text);
        return Value(static_cast<char16_t>(v && *v >= 0 ? static_cast<uint32_t>(*v) & 0xFFFF : 0));
      }
      case TypeKind::SByte:
        return ReadInteger<int8_t>(text);
      case TypeKind::Byte:
        return ReadInteger<uint8_t>(text);
      case TypeKind::Int16:
        return ReadInteger<int16_t>(text);
      case TypeKind::UInt16:
        return ReadInteger<uint16_t>(text);
      case TypeKind::Int32:
        return ReadInteger<int32_t>(text);
      case TypeKind::UInt32:
        return ReadInteger<uint32_t>(text);
      case TypeKind::Int64:
        return ReadInteger<int64_t>(text);
      case TypeKind::UInt64:
        return ReadInteger<uint64_t>(text);
      case TypeKind::Single:
        return Value(ReadFloat(text));
      case TypeKind::Double:
        return Value(ReadDouble(text).value_or(0.0));
      case TypeKind::Decimal: {
        Engine::Decimal d;
        if (text.find(',') != std::string_view::npos || !Engine::Decimal::TryParse(Trim(text), d))
          d = Engine::Decimal();
        return Value(d);
      }
      case TypeKind::DateTime: {
        auto date = Engine::DateTime::TryParse(text);
        return Value(date.value_or(Engine::DateTime::MinValue()));
      }
      // Reached by text without quotes only; quoted text has been turned into a string in Parse.
      case TypeKind::String: {
        std::string s(text);
        ReplaceAll(s, "\\n", "\n");
        ReplaceAll(s, "\\r", "\r");
        ReplaceAll(s, "\\\"", "\"");
        ReplaceAll(s, "\\\\", "\\");
        return Value(std::move(s));
      }
      // With no particular type to go by, the first fit wins: "5" is an int32, "3000000000" an
      // int64, "1.5" a float, and what is no number stays a string. The integers have to come
      // before the floating-point test, which would take them too.
      case TypeKind::Object: {
        if (auto v = Engine::TryParseInt(text)) return Value(*v);
        if (auto v = Engine::TryParseInt64(text)) return Value(*v);
        if (auto v = Engine::TryParseUInt64(text)) return Value(*v);
        if (auto v = ReadDouble(text)) {
          float f = static_cast<float>(*v);
          // Float is preferred unless it overflows: "1e300" is finite as a double but not as a
          // float, so it stays a double.
          if (std::isfinite(f) || !std::isfinite(*v)) return Value(f);
          return Value(*v);
        }
        return Value(std::string(text));
      }
      default:
        Debug::LogWarning("Unable to parse type [" + expected.fullName + "] value: " + std::string(text));
        return {};
    }
  }

  Value Array(std::string_view property, std::string_view text, const TypeInfo& type, int depth) {
    // At least one character must stand between the parentheses; "()" gives null, not an empty
    // array.
    if (text.size() < 3 || text.front() != '(' || text.back() != ')' || !type.element) return {};
    // Asks for one item over the limit: enough to notice an excess without splitting the rest of a
    // huge text.
    auto items = SplitItems(text, ScriptLimits::MaxItems + 1);
    if (items.size() > ScriptLimits::MaxItems) {
      Debug::LogError("Unable to parse value: more items than the script limit (MaxItems). Property [" +
                      std::string(property) + "]");
      return {};
    }
    const TypeInfo& element = *type.element;
    std::size_t length = items.size();
    // The length is fixed before any item is read, so a null item leaves its slot as NewArray made
    // it and later items keep their index.
    auto array = Engine::TypeFactory::NewArray(type, std::span<const std::size_t>(&length, 1));
    for (std::size_t i = 0; i < items.size(); ++i) {
      Value item = Parse(ItemName(property, items[i], i), items[i], &element, depth + 1);
      if (item.IsNull()) continue;
      // An [SOBJ:] item arrives as a reference wrapper, but the element is to hold the object
      // itself.
      if (auto ref = UnboxReference<SceneRef>(item)) item = ref->obj;
      void* slot = type.list->at(array.get(), i);
      // An item of the element's own type is copied as it is; others convert.
      if (item.Type() == &element && !item.AsObject()) {
        element.copy(slot, item.Data());
        continue;
      }
      try {
        // A refused conversion is thrown so that it ends in the same handler as one that throws by
        // itself: logged, with the other items unaffected.
        if (!item.ConvertTo(element, slot))
          throw Engine::InvalidOperationException("The item " + std::to_string(i) + " does not fit " +
                                                  element.fullName);
      } catch (const std::exception& e) {
        Debug::LogException(e);
        // A conversion that failed halfway may have written part of the slot.
        element.zero(slot);
      }
    }
    return Value::Box(std::move(array), type);
  }

  // Reads like Array but grows by appending, so null and failing items are left out and later ones
  // move up: (1,null,3) gives a list of two where an array has three slots.
  Value List(std::string_view property, std::string_view text, const TypeInfo& type, int depth) {
    if (text.size() < 3 || text.front() != '(' || text.back() != ')') return {};
    auto items = SplitItems(text, ScriptLimits::MaxItems + 1);
    if (items.size() > ScriptLimits::MaxItems) {
      Debug::LogError("Unable to parse value: more items than the script limit (MaxItems). Property [" +
                      std::string(property) + "]");
      return {};
    }
    std::shared_ptr<void> list;
    try {
      list = type.make();
    } catch (const std::exception& e) {
      Debug::LogException(e);
      return {};
    }
    // The list is filled only when its type is a constructed generic with a single argument.
    // Another list type comes back as it was made, without items.
    if (type.IsConstructedGeneric() && type.GenericArguments().size() == 1 && type.element) {
      const TypeInfo& element = *type.element;
      for (std::size_t i = 0; i < items.size(); ++i) {
        Value item = Parse(ItemName(property, items[i], i), items[i], &element, depth + 1);
        if (item.IsNull()) continue;
        if (auto ref = UnboxReference<SceneRef>(item)) item = ref->obj;
        try {
          // Converts into a temporary first; appending straight away would leave an unfinished
          // item in the list when the conversion fails.
          auto temp = element.make();
          if (!temp || !item.ConvertTo(element, temp.get()))
            throw Engine::InvalidOperationException("The item " + std::to_string(i) + " does not fit " +
                                                    element.fullName);
          element.copy(type.list->append(list.get()), temp.get());
        } catch (const std::exception& e) {
          Debug::LogException(e);
        }
      }
    }
    return Value::Box(std::move(list), type);
  }

  // Takes the text without its outer brackets and goes by the prefix. Each prefix ends in its
  // colon and none begins another, so the order of the tests does not matter. The expected type is
  // used only for output links, assets and custom codecs; the other forms settle their type
  // themselves.
  Value Bracketed(std::string_view property, std::string_view inner, const TypeInfo* expected, int depth) {
    auto starts = [&](std::string_view prefix) { return inner.starts_with(prefix); };
    auto rest = [&](std::size_t n) { return Trim(inner.substr(n)); };
    IScriptValueResolver* r = ScriptUtility::Resolver();
    if (starts("VAR:")) {
      if (!library_) return {};
      std::string_view name = rest(4);
      // The name may be a path such as "[0].hp", as GetLibraryPath writes it for a variable of
      // another library; the resolver gets it whole.
      auto variable = r ? r->FindVariable(*library_, name) : nullptr;
      if (!variable) {
        Debug::LogError("Failed to find variable: " + std::string(name) + " (in " + Context(*library_) + ")");
        return {};
      }
      return BoxReference(std::move(variable));
    }
    if (starts("GVAR:")) {
      std::string_view name = rest(5);
      // Global variables need neither a library nor a resolver.
      auto variable = GlobalVariables::Find(name);
      if (!variable) {
        Debug::LogError("Failed to find global variable: " + std::string(name));
        return {};
      }
      return BoxReference(std::move(variable));
    }
    if (starts("LVAR:")) {
      std::string_view name = rest(5);
      // Local variables are looked up from the node, so without one there is only the error. The
      // library found below serves the message alone.
      if (node_) {
        auto variable = r ? r->FindLocalVariable(*node_, name) : nullptr;
        if (!variable) {
          ScriptLibrary* lib = library_ ? library_ : (r ? r->LibraryOf(*node_) : nullptr);
          Debug::LogError("Failed to find local variable: " + std::string(name) + " (in stage [" +
                          (r ? r->StageNameOf(*node_) : std::string()) + "], " + (lib ? Context(*lib) : "") +
                          ")");
          return {};
        }
        return BoxReference(std::move(variable));
      }
      std::string message = "Failed to find local variable (no node): " + std::string(name);
      if (library_) message += " (in " + Context(*library_) + ")";
      Debug::LogError(message);
      return {};
    }
    if (starts("ACTOR:")) {
      // Actors exist only for a library that belongs to a script; elsewhere the reference reads as
      // null without a message.
      if (!library_ || !r || !r->BelongsToScript(*library_)) return {};
      std::string_view name = rest(6);
      Value actor = r->FindActor(*library_, name);
      if (actor.IsNull())
        Debug::LogError("Failed to find actor: " + std::string(name) + " (in " + Context(*library_) + ")");
      return actor;
    }
    if (starts("FUNC:")) {
      if (!library_) return {};
      std::string_view name = rest(5);
      Value function = r ? r->FindFunction(*library_, name) : Value();
      if (function.IsNull())
        Debug::LogError("Failed to find function: " + std::string(name) + " (in " + Context(*library_) + ")");
      return function;
    }
    // A missing channel is created, so there is no "not found" case to report.
    if (starts("CHN:")) return r ? r->FindOrCreateChannel(rest(4)) : Value();
    if (starts("EXP:")) {
      auto expression = std::make_shared<ScriptExpression>();
      expression->Parse(rest(4));
      return BoxReference(std::move(expression));
    }
    if (starts("OUT:")) {
      std::string_view link = rest(4);
      if (!ScriptUtility::IsValidConnectionString(link)) {
        Debug::LogWarning("Invalid output connection string: " + std::string(link));
        return {};
      }
      // A port is looked up at once only if binding is not delayed and node, resolver and type are
      // all known. Otherwise, or when no port is found, the link text is kept in a
      // DelayedOutputBind, so a link to a node that is not loaded yet is not lost.
      if (!delayBinds_ && node_ && r && expected) {
        Value port = r->FindOutputPort(*node_, link, *expected);
        if (!port.IsNull()) return port;
      }
      auto bind = std::make_shared<DelayedOutputBind>();
      bind->outputConnectStr = std::string(link);
      return BoxReference(std::move(bind));
    }
    if (starts("OBJ:")) {
      std::string_view guid = rest(4);
      auto parsed = Engine::Guid::TryParse(guid);
      if (!parsed) {
        // A bad reference text is reported and reads as none, instead of ending the whole read.
        Debug::LogError("Unable to parse asset GUID: " + std::string(guid));
        return {};
      }
      Value object = ScriptReferences::FindPersistentObject(*parsed, expected);
      if (object.IsNull())
        Debug::LogWarning("Unable to find asset with GUID: " + std::string(guid) +
                          Continuation(node_, library_, property));
      return object;
    }
    if (starts("IOBJ:")) {
      // The index refers to the caller's own object table. Without a context, or with an
      // unreadable index, the result is null and nothing is logged.
      auto index = Engine::TryParseInt(rest(5));
      return context_ && index ? context_->FindObjectByIndex(*index) : Value();
    }
    if (starts("SOBJ:")) {
      auto guid = Engine::Guid::TryParse(rest(5));
      if (!guid) {
        // A bad reference text is reported and reads as none, instead of ending the whole read.
        Debug::LogError("Unable to parse scene reference GUID: " + std::string(rest(5)));
        return {};
      }
      auto ref = std::make_shared<SceneRef>();
      ref->guid = *guid;
      // The reference is returned even if its object is missing, so the GUID is not lost. The
      // missing object is reported only for a read-only library.
      ref->obj = ScriptReferences::FindSceneObject(*guid);
      ScriptLibrary* lib = library_ ? library_ : (node_ && r ? r->LibraryOf(*node_) : nullptr);
      if (ref->obj.IsNull() && lib && lib->isReadOnly)
        Debug::LogWarning("Unable to find scene object with GUID: " + guid->ToString() +
                          Continuation(node_, library_, property));
      return BoxReference(std::move(ref));
    }
    if (starts("ANIM:")) return ReadCurve(rest(5));
    if (starts("QX:")) {
      // Splits the text with its prefix still on, so three characters ("QX:") come off the first
      // part and two ("Y:") off the others.
      auto parts = SplitSpaces(inner);
      if (parts.size() != 4) return {};
      return Value::Box(Engine::Quaternion(ReadFloat(Drop(parts[0], 3)), ReadFloat(Drop(parts[1], 2)),
                                           ReadFloat(Drop(parts[2], 2)), ReadFloat(Drop(parts[3], 2))));
    }
    if (starts("RAY:")) {
      // Two vectors joined by '-': "[X:.. Y:.. Z:..]-[X:.. Y:.. Z:..]", origin first.
      std::string_view body = inner.substr(4);
      // Looks for the hyphen together with both brackets, so the minus sign of a number is never
      // taken for the joint. The position is that of the first vector's closing bracket: cut + 1
      // keeps it, and cut + 2 starts at the second vector's opening one.
      auto cut = body.find("]-[");
      if (cut == std::string_view::npos) return {};
      Value origin = Parse(property, body.substr(0, cut + 1), nullptr, depth + 1);
      Value direction = Parse(property, body.substr(cut + 2), nullptr, depth + 1);
      // Both vectors must have the same size: two Vector3 make a Ray, two Vector2 a Ray2D, and a
      // mixture gives null.
      if (auto* o = origin.As<Engine::Vector3>())
        if (auto* d = direction.As<Engine::Vector3>()) return Value::Box(ReadRay<Engine::Ray>(*o, *d));
      if (auto* o = origin.As<Engine::Vector2>())
        if (auto* d = direction.As<Engine::Vector2>()) return Value::Box(ReadRay<Engine::Ray2D>(*o, *d));
      return {};
    }
    if (starts("X:")) {
      auto parts = SplitSpaces(inner);
      auto f = [&](std::size_t i) { return ReadFloat(Drop(parts[i], 2)); };
      // The number of parts alone picks the type: "X:1 Y:2 Z:3" is a Vector3. Any count but two,
      // three or four gives null.
      if (parts.size() == 4) return Value::Box(Engine::Vector4(f(0), f(1), f(2), f(3)));
      if (parts.size() == 3) return Value::Box(Engine::Vector3(f(0), f(1), f(2)));
      if (parts.size() == 2) return Value::Box(Engine::Vector2(f(0), f(1)));
      return {};
    }
    if (starts("MX4x4:")) return ReadMatrix(inner.substr(6));
    if (starts("R:")) {
      auto parts = SplitSpaces(inner);
      // A colour with fewer than four parts is no colour.
      if (parts.size() < 4) return {};
      return Value::Box(Engine::Color(ReadFloat(Drop(parts[0], 2)), ReadFloat(Drop(parts[1], 2)),
                                      ReadFloat(Drop(parts[2], 2)), ReadFloat(Drop(parts[3], 2))));
    }
    if (starts("TYPE:")) {
      // Takes the first " DATA:", so the value may itself be a boxed value with its own. In
      // "TYPE:System.Int32 DATA:5" it stands at 17, which leaves "System.Int32" before it and "5"
      // after it.
      auto data = inner.find(" DATA:");
      if (data == std::string_view::npos) {
        Debug::LogError("Unable to parse boxed value. Coult not find data value. String: " +
                        std::string(inner));
        return {};
      }
      std::string_view typeName = Trim(inner.substr(5, data - 5));
      std::string_view valueText = Trim(inner.substr(data + 6));
      const TypeInfo* type = ScriptTypeRegister::FindType(typeName, allowEditor_);
      if (!type) {
        Debug::LogError("Unable to parse boxed value. Could not find type: " + std::string(typeName));
        return {};
      }
      // The type named in the text replaces the expected one.
      return Parse(property, valueText, type, depth + 1);
    }
    if (starts("C:")) {
      std::shared_ptr<ScriptSerializationCodec> codec;
      // The text does not name its type, so a codec can be found only when the caller expects one.
      // What follows the prefix is passed on untrimmed, since its spaces may matter to the codec.
      if (expected && ScriptSerializationCodec::FindCodec(expected, codec))
        return codec->Deserialize(*expected, ScriptUtility::UnprotectString(inner.substr(2), false));
      Debug::LogError("Unable to find the custom serialization codec for the type: " +
                      (expected ? expected->fullName : std::string()));
      return {};
    }
    Debug::LogWarning("Invalid custom data string: " + std::string(inner));
    return {};
  }

  ScriptNode* node_;
  ScriptLibrary* library_;
  bool allowEditor_;
  bool delayBinds_;
  IParseUtility* context_;
};

// Declared ahead because SerializeItems and Serialize call each other.
std::optional<std::string> Serialize(const Value& value, ScriptLibrary* library, int depth);

std::optional<std::string> SerializeItems(const TypeInfo& type, const void* data, ScriptLibrary* library,
                                          int depth) {
  std::string out = "(";
  std::size_t n = type.list->size(data);
  for (std::size_t i = 0; i < n; ++i) {
    if (i) out += ',';
    auto item = Serialize(Value::FromTyped(type.list->at(const_cast<void*>(data), i), *type.element), library,
                          depth + 1);
    // An item that cannot be written leaves its place empty, as in (1,,3), so the number and
    // positions of the items stay right.
    if (item) out += *item;
  }
  return out + ")";
}

// No result means the value has no text form; a null value does have one, "null". Plain kinds are
// written first, by kind, and everything boxed is then matched by exact type.
std::optional<std::string> Serialize(const Value& value, ScriptLibrary* library, int depth) {
  if (value.IsNull()) return "null";
  // Ends the recursion at the reader's own depth limit. Nothing is logged; the caller sees only a
  // missing text.
  if (depth >= ScriptLimits::MaxNesting) return std::nullopt;
  switch (value.GetKind()) {
    case TypeKind::Bool:
      return std::string(value.Get<bool>() ? "true" : "false");
    case TypeKind::Char:
      // Written as a number, the form Scalar reads for a character.
      return std::to_string(static_cast<uint32_t>(value.Get<char16_t>()));
    case TypeKind::SByte:
      return std::to_string(value.Get<int8_t>());
    case TypeKind::Byte:
      return std::to_string(value.Get<uint8_t>());
    case TypeKind::Int16:
      return std::to_string(value.Get<int16_t>());
    case TypeKind::UInt16:
      return std::to_string(value.Get<uint16_t>());
    case TypeKind::Int32:
      return std::to_string(value.Get<int32_t>());
    case TypeKind::UInt32:
      return std::to_string(value.Get<uint32_t>());
    case TypeKind::Int64:
      return std::to_string(value.Get<int64_t>());
    case TypeKind::UInt64:
      return std::to_string(value.Get<uint64_t>());
    case TypeKind::Single:
      return FloatText(value.Get<float>());
    case TypeKind::Double:
      return DoubleText(value.Get<double>());
    case TypeKind::Decimal:
      return value.Get<Engine::Decimal>().ToString();
    case TypeKind::String:
      return ScriptUtility::SerializeValue(value.Get<std::string>());
    case TypeKind::DateTime:
      // Whole seconds only; a fraction of a second is not written.
      return value.Get<Engine::DateTime>().ToString("MM/dd/yyyy HH:mm:ss");
    case TypeKind::List:
      // This is the list made of Values. A typed list has no such view, leaves the switch and is
      // written by SerializeItems further down.
      if (value.AsList()) {
        std::string out = "(";
        bool first = true;
        for (const Value& item : *value.AsList()) {
          if (!first) out += ',';
          first = false;
          if (auto text = Serialize(item, library, depth + 1)) out += *text;
        }
        return out + ")";
      }
      break;
    default:
      break;
  }
  const Engine::BoxedObject* o = value.AsObject();
  const TypeInfo* type = value.Type();
  // Values no rule writes go to the host's hook, when one is installed.
  auto byHost = [&]() -> std::optional<std::string> {
    if (hooks->valueSerializer) return hooks->valueSerializer(value);
    return std::nullopt;
  };
  if (!o || !type) return byHost();
  const void* data = o->Object();
  if (type == &Engine::TypeOf<Engine::TimeSpan>())
    return static_cast<const Engine::TimeSpan*>(data)->ToString();
  if (type == &Engine::TypeOf<Engine::Vector2>())
    return VectorText(*static_cast<const Engine::Vector2*>(data));
  if (type == &Engine::TypeOf<Engine::Vector3>())
    return VectorText(*static_cast<const Engine::Vector3*>(data));
  if (type == &Engine::TypeOf<Engine::Vector4>()) {
    auto v = *static_cast<const Engine::Vector4*>(data);
    return "[X:" + FloatText(v.x) + " Y:" + FloatText(v.y) + " Z:" + FloatText(v.z) + " W:" + FloatText(v.w) +
           "]";
  }
  if (type == &Engine::TypeOf<Engine::Quaternion>()) {
    auto v = *static_cast<const Engine::Quaternion*>(data);
    return "[QX:" + FloatText(v.x) + " Y:" + FloatText(v.y) + " Z:" + FloatText(v.z) +
           " W:" + FloatText(v.w) + "]";
  }
  if (type == &Engine::TypeOf<Engine::Matrix4x4>())
    return MatrixText(*static_cast<const Engine::Matrix4x4*>(data));
  if (type == &Engine::TypeOf<Engine::Color>()) {
    auto v = *static_cast<const Engine::Color*>(data);
    return "[R:" + FloatText(v.r) + " G:" + FloatText(v.g) + " B:" + FloatText(v.b) + " A:" + FloatText(v.a) +
           "]";
  }
  if (type == &Engine::TypeOf<Engine::Ray>()) {
    const auto& ray = *static_cast<const Engine::Ray*>(data);
    return "[RAY:" + VectorText(ray.origin) + "-" + VectorText(ray.direction) + "]";
  }
  if (type == &Engine::TypeOf<Engine::Ray2D>()) {
    const auto& ray = *static_cast<const Engine::Ray2D*>(data);
    return "[RAY:" + VectorText(ray.origin) + "-" + VectorText(ray.direction) + "]";
  }
  // A variable or an expression is written as a reference or as its source, never as its current
  // value.
  if (auto variable = UnboxReference<IScriptVariable>(value))
    return ScriptUtility::SerializeValue(*variable, library);
  if (auto expression = UnboxReference<ScriptExpression>(value))
    return "[EXP:" + expression->ToString() + "]";
  if (type == &Engine::TypeOf<Engine::AnimationCurve>())
    return CurveText(*static_cast<const Engine::AnimationCurve*>(data));
  if (type == &Engine::TypeOf<Engine::LayerMask>())
    return std::to_string(static_cast<const Engine::LayerMask*>(data)->value);
  if (const TypeInfo* described = value.AsTypeDescriptor())
    return ScriptTypeRegister::CanonicalName(*described);
  std::shared_ptr<ScriptSerializationCodec> codec;
  // Comes after the built-in types and before enums and lists. A codec can therefore replace the
  // form of an enum or a list type, but not that of a vector or a number.
  if (ScriptSerializationCodec::FindCodec(type, codec))
    return "[C:" + ScriptUtility::ProtectString(codec->Serialize(value), false) + "]";
  if (type->IsEnum() && type->enumOps && type->element) {
    int64_t number = type->enumOps->get(data);
    Value under;
    // Puts the number into a Value of the underlying integer type, so that this kind's own rule
    // writes it: 3 becomes "3", the form Parse reads for an enum.
    Engine::VisitScalarKind(type->element->kind, [&]<class T>(std::type_identity<T>) {
      if constexpr (Engine::IntegerScalar<T>) under = Value(static_cast<T>(number));
    });
    return Serialize(under, library, depth + 1);
  }
  if (type->list && type->element) return SerializeItems(*type, data, library, depth);
  // Only values without a rule of their own get this far. The resolver may give no text, and then
  // the host's hook has the last word.
  if (IScriptValueResolver* r = ScriptUtility::Resolver())
    if (auto text = r->SerializeReference(value, library)) return text;
  return byHost();
}

}  // namespace

// ---- custom codecs ----

void ScriptSerializationCodec::RegisterCodec(const TypeInfo* type,
                                             std::shared_ptr<ScriptSerializationCodec> codec) {
  if (!type) throw Engine::ArgumentNullException("type");
  if (!codec) throw Engine::ArgumentNullException("codec");
  // A second registration for a type replaces the first.
  Codecs()[type] = std::move(codec);
}

// Tells whether there was a codec to remove. One that FindCodec handed out before lives on with
// its holder.
bool ScriptSerializationCodec::UnregisterCodec(const TypeInfo* type) {
  if (!type) throw Engine::ArgumentNullException("type");
  return Codecs().erase(type) > 0;
}

// Leaves `codec` untouched when nothing is found. Shared ownership lets a caller finish its work
// even if the codec is unregistered meanwhile.
bool ScriptSerializationCodec::FindCodec(const TypeInfo* type,
                                         std::shared_ptr<ScriptSerializationCodec>& codec) {
  if (!type) throw Engine::ArgumentNullException("type");
  auto it = Codecs().find(type);
  if (it == Codecs().end()) return false;
  codec = it->second;
  return true;
}

// ---- the codec ----

void ScriptUtility::SetResolver(std::shared_ptr<IScriptValueResolver> r) { *resolver = std::move(r); }

// The pointer is borrowed from the world's slot and may dangle after the next SetResolver, so
// fetch it for each use and do not keep it.
IScriptValueResolver* ScriptUtility::Resolver() { return resolver->get(); }

// Returns the slot itself, so the host installs a hook by assigning to it. It belongs to the world
// that is current at the call.
ScriptUtility::GetObjectByGUIDDelegate& ScriptUtility::findObjByGuid() { return hooks->findObjByGuid; }
ScriptUtility::GetObjectByGUIDTypeDelegate& ScriptUtility::findObjByGuidType() {
  return hooks->findObjByGuidType;
}
ScriptUtility::ValueSerializerDelegate& ScriptUtility::valueSerializer() { return hooks->valueSerializer; }

Engine::Value ScriptUtility::GetObjectByGUID(const Engine::Guid& guid) {
  return hooks->findObjByGuid ? hooks->findObjByGuid(guid) : Engine::Value();
}

Engine::Value ScriptUtility::GetObjectByGUID(const Engine::Guid& guid, const Engine::TypeInfo* type) {
  return hooks->findObjByGuidType ? hooks->findObjByGuidType(guid, type) : Engine::Value();
}

Value ScriptUtility::ParseValue(ScriptNode* node, ScriptLibrary* library, std::string_view propertyName,
                                std::string_view text, const TypeInfo* expectedType, bool allowEditorTypes,
                                bool delayBinds, IParseUtility* parseContext) {
  // Checked once, for the whole text; nested values are parts of it and cannot be longer.
  if (text.size() > ScriptLimits::MaxValueTextLength) {
    Debug::LogError(
        "Unable to parse value: the text is longer than the script limit (MaxValueTextLength). Property [" +
        std::string(propertyName) + "]");
    return {};
  }
  Parser parser(node, library, allowEditorTypes, delayBinds, parseContext);
  return parser.Parse(propertyName, text, expectedType, 0);
}

// Sets no limit on the number of items, unlike the parser. The items keep their quotes and
// escapes, and are copied so that they can outlive `text`.
std::vector<std::string> ScriptUtility::ParseArrayItems(std::string_view text) {
  auto views = SplitItems(text, std::numeric_limits<std::size_t>::max());
  return std::vector<std::string>(views.begin(), views.end());
}

std::optional<std::string> ScriptUtility::SerializeValue(const Value& value, ScriptLibrary* library) {
  return Serialize(value, library, 0);
}

// Always in quotes, so an empty string is written as two quotes and the word null as a string
// stays distinct from a null value.
std::string ScriptUtility::SerializeValue(const std::string& text) {
  return "\"" + ProtectString(text, true) + "\"";
}
std::string ScriptUtility::SerializeValue(float value) { return FloatText(value); }
std::string ScriptUtility::SerializeValue(double value) { return DoubleText(value); }
std::string ScriptUtility::SerializeValue(const TypeInfo& type) {
  return ScriptTypeRegister::CanonicalName(type);
}

std::string ScriptUtility::SerializeValue(const IScriptVariable& variable, ScriptLibrary* library) {
  if (variable.IsGlobal()) return "[GVAR:" + variable.Name() + "]";
  if (variable.IsLocal()) return "[LVAR:" + variable.Name() + "]";
  std::optional<std::string> path;
  // Writing can change the library: a variable of another library adds that library to the
  // dependencies if it is not there yet, since the path needs its index. Without a library the
  // plain name is written.
  if (library) path = GetLibraryPath(*library, variable.Library(), variable.Name(), true);
  return "[VAR:" + path.value_or(variable.Name()) + "]";
}

std::optional<std::string> ScriptUtility::SerializeBoxedValue(const Value& value, ScriptLibrary* library) {
  // Has to come before value.Type() is dereferenced below. A null is written without a box, as it
  // has no type to record.
  if (value.IsNull()) return "null";
  auto text = SerializeValue(value, library);
  if (!text) return std::nullopt;
  std::string typeName = value.AsTypeDescriptor() ? std::string("System.Type")
                                                  : ScriptTypeRegister::CanonicalName(*value.Type());
  // An int32 of 5 becomes "[TYPE:System.Int32 DATA:5]", which the TYPE: rule of the parser takes
  // apart again.
  return "[TYPE:" + typeName + " DATA:" + *text + "]";
}

std::string ScriptUtility::SerializeSceneReference(const Engine::Guid& guid) {
  return "[SOBJ:" + guid.ToString() + "]";
}

std::string ScriptUtility::GetConnectionString(uint64_t nodeId, std::string_view portName) {
  return std::to_string(nodeId) + ConnectionStringSeparator + std::string(portName);
}

// Both results are cleared first, so after a failure they are 0 and empty rather than left over
// from an earlier call.
bool ScriptUtility::ParseConnectionString(std::string_view text, uint64_t& nodeId,
                                          std::optional<std::string>& portName) {
  nodeId = 0;
  portName.reset();
  // Splits at the first separator. The id is all digits, so a port name may contain the separator
  // itself; it may also be an empty string, which still counts as success.
  auto at = text.find(ConnectionStringSeparator);
  if (at == std::string_view::npos) return false;
  auto id = Engine::TryParseUInt64(text.substr(0, at));
  if (!id) return false;
  nodeId = *id;
  portName = std::string(text.substr(at + 1));
  return true;
}

std::optional<std::string> ScriptUtility::GetLibraryPath(ScriptLibrary& library, const ScriptLibrary* owner,
                                                         std::string_view name, bool createDependency) {
  // Names of the library itself, or without an owner, stay unqualified. Any other gets its
  // dependency's position in front: the third dependency's "hp" is "[2].hp". Stored paths
  // therefore depend on the order of the dependency list.
  if (!owner || owner == &library) return std::string(name);
  int index = library.DependencyIndex(owner->guid);
  if (index < 0) {
    if (!createDependency) return std::nullopt;
    library.AddLibraryDependency(*owner);
    // Relies on the new dependency having been added at the end of the list.
    index = static_cast<int>(library.libraryDependencies.size()) - 1;
  }
  return "[" + std::to_string(index) + "]." + std::string(name);
}

// Shows control characters as a backslash and a letter, two visible characters, and the zero
// character as nothing.
std::string ScriptUtility::CharText(char16_t c) {
  switch (c) {
    case 0:
      return "";
    case u'\t':
      return "\\t";
    case u'\n':
      return "\\n";
    case u'\r':
      return "\\r";
    default:
      return Engine::Utf8::Encode(c);
  }
}

// Without `keepEmpty`, "/a//b/" becomes "a/b", and a path of slashes alone gives no result. With
// it the empty parts stay, and so does the whole path. An empty path gives no result either way.
std::optional<std::string> ScriptUtility::NormalisedPath(std::string_view path, bool keepEmpty) {
  if (path.empty()) return std::nullopt;
  std::string joined;
  bool first = true;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = path.find('/', start);
    std::string_view part =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (keepEmpty || !part.empty()) {
      // A flag, not a test for an empty result: with a kept empty first part `joined` is still
      // empty, and the leading slash would be lost.
      if (!first) joined += '/';
      joined += part;
      first = false;
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  if (joined.empty() && !keepEmpty) return std::nullopt;
  return joined;
}

std::string ScriptUtility::ProtectString(std::string_view text, bool protectQuotes) {
  std::string s(text);
  // Backslashes must be doubled first. Done later, this would also double those that the next
  // steps add, turning an escaped line feed into a backslash and the letter n.
  ReplaceAll(s, "\\", "\\\\");
  ReplaceAll(s, "\n", "\\n");
  ReplaceAll(s, "\r", "\\r");
  // Needed only for text that is put between quotes; codec text stands in brackets and keeps its
  // quotes as they are.
  if (protectQuotes) ReplaceAll(s, "\"", "\\\"");
  return s;
}

std::string ScriptUtility::UnprotectString(std::string_view text, bool quotes) {
  // The order is the format's: a backslash before the letter n reads back as a line feed.
  std::string s(text);
  ReplaceAll(s, "\\n", "\n");
  ReplaceAll(s, "\\r", "\r");
  ReplaceAll(s, "\\\\", "\\");
  if (quotes) ReplaceAll(s, "\\\"", "\"");
  ReplaceAll(s, "\\\\", "\\");
  return s;
}

}  // namespace VeskScript
