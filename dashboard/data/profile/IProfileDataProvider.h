#pragma once
// What the host app gives the dashboard about a child: the name and the profile picture.
#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace VazDashboard::Repository::Profile {

// The host's side.
class IProfileDataProvider {
 public:
  virtual ~IProfileDataProvider() = default;
  virtual std::string GetProfileName(const std::string& profileID) = 0;
  virtual std::shared_ptr<Engine::Sprite> GetProfilePicture(const std::string& profileID) = 0;
};

}  // namespace VazDashboard::Repository::Profile
