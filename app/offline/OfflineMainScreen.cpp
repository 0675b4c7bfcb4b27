#include "app/offline/OfflineMainScreen.h"

#include <string>

#include "content/offline/OfflineMainManager.h"
#include "content/offline/OfflineMoreLessonListManager.h"
#include "content/offline/OfflineMoreLessonPageManager.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/popups/PopupText.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "lessons/map/NavigationBar.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"

namespace OfflineMainScreen {

namespace {

using AssetBundleManager::OfflineMainManager;
using AssetBundleManager::OfflineMoreLessonListManager;
using AssetBundleManager::OfflineMoreLessonPageManager;

using PopupSceneKit::MakeButton;
using PopupSceneKit::MakeImage;
using PopupSceneKit::MakeRect;
using PopupSceneKit::MakeText;
using PopupText::Caption;
namespace Theme = EngineCore::UI::Theme;

// The layout is drawn for a 1920 x 1080 canvas; a taller one (a tablet's 4:3) keeps the bars at its
// top edge and the lists reaching down to its bottom edge.
constexpr float kHalfHeight = 540;

// Keeps the rectangle where it is drawn on 1080 units, measured from the canvas's top edge.
void HangFromTop(Engine::RectTransform* rect) {
  auto at = rect->anchoredPosition();
  rect->SetAnchorMin({0.5f, 1});
  rect->SetAnchorMax({0.5f, 1});
  rect->SetAnchoredPosition({at.x, at.y - kHalfHeight});
}

// The same from the bottom edge.
void StandOnBottom(Engine::RectTransform* rect) {
  auto at = rect->anchoredPosition();
  rect->SetAnchorMin({0.5f, 0});
  rect->SetAnchorMax({0.5f, 0});
  rect->SetAnchoredPosition({at.x, at.y + kHalfHeight});
}

// A vertical scroll view under the tab bar whose content hangs from its top edge: the content's
// local y is how far it is scrolled, which the tab bar's rule and the remembered positions use.
Engine::ScrollRect* MakeScroll(const std::string& name, Engine::Transform* parent,
                               Engine::RectTransform*& content) {
  // From 300 units below the top edge down to the bottom edge, 1280 wide.
  auto* view = MakeRect(name, parent, {0, 0}, {1280, 0});
  view->SetPivot({0.5f, 1});
  view->SetAnchorMin({0.5f, 0});
  view->SetAnchorMax({0.5f, 1});
  view->SetOffsetMin({-640, 0});
  view->SetOffsetMax({640, 240 - kHalfHeight});
  return PopupSceneKit::MakeVerticalScroll(view, content, 10);
}

void BuildPage(OfflineMainManager* main, Engine::Transform* canvas) {
  Engine::RectTransform* pageContent = nullptr;
  main->pageScrollRect = MakeScroll("LessonPage", canvas, pageContent);
  main->pageContent = pageContent;
  auto* page = pageContent->gameObject()->AddComponent<OfflineMoreLessonPageManager>();
  page->pageContent = pageContent;
  auto* header = MakeRect("Header", pageContent, {0, 0}, {1280, 200});
  header->gameObject()->AddComponent<Engine::LayoutElement>()->preferredHeightValue = 200;
  page->appTitle = MakeRect("AppTitle", header, {0, 60}, {800, 60})->gameObject();
  page->appTitleText = MakeText("AppTitleText", page->appTitle->transform(), {0, 0}, {800, 60}, 36);
  page->appTitleText->alignment = Engine::TextAnchor::MiddleCenter;
  page->lesosnPageLevelText = MakeText("LevelText", header, {-480, 20}, {300, 50}, 28);
  page->lesosnNumText = MakeText("LessonNumText", header, {-480, -30}, {300, 50}, 28);
  page->lessonPageTitle = MakeText("LessonPageTitle", header, {0, -10}, {600, 60}, 40);
  page->lessonPageTitle->alignment = Engine::TextAnchor::MiddleCenter;
  page->lessonPageKeywordButton =
      MakeButton("KeywordButton", header, {440, -10}, {180, 70}, Caption("LESSON_PAGE_KEYWORDS", "Words"));
  page->lessonInfoButton = MakeButton("InfoButton", header, {590, -10}, {70, 70}, "i");
  // The page's layout of activity icons goes third among the content's children.
  MakeRect("Gap", pageContent, {0, 0}, {1280, 20})
      ->gameObject()
      ->AddComponent<Engine::LayoutElement>()
      ->preferredHeightValue = 20;
}

void BuildList(OfflineMainManager* main, Engine::Transform* canvas) {
  Engine::RectTransform* listContent = nullptr;
  main->listScrollRect = MakeScroll("LessonList", canvas, listContent);
  main->listContent = listContent;
  auto* list = listContent->gameObject()->AddComponent<OfflineMoreLessonListManager>();
  list->content = listContent->gameObject();
}

void BuildBars(OfflineMainManager* main, Engine::Transform* canvas) {
  auto* bar = PopupSceneKit::MakePanel("TopBar", canvas, {0, 470}, {1880, 120});
  HangFromTop(bar->rectTransform());
  // The navigation bar's avatar and buttons share the row: the title and the switch sit between.
  auto* title = MakeText("Title", bar->transform(), {-280, 0}, {400, 80}, 44,
                         Caption("OFFLINE_MODE_TITLE", "Offline lessons"));
  title->alignment = Engine::TextAnchor::MiddleCenter;
  main->backBindingButton = PopupSceneKit::MakeIconButton("BackKeyButton", bar->transform(), {-860, 0},
                                                          {100, 100}, Theme::Icon::Close);
  main->goOnlineButton = MakeButton("GoOnlineButton", bar->transform(), {90, 0}, {240, 90},
                                    Caption("OFFLINE_GO_ONLINE", "Go online"));

  // The tab bar slides between local y 0 (shown) and 145 (hidden): its holder clips it away
  // behind the top bar.
  auto* holder = MakeRect("NaviTabHolder", canvas, {0, 300}, {1920, 90});
  HangFromTop(holder);
  holder->gameObject()->AddComponent<Engine::RectMask2D>();
  auto* tabs = MakeRect("NaviTab", holder, {0, 0}, {1920, 90});
  main->naviTab = tabs;
  for (int i = 0; i < 5; ++i) {
    auto* tab = MakeButton("Tab" + std::to_string(i), tabs, {-600.0f + 300.0f * static_cast<float>(i), 0},
                           {280, 90}, OfflineMainManager::GetCurriculumType(i));
    auto* highlight = MakeImage("Highlight", tab->transform(), {0, -40}, {280, 10});
    highlight->SetColor(Theme::kAccent);
    Theme::MarkPlain(highlight);
    highlight->raycastTarget = false;
    highlight->transform()->SetAsFirstSibling();
    highlight->gameObject()->SetActive(false);
    main->naviButtonList.emplace_back(tab);
  }
  main->goToTopOnLessonListButton =
      MakeButton("GoToTopButton", canvas, {850, -400}, {120, 100}, Caption("MAP_GO_TO_TOP", "Top"));
  StandOnBottom(main->goToTopOnLessonListButton->GetComponent<Engine::RectTransform>());
  main->goToTopOnLessonListButton->gameObject()->SetActive(false);
}

void Build() {
  auto* canvas = PopupSceneKit::MakeCanvas("OfflineMainCanvas", 0);
  canvas->gameObject()->SetActive(false);
  auto* main = canvas->gameObject()->AddComponent<OfflineMainManager>();
  BuildList(main, canvas);
  BuildPage(main, canvas);
  BuildBars(main, canvas);
  // The home scenes' bar, in the top bar's row.
  auto* navi = Lessons::NavigationBar::Build(canvas, {{0, 470}, -740, 880});
  HangFromTop(static_cast<Engine::RectTransform*>(navi->transform()));
  Engine::Ref<OfflineMainManager> self(main);
  // The tab bar follows the scrolling: it slides away going down and comes back near the top.
  main->listScrollRect->onValueChanged.AddListener([self](Engine::Vector2) {
    if (auto* live = self.Get(); live && live->listContent)
      live->OnChangeListScroll(live->listContent->localPosition().y);
  });
  main->pageScrollRect->onValueChanged.AddListener([self](Engine::Vector2) {
    if (auto* live = self.Get(); live && live->pageContent)
      live->OnChangePageScroll(live->pageContent->localPosition().y);
  });
  canvas->gameObject()->SetActive(true);
}

}  // namespace

void Register() {
  Engine::SceneManager::RegisterScene(kName, [](Engine::Scene) {
    if (!Engine::EventSystem::current()) {
      auto* system = Engine::GameObject::Create("EventSystem");
      system->AddComponent<Engine::EventSystem>();
      system->AddComponent<Engine::StandaloneInputModule>();
    }
    Build();
  });
}

}  // namespace OfflineMainScreen
