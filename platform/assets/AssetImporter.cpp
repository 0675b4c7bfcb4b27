#include "platform/assets/AssetImporter.h"

#include <algorithm>
#include <map>

#include "platform/assets/AudioCodec.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/ImageCodec.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/assets/VideoClip.h"
#include "platform/runtime/Errors.h"

namespace Engine {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

template <class T>
T MetaValue(const nlohmann::json* meta, const char* key, T fallback) {
  if (!meta || !meta->is_object() || !meta->contains(key)) return fallback;
  try {
    return (*meta)[key].get<T>();
  } catch (const nlohmann::json::exception& e) {
    throw FormatException(std::string("Import setting \"") + key + "\" is not valid: " + e.what());
  }
}

Vector2 PairOf(const nlohmann::json& j, Vector2 fallback) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return fallback;
  return {j[0].get<float>(), j[1].get<float>()};
}

std::vector<std::shared_ptr<Asset>> ImportImage(const std::string& name, const std::vector<uint8_t>& bytes,
                                                const nlohmann::json* meta) {
  // Probe first so a broken file reports why; pictures without alpha keep three bytes a pixel.
  auto info = ImageCodec::Probe(bytes);
  auto texture = Texture2D::Create(1, 1, info.HasAlpha() ? TextureFormat::RGBA32 : TextureFormat::RGB24,
                                   MetaValue(meta, "mipmaps", true));
  texture->SetName(name);
  if (!texture->LoadImage(bytes, !MetaValue(meta, "readable", true)))
    throw InvalidDataException("The image '" + name + "' cannot be decoded.");
  std::string filter = MetaValue<std::string>(meta, "filter", "Bilinear");
  texture->filterMode = filter == "Point"       ? FilterMode::Point
                        : filter == "Trilinear" ? FilterMode::Trilinear
                                                : FilterMode::Bilinear;
  std::string wrap = MetaValue<std::string>(meta, "wrap", "Clamp");
  texture->wrapMode = wrap == "Repeat"   ? TextureWrapMode::Repeat
                      : wrap == "Mirror" ? TextureWrapMode::Mirror
                                         : TextureWrapMode::Clamp;
  float ppu = MetaValue(meta, "pixelsPerUnit", 100.0f);
  Vector2 pivot =
      meta && meta->contains("pivot") ? PairOf((*meta)["pivot"], {0.5f, 0.5f}) : Vector2(0.5f, 0.5f);
  std::vector<std::shared_ptr<Asset>> out{texture};
  if (meta && meta->contains("sprites") && (*meta)["sprites"].is_array()) {
    for (const auto& s : (*meta)["sprites"]) {
      const auto& r = s.value("rect", nlohmann::json::array());
      if (!r.is_array() || r.size() != 4)
        throw FormatException("A sprite of '" + name + "' has no rect [x, y, w, h].");
      Rect rect(r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>());
      auto sprite = Sprite::Create(texture, rect, PairOf(s.value("pivot", nlohmann::json()), pivot), ppu);
      sprite->SetName(s.value("name", name));
      out.push_back(sprite);
    }
  } else {
    Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    out.push_back(Sprite::Create(texture, whole, pivot, ppu));
  }
  return out;
}

}  // namespace

namespace {

struct Format {
  AssetType type;
  AssetImporter::FormatReader reader;
};

// Registered from static initialisers of other libraries: made on first use.
std::map<std::string, Format, std::less<>>& Formats() {
  static std::map<std::string, Format, std::less<>> formats;
  return formats;
}

}  // namespace

void AssetImporter::RegisterFormat(std::string extension, AssetType type, FormatReader reader) {
  Formats()[Lower(extension)] = {type, std::move(reader)};
}

AssetType AssetImporter::MainType(std::string_view extension) {
  std::string e = Lower(extension);
  if (auto it = Formats().find(e); it != Formats().end()) return it->second.type;
  if (e == ".png" || e == ".jpg" || e == ".jpeg") return AssetType::Texture2D;
  if (e == ".wav" || e == ".ogg" || e == ".mp3") return AssetType::AudioClip;
  if (e == ".mp4" || e == ".m4v" || e == ".mov") return AssetType::VideoClip;
  if (e == ".ttf" || e == ".otf") return AssetType::Font;
  return AssetType::TextAsset;
}

bool AssetImporter::IsMetaFile(std::string_view fileName) {
  return fileName.size() >= kMetaSuffix.size() &&
         Lower(fileName.substr(fileName.size() - kMetaSuffix.size())) == kMetaSuffix;
}

std::vector<std::shared_ptr<Asset>> AssetImporter::Import(const std::string& name, std::string_view extension,
                                                          std::vector<uint8_t> bytes,
                                                          const nlohmann::json* meta) {
  if (auto it = Formats().find(Lower(extension)); it != Formats().end()) {
    auto asset = it->second.reader(name, std::move(bytes));
    if (!asset) throw InvalidDataException("No asset in " + name + std::string(extension));
    return {asset};
  }
  switch (MainType(extension)) {
    case AssetType::Texture2D:
      return ImportImage(name, bytes, meta);
    case AssetType::AudioClip:
      return {AudioCodec::Decode(bytes, name)};
    case AssetType::VideoClip: {
      std::shared_ptr<VideoClip> clip = meta && meta->contains("video")
                                            ? VideoClip::FromJson((*meta)["video"], name)
                                            : VideoClip::FromFile(std::move(bytes), name);
      return {clip};
    }
    case AssetType::Font:
      return {std::make_shared<FontAsset>(name, std::move(bytes))};
    default:
      break;
  }
  auto text = std::make_shared<TextAsset>(name, std::move(bytes));
  std::vector<std::shared_ptr<Asset>> out{text};
  if (Lower(extension) == ".json") {
    auto parsed = nlohmann::json::parse(text->text(), nullptr, false);
    if (!parsed.is_discarded()) out.push_back(std::make_shared<DataAsset>(name, std::move(parsed)));
  }
  return out;
}

}  // namespace Engine
