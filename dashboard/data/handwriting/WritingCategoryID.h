#pragma once
// The records of the child's writing photos (one per photo, under profile, activity and item):
// their ids, the mapper from the handwriting service's records, a source over the handwriting
// client, and a cached source that merges the service's answer into "WritingPortfolio.dat", so
// the list is there offline and shows photos taken on the device before the service knows them.
#include <optional>
#include <string>

namespace VazDashboard::Model::WritingPortfolio {

class WritingCategoryID {
 public:
  WritingCategoryID() = default;
  WritingCategoryID(std::optional<std::string> profileID, std::optional<std::string> activityID,
                    std::optional<std::string> itemID)
      : profileID(std::move(profileID)), activityID(std::move(activityID)), itemID(std::move(itemID)) {}
  const std::optional<std::string>& ProfileID() const { return profileID; }
  const std::optional<std::string>& ActivityID() const { return activityID; }
  const std::optional<std::string>& ItemID() const { return itemID; }
  bool operator==(const WritingCategoryID&) const = default;
  auto operator<=>(const WritingCategoryID&) const = default;
  std::size_t GetHashCode() const;
  // "<profile>-<activity>-<item>"; a missing part adds nothing.
  std::string ToString() const;

 private:
  std::optional<std::string> profileID, activityID, itemID;
};

}  // namespace VazDashboard::Model::WritingPortfolio
