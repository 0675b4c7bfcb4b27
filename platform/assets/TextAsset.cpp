/*
 * Holds the content of text and JSON assets and turns raw input into it. Text is kept as the
 * original bytes and converted on each text() call, while JSON is parsed once in Parse and then
 * kept as a document.
 */
#include "platform/assets/TextAsset.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/Errors.h"

namespace Engine {

TextAsset::TextAsset(std::string name, std::vector<uint8_t> bytes)
    : Asset(std::move(name)), bytes_(std::move(bytes)) {}

TextAsset::TextAsset(std::string name, std::string_view text)
    : Asset(std::move(name)), bytes_(text.begin(), text.end()) {}

std::string TextAsset::text() const {
  // The bytes EF BB BF 68 69 give "hi". The size is tested first, so shorter files are not read
  // past their end.
  size_t skip = bytes_.size() >= 3 && bytes_[0] == 0xEF && bytes_[1] == 0xBB && bytes_[2] == 0xBF ? 3 : 0;
  return std::string(bytes_.begin() + static_cast<std::ptrdiff_t>(skip), bytes_.end());
}

DataAsset::DataAsset(std::string name, nlohmann::json data)
    : Asset(std::move(name)), data_(std::make_unique<nlohmann::json>(std::move(data))) {}

// Defined here because destroying the document needs the full JSON type, which the header only
// declares.
DataAsset::~DataAsset() = default;

// Sets the document to JSON null but keeps the object, so data() still has something to refer to
// after release.
void DataAsset::ReleaseContent() { *data_ = nullptr; }

std::shared_ptr<DataAsset> DataAsset::Parse(std::string name, std::string_view json) {
  nlohmann::json data;
  try {
    data = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception& e) {
    // Callers see the engine's own exception type and need not know the JSON library's.
    throw FormatException("The data asset '" + name + "' is not valid JSON: " + e.what());
  }
  return std::make_shared<DataAsset>(std::move(name), std::move(data));
}

}  // namespace Engine
