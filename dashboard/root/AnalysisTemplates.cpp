/*
 * Builds one template per view for the reading, phoneme and schedule pages and for the popups they
 * open, as children of the given parent. Each block follows the same path: Template makes the
 * view, the code hangs images, texts and buttons under its transform, stores the parts the view
 * needs in its fields, and passes the finished view to the add callback. The callback therefore
 * comes last in each block, since a view handed over earlier would have unset fields. Siblings are
 * drawn in the order they are made, so backgrounds come first. Nothing here fills in a learner's
 * data; counts and texts start as placeholders or empty.
 */
#include "dashboard/root/AnalysisTemplates.h"

#include <string>

#include "dashboard/analysis/AnalysisItems.h"
#include "dashboard/analysis/AnalysisPages.h"
#include "dashboard/analysis/phonemes/PhonemeAnalysis.h"
#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/analysis/phonemes/PhonemeItem.h"
#include "dashboard/analysis/reading/ItemSpacerView.h"
#include "dashboard/analysis/reading/KeywordGroupListItem.h"
#include "dashboard/analysis/reading/KeywordList.h"
#include "dashboard/analysis/reading/KeywordListKeywordLabelView.h"
#include "dashboard/analysis/reading/ProgramButtonView.h"
#include "dashboard/root/TemplateKit.h"
#include "dashboard/widgets/Artwork.h"
#include "dashboard/widgets/ChartTemplates.h"
#include "dashboard/widgets/DeliverablesInfo.h"
#include "dashboard/widgets/DynamicBgColorLabel.h"
#include "dashboard/widgets/Pagination.h"
#include "dashboard/widgets/PieChartSegment.h"
#include "dashboard/widgets/Popups.h"
#include "dashboard/widgets/ScrollRectWithEvents.h"
#include "dashboard/widgets/ScrollingDashboardLevel.h"
#include "engine/localization/Localization.h"
#include "engine/popups/PopupSceneKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {

namespace {

using EngineCore::UI::Theme::Icon;
using PopupSceneKit::MakeButton;
using PopupSceneKit::MakeIconButton;
using PopupSceneKit::MakeImage;
using PopupSceneKit::MakePanel;
using PopupSceneKit::MakeRect;
using PopupSceneKit::MakeText;
using TemplateKit::Template;

// A popup window: a dimmed backdrop over the screen (a close button when asked for) and a panel.
Engine::Transform* PopupWindow(Engine::Transform* root, Engine::Vector2 size,
                               Engine::Ref<Engine::Button>* backdrop = nullptr) {
  // The backdrop is made before the window so that it lies beneath it. A caller that passes no
  // backdrop reference gets a plain dimmed image without a button, so a tap beside the panel
  // closes nothing. The returned transform is the window's, and content parented to it is placed
  // relative to the panel's centre.
  auto* dim = MakeImage("Backdrop", root, {0, 0}, {1920, 1080});
  dim->SetColor({0, 0, 0, 0.45f});
  if (backdrop) *backdrop = dim->gameObject()->AddComponent<Engine::Button>();
  return MakePanel("Window", root, {0, 0}, size)->transform();
}

// Makes the reading information popup and the two scheduler popups. The information popup can be
// closed in two ways, through its backdrop or its OK button, and so fills two close fields.
void AddInformationPopups(Engine::Transform* templates, const std::function<void(BaseView*)>& add) {
  auto* info = Template<DeliverablesInfoView>(templates, "DeliverablesInfoView", {1920, 1080});
  auto* window = PopupWindow(info->transform(), {900, 520}, &info->closeButton1);
  MakeText("Title", window, {0, 190}, {820, 70}, 40,
           Localization::Localization::LT("DASHBOARD_READING_INFO_TITLE"));
  MakeText("Body", window, {0, 10}, {820, 260}, 28,
           Localization::Localization::LT("DASHBOARD_READING_INFO_BODY", true));
  info->closeButton2 =
      MakeButton("CloseButton", window, {0, -200}, {240, 80}, Localization::Localization::LT("DASHBOARD_OK"));
  add(info);

  // The adding and removing popups share one view type and one name, so the last argument, "add"
  // or "remove", is what tells the two templates apart.
  for (const bool adding : {true, false}) {
    auto* view = Template<KeywordSchedulerView>(templates, "KeywordSchedulerView", {1920, 1080},
                                                adding ? "add" : "remove");
    auto* panel = PopupWindow(view->transform(), {760, 420});
    MakeText("Prompt", panel, {0, 90}, {680, 160}, 32,
             adding ? Localization::Localization::LT("DASHBOARD_SCHEDULE_ADD_PROMPT")
                    : Localization::Localization::LT("DASHBOARD_SCHEDULE_REMOVE_PROMPT"));
    // One button is made per popup and stored in the field that matches its purpose. The other
    // field is not assigned: in the "remove" template only removeScheduleButton is set, so code
    // that works on this view must allow for a missing addScheduleButton.
    auto* action = MakeButton(adding ? "AddButton" : "RemoveButton", panel, {-150, -120}, {260, 90},
                              adding ? Localization::Localization::LT("DASHBOARD_ADD")
                                     : Localization::Localization::LT("DASHBOARD_REMOVE"));
    (adding ? view->addScheduleButton : view->removeScheduleButton) = action;
    view->closeButton = MakeButton("CloseButton", panel, {150, -120}, {260, 90},
                                   Localization::Localization::LT("DASHBOARD_CANCEL"));
    add(view);
  }
}

// Puts the parent first and makes the text optional, for labels whose content is set later.
Engine::Text* Label(Engine::Transform* parent, const std::string& name, Engine::Vector2 at,
                    Engine::Vector2 size, int fontSize, const std::string& text = {}) {
  return MakeText(name, parent, at, size, fontSize, text);
}

// Makes the reading page, its two tabs, the portfolio's row, the program button and the spacer.
// The tabs have the same size as the page's TabContent rect, 1400 by 860, so a tab placed in that
// container fills it exactly; change the two together.
void AddReadingViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add) {
  const Engine::Vector2 page{1440, 1000}, tab{1400, 860};
  {
    auto* view = Template<ReadingAnalysisView>(templates, "ReadingAnalysisView", page);
    MakeText("Title", view->transform(), {-560, 440}, {300, 70}, 40,
             Localization::Localization::LT("DASHBOARD_NAV_READING_ANALYSIS"));
    view->infoButton = MakeButton("InfoButton", view->transform(), {640, 440}, {80, 80}, "i");
    view->tabContentContainer = MakeRect("TabContent", view->transform(), {0, -60}, tab);
    add(view);
  }
  {
    auto* view = Template<ReadingProgressView>(templates, "ReadingProgressView", tab);
    auto* t = view->transform();
    // The colours, names and items arrays are read with the same index, in the order new,
    // short-term, long-term. The pie gets the same colour list, so the swatches act as its legend;
    // reordering one array alone would label a slice wrongly.
    const std::vector<Engine::Color> colours{
        {0.98f, 0.74f, 0.25f, 1}, {0.36f, 0.62f, 0.96f, 1}, {0.33f, 0.78f, 0.5f, 1}};
    view->pieChart = ChartTemplates::MakePie(t, {-360, 0}, 520, 520, colours);
    const char* names[] = {"DASHBOARD_NEW_KEYWORDS", "DASHBOARD_SHORT_TERM_KEYWORDS",
                           "DASHBOARD_LONG_TERM_KEYWORDS"};
    KeywordsProficiencyItem* items[] = {&view->newKeywordsItem, &view->shortTermKeywordsItem,
                                        &view->longTermKeywordsItem};
    for (int i = 0; i < 3; ++i) {
      // Rows go downwards in steps of 150: y is 240, 90 and -60 for i = 0, 1 and 2. With a row
      // height of 120 that leaves a gap of 30.
      const float y = 240.0f - 150.0f * static_cast<float>(i);
      auto* row = MakePanel(std::string("Item") + std::to_string(i), t, {300, y}, {640, 120});
      auto* swatch = MakeImage("Colour", row->transform(), {-285, 0}, {30, 30});
      swatch->SetColor(colours[static_cast<std::size_t>(i)]);
      swatch->raycastTarget = false;
      Label(row->transform(), "Name", {-115, 0}, {300, 60}, 28, Localization::Localization::LT(names[i]));
      // The counts start at "0", and the view's item keeps the label so that the number can be
      // replaced later.
      items[i]->countLabel = Label(row->transform(), "Count", {100, 0}, {130, 60}, 36, "0");
      items[i]->infoButton = MakeButton("InfoButton", row->transform(), {190, 0}, {44, 44}, "i");
      items[i]->detailButton =
          MakeIconButton("DetailButton", row->transform(), {265, 0}, {80, 70}, Icon::Next);
    }
    Label(t, "TotalTitle", {200, -250}, {400, 60}, 32,
          Localization::Localization::LT("DASHBOARD_TOTAL_KEYWORDS"));
    view->totalKeywordCountLabel = Label(t, "TotalCount", {480, -250}, {200, 60}, 40, "0");
    add(view);
  }
  {
    auto* view = Template<ReadingPortfolioView>(templates, "ReadingPortfolioView", tab);
    auto* t = view->transform();
    auto* bar = MakeRect("FilterBar", t, {0, 380}, {1360, 70});
    // The layout group only positions the filters 20 apart. Control and expansion are off in both
    // directions, so each filter keeps the size it came with.
    auto* layout = bar->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->spacing = 20;
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    view->filterBarContainer = bar;
    const char* headings[] = {"DASHBOARD_COLUMN_KEYWORD", "DASHBOARD_COLUMN_TESTED",
                              "DASHBOARD_COLUMN_SUCCESS", "DASHBOARD_COLUMN_SEEN",
                              "DASHBOARD_COLUMN_HEARD",   "DASHBOARD_COLUMN_PRACTISE"};
    // The first five positions are repeated in the columns array of ReadingPortfolioItemView
    // below, and headings and cells line up only while both agree. The sixth heading stands over
    // the row's practise button, which has its own position.
    const float columns[] = {-470, -170, 30, 230, 410, 580};
    for (int i = 0; i < 6; ++i)
      Label(t, headings[i], {columns[i], 300}, {220, 50}, 26, Localization::Localization::LT(headings[i]));
    auto* viewport = MakeImage("List", t, {0, -80}, {1360, 680});
    // The list's image is fully transparent but still a raycast target, so that drags starting in
    // the gaps between rows reach the scroll rect on the same object.
    viewport->SetColor({1, 1, 1, 0});
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRectWithEvents>();
    auto* content = MakeRect("Content", viewport->transform(), {0, 340}, {1320, 0});
    // With the pivot on the top edge the content grows downwards only. Its y of 340 is half the
    // viewport's 680, which puts the first row at the top of the list.
    content->SetPivot({0.5f, 1});
    auto* rows = content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    rows->spacing = 8;
    rows->childControlWidth = rows->childControlHeight = false;
    rows->childForceExpandWidth = rows->childForceExpandHeight = false;
    // The content starts with height 0 and takes its height from the rows. At 70 per row and a
    // spacing of 8, eight rows need 616 and fit into the 680 of the viewport, while nine need 694
    // and scroll.
    auto* fitter = content->gameObject()->AddComponent<Engine::ContentSizeFitter>();
    fitter->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = Engine::Ref<Engine::RectTransform>(content);
    scroll->horizontal = false;
    view->scrollRect = scroll;
    view->keywordItemsContent = content;
    // The scroll bar is two plain images held by the view, not a scrollbar component, and the
    // scroll rect is not told of them. Moving the handle is therefore left to code that reads the
    // scroll position.
    view->scrollBarBackground = MakeImage("ScrollBar", t, {670, -80}, {12, 680});
    view->scrollBarBackground->SetColor({0.85f, 0.87f, 0.9f, 1});
    view->scrollBarHandle = MakeImage("ScrollHandle", t, {670, 80}, {12, 200});
    view->scrollBarHandle->SetColor({0.5f, 0.55f, 0.65f, 1});
    auto* empty = Label(t, "NoKeywords", {0, -40}, {900, 80}, 32,
                        Localization::Localization::LT("DASHBOARD_NO_KEYWORDS"));
    view->noKeywordDataObject = empty->gameObject();
    add(view);
  }
  {
    auto* view = Template<ReadingPortfolioItemView>(templates, "ReadingPortfolioItemView", {1320, 70});
    auto* t = view->transform();
    MakePanel("Background", t, {0, 0}, {1320, 70})->raycastTarget = false;
    // The pointers follow the heading order, so texts[i] lands in columns[i]. Swapping two entries
    // would show a value under the wrong heading.
    Engine::Ref<Engine::Text>* texts[] = {&view->keywordText, &view->testedText, &view->successText,
                                          &view->seenText, &view->heardText};
    const float columns[] = {-470, -170, 30, 230, 410};
    for (int i = 0; i < 5; ++i)
      *texts[i] = Label(t, "Column" + std::to_string(i), {columns[i], 0}, {220, 60}, 28);
    // The practise button says what a tap does: "Add" to the schedule, or "Added" with a green mark.
    view->rescheduleButton = MakeButton("RescheduleButton", t, {565, 0}, {170, 56},
                                        Localization::Localization::LT("DASHBOARD_ADD"));
    // MakeButton returns the button, so its caption is looked up among the children; true includes
    // inactive ones. Both captions are stored localized, so that the text can be switched without
    // another lookup.
    view->rescheduleText = view->rescheduleButton->GetComponentInChildren<Engine::Text>(true);
    view->rescheduleText->SetFontSize(24);
    view->addCaption = Localization::Localization::LT("DASHBOARD_ADD");
    view->addedCaption = Localization::Localization::LT("DASHBOARD_ADDED");
    // The green mark covers the whole button, 170 by 56. Being made after the caption it would
    // hide it, so it is moved to the first place among the siblings and drawn behind the text. It
    // starts inactive, which matches the initial "Add" caption.
    auto* mark = MakeImage("Checkmark", view->rescheduleButton->transform(), {0, 0}, {170, 56});
    mark->SetColor({0.18f, 0.55f, 0.32f, 1});
    mark->raycastTarget = false;
    mark->transform()->SetAsFirstSibling();
    view->rescheduleCheckmark = mark->gameObject();
    mark->gameObject()->SetActive(false);
    add(view);
  }
  {
    // A program icon on a round card, the card's ring shown while selected.
    auto* view = Template<ProgramButtonView>(templates, "ProgramButtonView", {140, 140});
    auto* t = view->transform();
    // The ring is 140 wide and the button over it 124, so 8 units of the ring show on each side.
    // It has to be made before the button, or it would cover the icon.
    auto* ring = MakeImage("Background", t, {0, 0}, {140, 140});
    ring->SetColor({0.33f, 0.6f, 0.95f, 1});
    ring->raycastTarget = false;
    view->background = ring->gameObject();
    view->button = MakeButton("Button", t, {0, 0}, {124, 124});
    view->icon = MakeImage("Icon", view->button->transform(), {0, 0}, {100, 100});
    view->icon->raycastTarget = false;
    view->unreadIndicatorContent = MakeRect("UnreadIndicator", t, {56, 56}, {30, 30});
    add(view);
  }
  // The spacer has no parts to wire up; its height of 40 is all it contributes to a list.
  add(Template<ItemSpacerView>(templates, "ItemSpacerView", {1320, 40}));
}

// A bar growing upwards from the tile's baseline.
Engine::RectTransform* Bar(Engine::Transform* parent, const std::string& name,
                           Engine::Ref<Engine::Image>* image) {
  *image = MakeImage(name, parent, {0, -130}, {70, 170});
  (*image)->raycastTarget = false;
  // The pivot moves to the bottom edge, so the position has to be set again for the new reference
  // point. The baseline of -135 is the lower edge of BarWell, whose centre is at -50 and whose
  // height is 170: -50 - 85 = -135. A later change of height then moves only the top; a height of
  // 85 would fill the lower half of the well.
  auto* rect = (*image)->rectTransform();
  rect->SetPivot({0.5f, 0});
  rect->SetAnchoredPosition({0, -135});
  return rect;
}

// Makes the phoneme page, the card it scrolls through and the popup with a phoneme's details.
void AddPhonemeViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add) {
  {
    auto* view = Template<PhonemeAnalysisView>(templates, "PhonemeAnalysisView", {1440, 1000});
    auto* t = view->transform();
    view->blockBg = MakeRect("BlockBackground", t, {0, 0}, {1440, 1000});
    MakeText("Title", t, {-520, 440}, {400, 70}, 40,
             Localization::Localization::LT("DASHBOARD_NAV_PHONEME_ANALYSIS"));
    view->secondBg = MakeImage("SecondBackground", t, {0, -20}, {1360, 520});
    view->secondBg->raycastTarget = false;
    // Colours come in pairs for strengths and weaknesses and are only stored here. Neither is
    // applied to the background or the heading, which also starts without text.
    view->colorBgStrengths = {0.9f, 0.96f, 0.92f, 1};
    view->colorBgWeaknesses = {0.99f, 0.93f, 0.9f, 1};
    view->proficientText = MakeText("Heading", t, {-420, 300}, {520, 60}, 32);
    // Dark enough to read on the white page (4.5:1).
    view->colorProficientStrengths = {0.13f, 0.45f, 0.22f, 1};
    view->colorProficientWeaknesses = {0.7f, 0.25f, 0.12f, 1};
    auto* toggleImage = MakePanel("StrengthsToggle", t, {460, 300}, {320, 70});
    view->strengthsToggle = toggleImage->gameObject()->AddComponent<Engine::Toggle>();
    // Both captions occupy the same spot on the toggle, so just one of them may be active at a
    // time. The view keeps their game objects rather than the texts, which allows switching them
    // as a whole.
    view->offLabel = MakeText("Strengths", toggleImage->transform(), {0, 0}, {300, 60}, 28,
                              Localization::Localization::LT("DASHBOARD_SHOW_WEAKNESSES"))
                         ->gameObject();
    view->onLabel = MakeText("Weaknesses", toggleImage->transform(), {0, 0}, {300, 60}, 28,
                             Localization::Localization::LT("DASHBOARD_SHOW_STRENGTHS"))
                        ->gameObject();
    auto* viewport = MakeImage("Viewport", t, {0, -40}, {1160, 360});
    viewport->SetColor({1, 1, 1, 0});
    // Cards scrolled past the viewport's edges are cut off there, not drawn over the panel's.
    viewport->gameObject()->AddComponent<Engine::RectMask2D>();
    view->phonemeItemViewport = viewport->rectTransform();
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRectWithEvents>();
    auto* content = MakeRect("Content", viewport->transform(), {0, 0}, {0, 340});
    // Anchors and pivot are set to the left edge at mid-height, and the position is reset after
    // that, because it is measured from them. The content then begins at the viewport's left edge
    // and grows to the right.
    content->SetAnchorMin({0, 0.5f});
    content->SetAnchorMax({0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetAnchoredPosition({0, 0});
    auto* row = content->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    row->spacing = 20;
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    auto* fitter = content->gameObject()->AddComponent<Engine::ContentSizeFitter>();
    // The width follows the cards. At 160 per card and a spacing of 20, six cards take 1060 and
    // fit into the viewport's 1160, while seven take 1240 and scroll.
    fitter->horizontalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = Engine::Ref<Engine::RectTransform>(content);
    scroll->vertical = false;
    // Without inertia the row stops where it is released, and clamping keeps it from being pulled
    // beyond its first or last card.
    scroll->inertia = false;
    scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
    view->phonemeItemScroll = scroll;
    // The viewport ends at 580 on either side and the arrows begin at 605, so they stay outside
    // the masked area and never cover a card.
    view->leftButton = MakeIconButton("LeftButton", t, {-640, -40}, {70, 120}, Icon::Back);
    view->rightButton = MakeIconButton("RightButton", t, {640, -40}, {70, 120}, Icon::Next);
    add(view);
  }
  {
    auto* view = Template<PhonemeItemView>(templates, "PhonemeItemView", {160, 330});
    auto* t = view->transform();
    // The selection image is 12 units larger than the card in both directions and lies under it,
    // so it shows as a rim of 6 units.
    view->selectionImage = MakeImage("Selection", t, {0, 0}, {172, 342});
    view->selectionImage->SetColor({0.35f, 0.45f, 0.93f, 1});
    view->selectionImage->raycastTarget = false;
    view->selectedSprite = Artwork::White();
    auto* face = MakePanel("Face", t, {0, 0}, {160, 330});
    view->phonemeButton = face->gameObject()->AddComponent<Engine::Button>();
    view->symbolText = MakeText("Symbol", t, {0, 120}, {150, 70}, 44);
    // The button sits on Face, and the symbol is its sibling, not its child. As a raycast target
    // the symbol would catch taps without passing them to the button. The same holds for the
    // underline, the icon, the well and the bars.
    view->symbolText->raycastTarget = false;
    view->symbolText->alignment = Engine::TextAnchor::MiddleCenter;
    view->underline = MakeImage("Underline", t, {0, 88}, {70, 5})->gameObject();
    view->underline->GetComponent<Engine::Image>()->raycastTarget = false;
    auto* icon = MakeImage("Icon", t, {0, 120}, {110, 80});
    icon->SetColor({0.93f, 0.95f, 1, 0.6f});
    icon->raycastTarget = false;
    icon->transform()->SetAsFirstSibling();
    view->iconObject = icon->gameObject();
    auto* well = MakeImage("BarWell", t, {0, -50}, {70, 170});
    well->SetColor({0.92f, 0.93f, 0.95f, 1});
    well->raycastTarget = false;
    view->correctBarTransform = Bar(t, "CorrectBar", &view->correctBarImage);
    view->incorrectBarTransform = Bar(t, "IncorrectBar", &view->incorrectBarImage);
    view->unpperFiftyPercentColorStrengths = {0.33f, 0.78f, 0.5f, 1};
    view->unpperFiftyPercentColorWeaknesses = {0.92f, 0.42f, 0.3f, 1};
    view->underFiftyPercentColor = {0.98f, 0.78f, 0.3f, 1};
    add(view);
  }
  {
    auto* view = Template<Presentation::PhonemeAnalysis::PhonemeInformationView>(
        templates, "PhonemeInformationView", {1920, 1080});
    auto* t = view->transform();
    auto* block = MakeImage("BlockBackground", t, {0, 0}, {1920, 1080});
    block->SetColor({0, 0, 0, 0.25f});
    // The whole backdrop is the first close button, and the X in the window's corner is the
    // second.
    view->closeButton1 = block->gameObject()->AddComponent<Engine::Button>();
    auto* window = MakePanel("Window", t, {0, 0}, {520, 600});
    view->windowTransform = window->rectTransform();
    auto* w = window->transform();
    view->ipaText = MakeText("IPA", w, {-120, 230}, {240, 70}, 40);
    view->graphemeText = MakeText("Grapheme", w, {120, 230}, {200, 70}, 48);
    view->underline = MakeImage("Underline", w, {120, 195}, {80, 6})->gameObject();
    view->keywordsText = MakeText("Keywords", w, {0, 30}, {440, 220}, 32);
    view->keywordsText->alignment = Engine::TextAnchor::MiddleLeft;
    view->playAudioButton = MakeButton("PlayButton", w, {-150, -170}, {160, 70},
                                       Localization::Localization::LT("DASHBOARD_PLAY"));
    view->addToScheduleButton = MakeButton("AddButton", w, {90, -170}, {260, 70},
                                           Localization::Localization::LT("DASHBOARD_ADD_TO_SCHEDULE"));
    view->removeFromScheduleButton = MakeButton("RemoveButton", w, {90, -240}, {260, 60},
                                                Localization::Localization::LT("DASHBOARD_REMOVE"));
    // This text has the same position as the button for adding, so the two must not be visible
    // together. All three scheduling parts are active in the template, and which of them to show
    // depends on the phoneme.
    view->alreadyScheduledText = MakeText("Scheduled", w, {90, -170}, {260, 60}, 26,
                                          Localization::Localization::LT("DASHBOARD_ALREADY_SCHEDULED"))
                                     ->gameObject();
    view->closeButton2 = MakeButton("CloseButton", w, {220, 260}, {60, 60}, "X");
    view->audioSource = view->gameObject()->AddComponent<Engine::AudioSource>();
    add(view);
  }
}

void AddKeywordListViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add) {
  {
    auto* view = Template<KeywordListView>(templates, "KeywordListView", {1440, 1000});
    auto* t = view->transform();
    MakeText("Title", t, {-520, 440}, {400, 70}, 40,
             Localization::Localization::LT("DASHBOARD_NAV_SCHEDULE"));
    // The selector's container is an empty rect as large as the page and centred on it, so
    // whatever is put inside can be placed in the page's own coordinates.
    view->programSelectorContainer = MakeRect("ProgramSelector", t, {0, 0}, {1440, 1000});
    auto* viewport = MakeImage("List", t, {0, -80}, {1360, 760});
    viewport->SetColor({1, 1, 1, 0});
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRectWithEvents>();
    auto* content = MakeRect("Content", viewport->transform(), {0, 380}, {1320, 0});
    // Top pivot and y = 380, half of the viewport's 760, start the groups at the upper edge. Three
    // groups of height 200 with spacing 16 need 632 and fit; a fourth brings it to 848 and makes
    // the list scroll.
    content->SetPivot({0.5f, 1});
    auto* rows = content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    rows->spacing = 16;
    rows->childControlWidth = rows->childControlHeight = false;
    rows->childForceExpandWidth = rows->childForceExpandHeight = false;
    content->gameObject()->AddComponent<Engine::ContentSizeFitter>()->verticalFit =
        Engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = Engine::Ref<Engine::RectTransform>(content);
    scroll->horizontal = false;
    view->scrollRect = scroll;
    view->groupContainer = content;
    add(view);
  }
  {
    auto* view = Template<KeywordGroupListItemView>(templates, "KeywordGroupListItemView", {1320, 200});
    auto* t = view->transform();
    MakePanel("Background", t, {0, 0}, {1320, 200})->raycastTarget = false;
    view->verticalLineImage = MakeImage("Line", t, {-650, 0}, {8, 180});
    view->verticalLineImage->raycastTarget = false;
    view->titleText = MakeText("Title", t, {-420, 60}, {420, 60}, 32);
    view->defalutColor = {1, 1, 1, 1};
    auto* count = MakeImage("WordCount", t, {-120, 60}, {160, 50});
    auto* countText = MakeText("Text", count->transform(), {0, 0}, {150, 46}, 24);
    // The label component sits on the count's own image and is given both that image and the text,
    // because it finds neither through this code otherwise.
    view->wordCountLabel = count->gameObject()->AddComponent<DynamicBgColorLabel>();
    view->wordCountLabel->label = countText;
    view->wordCountLabel->bgImage = count;
    auto* toggleBox = MakeImage("ScheduleToggle", t, {560, 60}, {56, 56});
    view->scheduleToggle = toggleBox->gameObject()->AddComponent<Engine::Toggle>();
    auto* mark = MakeImage("Checkmark", toggleBox->transform(), {0, 0}, {34, 34});
    mark->SetColor({0.33f, 0.78f, 0.5f, 1});
    mark->raycastTarget = false;
    view->scheduleToggle->graphic = Engine::Ref<Engine::Graphic>(mark);
    // The box does not receive taps, so it only displays a state that code sets; the button beside
    // it is the part to press. The mark is the toggle's graphic and is shown while the toggle is
    // on.
    toggleBox->raycastTarget = false;
    view->scheduleButton = MakeButton("ScheduleButton", t, {400, 60}, {220, 60},
                                      Localization::Localization::LT("DASHBOARD_SCHEDULE_ALL"));
    auto* keywords = MakeRect("Keywords", t, {0, -40}, {1260, 90});
    auto* grid = keywords->gameObject()->AddComponent<Engine::GridLayoutGroup>();
    // A cell has the size of the KeywordLabel template below. Six cells take 6 * 200 + 5 * 10 =
    // 1250 of the width of 1260, and two rows take 86 of the height of 90, so twelve keywords fit
    // before the grid runs out of its rect.
    grid->cellSize = {200, 40};
    grid->spacing = {10, 6};
    view->keywordContainer = keywords;
    add(view);
  }
  {
    // The rows of the root's label pool.
    auto* view = Template<KeywordListKeywordLabelView>(templates, "KeywordLabel", {200, 40});
    auto* t = view->transform();
    auto* face = MakeImage("Face", t, {0, 0}, {200, 40});
    face->SetColor({0.93f, 0.95f, 1, 1});
    // Taps anywhere on the label go to this button. The toggle box, its mark and the text lie over
    // the face as siblings or their children, and have raycasts turned off so that they do not
    // intercept them.
    view->selectButton = face->gameObject()->AddComponent<Engine::Button>();
    auto* box = MakeImage("Toggle", t, {-80, 0}, {28, 28});
    box->raycastTarget = false;
    view->toggle = box->gameObject()->AddComponent<Engine::Toggle>();
    auto* mark = MakeImage("Checkmark", box->transform(), {0, 0}, {18, 18});
    mark->SetColor({0.33f, 0.78f, 0.5f, 1});
    mark->raycastTarget = false;
    view->toggle->graphic = Engine::Ref<Engine::Graphic>(mark);
    view->label = MakeText("Text", t, {16, 0}, {150, 36}, 22);
    view->label->raycastTarget = false;
    view->label->SetColor({0.1f, 0.12f, 0.2f, 1});
    add(view);
  }
}

}  // namespace

// The templates argument becomes the parent of each view, and add is called synchronously once per
// view, in the order of these four calls.
void AddReadingAndPhonemeViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add) {
  AddInformationPopups(templates, add);
  AddReadingViews(templates, add);
  AddPhonemeViews(templates, add);
  AddKeywordListViews(templates, add);
}

}  // namespace VazDashboard
