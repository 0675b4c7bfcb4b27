/*
 * Builds the map scene in code. Register ties the scene's name to a builder that runs when the
 * scene loads: it makes sure input events can be delivered, then creates the canvas, the list and
 * page views, the tab bar and the debug buttons, and wires them to one MainManager. The canvas
 * stays inactive until the wiring is done, so its components start with their references in place.
 */
#include "lessons/map/MainScene.h"

#include "engine/popups/BackButtonKeyBinding.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/popups/PopupText.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "lessons/map/AllRewardsPopupManager.h"
#include "lessons/map/MainManager.h"
#include "lessons/map/MoreLessonPageManager.h"
#include "lessons/map/NavigationBar.h"
#include "lessons/map/QSKNavi.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Layout.h"

namespace Lessons {

namespace {

using PopupSceneKit::MakeButton;
using PopupSceneKit::MakeImage;
using PopupSceneKit::MakeRect;
using PopupSceneKit::MakeText;
using PopupText::Caption;
namespace Theme = EngineCore::UI::Theme;

// On return, content points to the rect that scrolls inside the view, and callers attach their own
// components to it.
Engine::ScrollRect* MakeScroll(const std::string& name, Engine::Transform* parent,
                               Engine::RectTransform*& content) {
  // Pivoted at its top edge, where the content hangs: the content's local y is then how far it is
  // scrolled, which the tab bar's rule and the remembered lesson's position are given in.
  // Down to the profile bar along the bottom edge.
  auto* view = MakeRect(name, parent, {0, 240}, {1280, 690});
  // With the pivot on the top edge, the view reaches from y 240 down to 240 - 690 = -450.
  view->SetPivot({0.5f, 1});
  return PopupSceneKit::MakeVerticalScroll(view, content);
}

void BuildMap() {
  auto* canvas = PopupSceneKit::MakeCanvas("MainCanvas", 0);
  // Awake is held back while the object is inactive. MainManager's Awake adds listeners to the
  // buttons it finds in its fields, so it must not run before they are filled in.
  canvas->gameObject()->SetActive(false);
  auto* manager = canvas->gameObject()->AddComponent<MainManager>();
  manager->Lesson_Title = MakeText("LessonTitle", canvas, {0, 385}, {800, 50}, 40);

  Engine::RectTransform* listContent = nullptr;
  manager->listScrollRect = MakeScroll("LessonList", canvas, listContent);
  manager->listContent = listContent;
  auto* list = listContent->gameObject()->AddComponent<MoreLessonListManager>();
  list->content = listContent;
  list->titlePrefab = LessonListTemplates::Title();
  list->gridPrefab = LessonListTemplates::Grid();
  list->underText = MakeRect("UnderText", listContent, {0, 0}, {1280, 100});

  Engine::RectTransform* pageContent = nullptr;
  manager->pageScrollRect = MakeScroll("LessonPage", canvas, pageContent);
  manager->pageContent = pageContent;
  auto* page = pageContent->gameObject()->AddComponent<MoreLessonPageManager>();
  page->pageContent = pageContent;
  manager->lessonList = list;
  manager->lessonPage = page;
  list->lessonPage = page;
  page->map = manager;
  auto* header = MakeRect("Header", pageContent, {0, 0}, {1280, 200});
  page->appTitle = MakeRect("AppTitle", header, {0, 60}, {800, 60})->gameObject();
  page->appTitleText = MakeText("AppTitleText", page->appTitle->transform(), {0, 0}, {800, 60}, 36);
  page->lessonOftheDayTitle = MakeRect("LessonOfTheDay", header, {0, 60}, {800, 60})->gameObject();
  page->lesosnPageLevelText = MakeText("LevelText", header, {-400, 0}, {300, 50}, 28);
  page->lesosnNumText = MakeText("LessonNumText", header, {-400, -50}, {300, 50}, 28);
  page->lessonPageTitle = MakeText("LessonPageTitle", header, {0, 0}, {600, 60}, 40);
  page->lessonPageKeywordButton =
      MakeButton("KeywordButton", header, {450, 0}, {160, 70}, Caption("LESSON_PAGE_KEYWORDS", "Words"));
  page->lessonInfoButton = MakeButton("InfoButton", header, {600, 0}, {70, 70}, "i");
  auto* gauge = MakeRect("Gauge", pageContent, {0, 0}, {1280, 80});
  for (int i = 0; i < 5; ++i) {
    auto* bar = MakeImage("Gauge" + std::to_string(i), gauge, {0, 0}, {238, 20});
    bar->SetColor(Theme::kAccent);
    Theme::MarkPlain(bar);
    page->lessonGauge.push_back(bar->rectTransform());
  }
  auto* arrow = MakeImage("GaugeArrow", gauge, {0, 20}, {30, 30});
  arrow->SetSprite(Theme::IconSprite(Theme::Icon::Star));
  arrow->SetColor(Theme::kAccent);
  page->lessonBarArrow = arrow->rectTransform();
  // The count takes the level's colour: a dark badge keeps it readable on the sky.
  auto* badge = MakeImage("GaugeTextBadge", gauge, {300, 0}, {150, 50});
  Theme::StylePanel(badge, Theme::kDarkInk);
  // Touches pass through the badge, so a drag that starts on it still reaches the page behind.
  badge->raycastTarget = false;
  page->gaugeText = MakeText("GaugeText", gauge, {300, 0}, {140, 46}, 28);
  page->gaugeText->alignment = Engine::TextAnchor::MiddleCenter;

  // The bar slides between local y 0 (shown, under the title) and 145 (hidden): its holder
  // clips it away behind the navigation bar.
  auto* tabHolder = MakeRect("NaviTabHolder", canvas, {0, 300}, {1920, 90});
  tabHolder->gameObject()->AddComponent<Engine::RectMask2D>();
  // A shift of 145 takes the bar fully out of the mask, which is 90 high, so no edge stays in
  // view.
  auto* tabs = MakeRect("NaviTab", tabHolder, {0, 0}, {1920, 90});
  manager->naviTab = tabs;
  for (int i = 0; i < 5; ++i) {
    // Centres run -600, -300, 0, 300, 600, leaving 20 between buttons 280 wide. The order must
    // follow GetCurriculumType, as the click listener passes the position in naviButtonList as the
    // tab index.
    auto* tab = MakeButton("Tab" + std::to_string(i), tabs, {-600.0f + 300.0f * static_cast<float>(i), 0},
                           {280, 90}, MainManager::GetCurriculumType(i));
    auto* highlight = MakeImage("Highlight", tab->transform(), {0, -40}, {280, 10});
    Theme::MarkPlain(highlight);
    // SetNaviBar switches the button's child 0, so the highlight has to come before the label.
    highlight->transform()->SetAsFirstSibling();
    manager->naviButtonList.push_back(tab);
  }
  manager->goToTopOnLessonListButton =
      MakeButton("GoToTopButton", canvas, {850, -400}, {100, 100}, Caption("MAP_GO_TO_TOP", "Top"));
  // Drawn nowhere and untouchable: only the device's back key (Escape) presses it.
  auto* backKey = MakeRect("BackKeyButton", canvas, {0, 0}, {0, 0});
  manager->backBindingButton = backKey->gameObject()->AddComponent<Engine::Button>();
  backKey->gameObject()->AddComponent<BackButtonKeyBinding>()->button = manager->backBindingButton;
  // Both debug buttons take the same spot, because CheckClearButton shows the first with the list
  // and the second with a lesson page, not both at once.
  auto* lessonClear = MakeButton("TestLessonClear", canvas, {850, -280}, {160, 80}, "Lesson");
  auto* exerciseClear = MakeButton("TestExerciseClear", canvas, {850, -280}, {160, 80}, "Clear");
  Engine::Ref<MainManager> map(manager);
  // The tab bar follows the scrolling: it slides away going down and back near the top.
  manager->listScrollRect->onValueChanged.AddListener([map](Engine::Vector2) {
    if (map) map->OnChangeListScroll();
  });
  manager->pageScrollRect->onValueChanged.AddListener([map](Engine::Vector2) {
    if (map) map->OnChangePageScroll();
  });
  lessonClear->onClick.AddListener([map] {
    if (map) map->OnClickPassLessonCheat();
  });
  exerciseClear->onClick.AddListener([map] {
    if (map) map->OnClickClearButton();
  });
  // They start hidden; CheckClearButton turns one on when logging is enabled.
  lessonClear->gameObject()->SetActive(false);
  exerciseClear->gameObject()->SetActive(false);
  manager->TestLessonClear = lessonClear->gameObject();
  manager->TestExerciseClear = exerciseClear->gameObject();
  // Built after the tab bar, which makes it a later sibling that draws over the bar while it
  // slides.
  NavigationBar::Build(canvas);
  canvas->gameObject()->SetActive(true);
}

}  // namespace

// Has to run before the scene is loaded by name. It only stores the builder for the map; the
// objects are created on each load.
void MainScene::Register() {
  Engine::SceneManager::RegisterScene(kName, [](Engine::Scene) {
    // An event system may already exist from elsewhere, and a second one would compete for input,
    // so one is created only when none is current.
    if (!Engine::EventSystem::current()) {
      auto* system = Engine::GameObject::Create("EventSystem");
      system->AddComponent<Engine::EventSystem>();
      system->AddComponent<Engine::StandaloneInputModule>();
    }
    BuildMap();
  });
  AllRewardsPopupManager::RegisterScene();
  LessonPageTemplates::Register();
}

}  // namespace Lessons
