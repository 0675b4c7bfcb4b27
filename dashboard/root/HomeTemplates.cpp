/*
 * Builds in code the object trees of the home page's widgets and popups and stores the parts that
 * presenters need in fields of their views. A builder starts from a view made by TemplateKit,
 * hides or reuses the text that comes with it, then places its children by coordinates measured
 * from the parent's centre. The inbox, the daily report and the programs carousel share one
 * left-anchored sideways scroller, while the weekly report lays out a centred strip of its own.
 * AddWidgetViews and AddPopupViews run the builders and hand the finished views to the caller's
 * `add`; nothing is kept here between calls.
 */
#include "dashboard/root/HomeTemplates.h"

#include <string>
#include <vector>

#include "dashboard/data/configuration/ConfigurationAssets.h"
#include "dashboard/home/DailyReport.h"
#include "dashboard/home/InboxWidget.h"
#include "dashboard/home/InboxWidgetStatCountItem.h"
#include "dashboard/home/ProgramsProgressSnapScroller.h"
#include "dashboard/home/ProgramsProgressWidget.h"
#include "dashboard/home/ProgramsProgressWidgetItem.h"
#include "dashboard/home/SkillsProgressWidget.h"
#include "dashboard/home/SkillsProgressWidgetitem.h"
#include "dashboard/home/WeeklyReport.h"
#include "dashboard/home/WeeklyReportProgram.h"
#include "dashboard/root/TemplateKit.h"
#include "dashboard/widgets/ChartTemplates.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/Pagination.h"
#include "dashboard/widgets/SnapScroller.h"
#include "engine/localization/Localization.h"
#include "engine/widgets/Theme.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard::HomeTemplates {

namespace {

using EngineCore::UI::Theme::Icon;
using PopupSceneKit::MakeButton;
using PopupSceneKit::MakeIconButton;
using PopupSceneKit::MakeImage;
using PopupSceneKit::MakeRect;
using PopupSceneKit::MakeText;
using TemplateKit::MakeView;

// A clear viewport of `size` under `parent` that shows only what lies inside it and scrolls its
// "Content" row, `width` wide and anchored at the left, sideways (clamped, without inertia).
Engine::Image* MakeSidewaysScroll(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                                  float width, Engine::RectTransform*& content) {
  auto* viewport = MakeImage(name, parent, {0, 0}, size);
  viewport->SetColor({1, 1, 1, 0});
  viewport->gameObject()->AddComponent<Engine::RectMask2D>();
  auto* scroll = viewport->gameObject()->AddComponent<Engine::ScrollRect>();
  content = MakeRect("Content", viewport->transform(), {0, 0}, {width, size.y});
  // The anchors span the viewport's full height but sit on its left edge. The size is therefore
  // set again below: with stretched anchors a height delta of 0 means as tall as the viewport, and
  // a delta of size.y would make the row twice as tall. The pivot at x = 0 makes position 0 put
  // the row's left edge on the viewport's, so the first page shows at the start.
  content->SetAnchorMin({0, 0});
  content->SetAnchorMax({0, 1});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({width, 0});
  content->SetAnchoredPosition({0, 0});
  scroll->content = Engine::Ref<Engine::RectTransform>(content);
  scroll->vertical = false;
  scroll->inertia = false;
  scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
  return viewport;
}

// A horizontal pager of `pages` text pages of `size` under `parent`, paged by a snap scroller.
SnapScroller* MakePager(Engine::Transform* parent, Engine::Vector2 size, int pages, int fontSize,
                        std::vector<Engine::Ref<Engine::Text>>& labels) {
  // Filled in by MakeSidewaysScroll through its reference parameter; the pages are then hung under
  // it.
  Engine::RectTransform* content = nullptr;
  auto* pager = MakeSidewaysScroll("Pager", parent, size, size.x * static_cast<float>(pages), content);
  for (int i = 0; i < pages; ++i) {
    // The middle of page i, counted from the row's left edge: with pages 680 wide, page 0 is at
    // 340, page 1 at 1020 and page 5 at 3740.
    const Engine::Vector2 at{size.x * (0.5f + static_cast<float>(i)), 0};
    auto* label = MakeText("Page" + std::to_string(i), content, at, {size.x - 20, size.y - 10}, fontSize);
    auto* rt = dynamic_cast<Engine::RectTransform*>(label->transform());
    // The label moves from a centred anchor to the row's left edge, so its position is set again
    // afterwards; `at` is measured from that edge.
    rt->SetAnchorMin({0, 0.5f});
    rt->SetAnchorMax({0, 0.5f});
    rt->SetAnchoredPosition(at);
    // Added in page order, so a label's index is its page number. The vector is appended to, not
    // cleared, so callers pass an empty one.
    labels.push_back(label);
  }
  auto* snap = pager->gameObject()->AddComponent<SnapScroller>();
  // The scroller's count has to equal the number of pages laid out above, as the row is exactly
  // that many pages wide.
  snap->itemCount = pages;
  return snap;
}

// The daily report card: progress line, date, six pages of messages and three ways to close.
// It is a window over a dimmed page: the backdrop takes the taps around it, the window's frame
// keeps it apart from the tiles beneath.
DailyReportView* MakeDailyReportView(Engine::Transform* templates) {
  auto* view = MakeView<DailyReportView>(templates, {1920, 1080});
  view->GetComponent<Engine::Image>()->SetColor({0, 0, 0, 0});
  // Looked up before the window's texts are made, so the search cannot land on one of those
  // instead of the view's own caption.
  auto* title = view->GetComponentInChildren<Engine::Text>(true);
  // Made before the window, because later siblings are drawn over earlier ones. At 4000 units a
  // side it reaches well past the 1920 by 1080 view, so no undimmed border is left.
  auto* dim = MakeImage("Backdrop", view->transform(), {0, 0}, {4000, 4000});
  dim->SetColor({0, 0, 0, 0.5f});
  auto* window = PopupSceneKit::MakePanel("Window", view->transform(), {0, 0}, {900, 700});
  // From here on positions count from the window's middle. The view's own caption is not part of
  // the window, so it is switched off and a new title is made inside.
  auto* t = window->transform();
  title->gameObject()->SetActive(false);
  MakeText("Title", t, {0, 300}, {760, 60}, 36,
           Localization::Localization::LT("DASHBOARD_DAILY_REPORT_TITLE"));
  view->levelText = MakeText("LevelText", t, {0, 230}, {760, 60}, 34);
  view->subtitleText = MakeText("SubtitleText", t, {0, 170}, {760, 50}, 26);
  auto* holder = MakeRect("Report", t, {0, -20}, {680, 300});
  view->snapScroller = MakePager(holder, {680, 300}, 6, 32, view->reportTexts);
  // The paging buttons sit beside the text, not over it: the pages end at x = 340, and a button 60
  // wide centred at 395 runs from 365 to 425, inside the window's edge at 450.
  view->previousButton = MakeIconButton("PreviousButton", t, {-395, -20}, {60, 100}, Icon::Back);
  view->nextButton = MakeIconButton("NextButton", t, {395, -20}, {60, 100}, Icon::Next);
  view->closeButton1 = MakeButton("CloseButton", t, {405, 305}, {70, 70}, "X");
  view->closeButton2 =
      MakeButton("OkButton", t, {120, -280}, {220, 80}, Localization::Localization::LT("DASHBOARD_OK"));
  view->closeButton3 = MakeButton("BackButton", t, {-120, -280}, {220, 80}, "<<");
  return view;
}

// An on/off toggle of `size` with a check mark and a caption to its right.
Engine::Toggle* MakeCheckToggle(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                                Engine::Vector2 size, const std::string& caption) {
  auto* box = MakeImage(name, parent, position, size);
  box->SetColor({0.8f, 0.82f, 0.88f, 1});
  auto* toggle = box->gameObject()->AddComponent<Engine::Toggle>();
  auto* check = MakeImage("Checkmark", box->transform(), {0, 0}, {size.x * 0.6f, size.y * 0.6f});
  check->SetColor({0.2f, 0.5f, 0.9f, 1});
  // The check mark is the part the toggle shows and hides; the box stays visible in both states.
  // With no transition the mark changes at once instead of fading.
  toggle->graphic = Engine::Ref<Engine::Graphic>(check);
  toggle->toggleTransition = Engine::Toggle::ToggleTransition::None;
  // An empty caption makes no label. The label is 320 wide and centred 170 past the box's right
  // edge, so its text area starts 10 units from the box whatever the box's size: for a box 40 wide
  // it runs from 30 to 350.
  if (!caption.empty())
    MakeText("Label", box->transform(), {size.x * 0.5f + 170, 0}, {320, size.y}, 24, caption);
  return toggle;
}

// The weekly report card: progress line, the week's dates, five message pages on a strip that the
// slide buttons move 750 units a page (page 0 at x = 1500), page dots, the hide toggle and three
// ways to close.
WeeklyReportView* MakeWeeklyReportView(Engine::Transform* templates) {
  auto* view = MakeView<WeeklyReportView>(templates, {900, 700});
  auto* t = view->transform();
  // Switched off before other texts are added, while the view's own caption is still the one the
  // search finds.
  view->GetComponentInChildren<Engine::Text>(true)->gameObject()->SetActive(false);
  view->levelText = MakeText("LevelText", t, {0, 230}, {760, 60}, 34);
  view->subtitleText = MakeText("SubtitleText", t, {0, 170}, {760, 50}, 26);
  constexpr int pages = 5;
  const float width = WeeklyReportView::reportTextWidth;
  view->GetComponent<Engine::Image>()->SetColor({0.96f, 0.97f, 1, 1});
  // Not made with MakeSidewaysScroll, whose row is anchored at the left and shows page 0 at x = 0;
  // the slide buttons count from a strip centred on the viewport instead.
  auto* viewport = MakeImage("Report", t, {0, -10}, {width, 280});
  viewport->SetColor({1, 1, 1, 0});
  viewport->gameObject()->AddComponent<Engine::RectMask2D>();
  auto* scroll = viewport->gameObject()->AddComponent<Engine::ScrollRect>();
  // The strip is five pages wide and placed by its middle, which is page 2. Shifting it right by
  // two widths brings page 0 into view: at x = 1500 page 0 shows, at 0 page 2, at -1500 page 4. A
  // different number of pages needs this offset, and the one used for the page positions below,
  // changed with it.
  auto* strip = MakeRect("TextBox", viewport->transform(), {2 * width, 0}, {width * pages, 280});
  strip->SetAnchoredPosition({2 * width, 0});
  scroll->content = Engine::Ref<Engine::RectTransform>(strip);
  scroll->vertical = false;
  scroll->inertia = false;
  scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
  for (int i = 0; i < pages; ++i) {
    // Page centres relative to the strip's middle: -1500, -750, 0, 750 and 1500 for a width of
    // 750. The texts are 40 narrower than a page, which leaves 20 units free on either side.
    const Engine::Vector2 at{-2 * width + width * static_cast<float>(i), 0};
    view->reportTexts.push_back(MakeText("Page" + std::to_string(i), strip, at, {width - 40, 270}, 32));
  }
  view->textBox = Engine::Ref<Engine::Transform>(strip);
  auto* dots = MakeRect("Pagination", t, {0, -175}, {200, 30});
  auto* pagination = dots->gameObject()->AddComponent<Pagination>();
  dots->gameObject()->AddComponent<Engine::ToggleGroup>();
  for (int i = 0; i < pages; ++i) {
    // Five dots 40 apart at x = -80, -40, 0, 40 and 80, centred in the 200 wide row. The start
    // value of -80 fits five pages and has to move if that number changes.
    auto* dot = MakeCheckToggle("Dot" + std::to_string(i), dots, {-80.0f + 40.0f * static_cast<float>(i), 0},
                                {24, 24}, "");
    // The first dot matches the strip's starting page. Setting it without notifying keeps
    // listeners from taking the initial state for a page change.
    dot->SetIsOnWithoutNotify(i == 0);
    pagination->toggles.push_back(dot);
  }
  auto* snap = viewport->gameObject()->AddComponent<SnapScroller>();
  snap->itemCount = pages;
  // The scroller and the view get the same pagination object, so both work on one set of dots.
  snap->pagination = pagination;
  view->snapScroller = snap;
  view->pagination = pagination;
  view->leftTextSlideButton = MakeIconButton("LeftTextSlideButton", t, {-415, -10}, {60, 100}, Icon::Back);
  view->rightTextSlideButton = MakeIconButton("RightTextSlideButton", t, {415, -10}, {60, 100}, Icon::Next);
  view->hideUntilNextWeekToggle =
      MakeCheckToggle("HideUntilNextWeek", t, {-380, -230}, {40, 40},
                      Localization::Localization::LT("WEEKLY_REPORT_HIDE_UNTIL_NEXT_WEEK"));
  view->closeButton1 = MakeButton("CloseButton", t, {405, 305}, {70, 70}, "X");
  view->closeButton2 =
      MakeButton("OkButton", t, {120, -290}, {220, 70}, Localization::Localization::LT("DASHBOARD_OK"));
  view->closeButton3 = MakeButton("BackButton", t, {-120, -290}, {220, 70}, "<<");
  return view;
}

// The programs carousel: one ring chart per program of the registry, in registry order, one page
// each, with previous and next buttons.
ProgramsProgressWidgetView* MakeProgramsProgressView(Engine::Transform* templates) {
  auto* view = MakeView<ProgramsProgressWidgetView>(templates, {640, 380});
  auto* t = view->transform();
  t->SetLocalPosition({330, 250, 0});
  view->GetComponentInChildren<Engine::Text>(true)->gameObject()->SetActive(false);
  const auto programs = Configuration::ConfigurationAssets::LoadPrograms();
  const auto& entries = programs->Entries();
  const Engine::Vector2 page{480, 340};
  Engine::RectTransform* content = nullptr;
  // At least one page wide even for an empty registry, so the row never gets a width of zero.
  // Three programs give 3 * 480 = 1440. The item count below is not padded in this way and stays 0
  // when there are no programs.
  auto* viewport = MakeSidewaysScroll(
      "Carousel", t, page, page.x * static_cast<float>(std::max<std::size_t>(entries.size(), 1)), content);
  auto* carousel = viewport->gameObject()->AddComponent<ProgramsProgressSnapScroller>();
  carousel->itemCount = static_cast<int>(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& program = entries[i];
    auto* item = MakeRect("Program" + std::to_string(i), content, {0, 0}, {page.x - 20, page.y});
    item->SetAnchorMin({0, 0.5f});
    item->SetAnchorMax({0, 0.5f});
    // Page centres from the row's left edge: 240, 720, 1200 and so on. The item is 20 narrower
    // than its page, so neighbours do not touch.
    item->SetAnchoredPosition({page.x * (0.5f + static_cast<float>(i)), 0});
    auto* button = item->gameObject()->AddComponent<Engine::Button>();
    // The bare rect has nothing to draw, so a fully clear image gives the button its target
    // graphic over the whole 460 by 340 item.
    auto* hit = item->gameObject()->AddComponent<Engine::Image>();
    hit->SetColor({1, 1, 1, 0});
    button->targetGraphic = Engine::Ref<Engine::Graphic>(hit);
    // An alpha of 0 is taken as no colour given, since such a ring could not be seen; the program
    // then gets the default blue.
    const auto color = program->Color().a > 0 ? program->Color() : Engine::Color{0.35f, 0.45f, 0.93f, 1};
    ProgramsProgressWidgetItem entry;
    entry.progressBar = ChartTemplates::MakePie(item, {0, 30}, 220, 34, {color});
    entry.button = button;
    MakeText("Name", item, {0, -130}, {page.x - 40, 50}, 30, program->LevelName());
    // The position in `items` is the program's index in the registry, and a tap is turned back
    // into a program by that index. Leaving out or reordering an entry here would open the wrong
    // program.
    carousel->items.push_back(entry);
  }
  view->snapScroller = carousel;
  view->previousButton = MakeIconButton("PreviousButton", t, {-285, 0}, {50, 100}, Icon::Back);
  view->nextButton = MakeIconButton("NextButton", t, {285, 0}, {50, 100}, Icon::Next);
  return view;
}

// The four skills side by side: a ring chart with the percentage inside and the skill's name.
SkillsProgressWidgetView* MakeSkillsProgressView(Engine::Transform* templates) {
  auto* view = MakeView<SkillsProgressWidgetView>(templates, {640, 380});
  auto* t = view->transform();
  t->SetLocalPosition({330, -230, 0});
  view->GetComponentInChildren<Engine::Text>(true)->gameObject()->SetActive(false);
  struct Skill {
    SkillsProgressWidgetitem* item;
    const char* name;
    Engine::Color color;
  };
  // The rows point at the view's own items, so the loop fills the view itself and not copies. The
  // name serves twice, as the start of the button's object name and as the localization key of the
  // caption, so changing it changes the text looked up.
  const Skill skills[] = {{&view->listeningItem, "listening", {0.98f, 0.62f, 0.2f, 1}},
                          {&view->readingItem, "reading", {0.35f, 0.45f, 0.93f, 1}},
                          {&view->speakingItem, "speaking", {0.3f, 0.75f, 0.45f, 1}},
                          {&view->writingItem, "writing", {0.85f, 0.35f, 0.6f, 1}}};
  for (int i = 0; i < 4; ++i) {
    const auto& skill = skills[i];
    // Tiles 150 wide at x = -240, -80, 80 and 240 leave gaps of 10; the row runs from -315 to 315
    // within the view's 640.
    auto* button = MakeButton(std::string(skill.name) + "Button", t,
                              {-240.0f + 160.0f * static_cast<float>(i), 0}, {150, 300});
    auto* b = button->transform();
    // Hides the button's built-in caption, if it has one. This has to come before the percentage
    // and name texts are added, or the search could find and hide one of those.
    if (auto* caption = button->GetComponentInChildren<Engine::Text>(true))
      caption->gameObject()->SetActive(false);
    skill.item->button = button;
    skill.item->progressBar = ChartTemplates::MakePie(b, {0, 40}, 130, 22, {skill.color});
    // The number ends at the ring's middle and the per-cent sign starts there, so "25%" sits centred.
    skill.item->percentageLabel = MakeText("Percentage", b, {-39, 40}, {90, 50}, 30, "0");
    // The label's right edge is at -39 + 45 = 6 and the sign's left edge at 21 - 15 = 6, so number
    // and sign meet there however many digits are shown. Moving or resizing one of them means
    // adjusting the other.
    skill.item->percentageLabel->alignment = Engine::TextAnchor::MiddleRight;
    MakeText("PercentSign", b, {21, 40}, {30, 50}, 24, "%")->alignment = Engine::TextAnchor::MiddleLeft;
    // The name shrinks to its tile rather than running past it.
    EngineCore::UI::Theme::FitText(
        MakeText("Skill", b, {0, -90}, {140, 50}, 24, Localization::Localization::LT(skill.name)));
  }
  return view;
}

// The inbox: the weekly messages paged by a snap scroller over the daily card with three categories.
InboxWidgetView* MakeInboxView(Engine::Transform* templates) {
  auto* view = MakeView<InboxWidgetView>(templates, {600, 600});
  auto* t = view->transform();
  t->SetLocalPosition({-380, 150, 0});
  // Unlike in the other views here, the caption that comes with the view is kept: it moves to the
  // top and becomes the inbox title.
  auto* title = view->GetComponentInChildren<Engine::Text>(true);
  title->transform()->SetLocalPosition({0, 265, 0});
  title->SetText(Localization::Localization::LT("DASHBOARD_INBOX_TITLE"));
  // The two cards are stacked: this one spans y = 0 to 220, the daily one -300 to -20, which
  // leaves a gap of 20 and ends at the view's lower edge.
  view->weeklyReportButton = MakeButton("WeeklyReportButton", t, {0, 110}, {560, 220});
  auto* weekly = view->weeklyReportButton->transform();
  auto* column = MakeRect("Messages", weekly, {0, 0}, {440, 180});
  view->messagesVerticalLayoutGroup = column->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  // Both height options are off so that the layout group leaves the pager at its own 180 units and
  // does not stretch it.
  view->messagesVerticalLayoutGroup->childControlHeight = false;
  view->messagesVerticalLayoutGroup->childForceExpandHeight = false;
  view->snapScroller = MakePager(column, {440, 180}, 5, 26, view->messageLabels);
  // The paging buttons are children of the weekly card. They run from 225 to 275 on either side,
  // between the pager's edge at 220 and the card's at 280.
  view->previousButton = MakeIconButton("PreviousButton", weekly, {-250, 0}, {50, 80}, Icon::Back);
  view->nextButton = MakeIconButton("NextButton", weekly, {250, 0}, {50, 80}, Icon::Next);
  view->dailyReportButton = MakeButton("DailyReportButton", t, {0, -160}, {560, 280});
  auto* daily = view->dailyReportButton->transform();
  // Taken by reference, so that the labels land in the view's own section; a copy would be lost on
  // return.
  auto& section = view->dailyReportSection;
  section.levelNameLabel = MakeText("LevelName", daily, {-140, 100}, {260, 50}, 28);
  section.lessonNameLabel = MakeText("LessonName", daily, {140, 100}, {260, 50}, 28);
  section.studyDurationLabel = MakeText("StudyDuration", daily, {0, 45}, {520, 50}, 26);
  for (int i = 0; i < 3; ++i) {
    // Columns at x = -180, 0 and 180; the labels are 170 wide, so 10 units stay free between them.
    const float x = -180.0f + 180.0f * static_cast<float>(i);
    InboxWidgetStatCountItem item;
    item.countLabel = MakeText("Count" + std::to_string(i), daily, {x, -30}, {170, 60}, 36);
    item.categoryLabel = MakeText("Category" + std::to_string(i), daily, {x, -95}, {170, 60}, 20);
    // Both labels are set before this line because the vector stores a copy; a later change to
    // `item` would not reach the view.
    section.statCountItems.push_back(item);
  }
  return view;
}

}  // namespace

// Here a view is built and handed over before the next one is built, so `add` may run while later
// widgets do not yet exist.
void AddWidgetViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add) {
  add(MakeInboxView(templates));
  add(MakeProgramsProgressView(templates));
  add(MakeSkillsProgressView(templates));
}

void AddPopupViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add) {
  // The braced list builds all four popups, left to right, before the first is handed to `add`.
  // The last two are of the same type and size and differ just in the "keywords" argument.
  for (BaseView* popup :
       std::initializer_list<BaseView*>{MakeWeeklyReportView(templates), MakeDailyReportView(templates),
                                        MakeView<GraphInformationView>(templates, {700, 400}),
                                        MakeView<GraphInformationView>(templates, {700, 400}, "keywords")})
    add(popup);
}

}  // namespace VazDashboard::HomeTemplates
