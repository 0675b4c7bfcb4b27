/*
 * Checks the two profile repositories against their real data sources, with a counting name
 * provider and a preference store private to the test. The first test follows a selected ID
 * through clearing, loading and publishing the profile. The second follows settings from defaults
 * through a save to the stored JSON and back.
 */
#include "dashboard/data/profile/IProfileDataProvider.h"
#include "dashboard/data/profile/LocalProfileDataSource.h"
#include "dashboard/data/profile/PrefsProfileSettingsDataSource.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/profile/ProfileSettingsModel.h"
#include "dashboard/data/profile/ProfileSettingsRepository.h"

#include <gtest/gtest.h>

#include "dashboard/core/DashboardTest.h"
#include "platform/device/Preferences.h"
#include "tests/peers/TestInstall.h"

namespace VazDashboard::Repository::Profile {
namespace {

// Builds the name from the ID, so a result shows which profile was loaded, and counts the
// requests, so a needless reload shows up too.
class NamesProvider : public IProfileDataProvider {
 public:
  std::string GetProfileName(const std::string& id) override {
    ++asked;
    return "Name of " + id;
  }
  std::shared_ptr<Engine::Sprite> GetProfilePicture(const std::string&) override { return nullptr; }
  int asked = 0;
};

class ProfileInformationTest : public DashboardTest {
 protected:
  Peers::TestInstall install;  // preferences of this test's own
};

TEST_F(ProfileInformationTest, ANewProfileClearsTheHeaderThenFillsItOnce) {
  auto provider = std::make_shared<NamesProvider>();
  ProfileInformationRepository repository(std::make_shared<LocalProfileDataSource>(provider));
  EXPECT_EQ(repository.Profile()->Value(), nullptr);
  EXPECT_EQ(repository.ProfileID()->Value(), "");
  EXPECT_EQ(repository.Level()->Value(), 0);

  std::vector<std::string> seen;
  repository.Profile()->ValueChanged().Subscribe(
      {this, "seen", [&](const std::shared_ptr<Model::ProfileInformationModel>& p) {
         seen.push_back(p ? p->Name() : "none");
       }});
  repository.ProfileID()->PostValue("a");
  // Lets the posted ID and the load it starts take effect before the next ID is posted.
  Step();
  repository.ProfileID()->PostValue("b");
  Step();
  // Choosing "a" clears a profile that is already null, which is no change and is not reported.
  // Choosing "b" clears a real one, so "none" appears in between.
  EXPECT_EQ(seen, (std::vector<std::string>{"Name of a", "none", "Name of b"}));
  EXPECT_EQ(repository.Profile()->Value()->ID(), "b");
  repository.ProfileID()->PostValue("b");  // unchanged: neither cleared nor reloaded
  Step();
  EXPECT_EQ(provider->asked, 2);
  EXPECT_EQ(seen.size(), 3u);
  // The local source cannot list profiles, and says so with an exception instead of an empty list.
  EXPECT_THROW(repository.GetAllAsync().Wait(), Engine::NotImplementedException);
}

TEST_F(ProfileInformationTest, SettingsLiveInThePreferenceStoreUnderTheProfilesKey) {
  ProfileSettingsRepository repository(std::make_shared<PrefsProfileSettingsDataSource>());
  // With nothing stored, the source answers with default settings that carry the requested ID, not
  // with null.
  auto fresh = repository.GetProfileSettings("settings-p1").Result();
  EXPECT_FALSE(fresh->HoplarkSync());
  EXPECT_EQ(fresh->ID(), "settings-p1");
  EXPECT_NE(Engine::Preferences::FilePath().find(install.Folder().Path()), std::string::npos);
  EXPECT_FALSE(Engine::Preferences::HasKey("settings-p1.ProfileSettings"));  // reading writes nothing

  Model::ProfileSettingsModel on("settings-p1");
  on.SetHoplarkSync(true);
  repository.SaveProfileSettings(on).Wait();
  // The ID appears in the key alone, so it has to be known before the settings can be found.
  EXPECT_EQ(Engine::Preferences::GetString("settings-p1.ProfileSettings"), "{\"hoplarkSync\":true}");
  auto back = repository.GetProfileSettings("settings-p1").Result();
  EXPECT_TRUE(back->HoplarkSync());
  // The JSON holds no ID, so a model read from the store has an empty one, unlike the default
  // model above.
  EXPECT_EQ(back->ID(), "");

  Engine::Preferences::SetString("settings-p2.ProfileSettings", "{not json");
  // Unreadable text surfaces as an exception; it is not replaced by defaults.
  EXPECT_ANY_THROW(repository.GetProfileSettings("settings-p2").Wait());
}

}  // namespace
}  // namespace VazDashboard::Repository::Profile
