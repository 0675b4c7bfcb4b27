#pragma once
// The edition (`accountType`) the content settings name, as the profile store, the embedded
// server and the root object read it; the content layer installs it at start-up in each world.
// Without one the edition is unknown, as with missing settings.
#include <memory>
#include <optional>

class IContentEdition {
 public:
  virtual ~IContentEdition() = default;
  // The settings' edition; none when the settings are missing.
  virtual std::optional<int> AccountType() const = 0;

  // The installed edition of this world, or none.
  static IContentEdition* Current();
  // Installs `edition` and hands back the one it replaces (none: null).
  static std::shared_ptr<IContentEdition> Install(std::shared_ptr<IContentEdition> edition);
  // The installed edition's account type; none without one.
  static std::optional<int> SettingsAccountType();
};
