#pragma once
// The book data asset: its display name and its page templates in reading order.
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/FontAsset.h"

namespace VeskBook2::Assets {

class BookAsset : public Engine::Asset {
 public:
  BookAsset() : Engine::Asset("New Book") {}
  Engine::AssetType Type() const override { return Engine::AssetType::DataAsset; }

  const std::string& DisplayName() const { return displayName_; }
  void SetDisplayName(std::string name) { displayName_ = std::move(name); }
  std::vector<std::shared_ptr<Engine::TemplateAsset>> pages;
  int PageCount() const { return static_cast<int>(pages.size()); }
  // ArgumentOutOfRangeException ("index") outside the pages.
  std::shared_ptr<Engine::TemplateAsset> GetPage(int index) const;

 private:
  std::string displayName_ = "New Book";
};

}  // namespace VeskBook2::Assets
