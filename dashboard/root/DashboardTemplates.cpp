/*
 * Builds the whole dashboard in code: a canvas with its containers, buttons and configuration,
 * plus a hidden set of view templates. BuildDashboard creates the canvas and the Dashboard
 * component, then has MakeViews fill an inactive "ViewTemplates" object. Each template goes
 * through one add callback, which the helpers for the other view groups also receive, so they all
 * end up in a single ViewRegistry on the component. Creation order matters on the canvas, because
 * later siblings are drawn over earlier ones.
 */
#include "dashboard/root/DashboardTemplates.h"

#include <string>

#include "dashboard/analysis/speech/SpeechAnalysis.h"
#include "dashboard/core/ActivityIndicator.h"
#include "dashboard/core/Dialog.h"
#include "dashboard/core/ErrorInformation.h"
#include "dashboard/data/configuration/ConfigurationAssets.h"
#include "dashboard/home/Home.h"
#include "dashboard/root/AnalysisTemplates.h"
#include "dashboard/root/Dashboard.h"
#include "dashboard/root/HandwritingTemplates.h"
#include "dashboard/root/HomeTemplates.h"
#include "dashboard/root/ProgressTemplates.h"
#include "dashboard/root/TemplateKit.h"
#include "dashboard/root/WeeklyPageTemplates.h"
#include "dashboard/root/WidgetTemplates.h"
#include "dashboard/widgets/NavigationBar.h"
#include "dashboard/widgets/NavigationBarItem.h"
#include "dashboard/widgets/ProfileInformation.h"
#include "dashboard/widgets/Toggle.h"
#include "dashboard/widgets/ToggleGroup.h"
#include "engine/localization/Localization.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VazDashboard::DashboardTemplates {

namespace {

using EngineCore::UI::Theme::Icon;
using PopupSceneKit::MakeButton;
using PopupSceneKit::MakeIconButton;
using PopupSceneKit::MakeImage;
using PopupSceneKit::MakeRect;
using PopupSceneKit::MakeText;
using TemplateKit::MakeView;

// Creates the templates under the given transform and returns the registry that lists them. The
// add callback holds the local registry by reference, so helpers may call it while this function
// runs but must not keep it.
std::shared_ptr<ViewRegistry> MakeViews(Engine::Transform* templates) {
  auto registry = std::make_shared<ViewRegistry>();
  auto add = [&](BaseView* view) { registry->views.push_back(view); };
  // The page size equals that of PageContainer in BuildDashboard, so change the two together.
  const Engine::Vector2 page{1440, 1000}, item{340, 70};
  {
    // The busy spinner itself, in the accent colour over the page.
    auto* busy = MakeView<ActivityIndicatorView>(templates, {200, 200});
    auto* spinner = busy->GetComponent<Engine::Image>();
    spinner->SetSprite(EngineCore::UI::Theme::SpinnerSprite());
    spinner->SetColor(EngineCore::UI::Theme::kAccent);
    add(busy);
  }
  {
    auto* error = MakeView<ErrorInformationView>(templates, {800, 500});
    auto* t = error->transform();
    // The argument true includes inactive objects, which is needed because the templates' parent
    // is already switched off. The lookup comes before Title and Message are made, so it cannot
    // pick up either of them.
    error->GetComponentInChildren<Engine::Text>(true)->transform()->SetLocalPosition({0, 180, 0});
    error->title = MakeText("Title", t, {0, 100}, {740, 80}, 40);
    error->message = MakeText("Message", t, {0, -20}, {740, 160}, 30);
    error->closeButton =
        MakeButton("CloseButton", t, {0, -180}, {240, 80}, Localization::Localization::LT("DASHBOARD_OK"));
    add(error);
  }
  {
    auto* bar = MakeView<NavigationBarView>(templates, {420, 1060});
    auto* title = bar->GetComponentInChildren<Engine::Text>(true);
    title->transform()->SetLocalPosition({150, 500, 0});
    title->SetText(Localization::Localization::LT("dashboard_title"));
    add(bar);
  }
  {
    auto* group = MakeView<ToggleGroupView>(templates, {380, 880}, "NavBarToggleGroup");
    group->GetComponentInChildren<Engine::Text>(true)->gameObject()->SetActive(false);
    auto* layout = group->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    // With both settings off, the layout leaves each item's height alone and does not spread the
    // items out. Ten items of 70 take 700 of the group's 880, before any spacing.
    layout->childForceExpandHeight = false;
    layout->childControlHeight = false;
    group->transform()->SetLocalPosition({0, -80, 0});
    add(group);
  }
  {
    auto* button = MakeView<NavigationBarItemView>(templates, item, {}, true);
    button->label = button->GetComponentInChildren<Engine::Text>(true);
    // Inks that read on the dashboard's white: a deep grey for the other pages, blue for this one.
    button->deselectedColor = {0.3f, 0.31f, 0.36f, 1};
    button->selectedColor = {0.1f, 0.3f, 0.85f, 1};
    // Comes last, when the label and both inks are in place, so the template starts out
    // unselected.
    button->SetSelected(false);
    add(button);
  }
  {
    auto* header = MakeView<ProfileInformationView>(templates, {380, 80}, {}, true);
    header->transform()->SetLocalPosition({0, 430, 0});
    header->nameLabel = header->GetComponentInChildren<Engine::Text>(true);
    // Moves the name right to make room for the picture. The label spans -100 to 180 and the
    // picture -182 to -118, leaving 18 between them.
    header->nameLabel->rectTransform()->SetAnchoredPosition({40, 0});
    header->nameLabel->rectTransform()->SetSizeDelta({280, 60});
    header->pictureImage = MakeImage("Picture", header->transform(), {-150, 0}, {64, 64});
    // The first sibling is drawn first, so the picture lies beneath the name.
    header->pictureImage->transform()->SetAsFirstSibling();
    add(header);
  }
  {
    auto* home = MakeView<HomeView>(templates, page);
    home->GetComponentInChildren<Engine::Text>(true)->gameObject()->SetActive(false);
    // The home page's three containers have no size and sit at its centre, so they serve as
    // anchors and what is put in them brings its own size and place.
    home->inboxWidgetContainer = MakeRect("InboxWidgetContainer", home->transform(), {0, 0}, {0, 0});
    home->programsProgressWidgetContainer =
        MakeRect("ProgramsProgressWidgetContainer", home->transform(), {0, 0}, {0, 0});
    home->skillsProgressWidgetContainer =
        MakeRect("SkillsProgressWidgetContainer", home->transform(), {0, 0}, {0, 0});
    add(home);
  }
  HomeTemplates::AddWidgetViews(templates, add);
  {
    // This page is put together by hand: an image of page size, made fully transparent so that it
    // draws nothing, with the view component added to it.
    auto* shown = MakeImage("SpeechAnalysisPresenter", templates, {0, 0}, page);
    shown->SetColor({1, 1, 1, 0});
    auto* view = shown->gameObject()->AddComponent<SpeechAnalysisView>();
    MakeText("Title", view->transform(), {-560, 440}, {300, 70}, 40,
             Localization::Localization::LT("DASHBOARD_NAV_SPEECH_ANALYSIS"));
    // The content reaches from -490 up to 370. The tab bars below are 90 high at 440, so they
    // start at 395 and stay clear of it.
    view->tabContentContainer = MakeRect("TabContent", view->transform(), {0, -60}, {1500, 860});
    add(view);
  }
  HomeTemplates::AddPopupViews(templates, add);
  // Makes one group and two toggles for each name, nine templates in all. The toggles are keyed by
  // joining the strings, as in "reading.progress" and "reading.portfolio", so renaming a bar
  // renames its tabs too.
  for (const char* bar : {"reading", "speech", "writing"}) {
    auto* tabs = MakeView<ToggleGroupView>(templates, {700, 90}, bar);
    tabs->GetComponentInChildren<Engine::Text>(true)->gameObject()->SetActive(false);
    tabs->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    tabs->transform()->SetLocalPosition({0, 440, 0});
    add(tabs);
    for (const char* tab : {".progress", ".portfolio"}) {
      auto* toggle = MakeView<ToggleView>(templates, {320, 80}, std::string(bar) + tab, true);
      // Looked up on the toggle's own object, so MakeView must already have put a Button there.
      toggle->button = toggle->GetComponent<Engine::Button>();
      toggle->label = toggle->GetComponentInChildren<Engine::Text>(true);
      // An underline: 8 high at -34 in a toggle 80 high, it runs from -38 to -30, just inside the
      // lower edge at -40. It takes no touches and starts switched off, as no tab is chosen yet.
      toggle->bgImage = MakeImage("Selected", toggle->transform(), {0, -34}, {300, 8});
      toggle->bgImage->SetColor({0.35f, 0.45f, 0.93f, 1});
      toggle->bgImage->raycastTarget = false;
      toggle->bgImage->SetEnabled(false);
      // On the white page: the chosen tab in blue over its bar, the other in grey.
      toggle->selectedTextColor = {0.12f, 0.33f, 0.75f, 1};
      toggle->deselectedTextColor = {0.3f, 0.3f, 0.35f, 1};
      add(toggle);
    }
  }
  WidgetTemplates::AddViews(templates, add);
  ProgressTemplates::AddViews(templates, 5, add);
  WeeklyPageTemplates::AddViews(templates, add);
  AddReadingAndPhonemeViews(templates, add);
  AddHandwritingViews(templates, add);
  return registry;
}

}  // namespace

// Returns the canvas object with its Dashboard component filled in. A null parent leaves the
// canvas at the top of the scene; otherwise it is attached with its local placement kept.
Engine::GameObject* BuildDashboard(Engine::Transform* parent) {
  // Over the host's profile bar and lesson sequence, under the message boxes.
  auto* canvas = PopupSceneKit::MakeCanvas("VazDashboardCanvas", PopupSceneKit::kPopupSortingOrder - 5);
  if (parent) canvas->SetParent(parent, false);
  auto* dashboard = canvas->gameObject()->AddComponent<Dashboard>();
  MakeImage("Background", canvas, {0, 0}, {1920, 1080});
  // The bar spans -950 to -530 and the page container -500 to 940, which leaves 30 between them on
  // a canvas running from -960 to 960.
  dashboard->navigationBarContainer = MakeRect("NavigationBarContainer", canvas, {-740, 0}, {420, 1060});
  dashboard->pageContainer = MakeRect("PageContainer", canvas, {220, -30}, {1440, 1000});
  // Clear of the navigation bar's title, whose words may run long.
  dashboard->backButton = MakeIconButton("BackButton", canvas, {-400, 490}, {120, 70}, Icon::Back);
  dashboard->closeButton = PopupSceneKit::MakeBackButton("CloseButton", canvas, {-880, 495}, {110, 70});
  // Made after the pages and buttons so that popups cover them, the back and close buttons
  // included. The activity indicator's container follows, and so lies over the popups.
  dashboard->modalContainer = MakeRect("ModalContainer", canvas, {0, 0}, {1920, 1080});
  dashboard->activityIndicatorContainer =
      MakeRect("ActivityIndicatorContainer", canvas, {0, 0}, {1920, 1080});
  dashboard->defaultViewContainer = MakeRect("DefaultViewContainer", canvas, {0, 0}, {0, 0});
  auto* templates = MakeRect("ViewTemplates", canvas, {0, 0}, {0, 0});
  // Switched off before MakeViews runs, so the templates are never active in the scene, not even
  // while they are being built.
  templates->gameObject()->SetActive(false);
  dashboard->viewRegistry = MakeViews(templates);
  dashboard->programConfigRegistry = Configuration::ConfigurationAssets::LoadPrograms();
  dashboard->phonemeConfigRegistry = Configuration::ConfigurationAssets::LoadPhonemes();
  dashboard->navigationBarItemConfigRegistry = Configuration::ConfigurationAssets::LoadNavigationBar();
  dashboard->medalConfigRegistry = Configuration::ConfigurationAssets::LoadMedals();
  dashboard->handwritingConfigRegistry = Configuration::ConfigurationAssets::LoadHandwriting();
  return canvas->gameObject();
}

}  // namespace VazDashboard::DashboardTemplates
