/*
 * Opens and closes the resource popup, whose button actions are kept per world, outside the
 * component. Showing it first logs lesson pages that have a bundle size in the store, then
 * replaces a popup that is still registered. Either button closes the popup before running its
 * stored action.
 */
#include "appbase/popups/ResourceManagement.h"

#include "appbase/services/AppServices.h"
#include "appbase/services/BundleStore.h"
#include "engine/debug/Debug.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/widgets/ThemeIcons.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/runtime/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

Engine::PerWorld<Engine::Ref<ResourceManagement>> ResourceManagement::instance;
Engine::PerWorld<std::string> ResourceManagement::thumbnailPath, ResourceManagement::titleName,
    ResourceManagement::subName;
Engine::PerWorld<std::function<void()>> ResourceManagement::onClickReward, ResourceManagement::onClickClose;

void ResourceManagement::ShowResourceManagement() {
  const auto* store = IBundleStore::Current();
  auto lessons = Orvane::MasterTableVazLesson::GetDic();
  auto pages = Orvane::MasterTableVazLessonPage::GetDic();
  // The scan only writes to the log; when a table or the store is missing it is skipped and the
  // popup still loads.
  if (lessons && pages && store)
    for (const auto& [lessonId, lesson] : *lessons)
      for (const auto& [pageId, page] : *pages) {
        // Joins pages to their lesson by comparing every pair: 10 lessons and 200 pages mean 2000
        // comparisons on each showing.
        if (page.VazLessonMid.value_or("") != lesson.VazLessonMid) continue;
        // The store is asked with the page id in lower case, while the log keeps the original
        // spelling.
        if (store->AssetbundleSize(Engine::Strings::ToLower(page.VazLessonPageMid)) > 0)
          Debug::LogError("######## page.VazLessonPageMid : " + page.VazLessonPageMid);
      }
  if (instance->Get()) Hide();
  Engine::SceneManager::LoadSceneAsync(kSceneName, Engine::LoadSceneMode::Additive);
}

void ResourceManagement::Hide() {
  // The registered popup may be none or already destroyed; the scene check below still runs then.
  if (auto* popup = instance->Get()) popup->gameObject()->SetActive(false);
  *instance = nullptr;
  if (Engine::SceneManager::IsSceneLoaded(kSceneName)) Engine::SceneManager::UnloadSceneAsync(kSceneName);
}

void ResourceManagement::OnClickSeeRewardButton() {
  Debug::Log("ResourceManagementPopup");
  // The action is copied out before Hide and runs last, so whatever it opens comes after this
  // popup has been deregistered and its unload requested.
  auto action = *onClickReward;
  Hide();
  if (action) action();
}

void ResourceManagement::OnClickCloseButton() {
  Debug::Log("ResourceManagementPopup");
  auto action = *onClickClose;
  Hide();
  if (action) action();
}

void ResourceManagement::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas(kSceneName);
  auto* panel = MakeRect("Popup", root, {0, 0}, {1200, 800});
  auto* popup = root->gameObject()->AddComponent<ResourceManagement>();
  auto* see = MakeButton("SeeRewardButton", panel, {200, -300}, {360, 110});
  auto* close = MakeButton("CloseButton", panel, {-200, -300}, {360, 110});
  EngineCore::UI::Theme::SetIcon(close, EngineCore::UI::Theme::Icon::Close);
  // The listeners hold a checked reference, so a click after the component's destruction does
  // nothing.
  Engine::Ref<ResourceManagement> self(popup);
  see->onClick.AddListener([self] {
    if (self) self->OnClickSeeRewardButton();
  });
  close->onClick.AddListener([self] {
    if (self) self->OnClickCloseButton();
  });
}
