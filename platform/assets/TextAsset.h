#pragma once
// Text and data assets: raw bytes with their UTF-8 text, and JSON documents.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/Asset.h"

namespace Engine {

// A file's bytes; `text()` is those bytes as UTF-8 with a leading byte-order mark removed.
class TextAsset : public Asset {
 public:
  TextAsset(std::string name, std::vector<uint8_t> bytes);
  TextAsset(std::string name, std::string_view text);
  AssetType Type() const override { return AssetType::TextAsset; }

  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::string text() const;

 private:
  void ReleaseContent() override { bytes_ = {}; }
  std::vector<uint8_t> bytes_;
};

// A JSON document kept as data (settings, tables built by hand, content descriptions).
class DataAsset : public Asset {
 public:
  DataAsset(std::string name, nlohmann::json data);
  ~DataAsset() override;
  // FormatException with the parser's reason when the text is not JSON.
  static std::shared_ptr<DataAsset> Parse(std::string name, std::string_view json);
  AssetType Type() const override { return AssetType::DataAsset; }

  const nlohmann::json& data() const { return *data_; }
  nlohmann::json& data() { return *data_; }

 private:
  void ReleaseContent() override;
  // Held apart so that users of the asset need not compile the JSON library.
  std::unique_ptr<nlohmann::json> data_;
};

}  // namespace Engine
