#pragma once
// Small shared operations: the current Unix time in milliseconds, a sprite by name, and opening
// another of the maker's apps (or its store page when it is not installed).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Texture2D.h"

class DefineUtil {
 public:
  static int64_t GetCurrUnixTimeMilliseconds();
  // The first sprite named exactly `spriteName`; nullptr when none.
  static std::shared_ptr<Engine::Sprite> GetSprite(
      const std::vector<std::shared_ptr<Engine::Sprite>>& sprites, const std::string& spriteName);
  static bool HasInstalled(const std::string& identification);
  // True only when the app itself was opened; otherwise the platform's store address is opened.
  static bool OpenApplication(const std::string& identification, const std::string& message,
                              const std::string& googleuri = "", const std::string& appleUri = "");
};
