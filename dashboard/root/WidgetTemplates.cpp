/*
 * Builds the dashboard's view templates in code. Each block makes a root under `templates`, hangs
 * texts, images and buttons on it, stores them in the view's fields, and passes the view to `add`
 * as its last step. AddViews is the way in and runs top to bottom: chart parts, graph views, date
 * ranges, groups and the program toggle, then the speech views through AddSpeechPlayerViews, and
 * the dialog at the end. What becomes of a finished template is up to the caller's `add`, so a new
 * field has to be filled before that call.
 */
#include "dashboard/root/WidgetTemplates.h"

#include <string>

#include "dashboard/analysis/speech/SpeechAnalysisItemWaveform.h"
#include "dashboard/analysis/speech/SpeechPlayerNavigator.h"
#include "dashboard/analysis/speech/SpeechPortfolio.h"
#include "dashboard/analysis/speech/SpeechPortfolioItem.h"
#include "dashboard/core/Dialog.h"
#include "dashboard/root/TemplateKit.h"
#include "dashboard/widgets/ChartTemplates.h"
#include "dashboard/widgets/DateRangeItemView.h"
#include "dashboard/widgets/DateRangeSelector.h"
#include "dashboard/widgets/IndexedImage.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/LabelKind.h"
#include "dashboard/widgets/ProficiencyFilter.h"
#include "dashboard/widgets/ProgramToggle.h"
#include "dashboard/widgets/ProgramToggleGroup.h"
#include "dashboard/widgets/ScrollRectWithEvents.h"
#include "dashboard/widgets/SpeechGraphView.h"
#include "dashboard/widgets/TimeGraphView.h"
#include "dashboard/widgets/Toggle.h"
#include "dashboard/widgets/ToggleGroup.h"
#include "dashboard/widgets/WeeklyGraph.h"
#include "engine/localization/Localization.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard::WidgetTemplates {

namespace {

using PopupSceneKit::MakeButton;
using PopupSceneKit::MakeImage;
using PopupSceneKit::MakeRect;
using PopupSceneKit::MakeText;
using TemplateKit::Contracted;
using TemplateKit::MakeView;

// The speech player popup and its waveform rows, the speech portfolio tab and its rows.
void AddSpeechPlayerViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add) {
  {
    // The row's background image is its root, so the texts, the button and the audio source all
    // live and move with one object.
    auto* shown = MakeImage("SpeechPortfolioItemPresenter", templates, {0, 0}, {1400, 110});
    shown->SetColor({0.97f, 0.97f, 0.99f, 1});
    auto* view = shown->gameObject()->AddComponent<SpeechPortfolioItemView>();
    auto* t = shown->transform();
    view->scriptText = MakeText("Script", t, {-250, 0}, {800, 90}, 32);
    view->dateText = MakeText("Date", t, {300, 0}, {240, 60}, 26);
    view->accuracyText = MakeText("Accuracy", t, {480, 0}, {120, 60}, 32);
    view->playButton =
        MakeButton("PlayButton", t, {620, 0}, {110, 80}, Localization::Localization::LT("DASHBOARD_PLAY"));
    auto* source = shown->gameObject()->AddComponent<Engine::AudioSource>();
    // Playback has to be asked for: without this, a row would start sounding as soon as it became
    // active.
    source->playOnAwake = false;
    view->mainAudiosource = source;
    add(view);
  }
  {
    auto* shown = MakeImage("SpeechPortfolioPresenter", templates, {0, 0}, {1500, 860});
    // Alpha 0 makes the page's own image invisible; the root serves as the parent of the bar, the
    // list and the empty notice.
    shown->SetColor({1, 1, 1, 0});
    auto* view = shown->gameObject()->AddComponent<SpeechPortfolioView>();
    auto* t = shown->transform();
    auto* bar = MakeRect("FilterBar", t, {0, 380}, {1400, 90});
    bar->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    view->filterBarContainer = bar;
    auto* viewport = MakeImage("Viewport", t, {0, -50}, {1420, 740});
    // At 1% opacity the image can hardly be seen, yet it covers the full 1420 by 740 viewport,
    // which gives a drag between two rows a graphic to land on.
    viewport->SetColor({1, 1, 1, 0.01f});
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRectWithEvents>();
    auto* content = MakeRect("Content", viewport->transform(), {0, 0}, {1400, 740});
    // Rows put under the content are stacked by this group, 12 units apart, so they need no
    // positions of their own.
    auto* layout = content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    layout->spacing = 12;
    // The scroll rect moves this content, and the view keeps the same object as the parent for its
    // rows; the two references must stay the same.
    scroll->content = content;
    scroll->horizontal = false;
    view->scrollRect = scroll;
    view->content = content;
    view->scrollBarBgImage = MakeImage("ScrollBarBg", t, {720, -50}, {12, 740});
    view->scrollBarImage = MakeImage("ScrollBar", t, {720, 200}, {12, 200});
    // The images are switched off but stay wired, so the view can enable them later without a null
    // field.
    for (auto& image : {view->scrollBarBgImage, view->scrollBarImage}) image->SetEnabled(false);
    auto* empty = MakeText("NoRecordData", t, {0, -50}, {1200, 120}, 36,
                           Localization::Localization::LT("DASHBOARD_NO_RECORDINGS"));
    // The notice starts hidden as a whole object, and the view holds that object, so showing it is
    // a matter of SetActive(true).
    empty->gameObject()->SetActive(false);
    view->noRecordDataPage = empty->gameObject();
    add(view);
  }
  {
    auto* shown = MakeImage("SpeechAnalysisItemWaveformPresenter", templates, {0, 0}, {740, 180});
    shown->SetColor({0.97f, 0.97f, 0.99f, 1});
    auto* view = shown->gameObject()->AddComponent<SpeechAnalysisItemWaverformView>();
    view->waveBgColor = {0.97f, 0.97f, 0.99f, 1};
    view->mainWaveColor = {0.62f, 0.66f, 0.74f, 1};
    // The same blue colours the played part of the wave and, further down, the play toggle. It has
    // to be set before the toggle reads it back from the view.
    view->fillamountWaveColor = {79 / 255.0f, 196 / 255.0f, 237 / 255.0f, 1};
    auto* t = shown->transform();
    view->mainWaveformImage = MakeImage("Waveform", t, {60, 0}, {580, 151});
    // The fill has the same place and size as the plain waveform and is made after it, so it lies
    // on top. With the fill amount at 0 nothing of it shows; at 0.5 it would cover 290 of the 580
    // units.
    auto* fill = MakeImage("WaveformFill", t, {60, 0}, {580, 151});
    fill->type = Engine::Image::Type::Filled;
    fill->fillMethod = Engine::Image::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    fill->SetFillAmount(0);
    view->fillamountWaveformImage = fill;
    // Neither wave takes presses, so they don't block whatever lies behind them.
    for (auto* image : {view->mainWaveformImage.Get(), fill}) image->raycastTarget = false;
    auto* toggleImage = MakeImage("PlayToggle", t, {-300, 0}, {100, 100});
    toggleImage->SetColor(view->fillamountWaveColor);
    // The caption covers the whole 100 by 100 toggle, so it must let presses through to the image
    // that carries the Toggle.
    MakeText("Play", toggleImage->transform(), {0, 0}, {100, 100}, 30,
             Localization::Localization::LT("DASHBOARD_PLAY"))
        ->raycastTarget = false;
    auto* toggle = toggleImage->gameObject()->AddComponent<Engine::Toggle>();
    toggle->targetGraphic = toggleImage;
    // With no transition the Toggle changes no graphic by itself when it flips; a visible change
    // of state has to come from other code.
    toggle->toggleTransition = Engine::Toggle::ToggleTransition::None;
    view->playToggleButton = toggle;
    auto* source = shown->gameObject()->AddComponent<Engine::AudioSource>();
    source->playOnAwake = false;
    view->mainAudiosource = source;
    // Its own busy indicator, hidden: nothing in the dashboard shows it.
    auto* busy = MakeImage("ActivityIndicator", t, {60, 0}, {80, 80});
    busy->raycastTarget = false;
    view->activityIndicator = busy->gameObject()->AddComponent<ActivityIndicatorView>();
    busy->gameObject()->SetActive(false);
    add(view);
  }
  {
    auto* shown = MakeImage("SpeechPlayerNavigatorPresenter", templates, {0, 0}, {900, 760});
    auto* view = shown->gameObject()->AddComponent<SpeechPlayerNavigatorView>();
    auto* t = shown->transform();
    // The dim sheet is made before the panel and so lies beneath it: a press on the panel doesn't
    // reach this button, while one beside the panel does. At 1920 by 1080 it reaches well past the
    // 900 by 760 root.
    auto* dim = MakeImage("Dim", t, {0, 0}, {1920, 1080});
    dim->SetColor({0, 0, 0, 0.4f});
    view->closeBgButton = dim->gameObject()->AddComponent<Engine::Button>();
    auto* panel = MakeImage("Panel", t, {0, 0}, {900, 760});
    auto* p = panel->transform();
    view->title = MakeText("Title", p, {0, 310}, {760, 80}, 40);
    view->profileImage = MakeImage("ProfileImage", p, {-360, 220}, {80, 80});
    view->profileName = MakeText("ProfileName", p, {-200, 220}, {220, 60}, 30);
    MakeText("NativeLabel", p, {-300, 140}, {260, 40}, 26,
             Localization::Localization::LT("DASHBOARD_MODEL_VOICE"));
    // Both slots measure 740 by 180, the size of the waveform template above, so a waveform fits
    // without scaling. Change the sizes together.
    view->nativeWaveFormSlot = MakeRect("NativeWaveFormSlot", p, {0, 40}, {740, 180});
    MakeText("RecordedLabel", p, {-300, -70}, {260, 40}, 26,
             Localization::Localization::LT("DASHBOARD_RECORDING"));
    view->recorededWaveFormSlot = MakeRect("RecordedWaveFormSlot", p, {0, -170}, {740, 180});
    view->closeButton = MakeButton("CloseButton", p, {400, 330}, {80, 80}, "X");
    // This is the third way to close, next to the dim sheet and the X button; each has its own
    // field in the view.
    view->retrytoCloseButton =
        MakeButton("OkButton", p, {0, -320}, {240, 80}, Localization::Localization::LT("DASHBOARD_OK"));
    add(view);
  }
}

// The from and until dates with a hyphen between them, in place of the view's name.
template <class V>
V* WithDates(V* range) {
  Engine::Transform* t = range->transform();
  // The name is hidden before the date labels are made, so the search can't pick one of them by
  // mistake. Passing true makes it look at inactive children too.
  if (auto* name = range->template GetComponentInChildren<Engine::Text>(true))
    name->gameObject()->SetActive(false);
  // Makes a text with a LabelView on the same object. The text ignores presses, so one on a date
  // goes through to the range behind it.
  auto label = [t](const char* name, Engine::Vector2 at, Engine::Vector2 size, const std::string& text) {
    auto* shown = MakeText(name, t, at, size, 26, text);
    shown->raycastTarget = false;
    auto* view = shown->gameObject()->AddComponent<LabelView>();
    view->label = shown;
    return view;
  };
  // Around their centres the labels span -195 to -25, -15 to 15 and 25 to 195, which leaves gaps
  // of 10 and stays inside the 400-wide range. The two dates start empty.
  range->fromDateView = label("From", {-110, 0}, {170, 50}, "");
  range->hyphenView = label("Hyphen", {0, 0}, {30, 50}, "-");
  range->untilDateView = label("Until", {110, 0}, {170, 50}, "");
  return range;
}

}  // namespace

// The templates of the graphs, statistics, pickers, filters, toggle groups and list rows.
void AddViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add) {
  namespace CT = ChartTemplates;
  // Several builders run more than once; the string given to Contracted is what tells such
  // templates apart, as with the plain graph here and the "handwriting" one below.
  add(Contracted(CT::MakeGraph(templates, {0, 0}, {900, 420})));
  add(Contracted(CT::MakeGraph(templates, {0, 0}, {900, 420}), "handwriting"));
  add(Contracted(CT::MakeBarSeries(templates, Engine::Color::white())));
  add(Contracted(CT::MakeBar(templates, 28)));
  // The three splines are built alike, in the same ink colour, and differ by their string alone.
  for (const char* line : {"solid", "handwriting.accuracy", "handwriting.speed"})
    add(Contracted(CT::MakeSpline(templates, CT::kInkColor), line));
  add(Contracted(CT::MakeDot(templates)));
  add(Contracted(CT::MakePoint(templates, CT::LabelKind::Time), "time"));
  add(Contracted(CT::MakePoint(templates, CT::LabelKind::Number), "count"));
  add(Contracted(CT::MakeLimit(templates)));
  add(Contracted(CT::MakeLimit(templates), "keywords"));
  add(Contracted(CT::MakeGuideLine(templates, true)));
  add(Contracted(CT::MakeGuideLine(templates, false), "vertical"));
  add(Contracted(CT::MakeLabel(templates, {120, 40}, 22), "graph.label.horizontal"));
  // The three guideline labels share size and font; the kind differs, with the last one left at
  // the builder's default.
  add(Contracted(CT::MakeLabel(templates, {80, 40}, 20, CT::LabelKind::Time), "guideline.time"));
  add(Contracted(CT::MakeLabel(templates, {80, 40}, 20, CT::LabelKind::Number), "guideline.keywords"));
  add(Contracted(CT::MakeLabel(templates, {80, 40}, 20), "guideline.share"));
  add(Contracted(CT::MakePickerRow(templates), "filter"));
  add(Contracted(CT::MakePicker(templates, {0, 0})));
  add(Contracted(CT::MakePicker(templates, {0, 0}), "filter"));
  add(Contracted(CT::MakeProgramFilter(templates, {0, 0})));
  // The weekly graphs hold their graph in themselves, in place of their name.
  auto addGraphView = [&](auto* graph) {
    // The result isn't checked for null, so the view passed in must come with a name text, as
    // those from MakeView here do.
    graph->template GetComponentInChildren<Engine::Text>(true)->gameObject()->SetActive(false);
    // The view's own transform is the container, so a graph placed in it fills the view itself and
    // not a child.
    graph->graphContent = graph->transform();
    add(graph);
  };
  addGraphView(MakeView<TimeGraphView>(templates, {940, 480}));
  addGraphView(MakeView<KeywordGraphView>(templates, {940, 480}));
  addGraphView(MakeView<SpeechCountGraphView>(templates, {940, 480}));
  addGraphView(MakeView<AccuracyGraphView>(templates, {940, 480}));
  {
    auto* range = WithDates(MakeView<DateRangeSelectorView>(templates, {400, 70}, {}, true));
    // The button sits on the range's own object, and the date labels let presses through, so the
    // whole 400 by 70 area can be pressed.
    range->selectDateButton = range->GetComponent<Engine::Button>();
    add(range);
  }
  add(WithDates(MakeView<DateRangeItemView>(templates, {400, 60})));
  add(MakeView<ProficiencyFilterView>(templates, {300, 70}, {}, true));
  // The list type is spelled out because the two groups have different classes, from which the
  // loop could not deduce a common one.
  for (BaseView* group :
       std::initializer_list<BaseView*>{MakeView<ToggleGroupView>(templates, {900, 90}),
                                        MakeView<ProgramToggleGroupView>(templates, {900, 90})}) {
    group->GetComponentInChildren<Engine::Text>(true)->gameObject()->SetActive(false);
    // Toggles put into the group are set side by side by this layout, so they bring no positions.
    group->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    add(group);
  }
  // Finishes a toggle: it finds the button on the view's object and the caption among its
  // children, then adds it. Both must exist by then, and other fields must be set before the call.
  auto toggle = [&](auto* view) {
    view->button = view->template GetComponent<Engine::Button>();
    view->label = view->template GetComponentInChildren<Engine::Text>(true);
    add(view);
  };
  {
    // On the white page: the chosen program in blue over a bar, the others in grey.
    auto* program = MakeView<ProgramToggleView>(templates, {140, 80}, {}, true);
    // The bar runs from y -37 to -31, just inside the lower edge of the 80-high toggle at -40. It
    // starts disabled, which is the look of a program that isn't chosen.
    program->bgImage = MakeImage("Selected", program->transform(), {0, -34}, {120, 6});
    program->bgImage->SetColor({0.35f, 0.45f, 0.93f, 1});
    program->bgImage->raycastTarget = false;
    program->bgImage->SetEnabled(false);
    program->selectedTextColor = {0.12f, 0.33f, 0.75f, 1};
    program->deselectedTextColor = {0.3f, 0.3f, 0.35f, 1};
    toggle(program);
  }
  AddSpeechPlayerViews(templates, add);
  {
    auto* dialog = MakeView<DialogView>(templates, {800, 500});
    auto* t = dialog->transform();
    // Here the name text stays visible and moves to the top. It is looked up before the title and
    // message exist, so the search can't return those.
    dialog->GetComponentInChildren<Engine::Text>(true)->transform()->SetLocalPosition({0, 180, 0});
    // From the top: name at 180, title from 60 to 140, message from -100 to 60, buttons from -220
    // to -140. All of this fits the 500-high dialog, whose edges are at 250 and -250.
    dialog->title = MakeText("Title", t, {0, 100}, {740, 80}, 40);
    dialog->message = MakeText("Message", t, {0, -20}, {740, 160}, 30);
    dialog->confirmButton = MakeButton("ConfirmButton", t, {-160, -180}, {240, 80},
                                       Localization::Localization::LT("DASHBOARD_OK"));
    // The caption made along with the button is kept in a field too, so its wording can be changed
    // per dialog.
    dialog->confirmText = dialog->confirmButton->GetComponentInChildren<Engine::Text>(true);
    dialog->cancelButton = MakeButton("CancelButton", t, {160, -180}, {240, 80}, "X");
    add(dialog);
  }
}

}  // namespace VazDashboard::WidgetTemplates
