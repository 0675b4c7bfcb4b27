#include <gtest/gtest.h>

#include <string>

#include "app/links/UrlSchemeManager.h"
#include "app/navigation/ModeSelector.h"
#include "app/otherapps/AppContentsItem.h"
#include "app/otherapps/AppIconNewPopup.h"
#include "app/otherapps/MoreAppsPopup.h"
#include "app/root/AppTest.h"
#include "appbase/popups/LearnmorePopup.h"
#include "engine/device/UrlScheme.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/KidLockPopup.h"
#include "platform/device/AndroidStandIn.h"
#include "platform/device/Application.h"
#include "platform/device/JavaBridge.h"
#include "platform/runtime/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kRhymeApp = "com.veskid.rhyme";
constexpr const char* kLauncherApp = "com.veskid.skyloft.launcher";

class OtherAppsTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Engine::AndroidStandIn::Install();
    StartApp(false);
    ASSERT_TRUE(WaitForLogin());
    ASSERT_TRUE(WaitForScene("IntroScene"));
    // The scheme manager hangs on the running app, so its list can be replaced only now.
    App()->schemeManager->identificationInfos = {{IdentificationType::Rhyme, kRhymeApp,
                                                  "https://store.example/rhyme", "https://apps.example/rhyme",
                                                  1}};
  }
  // Launches recorded by the Java bridge; an empty list means that no app was opened.
  static std::vector<Engine::JavaCall> Opened() {
    return Engine::JavaBridge::CallsOf(UrlScheme::JavaClass, "OpenLauncher");
  }
  // Answers the child lock the popup asked for.
  void AnswerChildLock(bool unlocked) {
    ASSERT_TRUE(StepUntil([] { return InScene(KidLockPopup::kSceneName); }));
    // A copy, so the call stays valid even if answering clears the stored callback.
    auto answer = *KidLockPopup::kidsUnlock;
    ASSERT_TRUE(static_cast<bool>(answer));
    answer(unlocked);
    Step();
  }
  // Opens the popup through Show and steps once more, so that its start has filled the panel.
  // Gives null when the scene does not appear in time, which callers have to check.
  AppIconNewPopup* OpenPopup(int level) {
    AppIconNewPopup::Show(IdentificationType::Rhyme, level);
    if (!StepUntil([] { return InScene(AppIconNewPopup::kSceneName); })) return nullptr;
    Step();
    return Engine::FindObjectOfType<AppIconNewPopup>();
  }
};

TEST_F(OtherAppsTest, ListItemShowsTheInstalledMarkAndTheDownloadIconAfterUninstalling) {
  auto* object = Engine::GameObject::Create("RhymeItem");
  // Inactive while its fields are set, so the item first looks at the installed apps when it is
  // switched on below.
  object->SetActive(false);
  auto* item = object->AddComponent<AppContentsItem>();
  item->appType = IdentificationType::Rhyme;
  item->instolledColor = Engine::Color(0.2f, 0.6f, 0.3f, 1);
  item->downIcon = Engine::GameObject::Create("Down");
  auto* done = Engine::GameObject::Create("DownComplete");
  done->AddComponent<Engine::Image>();
  auto* label = Engine::GameObject::Create("Label");
  label->transform()->SetParent(done->transform(), false);
  label->AddComponent<Engine::Text>();
  item->downCompleteIcon = done;

  Engine::AndroidStandIn::SetInstalledApps({kRhymeApp});
  object->SetActive(true);
  EXPECT_TRUE(item->isInstall);
  EXPECT_FALSE(item->downIcon->activeSelf());
  EXPECT_TRUE(done->activeSelf());
  // The colour goes to the mark's image and also to the text on its child object.
  EXPECT_EQ(done->GetComponent<Engine::Image>()->color(), item->instolledColor);
  EXPECT_EQ(label->GetComponent<Engine::Text>()->color(), item->instolledColor);

  Engine::AndroidStandIn::SetInstalledApps({});
  // Switching the object off and on makes the item look at the installed apps again.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_FALSE(item->isInstall);
  EXPECT_TRUE(item->downIcon->activeSelf());
  EXPECT_FALSE(done->activeSelf());
}

TEST_F(OtherAppsTest, PopupFillsThePanelOfItsLevel) {
  auto* popup = OpenPopup(2);
  ASSERT_NE(popup, nullptr);
  // The key keeps the type's own spelling here, while the list page looks up its titles in upper
  // case.
  EXPECT_EQ(*AppIconNewPopup::titleStr, "Rhyme_LAUNCHER_TITLE");
  EXPECT_EQ(*AppIconNewPopup::detailStr, "Rhyme_LAUNCHER_DETAIL");
  // Levels count from 1 and the panels from 0, so level 2 shows panel[1] and leaves panel[0]
  // hidden.
  ASSERT_EQ(popup->panel.size(), 2u);
  EXPECT_FALSE(popup->panel[0]->activeSelf());
  EXPECT_TRUE(popup->panel[1]->activeSelf());
  auto* panel = popup->panel[1]->GetComponent<AppIconPanel>();
  EXPECT_TRUE(static_cast<bool>(panel->OnOk));
  panel->OnClickCloseButton();
  EXPECT_TRUE(StepUntil([] { return !InScene(AppIconNewPopup::kSceneName); }));
  EXPECT_TRUE(Opened().empty());
}

// Loads the scene directly, with the stored texts emptied by hand. SetAppIconPanel skips empty
// texts, so the panel keeps what it was built with, and the level alone decides which panel shows.
TEST_F(OtherAppsTest, PopupOpenedWithoutShowKeepsThePanelsOwnTexts) {
  *AppIconNewPopup::titleStr = "";
  *AppIconNewPopup::detailStr = "";
  *AppIconNewPopup::appLevel = 1;
  // Capturing begins before the load, so errors logged while the scene starts are counted too.
  Engine::LogCapture log;
  Engine::SceneManager::LoadSceneAsync(AppIconNewPopup::kSceneName, Engine::LoadSceneMode::Additive);
  ASSERT_TRUE(StepUntil([] { return InScene(AppIconNewPopup::kSceneName); }));
  Step();
  auto* popup = Engine::FindObjectOfType<AppIconNewPopup>();
  ASSERT_NE(popup, nullptr);
  auto* panel = popup->panel[0]->GetComponent<AppIconPanel>();
  EXPECT_TRUE(popup->panel[0]->activeSelf());
  EXPECT_EQ(panel->titleText->text(), "");
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

// A refused lock leaves the popup and its panel in place, and neither an app nor a URL is opened.
TEST_F(OtherAppsTest, OkWithTheChildLockLeftClosedOpensNothing) {
  auto* popup = OpenPopup(1);
  ASSERT_NE(popup, nullptr);
  popup->OnClickOkButton();
  AnswerChildLock(false);
  EXPECT_TRUE(InScene(AppIconNewPopup::kSceneName));
  EXPECT_TRUE(popup->panel[0]->activeSelf());
  EXPECT_TRUE(Opened().empty());
  EXPECT_TRUE(Engine::Application::OpenedURLs().empty());
}

TEST_F(OtherAppsTest, OkWithoutAGlobalAccountOpensTheAppWithAnEmptyMessageAndRestarts) {
  Engine::AndroidStandIn::SetInstalledApps({kRhymeApp});
  auto* popup = OpenPopup(1);
  ASSERT_NE(popup, nullptr);
  // Kept only for comparison with the new root; it must not be used after the restart.
  auto* before = App();
  popup->OnClickOkButton();
  AnswerChildLock(true);
  auto opened = Opened();
  ASSERT_EQ(opened.size(), 1u);
  ASSERT_EQ(opened[0].args.size(), 2u);
  EXPECT_EQ(opened[0].args[0].AsString(), kRhymeApp);
  EXPECT_EQ(opened[0].args[1].AsString(), "");
  // The app restarts: a new root object.
  EXPECT_TRUE(StepUntil([before] { return App() && App() != before; }));
}

// Rhyme is not set as installed here, so the first address of its list entry is opened instead of
// the app.
TEST_F(OtherAppsTest, AnAppNotInstalledOpensItsStorePage) {
  App()->GoToOpenUrl(IdentificationType::Rhyme);
  EXPECT_EQ(Engine::Application::OpenedURLs(), std::vector<std::string>{"https://store.example/rhyme"});
}

// Without the launcher the box shows the notice in place of the text passed in, and even Yes
// launches nothing.
TEST_F(OtherAppsTest, LauncherBoxWithoutTheLauncherIsOnlyANotice) {
  App()->ShowMessageToOpenUrl("Open the launcher?", IdentificationType::Launcher);
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }));
  EXPECT_EQ(BoxText(), CommonExtension::ToLocalizedText("POPUP_UNFORESEEN_LAUNCHER"));
  MessageBoxPopup::ClickYesButton();
  Step();
  EXPECT_TRUE(Opened().empty());
}

// With the launcher installed the same call keeps its own text, and Yes launches the app by its
// package name.
TEST_F(OtherAppsTest, LauncherBoxYesOpensTheLauncherWithAnEmptyMessage) {
  Engine::AndroidStandIn::SetInstalledApps({kLauncherApp});
  App()->ShowMessageToOpenUrl("Open the launcher?", IdentificationType::Launcher);
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }));
  EXPECT_EQ(BoxText(), "Open the launcher?");
  MessageBoxPopup::ClickYesButton();
  Step();
  auto opened = Opened();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].args[0].AsString(), kLauncherApp);
  EXPECT_EQ(opened[0].args[1].AsString(), "");
}

TEST_F(OtherAppsTest, TheOtherAppsPageMarksTheInstalledAppAndItsItemOpensThePopup) {
  // Set before the page loads, because the items look at the installed apps when they wake.
  Engine::AndroidStandIn::SetInstalledApps({kRhymeApp});
  Engine::SceneManager::LoadScene(MoreAppsPopup::kSceneName, Engine::LoadSceneMode::Additive);
  ASSERT_TRUE(StepUntil([] { return InScene(MoreAppsPopup::kSceneName); }));
  Step();
  auto* rhyme = Engine::GameObject::Find("MoreAppsPopup/Panel/Rhyme");
  auto* zentri = Engine::GameObject::Find("MoreAppsPopup/Panel/Zentri");
  ASSERT_NE(rhyme, nullptr);
  ASSERT_NE(zentri, nullptr);
  EXPECT_TRUE(rhyme->GetComponent<AppContentsItem>()->isInstall);
  EXPECT_FALSE(zentri->GetComponent<AppContentsItem>()->isInstall);
  // BuildScene adds no listener to the app buttons itself, so this click reaches the popup through
  // the item.
  rhyme->GetComponent<Engine::Button>()->onClick.Invoke();
  ASSERT_TRUE(StepUntil([] { return InScene(AppIconNewPopup::kSceneName); }));
  EXPECT_EQ(*AppIconNewPopup::appType, IdentificationType::Rhyme);
  auto* back = Engine::GameObject::Find("MoreAppsPopup/Panel/BackButton");
  ASSERT_NE(back, nullptr);
  EXPECT_NE(back->GetComponent<SceneBackButton>(), nullptr);  // the scenes' back button
  back->GetComponent<Engine::Button>()->onClick.Invoke();
  // The button hides at once, while the scene is unloaded some steps later and has to be waited
  // for.
  EXPECT_FALSE(back->activeSelf());
  EXPECT_TRUE(StepUntil([] { return !InScene(MoreAppsPopup::kSceneName); }));
}

TEST_F(OtherAppsTest, VideoAppsAreKnownByTheirIdentifier) {
  EXPECT_FALSE(AppManager::IsVideoApps());
  // The running app's own identifier is what is looked for, so adding it to the list turns the
  // answer around.
  AppManager::videoAppIdentifiers->push_back(Engine::Application::Identifier());
  EXPECT_TRUE(AppManager::IsVideoApps());
}

TEST_F(OtherAppsTest, LearnMoreBackgroundFollowsTheLanguage) {
  using L = Engine::SystemLanguage;
  struct Case {
    L language;
    // Index of the one background that may be active. Indonesian and English both expect the
    // first, index 0.
    int shown;
  };
  for (auto [language, shown] :
       {Case{L::Korean, 1}, Case{L::Vietnamese, 2}, Case{L::Indonesian, 0}, Case{L::English, 0}}) {
    // Set before the popup opens, so that it chooses its background by this language.
    LocalizedTextManager::SetLanguage(language);
    LearnmorePopup::Show();
    ASSERT_TRUE(StepUntil([] { return InScene(LearnmorePopup::LearnMorePopupSceneName); }));
    Step();
    auto* popup = Engine::FindObjectOfType<LearnmorePopup>();
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(popup->bgObj[static_cast<size_t>(i)]->activeSelf(), i == shown) << static_cast<int>(language);
    // Signed out there is nothing to turn on: the popup's own button closes it as the close button does.
    (language == L::English ? popup->activateHoplarkButton : popup->closeButton)->onClick.Invoke();
    // Each round waits for the scene to go, or the next search could find the old popup.
    ASSERT_TRUE(StepUntil([] { return !InScene(LearnmorePopup::LearnMorePopupSceneName); }));
  }
}

}  // namespace
