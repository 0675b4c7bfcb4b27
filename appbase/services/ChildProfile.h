#pragma once
// The current child's profile as the profile store above holds it, for the play state, the
// lessons, the games and the books; the accounts install it at start-up in each world. Without
// one there is no profile store and no profile: names read empty.
#include <memory>
#include <optional>
#include <string>

#include "appbase/services/AppServices.h"

class IChildProfile {
 public:
  virtual ~IChildProfile() = default;
  // The profile store has started in this world.
  virtual bool StoreExists() const = 0;
  // The current profile's settings; none when no profile is chosen.
  virtual std::optional<AppProfile> Profile() const = 0;
  // The current profile's name and image key as the store holds them; empty when none.
  virtual std::string Name() const = 0;
  virtual std::string Image() const = 0;

  // The installed profile of this world, or none.
  static IChildProfile* Current();
  // Installs `profile` and hands back the one it replaces (none: null).
  static std::shared_ptr<IChildProfile> Install(std::shared_ptr<IChildProfile> profile);

  // The installed profile's answers; without one: no store, no profile, empty name and image.
  static bool HasStore();
  static std::optional<AppProfile> Get();
  static std::string CurrentName();
  static std::string CurrentImage();
};
