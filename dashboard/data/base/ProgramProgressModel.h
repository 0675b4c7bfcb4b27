#pragma once
// A child's progress in one program: keywords seen, quizzed and proficient, and activities
// completed, shown on the home page and the progress pages.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "dashboard/data/base/IHasUniqueID.h"
#include "dashboard/data/base/ProfileProgramID.h"

namespace Engine {
class Sprite;
}

namespace VazDashboard::Model {

class ProgramProgressModel : public CommonInterfaces::IHasUniqueID<ProfileProgramID> {
 public:
  ProgramProgressModel(std::optional<std::string> profileID, std::optional<std::string> programID, int order,
                       int keywordCount, int exposedCount, int quizedCount, int proficientCount,
                       int activityCount, int completedActivityCount)
      : id(ProfileProgramID::Get(std::move(profileID), std::move(programID))),
        Order(order),
        KeywordCount(keywordCount),
        ExposedCount(exposedCount),
        QuizedCount(quizedCount),
        ProficientCount(proficientCount),
        ActivityCount(activityCount),
        CompletedActivityCount(completedActivityCount) {}
  static const std::shared_ptr<const ProgramProgressModel>& Empty() {
    static const auto empty =
        std::make_shared<const ProgramProgressModel>(std::nullopt, std::nullopt, 0, 0, 0, 0, 0, 0, 0);
    return empty;
  }

  const ProfileProgramID& ID() const override { return id; }
  // The key, the order and the counts; the sprite takes no part.
  bool operator==(const ProgramProgressModel& o) const {
    return id == o.id && Order == o.Order && KeywordCount == o.KeywordCount &&
           ExposedCount == o.ExposedCount && QuizedCount == o.QuizedCount &&
           ProficientCount == o.ProficientCount && ActivityCount == o.ActivityCount &&
           CompletedActivityCount == o.CompletedActivityCount;
  }
  // The key and the eight numbers, so equal models hash alike; the sprite takes no part.
  std::int32_t GetHashCode() const {
    std::uint32_t hash = static_cast<std::uint32_t>(id.GetHashCode());
    for (int n : {Order, KeywordCount, ExposedCount, QuizedCount, ProficientCount, ActivityCount,
                  CompletedActivityCount})
      hash = hash * 31u + static_cast<std::uint32_t>(n);
    return static_cast<std::int32_t>(hash);
  }

 private:
  ProfileProgramID id;

 public:
  int Order;
  // Settable: filled by the page from the program configuration.
  Engine::Sprite* ProgramSprite = nullptr;
  int KeywordCount, ExposedCount, QuizedCount, ProficientCount, ActivityCount, CompletedActivityCount;
};

}  // namespace VazDashboard::Model
