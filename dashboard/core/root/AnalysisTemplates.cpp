/*
 * Builds in code the template views of the information popup, the two keyword scheduler popups and
 * the reading pages. Each builder makes a view under the templates parent, creates its child
 * widgets, stores the ones the view needs in the view's fields, and then passes it to the add
 * callback. That call comes last, so a view is registered with its contract and fields already
 * filled. Sizes and column positions repeated between the list page and its row template have to
 * agree.
 */
#include "dashboard/core/root/AnalysisTemplates.h"

#include <string>

#include "dashboard/analysis/AnalysisItems.h"
#include "dashboard/analysis/AnalysisPages.h"
#include "dashboard/widgets/ChartTemplates.h"
#include "dashboard/widgets/Popups.h"
#include "dashboard/widgets/ScrollPaging.h"
#include "engine/popups/PopupSceneKit.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

namespace {

using PopupSceneKit::MakeButton;
using PopupSceneKit::MakeImage;
using PopupSceneKit::MakePanel;
using PopupSceneKit::MakeRect;
using PopupSceneKit::MakeText;

// A view component on a new rectangle of the templates, registered under the contract.
template <class V>
V* Template(Engine::Transform* templates, const std::string& name, Engine::Vector2 size,
            const std::string& contract = {}) {
  // The contract becomes part of the object's name, so two templates of one class stay distinct:
  // "KeywordSchedulerView" with "add" gives "KeywordSchedulerView.add".
  auto* rect = MakeRect(contract.empty() ? name : name + "." + contract, templates, {0, 0}, size);
  V* view = rect->gameObject()->template AddComponent<V>();
  view->SetContract(contract);
  return view;
}

// A popup window: a dimmed backdrop over the screen (a close button when asked for) and a panel.
Engine::Transform* PopupWindow(Engine::Transform* root, Engine::Vector2 size, Engine::Button** backdrop = nullptr) {
  auto* dim = MakeImage("Backdrop", root, {0, 0}, {1920, 1080});
  dim->SetColor({0, 0, 0, 0.45f});
  // A caller that passes no pointer gets a plain dimmed image. The scheduler popups do so, and
  // close through their Cancel button instead.
  if (backdrop) *backdrop = dim->gameObject()->AddComponent<Engine::Button>();
  return MakePanel("Window", root, {0, 0}, size)->transform();
}

void AddInformationPopups(Engine::Transform* templates, const std::function<void(BaseView*)>& add) {
  auto* info = Template<DeliverablesInfoView>(templates, "DeliverablesInfoView", {1920, 1080});
  // Two ways to close: the backdrop goes into closeButton1 and the OK button into closeButton2.
  auto* window = PopupWindow(info->transform(), {900, 520}, &info->closeButton1);
  MakeText("Title", window, {0, 190}, {820, 70}, 40, "What the reading pages show");
  MakeText("Body", window, {0, 10}, {820, 260}, 28,
           "New keywords were seen or heard but never quizzed.\n"
           "Short-term keywords were quizzed and are still being learned.\n"
           "Long-term keywords are answered right at least 80% of the time, more than three times in a row.");
  info->closeButton2 = MakeButton("CloseButton", window, {0, -200}, {240, 80}, "OK");
  add(info);

  // Both passes make the same view class, told apart by contract. Each fills just one of
  // addScheduleButton and removeScheduleButton and leaves the other as the class initialises it,
  // so code handling this view cannot count on both.
  for (const bool adding : {true, false}) {
    auto* view = Template<KeywordSchedulerView>(templates, "KeywordSchedulerView", {1920, 1080}, adding ? "add" : "remove");
    auto* panel = PopupWindow(view->transform(), {760, 420});
    MakeText("Prompt", panel, {0, 90}, {680, 160}, 32,
             adding ? "Practise these keywords again in the next lessons?"
                    : "Take these keywords off the practice schedule?");
    auto* action = MakeButton(adding ? "AddButton" : "RemoveButton", panel, {-150, -120}, {260, 90},
                              adding ? "Add" : "Remove");
    (adding ? view->addScheduleButton : view->removeScheduleButton) = action;
    view->closeButton = MakeButton("CloseButton", panel, {150, -120}, {260, 90}, "Cancel");
    add(view);
  }
}

Engine::Text* Label(Engine::Transform* parent, const std::string& name, Engine::Vector2 at, Engine::Vector2 size,
                    int fontSize, const std::string& text = {}) {
  return MakeText(name, parent, at, size, fontSize, text);
}

void AddReadingViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add) {
  // The tab size is used for the TabContent container and for the progress and portfolio views, so
  // the tabs fill the container exactly.
  const Engine::Vector2 page{1440, 1000}, tab{1400, 860};
  {
    auto* view = Template<ReadingAnalysisView>(templates, "ReadingAnalysisView", page);
    MakeText("Title", view->transform(), {-560, 440}, {300, 70}, 40, "Reading");
    view->infoButton = MakeButton("InfoButton", view->transform(), {640, 440}, {80, 80}, "i");
    view->tabContentContainer = MakeRect("TabContent", view->transform(), {0, -60}, tab);
    add(view);
  }
  {
    auto* view = Template<ReadingProgressView>(templates, "ReadingProgressView", tab);
    auto* t = view->transform();
    // The same colours go to the pie chart and to the row swatches, which makes the rows its
    // legend. Colours, names and items are matched by index, so a change of order in one list must
    // be made in all three.
    const std::vector<Engine::Color> colours{{0.98f, 0.74f, 0.25f, 1}, {0.36f, 0.62f, 0.96f, 1}, {0.33f, 0.78f, 0.5f, 1}};
    view->pieChart = ChartTemplates::MakePie(t, {-360, 0}, 520, 520, colours);
    const char* names[] = {"New keywords", "Short-term keywords", "Long-term keywords"};
    // Pointers to the view's own members, so the loop below writes straight into the view.
    KeywordsProficiencyItem* items[] = {&view->newKeywordsItem, &view->shortTermKeywordsItem, &view->longTermKeywordsItem};
    for (int i = 0; i < 3; ++i) {
      // Gives 240, 90 and -60: rows 120 high at a step of 150 leave a gap of 30.
      const float y = 240.0f - 150.0f * static_cast<float>(i);
      auto* row = MakePanel(std::string("Item") + std::to_string(i), t, {300, y}, {640, 120});
      auto* swatch = MakeImage("Colour", row->transform(), {-285, 0}, {30, 30});
      swatch->SetColor(colours[static_cast<std::size_t>(i)]);
      swatch->raycastTarget = false;
      Label(row->transform(), "Name", {-90, 0}, {330, 60}, 30, names[i]);
      items[i]->countLabel = Label(row->transform(), "Count", {130, 0}, {140, 60}, 36, "0");
      items[i]->detailButton = MakeButton("DetailButton", row->transform(), {240, 0}, {100, 70}, ">");
      items[i]->infoButton = MakeButton("InfoButton", row->transform(), {-205, 30}, {40, 40}, "i");
    }
    Label(t, "TotalTitle", {200, -250}, {400, 60}, 32, "Total keywords");
    view->totalKeywordCountLabel = Label(t, "TotalCount", {480, -250}, {200, 60}, 40, "0");
    add(view);
  }
  {
    auto* view = Template<ReadingPortfolioView>(templates, "ReadingPortfolioView", tab);
    auto* t = view->transform();
    auto* bar = MakeRect("FilterBar", t, {0, 380}, {1360, 70});
    auto* layout = bar->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->spacing = 20;
    // With control and expansion off, the layout places the filters 20 apart but keeps the size
    // each one has.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    view->filterBarContainer = bar;
    const char* headings[] = {"Keyword", "Tested", "Success", "Seen", "Heard", "Practise"};
    // The first five positions are repeated in the row template below, and 580 is where that row
    // puts its reschedule button. Moving a heading means moving the row's column too.
    const float columns[] = {-470, -170, 30, 230, 410, 580};
    for (int i = 0; i < 6; ++i) Label(t, headings[i], {columns[i], 300}, {220, 50}, 26, headings[i]);
    auto* viewport = MakeImage("List", t, {0, -80}, {1360, 680});
    // Alpha 0 draws nothing, yet the object still has a graphic to take drags over the whole list
    // area.
    viewport->SetColor({1, 1, 1, 0});
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRectWithEvents>();
    auto* content = MakeRect("Content", viewport->transform(), {0, 340}, {1320, 0});
    // With the pivot on the top edge and the position at 340, half the viewport's 680, the content
    // starts at the top of the list and grows downwards from height 0.
    content->SetPivot({0.5f, 1});
    auto* rows = content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    rows->spacing = 8;
    rows->childControlWidth = rows->childControlHeight = false;
    rows->childForceExpandWidth = rows->childForceExpandHeight = false;
    auto* fitter = content->gameObject()->AddComponent<Engine::ContentSizeFitter>();
    // Takes the content's height from its rows: ten rows of 70 with nine gaps of 8 make 772, more
    // than the viewport's 680, so the list scrolls.
    fitter->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = Engine::Ref<Engine::RectTransform>(content);
    scroll->horizontal = false;
    view->scrollRect = scroll;
    view->keywordItemsContent = content;
    // The content ends at x 660 and the bar spans 664 to 676, so rows do not run under it.
    view->scrollBarBackground = MakeImage("ScrollBar", t, {670, -80}, {12, 680});
    view->scrollBarBackground->SetColor({0.85f, 0.87f, 0.9f, 1});
    view->scrollBarHandle = MakeImage("ScrollHandle", t, {670, 80}, {12, 200});
    view->scrollBarHandle->SetColor({0.5f, 0.55f, 0.65f, 1});
    auto* empty = Label(t, "NoKeywords", {0, -40}, {900, 80}, 32, "No keywords for this choice yet.");
    view->noKeywordDataObject = empty->gameObject();
    add(view);
  }
  {
    auto* view = Template<ReadingPortfolioItemView>(templates, "ReadingPortfolioItemView", {1320, 70});
    auto* t = view->transform();
    MakePanel("Background", t, {0, 0}, {1320, 70})->raycastTarget = false;
    // In the order of the columns below: the loop writes label i into field i.
    Engine::Text** texts[] = {&view->keywordText, &view->testedText, &view->successText, &view->seenText,
                              &view->heardText};
    const float columns[] = {-470, -170, 30, 230, 410};
    for (int i = 0; i < 5; ++i) *texts[i] = Label(t, "Column" + std::to_string(i), {columns[i], 0}, {220, 60}, 28);
    view->rescheduleButton = MakeButton("RescheduleButton", t, {580, 0}, {56, 56});
    auto* mark = MakeImage("Checkmark", view->rescheduleButton->transform(), {0, 0}, {34, 34});
    mark->SetColor({0.33f, 0.78f, 0.5f, 1});
    // The mark lies over the button, so it must not take the tap meant for the button.
    mark->raycastTarget = false;
    view->rescheduleCheckmark = mark->gameObject();
    add(view);
  }
}

}  // namespace

// Calls add seven times: one information popup, two scheduler popups and four reading views. The
// callback must not be empty, since calling an empty std::function throws.
void AddReadingAndPhonemeViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add) {
  AddInformationPopups(templates, add);
  AddReadingViews(templates, add);
}

}  // namespace VazDashboard
