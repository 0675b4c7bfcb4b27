#include "dashboard/data/unread/DefaultUnreadContentService.h"

#include <gtest/gtest.h>

#include "core/storage/LocalFileStorage.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TempFolder.h"

namespace VazDashboard::Services {
namespace {

using Model::ProgramProgressModel;

// A file store that counts its saves.
class CountingStorage : public Utils::IO::LocalFileStorage {
 public:
  using LocalFileStorage::LocalFileStorage;
  bool Save() override {
    ++saves;
    return LocalFileStorage::Save();
  }
  int saves = 0;
};

class UnreadContentServiceTest : public Engine::TestWorld {
 protected:
  static ProgramProgressModel Progress(const char* profile, int completed) {
    return ProgramProgressModel(profile, "rhyme", 1, 20, 10, 5, 2, 8, completed);
  }
  Peers::TempFolder folder;
};

TEST_F(UnreadContentServiceTest, AProgramIsUnreadWhenItChangedSinceItWasLastSeen) {
  auto storage = std::make_shared<CountingStorage>(folder / "UnreadContent.dat");
  DefaultUnreadContentService<ProgramProgressModel, Model::ProfileProgramID> service(storage);

  EXPECT_FALSE(service.IsUnread(Progress("p1", 3)));  // never seen
  service.SetAsLatest(Progress("p1", 3));
  EXPECT_FALSE(service.IsUnread(Progress("p1", 3)));
  EXPECT_EQ(storage->saves, 1);
  service.SetAsLatest(Progress("p1", 3));  // unchanged: no second write
  EXPECT_EQ(storage->saves, 1);

  EXPECT_TRUE(service.IsUnread(Progress("p1", 4)));   // one more activity done
  EXPECT_FALSE(service.IsUnread(Progress("p2", 4)));  // another profile has its own entry
  service.SetAsLatest(Progress("p1", 4));
  EXPECT_FALSE(service.IsUnread(Progress("p1", 4)));
  EXPECT_TRUE(service.IsUnread(Progress("p1", 3)));
  EXPECT_EQ(storage->saves, 2);
  EXPECT_TRUE(storage->ContainsKey("p1-rhyme"));

  // Kept across a reopen of the file; an entry that is no such record counts as nothing.
  storage->SetStringData("p2-rhyme", false, "not json");
  storage->Dispose();
  DefaultUnreadContentService<ProgramProgressModel, Model::ProfileProgramID> reopened(
      std::make_shared<Utils::IO::LocalFileStorage>(folder / "UnreadContent.dat"));
  EXPECT_TRUE(reopened.IsUnread(Progress("p1", 5)));
  EXPECT_FALSE(reopened.IsUnread(Progress("p1", 4)));
  EXPECT_FALSE(reopened.IsUnread(Progress("p2", 9)));
}

}  // namespace
}  // namespace VazDashboard::Services
