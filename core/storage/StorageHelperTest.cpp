#include "core/storage/StorageHelper.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/storage/LocalFileStorage.h"
#include "platform/runtime/Errors.h"
#include "tests/peers/TempFolder.h"

namespace Utils::IO {
namespace {

namespace fs = std::filesystem;
using ::Engine::DateTime;
using ::Engine::DateTimeKind;
using ::Engine::TimeSpan;

struct Profile {
  std::string name;
  int level = 0;
  std::vector<int> stars;
  VESK_RECORD(Profile, name, level, stars)
};

class StorageTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  Peers::TempFolder temp_;
  fs::path dir_ = temp_ / "store";
  std::shared_ptr<::Engine::ManualClock> clock_ =
      std::make_shared<::Engine::ManualClock>(DateTime(2022, 3, 4, DateTimeKind::Utc));
  ::Engine::ScopedClock scoped_{clock_};
};

TEST_F(StorageTest, ObjectFormsGoThroughCompactJson) {
  LocalFileStorage store(Path("a.save"));
  store.SetData("profile", false, Profile{"Rex", 3, {1, 2}});
  EXPECT_EQ(store.GetStringData("profile").value(), R"({"name":"Rex","level":3,"stars":[1,2]})");
  auto back = store.GetData<Profile>("profile");
  EXPECT_EQ(back.name, "Rex");
  EXPECT_EQ(back.stars, (std::vector<int>{1, 2}));

  // Reading skips white space.
  store.SetStringData("spaced", false, "{ \"name\" : \"Ada\" ,\n \"level\" : 7 }");
  Profile spaced;
  EXPECT_TRUE(store.TryGetData("spaced", spaced));
  EXPECT_EQ(spaced.level, 7);

  EXPECT_EQ(store.GetData<Profile>("missing").name, "");
  Profile missing{"keep", 1, {}};
  EXPECT_FALSE(store.TryGetData("missing", missing));
  EXPECT_EQ(missing.name, "");
  EXPECT_EQ(store.GetData<int>("missing"), 0);

  store.SetStringData("broken", false, "{\"name\":");
  Profile broken;
  EXPECT_FALSE(store.TryGetData("broken", broken));
  EXPECT_ANY_THROW(store.GetData<Profile>("broken"));
  EXPECT_THROW(store.SetData("", false, Profile{}), ::Engine::ArgumentException);
  EXPECT_THROW(store.SetData("k", false, nullptr, ::Engine::TypeOf<Profile>()),
               ::Engine::ArgumentNullException);
}

TEST_F(StorageTest, MergeCopiesNewerEntriesOnly) {
  LocalFileStorage source(Path("source.save")), destination(Path("destination.save"));
  destination.SetStringData("same-time", false, "destination");
  destination.SetStringData("older-in-destination", false, "old");
  source.SetStringData("same-time", false, "source");
  clock_->Advance(TimeSpan::FromMinutes(1));
  source.SetStringData("older-in-destination", false, "new");
  source.SetStringData("only-in-source", false, "fresh");
  clock_->Advance(TimeSpan::FromMinutes(1));
  const DateTime mergeTime = DateTime::UtcNow();

  StorageHelper::MergeStorages(source, destination, true);

  EXPECT_EQ(destination.GetStringData("same-time").value(), "destination") << "equal times are skipped";
  EXPECT_EQ(destination.GetStringData("older-in-destination").value(), "new");
  EXPECT_EQ(destination.GetStringData("only-in-source").value(), "fresh");
  EXPECT_EQ(destination.GetEntry("only-in-source")->LastModifiedUtc(), mergeTime) << "the time of the copy";
  EXPECT_FALSE(destination.IsModified()) << "saved";
}

TEST_F(StorageTest, MergeKeepsSourceSecuredChoice) {
  LocalFileStorage source(Path("source.save")), destination(Path("destination.save"));
  std::vector<uint8_t> iv(16, 1), salt(8, 2);
  source.SetupEncryption(iv, salt);
  destination.SetupEncryption(iv, salt);
  source.SetStringData("secret", true, "words");
  source.Save();
  StorageHelper::MergeStorages(source, destination, true);
  EXPECT_TRUE(destination.GetEntry("secret")->IsSecured());
  EXPECT_EQ(destination.GetStringData("secret").value(), "words");
}

}  // namespace
}  // namespace Utils::IO
