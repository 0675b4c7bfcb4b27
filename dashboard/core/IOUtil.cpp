/*
 * Turns an object into JSON text bytes tagged with its type name and back, looking the name up in
 * the type registry to make the object before filling it. Base64 is a separate step over the
 * bytes.
 */
#include "dashboard/core/IOUtil.h"

#include <nlohmann/json.hpp>

#include "core/json/Json.h"
#include "dashboard/core/TypedObject.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/Errors.h"

namespace VazDashboard {

std::vector<std::uint8_t> IOUtil::ToByteArray(const void* value, const Engine::TypeInfo& type) {
  nlohmann::json doc;
  if (value) {
    doc["type"] = type.fullName;
    // Parsed again so that the value nests as JSON instead of as a quoted string.
    doc["value"] = nlohmann::json::parse(Utils::Json::Serialize(value, type, nullptr, true));
  } else {
    // A null object is written as {"type":null} with no "value", which FromByteArray reads back as
    // an empty TypedObject.
    doc["type"] = nullptr;
  }
  std::string text = doc.dump();
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

TypedObject IOUtil::FromByteArray(std::span<const std::uint8_t> bytes) {
  // With exceptions off, malformed text gives a discarded document, refused below like any other
  // wrong shape.
  nlohmann::json doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("type"))
    throw Engine::InvalidDataException("The stored object is not in the expected format.");
  if (doc["type"].is_null()) return {};
  // Without the "value" check, doc["value"] below would insert a null and read that.
  if (!doc["type"].is_string() || !doc.contains("value"))
    throw Engine::InvalidDataException("The stored object is not in the expected format.");
  const std::string name = doc["type"].get<std::string>();
  const Engine::TypeInfo* type = Engine::TypeRegistry::Find(name);
  // Only the types this program registered, and only ones that can be made.
  if (!type || !type->make.fn || !type->serializable)
    throw Engine::InvalidDataException("The stored object has an unknown type: " + name);
  std::shared_ptr<void> value = type->make();
  // Rethrown so callers see a value that does not fit its type as InvalidDataException too.
  try {
    Utils::Json::Deserialize(doc["value"].dump(), *type, value.get());
  } catch (const std::exception& e) {
    throw Engine::InvalidDataException(std::string("The stored object cannot be read: ") + e.what());
  }
  return {value, type};
}

std::string IOUtil::Base64(std::span<const std::uint8_t> bytes) { return Engine::Base64::Encode(bytes); }

std::vector<std::uint8_t> IOUtil::FromBase64(std::string_view text) {
  auto bytes = Engine::Base64::TryDecode(text);
  if (!bytes) throw Engine::InvalidDataException("The text is not Base64.");
  return *bytes;
}

}  // namespace VazDashboard
