#include "engine/state/CommonGlobalStateData.h"

#include <gtest/gtest.h>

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

}  // namespace
