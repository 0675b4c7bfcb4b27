#pragma once
// The profile store's current profile as the server managers, the record log and the content
// downloads read it; the accounts above install their profile store at start-up in each world.
// Without one the id reads empty and nothing is kept.
#include <memory>
#include <string>

class ICurrentProfile {
 public:
  virtual ~ICurrentProfile() = default;
  // The current profile's id (empty when none).
  virtual std::string CurrentProfileId() const = 0;
  // Keeps the id of the profile the server has just created.
  virtual void SetLatestCreateProfileID(const std::string& profileId) = 0;

  // The installed profile store of this world, or none.
  static ICurrentProfile* Current();
  static void Install(std::shared_ptr<ICurrentProfile> profile);
  // The installed store's current profile id; empty without one.
  static std::string Id();
};
