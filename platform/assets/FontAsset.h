#pragma once
// Loadable assets with no pixels or samples of their own: fonts (a TrueType file, measured by
// the UI's Font) and templates (objects built by code, instantiated under a parent).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"

namespace Engine {

class Font;
class GameObject;
class Transform;

class FontAsset : public Asset {
 public:
  // InvalidDataException when the bytes are no font.
  FontAsset(std::string name, std::vector<uint8_t> bytes);
  explicit FontAsset(std::shared_ptr<Font> font);
  AssetType Type() const override { return AssetType::Font; }
  const std::shared_ptr<Font>& font() const { return font_; }

 private:
  std::shared_ptr<Font> font_;
};

// A prefab: a builder that makes the object tree (named as the scene content names it).
class TemplateAsset : public Asset {
 public:
  using Builder = std::function<GameObject*(Transform* parent)>;
  TemplateAsset(std::string name, Builder builder) : Asset(std::move(name)), builder_(std::move(builder)) {}
  AssetType Type() const override { return AssetType::Template; }
  // A new instance under `parent` (the scene root when none). InvalidOperationException once destroyed.
  GameObject* Instantiate(Transform* parent = nullptr) const;

 private:
  void ReleaseContent() override { builder_ = nullptr; }
  Builder builder_;
};

}  // namespace Engine
