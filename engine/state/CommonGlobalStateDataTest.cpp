#include "engine/state/CommonGlobalStateData.h"

#include <gtest/gtest.h>

#include "engine/state/EmbeddedChecker.h"
#include "platform/device/Application.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"

namespace {

class CommonGlobalStateDataTest : public Engine::TestWorld {};

TEST_F(CommonGlobalStateDataTest, DataRootFolderWithoutSettingsStaysVesk) {
  EXPECT_EQ(CommonGlobalStateData::AppDataRootFolder(), "Vesk");
}

TEST_F(CommonGlobalStateDataTest, PopupSceneIsSeenByItsName) {
  Engine::SceneManager::RegisterScene("MainScene", [](Engine::Scene) {});
  Engine::SceneManager::RegisterScene("RewardPopupScene", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("MainScene");
  Step();
  EXPECT_FALSE(CommonGlobalStateData::IsPopupScene());
  Engine::SceneManager::LoadScene("RewardPopupScene", Engine::LoadSceneMode::Additive);
  Step();
  EXPECT_TRUE(CommonGlobalStateData::IsPopupScene());
}

TEST_F(CommonGlobalStateDataTest, StoredOptionsAreOffInAnEmbeddedBuild) {
  struct Case {
    bool embedded, stored, answer;
  };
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
  const std::string self = Engine::Application::Identifier();
  struct Case {
    const char* name;
    bool embedded;
    std::string identification;
    std::vector<std::string> family;
    bool permitted;
  };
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

}  // namespace
