#pragma once
// One child's progress in every program, as the learning path, the home page's program widgets
// and the details home show it.
#include <memory>
#include <string>
#include <vector>

#include "dashboard/data/base/IHasUniqueID.h"
#include "dashboard/data/base/ProgramProgressModel.h"

namespace VazDashboard::Model {

class ProfileProgressModel : public CommonInterfaces::IHasUniqueID<std::string> {
 public:
  ProfileProgressModel(std::string id, std::vector<ProgramProgressModel> programs)
      : id(std::move(id)), ProgramProgressModels(std::move(programs)) {}
  static const std::shared_ptr<const ProfileProgressModel>& Empty() {
    static const auto empty =
        std::make_shared<const ProfileProgressModel>(std::string(), std::vector<ProgramProgressModel>{});
    return empty;
  }
  const std::string& ID() const override { return id; }

 private:
  std::string id;

 public:
  std::vector<ProgramProgressModel> ProgramProgressModels;
};

}  // namespace VazDashboard::Model
