#pragma once
// Tests: this world's content settings name the edition (the built-in settings' account type, or
// settings of that edition alone when none are built in).
#include <memory>
#include <string>

#include "engine/state/AccountType.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"

inline void UseSettingsEdition(AccountType type) {
  if (auto settings = CommonGlobalStateData::assetbundleSettings()) {
    settings->accountType = static_cast<int>(type);
    return;
  }
  Engine::Resources::Register(
      "AssetbundleSettings",
      std::make_shared<Engine::TextAsset>(
          "AssetbundleSettings", "{\"accountType\":" + std::to_string(static_cast<int>(type)) + "}"));
}
