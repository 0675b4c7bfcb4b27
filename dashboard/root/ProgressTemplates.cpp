/*
 * Builds the view templates of the progress pages in code. AddViews makes them one after another:
 * a root object with its view component, then the child widgets, whose pointers are stored in the
 * view's public fields, and finally the callback that receives the finished view. A field must
 * therefore be set before the callback runs. Helpers build the parts that repeat, such as tabs,
 * columns and rows, and positions are measured from the centre of the parent.
 */
#include "dashboard/root/ProgressTemplates.h"

#include <string>

#include "dashboard/analysis/details/DetailsHome.h"
#include "dashboard/home/Achievements.h"
#include "dashboard/home/HoplarkSync.h"
#include "dashboard/home/LearningPath.h"
#include "dashboard/home/LearningPathProgressBar.h"
#include "dashboard/home/MilestoneTable.h"
#include "dashboard/home/MilestoneTableItem.h"
#include "dashboard/home/OverallProgress.h"
#include "dashboard/home/VocabularySize.h"
#include "dashboard/home/VocabularySizeInfo.h"
#include "dashboard/widgets/DynamicBgColorLabel.h"
#include "dashboard/widgets/PieChartSegment.h"
#include "engine/localization/Localization.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/widgets/Theme.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard::ProgressTemplates {

namespace {

using PopupSceneKit::MakeButton;
using PopupSceneKit::MakeImage;
using PopupSceneKit::MakePanel;
using PopupSceneKit::MakeRect;
using PopupSceneKit::MakeText;

// Shared by the keywords row's fill and percent text and by the check of the sync toggle, so these
// change together.
const Engine::Color kBlue{0.35f, 0.45f, 0.93f, 1};

// Both branches leave an Image on the root. Without a panel it is made fully transparent instead
// of being left out, and the unread dot relies on finding it there.
template <class V>
V* Root(Engine::Transform* templates, const std::string& name, Engine::Vector2 size, bool panel = false) {
  auto* image = panel ? MakePanel(name, templates, {0, 0}, size) : MakeImage(name, templates, {0, 0}, size);
  if (!panel) image->SetColor({1, 1, 1, 0});
  return image->gameObject()->template AddComponent<V>();
}

// The contract tells apart several templates of one view class. It is also appended to the
// object's name, so contract "Level2" gives "LearningPathProgressBarView.Level2". Call it before
// the view is handed to the callback, which otherwise receives a view without its contract.
template <class V>
V* Contracted(V* view, const std::string& contract) {
  view->SetContract(contract);
  view->gameObject()->SetName(view->gameObject()->name() + "." + contract);
  return view;
}

// A column whose children keep their own heights.
Engine::RectTransform* Column(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                              Engine::Vector2 size, float spacing) {
  auto* rect = MakeRect(name, parent, at, size);
  auto* layout = rect->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  layout->childControlHeight = false;
  layout->childForceExpandHeight = false;
  layout->spacing = spacing;
  return rect;
}

// The tab view goes on the button's own object and borrows the caption that MakeButton placed
// beneath it. The two colours are only stored in the view here.
LabelView* Tab(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
               const std::string& caption) {
  auto* button = MakeButton(name, parent, at, {300, 80}, caption);
  // A light tab, so that both captions read on it: the chosen tab's in blue, the others' in grey.
  EngineCore::UI::Theme::StyleButton(button, EngineCore::UI::Theme::kLightPanel);
  auto* tab = button->gameObject()->AddComponent<LabelView>();
  tab->button = button;
  tab->label = button->GetComponentInChildren<Engine::Text>(true);
  tab->labelSelectedColor = {0.12f, 0.33f, 0.75f, 1};
  tab->labelDeselectedColor = {0.42f, 0.42f, 0.45f, 1};
  return tab;
}

LearningPathProgressBarView* MakeBar(Engine::Transform* templates) {
  auto* view = Root<LearningPathProgressBarView>(templates, "LearningPathProgressBarView", {1100, 200}, true);
  auto* t = view->transform();
  auto* program = MakeImage("ProgramLabel", t, {-330, 50}, {380, 64});
  auto* programLabel = program->gameObject()->AddComponent<DynamicBgColorLabel>();
  programLabel->bgImage = program;
  programLabel->label = MakeText("Text", program->transform(), {0, 0}, {360, 56}, 30);
  // Dark ink reads on the programs' light colours.
  programLabel->label->SetColor(EngineCore::UI::Theme::kDarkInk);
  view->programLabel = programLabel;
  view->skillCategoryLabel = MakeText("SkillCategory", t, {-330, -30}, {380, 50}, 26);
  view->programImage = MakeImage("ProgramImage", t, {-40, 0}, {140, 140});
  auto* track = MakeImage("Track", t, {250, 0}, {60, 170});
  track->SetColor({0.9f, 0.9f, 0.92f, 1});
  auto* fill = MakeImage("Fill", track->transform(), {0, 0}, {60, 0});
  auto* fillRt = dynamic_cast<Engine::RectTransform*>(fill->transform());
  fillRt->SetAnchorMin({0, 0});
  fillRt->SetAnchorMax({1, 0});
  // With the pivot on the bottom edge, the fill grows upwards from the foot of the track.
  fillRt->SetPivot({0.5f, 0});
  fillRt->SetAnchoredPosition({0, 0});
  // The size delta is added to the width the anchors span. The 60 given at creation would now make
  // the fill 120 wide on a track of 60, so it is cleared after the anchors are set. The height
  // then comes from the anchors alone: a top anchor of 0.5 on the 170 high track gives 85.
  fillRt->SetSizeDelta({0, 0});
  view->fillRt = fillRt;
  view->fillGraphic = fill;
  auto* arrow = MakeImage("Arrow", track->transform(), {60, 0}, {36, 20});
  view->arrowRt = dynamic_cast<Engine::RectTransform*>(arrow->transform());
  view->arrowGraphic = arrow;
  view->completionPercentLabel = MakeText("CompletionPercent", t, {440, 0}, {160, 70}, 44);
  // A grey that reads on the panel.
  view->noProgressColor = {0.75f, 0.75f, 0.75f, 1};
  // The button sits on the root, so the whole 1100 by 200 bar answers a tap.
  auto* button = view->gameObject()->AddComponent<Engine::Button>();
  view->button = button;
  return view;
}

// The fill lies on its side compared with the learning path bar: it is tied to the left edge at
// full height and grows to the right. On the 700 wide bar a right anchor of 0.25 gives 175.
KeywordsProgressView* MakeKeywordsRow(Engine::Transform* templates) {
  auto* view = Root<KeywordsProgressView>(templates, "KeywordsProgressView", {1100, 140}, true);
  auto* t = view->transform();
  view->programButton = MakeButton("ProgramButton", t, {-460, 0}, {120, 120});
  // The picture is the button's own image, not a child, so a new sprite changes the face of the
  // button itself.
  view->programImage = view->programButton->GetComponent<Engine::Image>();
  view->barButton = MakeButton("BarButton", t, {20, 0}, {700, 60});
  auto* fill = MakeImage("Fill", view->barButton->transform(), {0, 0}, {0, 60});
  auto* fillRt = dynamic_cast<Engine::RectTransform*>(fill->transform());
  fillRt->SetAnchorMin({0, 0});
  fillRt->SetAnchorMax({0, 1});
  fillRt->SetPivot({0, 0.5f});
  fillRt->SetAnchoredPosition({0, 0});
  fillRt->SetSizeDelta({0, 0});
  fill->SetColor(kBlue);
  // The fill covers part of the bar button. As it takes no hits, a tap there lands on the button's
  // own graphic.
  fill->raycastTarget = false;
  view->fillRt = fillRt;
  view->completionPercentText = MakeText("CompletionPercent", t, {450, 0}, {160, 70}, 48);
  // An empty holder over the upper right corner of the 120 wide program button, with room for the
  // 24 by 24 dot template.
  view->unreadIndicatorTransform = MakeRect("UnreadIndicator", t, {-410, 50}, {30, 30});
  view->hasProgressTextColor = kBlue;
  return view;
}

}  // namespace

void AddViews(Engine::Transform* templates, int programCount, const std::function<void(BaseView*)>& add) {
  {
    auto* view = Root<OverallProgressView>(templates, "OverallProgressView", {1440, 1000});
    auto* t = view->transform();
    view->milestonesButton =
        Tab("MilestonesButton", t, {-320, 440}, Localization::Localization::LT("DASHBOARD_MILESTONES"));
    view->timeButton = Tab("TimeButton", t, {0, 440}, Localization::Localization::LT("DASHBOARD_TIME"));
    view->keywordsButton =
        Tab("KeywordsButton", t, {320, 440}, Localization::Localization::LT("DASHBOARD_KEYWORDS"));
    // Both containers take the same rectangle under the tabs, so their contents would overlap if
    // shown together.
    view->learningPathContainer = MakeRect("LearningPathContainer", t, {0, -50}, {1400, 880});
    view->dailyMetricsContainer = MakeRect("DailyMetricsContainer", t, {0, -50}, {1400, 880});
    add(view);
  }
  {
    auto* view = Root<LearningPathView>(templates, "LearningPathView", {1400, 880});
    // Four bars of 200 with three gaps of 20 fill the 860 exactly; a fifth runs past the column.
    view->listContainer = Column("List", view->transform(), {0, 0}, {1100, 860}, 20);
    add(view);
  }
  // Counting starts at 1 to match the contract names, and a count of zero adds no bars.
  for (int i = 1; i <= programCount; ++i) add(Contracted(MakeBar(templates), "Level" + std::to_string(i)));
  {
    auto* view = Root<AchievementsView>(templates, "AchievementsView", {1440, 1000});
    auto* t = view->transform();
    view->programImage = MakeImage("ProgramImage", t, {-500, 400}, {140, 140});
    view->programNameLabel = MakeText("ProgramName", t, {0, 400}, {800, 80}, 44);
    view->content = MakeRect("Content", t, {0, -80}, {1200, 820});
    add(view);
  }
  {
    auto* view = Root<MilestoneTableView>(templates, "MilestoneTableView", {1200, 820});
    // Six rows of 110 with gaps of 12 take 720 of the 820; a seventh would need 842.
    view->content = Column("Rows", view->transform(), {0, 0}, {1200, 820}, 12);
    add(view);
  }
  {
    auto* view = Root<MilestoneTableItemView>(templates, "MilestoneTableItemView", {1200, 110}, true);
    auto* t = view->transform();
    view->medalImage = MakeImage("Medal", t, {-520, 0}, {90, 90});
    view->titleLabel = MakeText("Title", t, {-80, 0}, {720, 70}, 32);
    view->dateLabel = MakeText("Date", t, {400, 0}, {260, 60}, 26);
    auto* mark = MakeImage("Achieved", t, {560, 0}, {60, 60});
    mark->SetColor({0.2f, 0.7f, 0.3f, 1});
    // The view gets the object rather than the image, so the whole mark can be switched on and
    // off.
    view->achievedObject = mark->gameObject();
    add(view);
  }
  {
    auto* view = Root<VocabularySizeView>(templates, "VocabularySizeView", {1440, 1000});
    auto* t = view->transform();
    MakeText("Title", t, {0, 430}, {1000, 70}, 40,
             Localization::Localization::LT("DASHBOARD_NAV_VOCABULARY_SIZE"));
    view->infoButton = MakeButton("InfoButton", t, {600, 430}, {80, 80}, "i");
    view->graphContent = MakeRect("GraphContent", t, {0, -40}, {1000, 560});
    add(view);
  }
  {
    auto* view = Root<VocabularySizeInfoView>(templates, "VocabularySizeInfoView", {700, 400}, true);
    auto* t = view->transform();
    MakeText("Message", t, {0, 40}, {620, 200}, 28,
             Localization::Localization::LT("DASHBOARD_VOCABULARY_INFO"));
    view->closeButton1 = MakeButton("CloseButton", t, {310, 160}, {60, 60}, "X");
    view->closeButton2 =
        MakeButton("OkButton", t, {0, -140}, {220, 80}, Localization::Localization::LT("DASHBOARD_OK"));
    add(view);
  }
  {
    auto* view = Root<HoplarkSyncView>(templates, "HoplarkSyncView", {700, 400}, true);
    auto* t = view->transform();
    MakeText("Message", t, {-80, 40}, {460, 120}, 30,
             Localization::Localization::LT("DASHBOARD_PARTNER_SYNC"));
    auto* box = MakeImage("SyncToggle", t, {230, 40}, {120, 70});
    box->SetColor({0.85f, 0.85f, 0.88f, 1});
    auto* check = MakeImage("On", box->transform(), {25, 0}, {60, 60});
    check->SetColor(kBlue);
    check->raycastTarget = false;
    auto* toggle = box->gameObject()->AddComponent<Engine::Toggle>();
    toggle->graphic = check;
    // The check switches at once instead of fading.
    toggle->toggleTransition = Engine::Toggle::ToggleTransition::None;
    view->syncToggle = toggle;
    view->closeButton1 = MakeButton("CloseButton", t, {310, 160}, {60, 60}, "X");
    view->closeButton2 =
        MakeButton("OkButton", t, {0, -140}, {220, 80}, Localization::Localization::LT("DASHBOARD_OK"));
    add(view);
  }
  {
    auto* view = Root<DetailsHomeView>(templates, "DetailsHomeView", {1440, 1000});
    auto* t = view->transform();
    view->infoButton = MakeButton("InfoButton", t, {600, 430}, {80, 80}, "i");
    // Five keyword rows of 140 with gaps of 16 take 764 of the 860; a sixth would need 920.
    view->progressListContainer = Column("List", t, {0, -40}, {1100, 860}, 16);
    add(view);
  }
  add(MakeKeywordsRow(templates));
  {
    auto* view = Root<UnreadIndicatorView>(templates, "UnreadIndicatorView", {24, 24});
    // Root left this image transparent, so the dot stays invisible until it gets a colour with
    // alpha 1.
    view->GetComponent<Engine::Image>()->SetColor({0.9f, 0.2f, 0.2f, 1});
    add(view);
  }
}

}  // namespace VazDashboard::ProgressTemplates
