/*
 * Checks the derived answers of CommonGlobalStateData: folder name, popup detection, stored
 * options, folder permission and partner ids. Each test sets the static values or registers a
 * settings resource in its test world, then reads the answers back. Several tests change a source
 * after the first read, to tell results that are cached from those that are looked up again.
 */
#include "engine/state/CommonGlobalStateData.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/state/EmbeddedChecker.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"

namespace {

class CommonGlobalStateDataTest : public Engine::TestWorld {
 protected:
  // Registering under the same name again replaces the text, which the tests use to show whether a
  // cached result is kept.
  static void RegisterSettings(const std::string& json) {
    Engine::Resources::Register("AssetbundleSettings",
                                std::make_shared<Engine::TextAsset>("AssetbundleSettings", json));
  }
};

TEST_F(CommonGlobalStateDataTest, DataRootFolderWithoutSettingsStaysVesk) {
  // A null asset stands for a missing resource.
  Engine::Resources::Register("AssetbundleSettings", nullptr);
  EXPECT_EQ(CommonGlobalStateData::AppDataRootFolder(), "Vesk");
  // The earlier miss was not remembered, so this text is read. Type 2 is neither of the two
  // editions with a folder of their own, so the name does not change.
  RegisterSettings(R"({"accountType":2})");
  EXPECT_EQ(CommonGlobalStateData::AppDataRootFolder(), "Vesk");
}

TEST_F(CommonGlobalStateDataTest, PopupSceneIsSeenByItsName) {
  // The scenes are built empty because only their names matter here.
  Engine::SceneManager::RegisterScene("MainScene", [](Engine::Scene) {});
  Engine::SceneManager::RegisterScene("RewardPopupScene", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("MainScene");
  Step();
  EXPECT_FALSE(CommonGlobalStateData::IsPopupScene());
  // Additive loading keeps MainScene loaded, so the answer has to come from looking through all
  // loaded names.
  Engine::SceneManager::LoadScene("RewardPopupScene", Engine::LoadSceneMode::Additive);
  Step();
  EXPECT_TRUE(CommonGlobalStateData::IsPopupScene());
}

TEST_F(CommonGlobalStateDataTest, StoredOptionsAreOffInAnEmbeddedBuild) {
  struct Case {
    bool embedded, stored, answer;
  };
  // These are all four combinations of the two flags; only a stored true outside an embedded build
  // answers true.
  for (auto [embedded, stored, answer] : {Case{false, false, false}, Case{false, true, true},
                                          Case{true, true, false}, Case{true, false, false}}) {
    *Common::EmbeddedChecker::isEmbeded = embedded;
    *CommonGlobalStateData::option_capacity = stored;
    *CommonGlobalStateData::option_download = stored;
    EXPECT_EQ(CommonGlobalStateData::Option_capacity(), answer) << embedded << stored;
    EXPECT_EQ(CommonGlobalStateData::Option_download(), answer) << embedded << stored;
  }
}

TEST_F(CommonGlobalStateDataTest, TheSharedFolderIsOpenToTheFamilysAppsAndEmbeddedBuilds) {
  // The cases are built around the identifier the test platform reports, so they hold whatever it
  // is.
  const std::string self = Engine::Application::Identifier();
  struct Case {
    const char* name;
    bool embedded;
    std::string identification;
    std::vector<std::string> family;
    bool permitted;
  };
  // Each permitted case meets just one of the three conditions, so each condition is shown to be
  // enough by itself. In the second case the match is the last list entry, which makes the search
  // pass a stranger first.
  const Case cases[] = {{"own identification", false, self, {}, true},
                        {"in the family's list", false, "com.other.app", {"com.x", self}, true},
                        {"embedded build", true, "com.other.app", {}, true},
                        {"a stranger", false, "com.other.app", {"com.x"}, false}};
  for (const auto& c : cases) {
    *Common::EmbeddedChecker::isEmbeded = c.embedded;
    *CommonGlobalStateData::identification = c.identification;
    *CommonGlobalStateData::sdCardPermissionApps = c.family;
    EXPECT_EQ(CommonGlobalStateData::IsSDCardPermission(), c.permitted) << c.name;
  }
}

// The key names the app, the platform (Android under test) and the settings' region; a missing
// row or missing settings leave the id empty and it is asked again at the next read, a found one
// is kept.
TEST_F(CommonGlobalStateDataTest, PartnerAppIdIsAskedAgainUntilFoundAndThenKept) {
  *CommonGlobalStateData::appIdentificationMid = "Launcher";
  std::map<std::string, std::string> rows;
  std::vector<std::string> asked;
  // The source captures `rows` and `asked` by reference, so filling or clearing `rows` later
  // changes its answers without installing it again.
  CommonGlobalStateData::SetAppIdRowSource([&](const std::string& key) -> std::optional<std::string> {
    asked.push_back(key);
    auto it = rows.find(key);
    if (it == rows.end()) return std::nullopt;
    return it->second;
  });
  Engine::LogCapture log;
  Engine::Resources::Register("AssetbundleSettings", nullptr);
  EXPECT_EQ(CommonGlobalStateData::HoplarkAppID(), "");
  EXPECT_TRUE(asked.empty());  // no settings: no look-up, no log
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0);

  // The settings are read once they are there.
  RegisterSettings(R"({"marketRegion":"kr","releaseYear":"2025"})");
  EXPECT_EQ(CommonGlobalStateData::HoplarkAppID(), "");
  EXPECT_EQ(CommonGlobalStateData::HoplarkDashboardAppID(), "");
  // One error comes from each of the two reads above, since the dashboard id calls HoplarkAppID
  // while its own cache is empty.
  EXPECT_EQ(log.Count(Engine::LogType::Error, "not found MasterInfoAppID : Launcher_android_kr"), 2);

  rows["Launcher_android_kr"] = "com.maker.partner.app";
  // The id is the row's text, a dot and the release year.
  EXPECT_EQ(CommonGlobalStateData::HoplarkAppID(), "com.maker.partner.app.2025");
  EXPECT_EQ(CommonGlobalStateData::HoplarkDashboardAppID(), "com.maker.partner");
  // Three look-ups so far: two that failed and the one that found the row. The dashboard read
  // after it used the cached id.
  const auto looked = asked.size();
  // With the rows gone, the same answers can only come from the caches.
  rows.clear();
  EXPECT_EQ(CommonGlobalStateData::HoplarkAppID(), "com.maker.partner.app.2025");
  EXPECT_EQ(CommonGlobalStateData::HoplarkDashboardAppID(), "com.maker.partner");
  EXPECT_EQ(asked.size(), looked);
  EXPECT_EQ(asked.front(), "Launcher_android_kr");
}

// The settings resource is read on first use and kept: a later change of the resource is not
// seen; a text that is no settings is logged once and gives none.
TEST_F(CommonGlobalStateDataTest, TheSettingsResourceIsReadOnceAndKept) {
  RegisterSettings(R"({"accountType":101,"jenkinsBuildNumber":"77"})");
  auto settings = CommonGlobalStateData::assetbundleSettings();
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->JenkinsBuildNumber(), "77");
  EXPECT_EQ(CommonGlobalStateData::AppDataRootFolder(), "Vesk_Plinkbox");
  RegisterSettings(R"({"accountType":1})");
  // Compares the pointers, so it proves the same object is returned and not just equal settings.
  EXPECT_EQ(CommonGlobalStateData::assetbundleSettings(), settings);

  // Starts again without the cached settings and folder name; otherwise the text below would never
  // be read.
  Engine::Runtime::Reset();
  Engine::LogCapture log;
  RegisterSettings("not the settings");
  EXPECT_FALSE(CommonGlobalStateData::assetbundleSettings());
  EXPECT_FALSE(CommonGlobalStateData::assetbundleSettings());
  EXPECT_EQ(CommonGlobalStateData::AppDataRootFolder(), "Vesk");
  // Three calls went through the settings, but the refused text was parsed, and so logged, only at
  // the first.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
}

TEST_F(CommonGlobalStateDataTest, PartnerAppIdIsEmptyWithoutSources) {
  // With no settings the function returns before it builds a key or needs a row source.
  EXPECT_EQ(CommonGlobalStateData::HoplarkAppID(), "");
  EXPECT_EQ(CommonGlobalStateData::HoplarkDashboardAppID(), "");
}

}  // namespace
