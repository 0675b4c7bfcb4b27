#pragma once
// A child's dashboard settings: whether the child's learning is shared with the partner service.
#include <string>

#include "dashboard/data/base/IHasUniqueID.h"
#include "platform/runtime/Reflection.h"

namespace VazDashboard::Model {

// Stored as JSON with the one member "hoplarkSync"; the id is not stored.
class ProfileSettingsModel : public CommonInterfaces::IHasUniqueID<std::string> {
 public:
  ProfileSettingsModel() = default;
  explicit ProfileSettingsModel(std::string id) : id(std::move(id)) {}
  const std::string& ID() const override { return id; }
  bool HoplarkSync() const { return hoplarkSync; }
  void SetHoplarkSync(bool value) { hoplarkSync = value; }

 private:
  std::string id;

 public:
  bool hoplarkSync = false;
  VESK_RECORD(ProfileSettingsModel, hoplarkSync)
};

}  // namespace VazDashboard::Model
