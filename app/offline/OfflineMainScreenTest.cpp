// The offline main screen as the app builds it: the offline managers on their objects, and the home
// scenes' navigation bar in the top bar's row.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/offline/OfflineMainScreen.h"
#include "app/root/AppTest.h"
#include "content/offline/OfflineMainManager.h"
#include "content/offline/OfflineMoreLessonListManager.h"
#include "content/offline/OfflineMoreLessonPageManager.h"
#include "engine/state/CommonGlobalStateData.h"
#include "lessons/map/AllRewardsPopupManager.h"
#include "lessons/map/MoreLessonPageManager.h"
#include "lessons/map/QSKNavi.h"
#include "lessons/state/LessonSession.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace {

class OfflineMainScreenTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // The page layouts shared with the online lesson page; the page fills them in the offline mode.
    Lessons::LessonPageTemplates::Register();
    *CommonGlobalStateData::IsOfflineMode = true;
    OfflineMainScreen::Register();
  }
};

}  // namespace

// The builder replaces the stand-in of the scene's name, with the managers on the objects they
// drive: the main screen on the canvas, the list and the page on their scroll views' content.
TEST_F(OfflineMainScreenTest, TheSceneCarriesTheOfflineManagers) {
  Engine::SceneManager::LoadScene(OfflineMainScreen::kName);
  StepFrames(3);
  auto* canvas = Engine::GameObject::Find("OfflineMainCanvas");
  ASSERT_NE(canvas, nullptr);
  auto* main = canvas->GetComponent<AssetBundleManager::OfflineMainManager>();
  ASSERT_NE(main, nullptr);
  ASSERT_NE(main->listContent.Get(), nullptr);
  ASSERT_NE(main->pageContent.Get(), nullptr);
  EXPECT_NE(main->listContent->GetComponent<AssetBundleManager::OfflineMoreLessonListManager>(), nullptr);
  EXPECT_NE(main->pageContent->GetComponent<AssetBundleManager::OfflineMoreLessonPageManager>(), nullptr);
  EXPECT_EQ(main->naviButtonList.size(), 5u);
  EXPECT_NE(main->backBindingButton.Get(), nullptr);
  EXPECT_NE(main->goOnlineButton.Get(), nullptr);
}

// The offline home carries the home scenes' bar, beside its own title and online switch, and its
// start presses the bar's rewards button when the child left from the rewards popup.
TEST_F(OfflineMainScreenTest, TheOfflineHomeCarriesTheNavigationBarWhoseRewardsReopen) {
  Engine::Screen::SetResolution(1920, 1080);
  Lessons::AllRewardsPopupManager::RegisterScene();
  Lessons::LessonSession::SetRewardsPopupOpen(true);
  Engine::SceneManager::LoadScene(OfflineMainScreen::kName);
  StepFrames(6);
  auto* bar = Engine::GameObject::Find("OfflineMainCanvas/NavigationBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_NE(bar->GetComponent<Lessons::QSKNavi>(), nullptr);
  EXPECT_EQ(Lessons::QSKNaviManager::Instance(), bar->GetComponent<Lessons::QSKNavi>());
  EXPECT_TRUE(Engine::SceneManager::IsSceneLoaded(Lessons::AllRewardsPopupManager::kSceneName));
  // Nothing of the bar covers the title or the online switch.
  auto box = [](const char* path) {
    Engine::Vector3 c[4];
    static_cast<Engine::RectTransform*>(Engine::GameObject::Find(path)->transform())->GetWorldCorners(c);
    return std::array<float, 4>{c[0].x, c[0].y, c[2].x, c[2].y};
  };
  auto overlaps = [](std::array<float, 4> a, std::array<float, 4> b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
  };
  for (const char* own : {"OfflineMainCanvas/TopBar/Title", "OfflineMainCanvas/TopBar/GoOnlineButton",
                          "OfflineMainCanvas/TopBar/BackKeyButton"})
    for (auto* button : bar->GetComponentsInChildren<Engine::Button>()) {
      std::string path = std::string("OfflineMainCanvas/NavigationBar/") + button->name();
      if (!Engine::GameObject::Find(path) || !button->gameObject()->activeInHierarchy()) continue;
      EXPECT_FALSE(overlaps(box(own), box(path.c_str()))) << own << " and " << path;
    }
}
