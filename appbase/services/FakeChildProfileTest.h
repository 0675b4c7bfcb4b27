#pragma once
// A child profile for tests: each answer comes from a replaceable function (defaults: no store
// started, no profile, empty name and image). Install() makes it the world's profile.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "appbase/services/ChildProfile.h"

class FakeChildProfile : public IChildProfile {
 public:
  std::function<bool()> storeExists = [] { return false; };
  std::function<std::optional<AppProfile>()> profile = [] { return std::optional<AppProfile>(); };
  std::function<std::string()> name = [] { return std::string(); };
  std::function<std::string()> image = [] { return std::string(); };

  bool StoreExists() const override { return storeExists(); }
  std::optional<AppProfile> Profile() const override { return profile(); }
  std::string Name() const override { return name(); }
  std::string Image() const override { return image(); }

  // A new fake, installed as the world's profile.
  static std::shared_ptr<FakeChildProfile> Install() {
    auto fake = std::make_shared<FakeChildProfile>();
    IChildProfile::Install(fake);
    return fake;
  }
};
