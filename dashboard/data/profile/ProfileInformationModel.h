#pragma once
// The selected account, profile, level and gallery folder as live values every page follows, the
// selected profile's name and picture from the host, and the dashboard's own per-profile settings
// kept in the preference store.
#include <memory>
#include <string>

#include "dashboard/data/base/IHasUniqueID.h"

namespace Engine {
class Sprite;
}

namespace VazDashboard::Model {

class ProfileInformationModel : public CommonInterfaces::IHasUniqueID<std::string> {
 public:
  ProfileInformationModel(std::string id, std::string name, std::shared_ptr<Engine::Sprite> picture)
      : id(std::move(id)), name(std::move(name)), picture(std::move(picture)) {}
  const std::string& ID() const override { return id; }
  const std::string& Name() const { return name; }
  const std::shared_ptr<Engine::Sprite>& Picture() const { return picture; }

 private:
  std::string id, name;
  std::shared_ptr<Engine::Sprite> picture;
};

}  // namespace VazDashboard::Model
