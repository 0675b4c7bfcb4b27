/*
 * Builds the dashboard's canvas in code, connects it to its services and keeps one dashboard per
 * world behind a static facade. The facade's Show instantiates the registered template, which runs
 * BuildDashboard, then calls Initialize to create the resolvers, the navigation and the
 * composition root, and finally opens the home page. View templates are made under an inactive
 * parent and listed in a ViewRegistry that the view resolver reads. The profile setters and
 * launcher callbacks go through the composition root, so they work only between Initialize and
 * Dispose. A change of services, mock flag or language makes the next Show rebuild the dashboard.
 */
#include "dashboard/core/root/Dashboard.h"

#include "dashboard/analysis/AnalysisItems.h"
#include "dashboard/analysis/AnalysisPages.h"
#include "dashboard/analysis/details/DetailsHome.h"
#include "dashboard/analysis/speech/SpeechAnalysis.h"
#include "dashboard/analysis/speech/SpeechPlayer.h"
#include "dashboard/analysis/speech/SpeechPortfolio.h"
#include "dashboard/core/DialogPresenter.h"
#include "dashboard/core/root/AnalysisTemplates.h"
#include "dashboard/core/root/CompositionRoot.h"
#include "dashboard/core/root/HandwritingTemplates.h"
#include "dashboard/core/root/ProgressTemplates.h"
#include "dashboard/core/root/WeeklyPageTemplates.h"
#include "dashboard/data/ConfigurationAssets.h"
#include "dashboard/home/DailyReport.h"
#include "dashboard/home/HomePages.h"
#include "dashboard/home/WeeklyReportPopup.h"
#include "dashboard/widgets/BarSeries.h"
#include "dashboard/widgets/ChartTemplates.h"
#include "dashboard/widgets/DateRange.h"
#include "dashboard/widgets/Filters.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/NavigationBar.h"
#include "dashboard/widgets/Popups.h"
#include "dashboard/widgets/ScrollPaging.h"
#include "dashboard/widgets/SplineSeries.h"
#include "dashboard/widgets/Toggles.h"
#include "dashboard/widgets/WeeklyGraphs.h"
#include "engine/debug/Debug.h"
#include "engine/localization/Localization.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/resources/Resources.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Application.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {

// Builds the object graph from the bottom up, each layer taking raw pointers to the ones before
// it. The containers, the back button, the view registry and the configuration registries must
// already be set, which BuildDashboard does.
void Dashboard::Initialize(std::shared_ptr<Repository::Profile::IProfileDataProvider> profileDataProvider,
                           std::shared_ptr<VeskData::IVeskData> veskData,
                           std::shared_ptr<VeskSpeechModule::IVeskSpeech> veskSpeech,
                           std::shared_ptr<VeskHandwritingModule::IVeskHandwriting> veskHandwriting,
                           bool useMockData) {
  dependencyResolver = std::make_shared<Ioc::DefaultDependencyResolver>();
  // The same registry is given for both of the first two arguments. The resolver and the services
  // below receive plain pointers, so the shared pointers in the dashboard's own fields are what
  // keeps their targets alive.
  viewResolver = std::make_shared<ViewResolver>(viewRegistry.get(), viewRegistry.get(), dependencyResolver.get(),
                                                defaultViewContainer.Get());
  viewStackService = std::make_shared<ViewStackService>(pageContainer.Get(), backButton.Get());
  navigationService = std::make_shared<NavigationService>(viewStackService.get(), modalContainer.Get());
  // Everything the composition root needs travels in this one struct. The configuration registries
  // are copied because the dashboard keeps its own pointers to them; the four services are moved
  // on, so the dashboard holds none of them itself.
  Ioc::CompositionRoot::References refs;
  refs.viewResolver = viewResolver.get();
  refs.navigationService = navigationService.get();
  refs.programConfigRegistry = programConfigRegistry;
  refs.phonemeConfigRegistry = phonemeConfigRegistry;
  refs.navigationBarItemConfigRegistry = navigationBarItemConfigRegistry;
  refs.medalConfigRegistry = medalConfigRegistry;
  refs.handwritingConfigRegistry = handwritingConfigRegistry;
  refs.profileDataProvider = std::move(profileDataProvider);
  refs.veskData = std::move(veskData);
  refs.veskSpeech = std::move(veskSpeech);
  refs.veskHandwriting = std::move(veskHandwriting);
  refs.useMockData = useMockData;
  compositionRoot = std::make_shared<Ioc::CompositionRoot>(std::move(refs));
  // The storage path is set before anything is fetched from the root, so whatever is created from
  // here on can already find it.
  compositionRoot->SetPersistantStoragePath(Engine::Application::PersistentDataPath());
  // A bar without a view is still shown, but there is then nothing to place in the container.
  if (const auto& bar = compositionRoot->GetNavigationBar()) {
    if (bar->View()) bar->View()->SetParent(navigationBarContainer.Get());
    bar->Show();
  }
  // The indicator starts hidden, and one without a view is left alone altogether.
  if (const auto& busy = compositionRoot->GetActivityIndicator(); busy && busy->View()) {
    busy->View()->SetParent(activityIndicatorContainer.Get());
    busy->Hide();
  }
}

// Activates the object before navigating, so the home page opens in an active hierarchy. Each call
// navigates home, so showing a hidden dashboard again does not return to the page that was open.
// After Dispose only the activation is left.
void Dashboard::Show() {
  gameObject()->SetActive(true);
  if (compositionRoot) compositionRoot->NavigateToHomePage();
}

// Only deactivates the object. The composition root and its data stay, so a later Show needs no
// new Initialize.
void Dashboard::Hide() { gameObject()->SetActive(false); }

// This setter and the next three post into the profile repository's observable values, so the new
// value reaches the pages through those. They dereference the composition root directly: call them
// after Initialize and before Dispose.
void Dashboard::SetAccountID(const std::string& id) {
  compositionRoot->ProfileInformationRepository()->AccountID()->PostValue(id);
}
void Dashboard::SetProfileID(const std::string& id) {
  compositionRoot->ProfileInformationRepository()->ProfileID()->PostValue(id);
}
void Dashboard::SetGalleryPath(const std::string& path) {
  compositionRoot->ProfileInformationRepository()->GalleryPath()->PostValue(path);
}
void Dashboard::SetCurrentLevel(int level) {
  compositionRoot->ProfileInformationRepository()->Level()->PostValue(level);
}
// Replaces the callback set before; there is one slot, not a list of listeners.
void Dashboard::SetProfileNameClickedAction(std::function<void(const std::string&)> action) {
  compositionRoot->CallBackActionsWithLauncherService()->ProfileNameClicked = std::move(action);
}
// Fetches no clip itself: it stores the provider, which the launcher service can call later when a
// clip is wanted.
void Dashboard::GetNativeAudioClipFromLauncher(NativeAudioProvider provider) {
  compositionRoot->CallBackActionsWithLauncherService()->GetNativeAudioClipFromLauncher = std::move(provider);
}

// Can be called twice. The facade's Destroy disposes first and then destroys the object, whose
// OnDestroy comes here again; the null root makes that second call do nothing.
void Dashboard::Dispose() {
  if (!compositionRoot) return;
  compositionRoot->Dispose();
  compositionRoot.reset();
}

// Covers the case where the object is destroyed without going through the facade, for example
// along with its parent.
void Dashboard::OnDestroy() { Dispose(); }

namespace {

using PopupSceneKit::MakeButton;
using PopupSceneKit::MakeImage;
using PopupSceneKit::MakeRect;
using PopupSceneKit::MakeText;

// A view template under `parent` showing its presenter's name.
template <class V>
V* MakeView(Engine::Transform* parent, Engine::Vector2 size, const std::string& contract = {},
            bool button = false) {
  // The object is created without a name because the name comes from the view's presenter type,
  // which can be asked for only once the component exists. With the contract "speech" the object
  // is called by the presenter's name followed by ".speech".
  std::string name;
  auto* shown = MakeImage("", parent, {0, 0}, size);
  V* view = shown->gameObject()->template AddComponent<V>();
  name = SimpleTypeName(view->PresenterAttribute()->PresenterType());
  shown->gameObject()->SetName(contract.empty() ? name : name + "." + contract);
  if (button) shown->gameObject()->template AddComponent<Engine::Button>();
  // At this point this is the view's only text, and callers count on that: they fetch it with
  // GetComponentInChildren to hide it, move it or use it as the real label. Its height is capped
  // at 60, so a 900 by 700 card gets an 890 by 60 label.
  MakeText("Name", shown->transform(), {0, 0}, {size.x - 10, std::min(size.y - 10, 60.0f)}, 28, name);
  view->SetContract(contract);
  return view;
}

// A code-built chart view as a template of the contract.
template <class V>
V* Contracted(V* view, const std::string& contract = {}) {
  // The contract is set even when empty, while the name gets a suffix only when there is one.
  // MakeView does the same for views that it creates itself.
  view->SetContract(contract);
  if (!contract.empty()) view->gameObject()->SetName(view->gameObject()->name() + "." + contract);
  return view;
}

// The speech player popup and its waveform rows, the speech portfolio tab and its rows.
void AddSpeechPlayerViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add) {
  {
    auto* shown = MakeImage("SpeechPortfolioItemPresenter", templates, {0, 0}, {1400, 110});
    shown->SetColor({0.97f, 0.97f, 0.99f, 1});
    auto* view = shown->gameObject()->AddComponent<SpeechPortfolioItemView>();
    auto* t = shown->transform();
    view->scriptText = MakeText("Script", t, {-250, 0}, {800, 90}, 32);
    view->dateText = MakeText("Date", t, {300, 0}, {240, 60}, 26);
    view->accuracyText = MakeText("Accuracy", t, {480, 0}, {120, 60}, 32);
    view->playButton = MakeButton("PlayButton", t, {620, 0}, {110, 80}, "Play");
    auto* source = shown->gameObject()->AddComponent<Engine::AudioSource>();
    // A row must stay silent when it is created; sound starts only from its play button.
    source->playOnAwake = false;
    view->mainAudiosource = source;
    add(view);
  }
  {
    auto* shown = MakeImage("SpeechPortfolioPresenter", templates, {0, 0}, {1500, 860});
    shown->SetColor({1, 1, 1, 0});
    auto* view = shown->gameObject()->AddComponent<SpeechPortfolioView>();
    auto* t = shown->transform();
    auto* bar = MakeRect("FilterBar", t, {0, 380}, {1400, 90});
    bar->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    view->filterBarContainer = bar;
    auto* viewport = MakeImage("Viewport", t, {0, -50}, {1420, 740});
    // The almost transparent image gives the scroll rect a surface that can catch drags where no
    // row lies.
    viewport->SetColor({1, 1, 1, 0.01f});
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRectWithEvents>();
    auto* content = MakeRect("Content", viewport->transform(), {0, 0}, {1400, 740});
    auto* layout = content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    layout->spacing = 12;
    scroll->content = content;
    scroll->horizontal = false;
    view->scrollRect = scroll;
    view->content = content;
    view->scrollBarBgImage = MakeImage("ScrollBarBg", t, {720, -50}, {12, 740});
    view->scrollBarImage = MakeImage("ScrollBar", t, {720, 200}, {12, 200});
    // Scroll bar and empty-list text both start out of sight: the images are disabled as
    // components, the text as a whole object. The view holds references to all of them, so it can
    // switch them on.
    for (auto& image : {view->scrollBarBgImage, view->scrollBarImage}) image->SetEnabled(false);
    auto* empty = MakeText("NoRecordData", t, {0, -50}, {1200, 120}, 36, "No recordings yet");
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
    view->fillamountWaveColor = {79 / 255.0f, 196 / 255.0f, 237 / 255.0f, 1};
    auto* t = shown->transform();
    // Two images of the same size lie on top of each other. The fill is created second, so it
    // draws over the base and covers it from the left as playback advances.
    view->mainWaveformImage = MakeImage("Waveform", t, {60, 0}, {580, 151});
    auto* fill = MakeImage("WaveformFill", t, {60, 0}, {580, 151});
    // A horizontal fill from origin 0 grows from the left edge. At an amount of 0.5 it covers 290
    // of the 580 units; it starts at 0, so only the base colour shows.
    fill->type = Engine::Image::Type::Filled;
    fill->fillMethod = Engine::Image::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    fill->SetFillAmount(0);
    view->fillamountWaveformImage = fill;
    // Neither waveform image takes pointer events, so they cannot get in the way of the controls
    // in the row.
    for (auto* image : {view->mainWaveformImage.Get(), fill}) image->raycastTarget = false;
    auto* toggleImage = MakeImage("PlayToggle", t, {-300, 0}, {100, 100});
    // The toggle takes the same colour as the played part of the waveform. Set fillamountWaveColor
    // before this line, or the two will differ.
    toggleImage->SetColor(view->fillamountWaveColor);
    MakeText("Play", toggleImage->transform(), {0, 0}, {100, 100}, 30, "Play")->raycastTarget = false;
    auto* toggle = toggleImage->gameObject()->AddComponent<Engine::Toggle>();
    toggle->targetGraphic = toggleImage;
    // With no transition the check graphic does not fade, so the play state switches at once.
    toggle->toggleTransition = Engine::Toggle::ToggleTransition::None;
    view->playToggleButton = toggle;
    auto* source = shown->gameObject()->AddComponent<Engine::AudioSource>();
    source->playOnAwake = false;
    view->mainAudiosource = source;
    add(view);
  }
  {
    auto* shown = MakeImage("SpeechPlayerNavigatorPresenter", templates, {0, 0}, {900, 760});
    auto* view = shown->gameObject()->AddComponent<SpeechPlayerNavigatorView>();
    auto* t = shown->transform();
    // The dimmer reaches past the 900 by 760 root to cover the whole 1920 by 1080 canvas. It is
    // created before the panel, so the panel draws over it and clicks on the panel do not land on
    // the dimmer's closing button.
    auto* dim = MakeImage("Dim", t, {0, 0}, {1920, 1080});
    dim->SetColor({0, 0, 0, 0.4f});
    view->closeBgButton = dim->gameObject()->AddComponent<Engine::Button>();
    auto* panel = MakeImage("Panel", t, {0, 0}, {900, 760});
    auto* p = panel->transform();
    view->title = MakeText("Title", p, {0, 310}, {760, 80}, 40);
    view->profileImage = MakeImage("ProfileImage", p, {-360, 220}, {80, 80});
    view->profileName = MakeText("ProfileName", p, {-200, 220}, {220, 60}, 30);
    MakeText("NativeLabel", p, {-300, 140}, {260, 40}, 26, "Model");
    // Both slots measure 740 by 180, the size of the waveform row template above, so a row fits
    // without scaling. Change the sizes together.
    view->nativeWaveFormSlot = MakeRect("NativeWaveFormSlot", p, {0, 40}, {740, 180});
    MakeText("RecordedLabel", p, {-300, -70}, {260, 40}, 26, "Recording");
    view->recorededWaveFormSlot = MakeRect("RecordedWaveFormSlot", p, {0, -170}, {740, 180});
    view->closeButton = MakeButton("CloseButton", p, {400, 330}, {80, 80}, "X");
    view->retrytoCloseButton = MakeButton("OkButton", p, {0, -320}, {240, 80}, "OK");
    add(view);
  }
}

// The from and until dates with a hyphen between them, in place of the view's name.
template <class V>
V* WithDates(V* range) {
  // Works on a view fresh from MakeView, whose only text is still the presenter's name. That text
  // has to be hidden before the labels are added, because the search returns the first text it
  // finds.
  Engine::Transform* t = range->transform();
  // Passing true includes inactive objects in the search. The templates are built under a parent
  // that is already inactive, so this matters for the similar lookups below as well.
  if (auto* name = range->template GetComponentInChildren<Engine::Text>(true)) name->gameObject()->SetActive(false);
  auto label = [t](const char* name, Engine::Vector2 at, Engine::Vector2 size, const std::string& text) {
    auto* shown = MakeText(name, t, at, size, 26, text);
    // The labels lie on top of the range, which may itself be a button. Without this they would
    // take the clicks meant for it.
    shown->raycastTarget = false;
    auto* view = shown->gameObject()->AddComponent<LabelView>();
    view->label = shown;
    return view;
  };
  // Both dates start empty and the hyphen is fixed. The dates are 170 wide at 110 to either side,
  // so they end 25 units from the centre and leave room for the 30-wide hyphen, which reaches 15.
  range->fromDateView = label("From", {-110, 0}, {170, 50}, "");
  range->hyphenView = label("Hyphen", {0, 0}, {30, 50}, "-");
  range->untilDateView = label("Until", {110, 0}, {170, 50}, "");
  return range;
}

// The templates of the graphs, statistics, pickers, filters, toggle groups and list rows.
void AddWidgetViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add) {
  namespace CT = ChartTemplates;
  // Templates of the same view type differ by their contract, so a contract string used here must
  // match the one asked for when the view is resolved. An empty contract marks the default
  // template.
  add(Contracted(CT::MakeGraph(templates, {0, 0}, {900, 420})));
  add(Contracted(CT::MakeGraph(templates, {0, 0}, {900, 420}), "handwriting"));
  add(Contracted(CT::MakeBarSeries(templates, Engine::Color::white())));
  add(Contracted(CT::MakeBar(templates, 28)));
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
  add(Contracted(CT::MakeLabel(templates, {80, 40}, 20, CT::LabelKind::Time), "guideline.time"));
  add(Contracted(CT::MakeLabel(templates, {80, 40}, 20, CT::LabelKind::Number), "guideline.keywords"));
  add(Contracted(CT::MakePickerRow(templates), "filter"));
  add(Contracted(CT::MakePicker(templates, {0, 0})));
  add(Contracted(CT::MakePicker(templates, {0, 0}), "filter"));
  add(Contracted(CT::MakeProgramFilter(templates, {0, 0})));
  // The weekly graphs hold their graph in themselves, in place of their name.
  for (WeeklyGraphView* graph : std::initializer_list<WeeklyGraphView*>{MakeView<TimeGraphView>(templates, {940, 480}),
                                                                        MakeView<SpeechGraphView>(templates, {940, 480})}) {
    // Hiding the name has to come before graph content is added, as later texts could be found in
    // its place.
    graph->GetComponentInChildren<Engine::Text>(true)->gameObject()->SetActive(false);
    graph->graphContent = graph->transform();
    add(graph);
  }
  {
    auto* range = WithDates(MakeView<DateRangeSelectorView>(templates, {400, 70}, {}, true));
    // The button was put on the same object by MakeView's last argument; without that argument
    // this lookup would find nothing.
    range->selectDateButton = range->GetComponent<Engine::Button>();
    add(range);
  }
  add(WithDates(MakeView<DateRangeItemView>(templates, {400, 60})));
  add(MakeView<ProficiencyFilterView>(templates, {300, 70}, {}, true));
  for (BaseView* group : std::initializer_list<BaseView*>{MakeView<ToggleGroupView>(templates, {900, 90}),
                                                          MakeView<ProgramToggleGroupView>(templates, {900, 90})}) {
    // The groups start empty. The layout group arranges the toggles side by side once they are
    // added as children.
    group->GetComponentInChildren<Engine::Text>(true)->gameObject()->SetActive(false);
    group->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    add(group);
  }
  // Works for any view type with a button and a label field. The view must have been made with
  // MakeView's button flag set, and its label is the name text that MakeView put there.
  auto toggle = [&](auto* view) {
    view->button = view->template GetComponent<Engine::Button>();
    view->label = view->template GetComponentInChildren<Engine::Text>(true);
    add(view);
  };
  toggle(MakeView<ProgramToggleView>(templates, {140, 80}, {}, true));
  AddSpeechPlayerViews(templates, add);
  {
    auto* dialog = MakeView<DialogView>(templates, {800, 500});
    auto* t = dialog->transform();
    // Moves the presenter's name to the top, where it clears the title at 100 and the message at
    // -20.
    dialog->GetComponentInChildren<Engine::Text>(true)->transform()->SetLocalPosition({0, 180, 0});
    dialog->title = MakeText("Title", t, {0, 100}, {740, 80}, 40);
    dialog->message = MakeText("Message", t, {0, -20}, {740, 160}, 30);
    dialog->confirmButton = MakeButton("ConfirmButton", t, {-160, -180}, {240, 80}, "OK");
    // The button's own caption is exposed so the dialog can change its wording. The cancel button
    // keeps its fixed caption.
    dialog->confirmText = dialog->confirmButton->GetComponentInChildren<Engine::Text>(true);
    dialog->cancelButton = MakeButton("CancelButton", t, {160, -180}, {240, 80}, "X");
    add(dialog);
  }
}

// A horizontal pager of `pages` text pages of `size` under `parent`, paged by a snap scroller.
SnapScroller* MakePager(Engine::Transform* parent, Engine::Vector2 size, int pages, int fontSize,
                        std::vector<Engine::Ref<Engine::Text>>& labels) {
  // The invisible image carries the mask and the scroll rect. The content strip inside it is as
  // wide as all pages together and slides beneath the mask.
  auto* pager = MakeImage("Pager", parent, {0, 0}, size);
  pager->SetColor({1, 1, 1, 0});
  pager->gameObject()->AddComponent<Engine::RectMask2D>();  // only the current page shows
  auto* scroll = pager->gameObject()->AddComponent<Engine::ScrollRect>();
  // Six pages of 680 give a strip of 4080 units.
  const float width = size.x * static_cast<float>(pages);
  auto* content = MakeRect("Content", pager->transform(), {0, 0}, {width, size.y});
  // Anchors and pivot tie the strip to the viewport's left edge and stretch it to full height, so
  // a height delta of 0 means exactly the viewport's height. At position 0 the first page is in
  // view, and moving the strip left by one page width shows the next one.
  content->SetAnchorMin({0, 0});
  content->SetAnchorMax({0, 1});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({width, 0});
  content->SetAnchoredPosition({0, 0});
  scroll->content = Engine::Ref<Engine::RectTransform>(content);
  scroll->vertical = false;
  // Without inertia the strip does not glide on after a drag, so it does not work against the snap
  // scroller.
  scroll->inertia = false;
  scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
  for (int i = 0; i < pages; ++i) {
    // The centre of page i, measured from the strip's left edge: with pages of 680, page 2 sits at
    // 680 * 2.5 = 1700.
    const Engine::Vector2 at{size.x * (0.5f + static_cast<float>(i)), 0};
    auto* label = MakeText("Page" + std::to_string(i), content, at, {size.x - 20, size.y - 10}, fontSize);
    auto* rt = dynamic_cast<Engine::RectTransform*>(label->transform());
    // The label's anchors move to the strip's left edge, and the position has to be set after them
    // because it is measured from the anchors.
    rt->SetAnchorMin({0, 0.5f});
    rt->SetAnchorMax({0, 0.5f});
    rt->SetAnchoredPosition(at);
    // Labels are appended in page order. The list must be empty on entry if label i is to belong
    // to page i.
    labels.push_back(label);
  }
  auto* snap = pager->gameObject()->AddComponent<SnapScroller>();
  // The count has to equal the number of pages laid out above, or snapping would stop short of the
  // last page or run past it.
  snap->itemCount = pages;
  return snap;
}

// The daily report card: progress line, date, six pages of messages and three ways to close.
DailyReportView* MakeDailyReportView(Engine::Transform* templates) {
  auto* view = MakeView<DailyReportView>(templates, {900, 700});
  auto* t = view->transform();
  view->GetComponentInChildren<Engine::Text>(true)->transform()->SetLocalPosition({0, 300, 0});
  view->levelText = MakeText("LevelText", t, {0, 230}, {760, 60}, 34);
  view->subtitleText = MakeText("SubtitleText", t, {0, 170}, {760, 50}, 26);
  auto* holder = MakeRect("Report", t, {0, -20}, {680, 300});
  // Fills reportTexts with six labels, one for each page.
  view->snapScroller = MakePager(holder, {680, 300}, 6, 32, view->reportTexts);
  // The paging buttons stand outside the 680-wide text area: at 395 with a width of 60 they begin
  // at 365, past the text's edge at 340, and end at 425, inside the card's edge at 450.
  view->previousButton = MakeButton("PreviousButton", t, {-395, -20}, {60, 100}, "<");
  view->nextButton = MakeButton("NextButton", t, {395, -20}, {60, 100}, ">");
  view->closeButton1 = MakeButton("CloseButton", t, {405, 305}, {70, 70}, "X");
  view->closeButton2 = MakeButton("OkButton", t, {120, -280}, {220, 80}, "OK");
  view->closeButton3 = MakeButton("BackButton", t, {-120, -280}, {220, 80}, "<<");
  return view;
}

// An on/off toggle of `size` with a check mark and a caption to its right.
Engine::Toggle* MakeCheckToggle(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                                Engine::Vector2 size, const std::string& caption) {
  // The box is the clickable background and the check mark inside it takes 60 percent of its size.
  auto* box = MakeImage(name, parent, position, size);
  box->SetColor({0.8f, 0.82f, 0.88f, 1});
  auto* toggle = box->gameObject()->AddComponent<Engine::Toggle>();
  auto* check = MakeImage("Checkmark", box->transform(), {0, 0}, {size.x * 0.6f, size.y * 0.6f});
  check->SetColor({0.2f, 0.5f, 0.9f, 1});
  // The toggle shows and hides this graphic with its state, so the check mark needs no code of its
  // own.
  toggle->graphic = Engine::Ref<Engine::Graphic>(check);
  toggle->toggleTransition = Engine::Toggle::ToggleTransition::None;
  // An empty caption creates no label at all, which is what the page dots use. Otherwise the
  // 320-wide label starts 10 units past the box: for a 40-wide box its centre is at 190, so its
  // left edge is at 30 and the box ends at 20.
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
  view->GetComponentInChildren<Engine::Text>(true)->gameObject()->SetActive(false);
  view->levelText = MakeText("LevelText", t, {0, 230}, {760, 60}, 34);
  view->subtitleText = MakeText("SubtitleText", t, {0, 170}, {760, 50}, 26);
  constexpr int pages = 5;
  // The page width comes from the view class because the view moves the strip by the same amount.
  // A separate number here could make the pages drift out of place.
  const float width = WeeklyReportView::reportTextWidth;
  view->GetComponent<Engine::Image>()->SetColor({0.96f, 0.97f, 1, 1});
  auto* viewport = MakeImage("Report", t, {0, -10}, {width, 280});
  viewport->SetColor({1, 1, 1, 0});
  viewport->gameObject()->AddComponent<Engine::RectMask2D>();
  auto* scroll = viewport->gameObject()->AddComponent<Engine::ScrollRect>();
  // Unlike MakePager's strip, this one is placed by its centre. Page 0 lies two widths left of
  // that centre, so moving the strip two widths right brings page 0 into view. Page i shows at (2
  // - i) * width, which for a width of 750 runs from 1500 down to -1500.
  auto* strip = MakeRect("TextBox", viewport->transform(), {2 * width, 0}, {width * pages, 280});
  strip->SetAnchoredPosition({2 * width, 0});
  scroll->content = Engine::Ref<Engine::RectTransform>(strip);
  scroll->vertical = false;
  scroll->inertia = false;
  scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
  for (int i = 0; i < pages; ++i) {
    // The factor 2 is half of the four steps between five pages. A different page count needs a
    // new factor here and in the strip's start position.
    const Engine::Vector2 at{-2 * width + width * static_cast<float>(i), 0};
    view->reportTexts.push_back(MakeText("Page" + std::to_string(i), strip, at, {width - 40, 270}, 32));
  }
  view->textBox = Engine::Ref<Engine::Transform>(strip);
  auto* dots = MakeRect("Pagination", t, {0, -175}, {200, 30});
  auto* pagination = dots->gameObject()->AddComponent<Pagination>();
  dots->gameObject()->AddComponent<Engine::ToggleGroup>();
  for (int i = 0; i < pages; ++i) {
    // Five dots 40 apart, from -80 to 80, centred under the text.
    auto* dot = MakeCheckToggle("Dot" + std::to_string(i), dots, {-80.0f + 40.0f * static_cast<float>(i), 0},
                                {24, 24}, "");
    // Only the first dot starts on, matching the first page. Setting it without notifying keeps
    // listeners from taking this for a user's choice.
    dot->SetIsOnWithoutNotify(i == 0);
    pagination->toggles.push_back(dot);
  }
  auto* snap = viewport->gameObject()->AddComponent<SnapScroller>();
  // The scroller, the dots and the text pages must agree on the same count, so all three use the
  // one constant.
  snap->itemCount = pages;
  snap->pagination = pagination;
  view->snapScroller = snap;
  view->pagination = pagination;
  view->leftTextSlideButton = MakeButton("LeftTextSlideButton", t, {-415, -10}, {60, 100}, "<");
  view->rightTextSlideButton = MakeButton("RightTextSlideButton", t, {415, -10}, {60, 100}, ">");
  view->hideUntilNextWeekToggle = MakeCheckToggle("HideUntilNextWeek", t, {-380, -230}, {40, 40}, "Hide until next week");
  view->closeButton1 = MakeButton("CloseButton", t, {405, 305}, {70, 70}, "X");
  view->closeButton2 = MakeButton("OkButton", t, {120, -290}, {220, 70}, "OK");
  view->closeButton3 = MakeButton("BackButton", t, {-120, -290}, {220, 70}, "<<");
  return view;
}

// The programs carousel: one ring chart per program of the registry, in registry order, one page
// each, with previous and next buttons.
ProgramsProgressWidgetView* MakeProgramsProgressView(Engine::Transform* templates) {
  auto* view = MakeView<ProgramsProgressWidgetView>(templates, {640, 380});
  auto* t = view->transform();
  // The template carries its own place on the home page: the container it goes into has no size,
  // so this offset alone puts the widget in the upper right.
  t->SetLocalPosition({330, 250, 0});
  view->GetComponentInChildren<Engine::Text>(true)->gameObject()->SetActive(false);
  // Ring i is built from entry i, so the order of the registry decides which program a page stands
  // for.
  const auto programs = Configuration::ConfigurationAssets::LoadPrograms();
  const auto& entries = programs->Entries();
  const Engine::Vector2 page{480, 340};
  auto* viewport = MakeImage("Carousel", t, {0, 0}, page);
  viewport->SetColor({1, 1, 1, 0});
  viewport->gameObject()->AddComponent<Engine::RectMask2D>();
  auto* scroll = viewport->gameObject()->AddComponent<Engine::ScrollRect>();
  // An empty registry still gets a strip one page wide, 480 units, instead of one with no width.
  const float width = page.x * static_cast<float>(std::max<std::size_t>(entries.size(), 1));
  auto* content = MakeRect("Content", viewport->transform(), {0, 0}, {width, page.y});
  content->SetAnchorMin({0, 0});
  content->SetAnchorMax({0, 1});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({width, 0});
  content->SetAnchoredPosition({0, 0});
  scroll->content = Engine::Ref<Engine::RectTransform>(content);
  scroll->vertical = false;
  scroll->inertia = false;
  scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
  auto* carousel = viewport->gameObject()->AddComponent<ProgramsProgressSnapScroller>();
  carousel->itemCount = static_cast<int>(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& program = entries[i];
    // Each item is 20 units narrower than its page, which leaves a margin of 10 on both sides.
    // Item 1 has its centre at 480 * 1.5 = 720 from the strip's left edge.
    auto* item = MakeRect("Program" + std::to_string(i), content, {0, 0}, {page.x - 20, page.y});
    item->SetAnchorMin({0, 0.5f});
    item->SetAnchorMax({0, 0.5f});
    item->SetAnchoredPosition({page.x * (0.5f + static_cast<float>(i)), 0});
    auto* button = item->gameObject()->AddComponent<Engine::Button>();
    // The item is a bare rectangle, so the button needs a graphic to receive clicks. The image is
    // fully transparent but covers the whole item.
    auto* hit = item->gameObject()->AddComponent<Engine::Image>();
    hit->SetColor({1, 1, 1, 0});
    button->targetGraphic = Engine::Ref<Engine::Graphic>(hit);
    // A colour with an alpha of 0 counts as not configured and is replaced by a default blue,
    // since such a ring could not be seen.
    const auto color = program->Color().a > 0 ? program->Color() : Engine::Color{0.35f, 0.45f, 0.93f, 1};
    ProgramsProgressWidgetItem entry;
    entry.progressBar = ChartTemplates::MakePie(item, {0, 30}, 220, 34, {color});
    entry.button = button;
    MakeText("Name", item, {0, -130}, {page.x - 40, 50}, 30, program->Name());
    carousel->items.push_back(entry);
  }
  view->snapScroller = carousel;
  view->previousButton = MakeButton("PreviousButton", t, {-285, 0}, {50, 100}, "<");
  view->nextButton = MakeButton("NextButton", t, {285, 0}, {50, 100}, ">");
  return view;
}

// The four skills side by side: a ring chart with the percentage inside and the skill's name.
SkillsProgressWidgetView* MakeSkillsProgressView(Engine::Transform* templates) {
  auto* view = MakeView<SkillsProgressWidgetView>(templates, {640, 380});
  auto* t = view->transform();
  t->SetLocalPosition({330, -230, 0});
  view->GetComponentInChildren<Engine::Text>(true)->gameObject()->SetActive(false);
  // Each row points into the view that is being built, so the loop below fills the view's own
  // fields through the pointer.
  struct Skill {
    SkillsProgressWidgetitem* item;
    const char* name;
    Engine::Color color;
  };
  const Skill skills[] = {{&view->listeningItem, "Listening", {0.98f, 0.62f, 0.2f, 1}},
                          {&view->readingItem, "Reading", {0.35f, 0.45f, 0.93f, 1}},
                          {&view->speakingItem, "Speaking", {0.3f, 0.75f, 0.45f, 1}},
                          {&view->writingItem, "Writing", {0.85f, 0.35f, 0.6f, 1}}};
  for (int i = 0; i < 4; ++i) {
    const auto& skill = skills[i];
    // The centres lie at -240, -80, 80 and 240. With a width of 150 there are 10 units between
    // neighbours, and the outer edges at 315 stay within the widget's 320.
    auto* button = MakeButton(std::string(skill.name) + "Button", t, {-240.0f + 160.0f * static_cast<float>(i), 0},
                              {150, 300});
    auto* b = button->transform();
    // This has to come before the percentage text is created: once that exists, a search for the
    // button's caption could find and hide it instead.
    if (auto* caption = button->GetComponentInChildren<Engine::Text>(true)) caption->gameObject()->SetActive(false);
    skill.item->button = button;
    skill.item->progressBar = ChartTemplates::MakePie(b, {0, 40}, 130, 22, {skill.color});
    skill.item->percentageLabel = MakeText("Percentage", b, {0, 40}, {110, 50}, 30, "0");
    MakeText("Skill", b, {0, -90}, {150, 50}, 24, skill.name);
  }
  return view;
}

// The inbox: the weekly messages paged by a snap scroller over the daily card with three categories.
InboxWidgetView* MakeInboxView(Engine::Transform* templates) {
  // Both halves of the inbox are large buttons with their texts as children, so a click on a whole
  // card opens its report.
  auto* view = MakeView<InboxWidgetView>(templates, {600, 600});
  auto* t = view->transform();
  t->SetLocalPosition({-380, 150, 0});
  view->GetComponentInChildren<Engine::Text>(true)->transform()->SetLocalPosition({0, 265, 0});
  view->weeklyReportButton = MakeButton("WeeklyReportButton", t, {0, 110}, {560, 220});
  auto* weekly = view->weeklyReportButton->transform();
  auto* column = MakeRect("Messages", weekly, {0, 0}, {440, 180});
  view->messagesVerticalLayoutGroup = column->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  // The layout group must leave the pager's height alone. If it controlled or stretched the
  // height, the 440 by 180 page area would no longer match its column.
  view->messagesVerticalLayoutGroup->childControlHeight = false;
  view->messagesVerticalLayoutGroup->childForceExpandHeight = false;
  view->snapScroller = MakePager(column, {440, 180}, 5, 26, view->messageLabels);
  // At 250 with a width of 50 the paging buttons begin at 225, just outside the pager's edge at
  // 220, and end at 275, inside the card's edge at 280.
  view->previousButton = MakeButton("PreviousButton", weekly, {-250, 0}, {50, 80}, "<");
  view->nextButton = MakeButton("NextButton", weekly, {250, 0}, {50, 80}, ">");
  view->dailyReportButton = MakeButton("DailyReportButton", t, {0, -160}, {560, 280});
  auto* daily = view->dailyReportButton->transform();
  // A reference, so the labels land in the view itself and not in a copy.
  auto& section = view->dailyReportSection;
  section.levelNameLabel = MakeText("LevelName", daily, {-140, 100}, {260, 50}, 28);
  section.lessonNameLabel = MakeText("LessonName", daily, {140, 100}, {260, 50}, 28);
  section.studyDurationLabel = MakeText("StudyDuration", daily, {0, 45}, {520, 50}, 26);
  for (int i = 0; i < 3; ++i) {
    // Three columns with centres at -180, 0 and 180, each 170 wide, so 10 units separate them. The
    // count sits above its category in each column.
    const float x = -180.0f + 180.0f * static_cast<float>(i);
    InboxWidgetStatCountItem item;
    item.countLabel = MakeText("Count" + std::to_string(i), daily, {x, -30}, {170, 60}, 36);
    item.categoryLabel = MakeText("Category" + std::to_string(i), daily, {x, -95}, {170, 60}, 20);
    section.statCountItems.push_back(item);
  }
  return view;
}

std::shared_ptr<ViewRegistry> MakeViews(Engine::Transform* templates) {
  // The registry only lists the views. Their objects are children of `templates` and live as long
  // as the canvas does.
  auto registry = std::make_shared<ViewRegistry>();
  // Passed on to the helper functions too, so all templates end up in this one registry in the
  // order of the calls.
  auto add = [&](BaseView* view) { registry->views.push_back(view); };
  // The page size equals that of PageContainer in BuildDashboard; change the two together.
  const Engine::Vector2 page{1440, 1000}, item{340, 70};
  add(MakeView<ActivityIndicatorView>(templates, {200, 200}));
  {
    auto* error = MakeView<ErrorInformationView>(templates, {800, 500});
    auto* t = error->transform();
    error->GetComponentInChildren<Engine::Text>(true)->transform()->SetLocalPosition({0, 180, 0});
    error->title = MakeText("Title", t, {0, 100}, {740, 80}, 40);
    error->message = MakeText("Message", t, {0, -20}, {740, 160}, 30);
    error->closeButton = MakeButton("CloseButton", t, {0, -180}, {240, 80}, "OK");
    add(error);
  }
  {
    auto* bar = MakeView<NavigationBarView>(templates, {420, 1060});
    bar->GetComponentInChildren<Engine::Text>(true)->transform()->SetLocalPosition({0, 500, 0});
    add(bar);
  }
  {
    // The contract keeps this vertical group apart from the default one and from the tab bars,
    // which share its view type.
    auto* group = MakeView<ToggleGroupView>(templates, {380, 880}, "NavBarToggleGroup");
    group->GetComponentInChildren<Engine::Text>(true)->gameObject()->SetActive(false);
    auto* layout = group->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    // The navigation items keep their own height of 70 instead of being stretched to fill the 880
    // units of the group.
    layout->childForceExpandHeight = false;
    layout->childControlHeight = false;
    group->transform()->SetLocalPosition({0, -80, 0});
    add(group);
  }
  {
    auto* button = MakeView<NavigationBarItemView>(templates, item, {}, true);
    button->label = button->GetComponentInChildren<Engine::Text>(true);
    // The template starts unselected, so a copy does not look chosen before the bar selects it.
    button->SetSelected(false);
    add(button);
  }
  {
    auto* header = MakeView<ProfileInformationView>(templates, {380, 80}, {}, true);
    header->transform()->SetLocalPosition({0, 430, 0});
    // The text made by MakeView becomes the profile's name label. Shifted to 40 and narrowed to
    // 280 it starts at -100, to the right of the picture, which ends at -118.
    header->nameLabel = header->GetComponentInChildren<Engine::Text>(true);
    header->nameLabel->rectTransform()->SetAnchoredPosition({40, 0});
    header->nameLabel->rectTransform()->SetSizeDelta({280, 60});
    header->pictureImage = MakeImage("Picture", header->transform(), {-150, 0}, {64, 64});
    // First among its siblings, the picture draws beneath the name.
    header->pictureImage->transform()->SetAsFirstSibling();
    add(header);
  }
  {
    auto* home = MakeView<HomeView>(templates, page);
    home->GetComponentInChildren<Engine::Text>(true)->gameObject()->SetActive(false);
    // The three containers are points at the page's centre. The widget templates bring their own
    // offsets, so moving a widget means changing its template and not its container.
    home->inboxWidgetContainer = MakeRect("InboxWidgetContainer", home->transform(), {0, 0}, {0, 0});
    home->programsProgressWidgetContainer =
        MakeRect("ProgramsProgressWidgetContainer", home->transform(), {0, 0}, {0, 0});
    home->skillsProgressWidgetContainer = MakeRect("SkillsProgressWidgetContainer", home->transform(), {0, 0}, {0, 0});
    add(home);
  }
  add(MakeInboxView(templates));
  add(MakeProgramsProgressView(templates));
  add(MakeSkillsProgressView(templates));
  {
    // Built by hand instead of with MakeView, so the presenter's name is written out here and no
    // name text has to be hidden.
    auto* shown = MakeImage("SpeechAnalysisPresenter", templates, {0, 0}, page);
    shown->SetColor({1, 1, 1, 0});
    auto* view = shown->gameObject()->AddComponent<SpeechAnalysisView>();
    MakeText("Title", view->transform(), {-560, 440}, {300, 70}, 40, "Speech");
    view->tabContentContainer = MakeRect("TabContent", view->transform(), {0, -60}, {1500, 860});
    add(view);
  }
  for (BaseView* popup : std::initializer_list<BaseView*>{
           MakeWeeklyReportView(templates), MakeDailyReportView(templates),
           MakeView<GraphInformationView>(templates, {700, 400}),
           MakeView<GraphInformationView>(templates, {700, 400}, "keywords")})
    add(popup);
  // Each bar brings three contracts: its own name for the group, then for instance
  // "reading.progress" and "reading.portfolio" for its two tabs. The tabs are separate templates
  // and not children of the group.
  for (const char* bar : {"reading", "speech", "writing"}) {
    auto* tabs = MakeView<ToggleGroupView>(templates, {700, 90}, bar);
    tabs->GetComponentInChildren<Engine::Text>(true)->gameObject()->SetActive(false);
    tabs->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    tabs->transform()->SetLocalPosition({0, 440, 0});
    add(tabs);
    for (const char* tab : {".progress", ".portfolio"}) {
      auto* toggle = MakeView<ToggleView>(templates, {320, 80}, std::string(bar) + tab, true);
      toggle->button = toggle->GetComponent<Engine::Button>();
      toggle->label = toggle->GetComponentInChildren<Engine::Text>(true);
      // The underline of the selected tab: 8 units high at -34, so it ends 2 units above the lower
      // edge of the 80-high toggle. It starts disabled and ignores the pointer, so clicks go to
      // the toggle.
      toggle->bgImage = MakeImage("Selected", toggle->transform(), {0, -34}, {300, 8});
      toggle->bgImage->SetColor({0.35f, 0.45f, 0.93f, 1});
      toggle->bgImage->raycastTarget = false;
      toggle->bgImage->SetEnabled(false);
      add(toggle);
    }
  }
  AddWidgetViews(templates, add);
  ProgressTemplates::AddViews(templates, 5, add);
  WeeklyPageTemplates::AddViews(templates, add);
  AddReadingAndPhonemeViews(templates, add);
  AddHandwritingViews(templates, add);
  return registry;
}

// Only lays out objects and loads configuration. The services come later through
// Dashboard::Initialize, so the result is not usable until that has run.
Engine::GameObject* BuildDashboard(Engine::Transform* parent) {
  auto* canvas = PopupSceneKit::MakeCanvas("VazDashboardCanvas", 50);
  // Passing false keeps the canvas's local placement instead of preserving its place in the world.
  // Without a parent the canvas stays at the root.
  if (parent) canvas->SetParent(parent, false);
  auto* dashboard = canvas->gameObject()->AddComponent<Dashboard>();
  // Children draw in the order they are created: the background lies lowest, modals cover pages
  // and navigation, and the activity indicator covers the modals. Reordering these lines changes
  // what lies on top.
  MakeImage("Background", canvas, {0, 0}, {1920, 1080});
  dashboard->navigationBarContainer = MakeRect("NavigationBarContainer", canvas, {-740, 0}, {420, 1060});
  // The navigation bar spans -950 to -530 and the page area -500 to 940, which leaves a gap of 30
  // between them.
  dashboard->pageContainer = MakeRect("PageContainer", canvas, {220, -30}, {1440, 1000});
  dashboard->backButton = MakeButton("BackButton", canvas, {-440, 490}, {120, 70}, "<");
  dashboard->modalContainer = MakeRect("ModalContainer", canvas, {0, 0}, {1920, 1080});
  dashboard->activityIndicatorContainer = MakeRect("ActivityIndicatorContainer", canvas, {0, 0}, {1920, 1080});
  dashboard->defaultViewContainer = MakeRect("DefaultViewContainer", canvas, {0, 0}, {0, 0});
  auto* templates = MakeRect("ViewTemplates", canvas, {0, 0}, {0, 0});
  // Deactivated before the views are created, so the templates never show or become active on the
  // canvas themselves.
  templates->gameObject()->SetActive(false);
  dashboard->viewRegistry = MakeViews(templates);
  // Initialize hands these registries to the composition root, so they have to be loaded by the
  // time it runs.
  dashboard->programConfigRegistry = Configuration::ConfigurationAssets::LoadPrograms();
  dashboard->phonemeConfigRegistry = Configuration::ConfigurationAssets::LoadPhonemes();
  dashboard->navigationBarItemConfigRegistry = Configuration::ConfigurationAssets::LoadNavigationBar();
  dashboard->medalConfigRegistry = Configuration::ConfigurationAssets::LoadMedals();
  dashboard->handwritingConfigRegistry = Configuration::ConfigurationAssets::LoadHandwriting();
  return canvas->gameObject();
}

// Holds the live dashboard together with the inputs it was built from, so Show can tell whether it
// may be reused. The shared pointers keep those services alive, and Destroy clears only the
// instance.
struct FacadeState {
  Engine::Ref<Dashboard> instance;
  std::shared_ptr<VeskData::IVeskData> veskData;
  std::shared_ptr<VeskSpeechModule::IVeskSpeech> veskSpeech;
  std::shared_ptr<VeskHandwritingModule::IVeskHandwriting> veskHandwriting;
  bool useMockData = false;
  std::string languageCode;
};

// Every world gets its own state, so dashboards in different worlds do not replace each other.
Engine::PerWorld<FacadeState> state;

}  // namespace

// Show loads the asset by this same path, so the registration has to happen before the first Show.
void VazDashboardInstance::RegisterTemplate() {
  Engine::Resources::Register(PrefabPath, std::make_shared<Engine::TemplateAsset>("VazDashboardCanvas", &BuildDashboard));
}

// Null before the first successful Show and again after Destroy, so callers have to check.
Dashboard* VazDashboardInstance::Instance() { return state->instance.Get(); }

// Reuses the live dashboard when its inputs are unchanged and otherwise builds a new one. The
// profile provider is not compared; it is used only when a dashboard is built.
void VazDashboardInstance::Show(std::shared_ptr<Repository::Profile::IProfileDataProvider> profileDataProvider,
                                std::shared_ptr<VeskData::IVeskData> veskData,
                                std::shared_ptr<VeskSpeechModule::IVeskSpeech> veskSpeech,
                                std::shared_ptr<VeskHandwritingModule::IVeskHandwriting> veskHandwriting,
                                bool useMockData) {
  // No current language is treated as an empty code, so two calls without a language compare as
  // equal and cause no rebuild.
  const std::string* current = Localization::Localization::CurrentLanguageCode();
  const std::string language = current ? *current : std::string();
  auto& s = *state;
  // A switch from one language code to another, say "en" to "de", is enough to rebuild, even with
  // the same services. On the first call Destroy finds no instance and returns at once.
  if (veskData != s.veskData || veskSpeech != s.veskSpeech || veskHandwriting != s.veskHandwriting ||
      useMockData != s.useMockData || language != s.languageCode)
    Destroy();
  if (!Instance()) {
    // Copied and not moved, because the same arguments are moved into Initialize further down.
    s.veskData = veskData;
    s.veskSpeech = veskSpeech;
    s.veskHandwriting = veskHandwriting;
    s.useMockData = useMockData;
    s.languageCode = language;
    auto asset = ::Resources::Load<Engine::TemplateAsset>(PrefabPath);
    Engine::GameObject* made = asset ? asset->Instantiate(nullptr) : nullptr;
    Dashboard* dashboard = made ? made->GetComponent<Dashboard>() : nullptr;
    // Covers a missing asset, a failed instantiation and an object without the component. Whatever
    // was made is destroyed before the throw, and the instance stays null, so the next Show tries
    // to build again.
    if (!dashboard) {
      if (made) Engine::Destroy(made);
      throw Engine::Exception("Tried to load the VazDashboard prefab but it wasn't found.");
    }
    s.instance = dashboard;
    dashboard->Initialize(std::move(profileDataProvider), std::move(veskData), std::move(veskSpeech),
                          std::move(veskHandwriting), useMockData);
  }
  // Runs for new and reused dashboards alike, so both end up active and on the home page.
  Instance()->Show();
}

// Without an instance this only logs a warning. The hidden dashboard stays alive and can be shown
// again without a rebuild.
void VazDashboardInstance::Hide() {
  if (auto* dashboard = Instance())
    dashboard->Hide();
  else
    Debug::LogWarning("Tried to hide the VazDashboardInstance but it's null.");
}

void VazDashboardInstance::Destroy() {
  auto* dashboard = Instance();
  if (!dashboard) return;
  // The services are disposed while the dashboard's objects still exist, and only then is the
  // object destroyed. Clearing the reference last makes Instance return null at once, so Show can
  // build a successor in the same call.
  dashboard->Dispose();
  Engine::Destroy(dashboard->gameObject());
  state->instance = nullptr;
}

// Generates one forwarding method per use. Without an instance the value is dropped with a warning
// and not kept for later, so call these after Show, and again after a rebuild. For a const
// reference the std::move has no effect on the caller's string; for callbacks passed by value it
// avoids a copy.
#define DASHBOARD_SETTER(Name, Type, Call, Warning)      \
  void VazDashboardInstance::Name(Type value) {          \
    if (auto* dashboard = Instance())                    \
      dashboard->Call(std::move(value));                 \
    else                                                 \
      Debug::LogWarning(Warning);                        \
  }

// The facade's method and the Dashboard method it calls share their name except in the last use,
// where the facade's name ends in Action.
DASHBOARD_SETTER(SetAccountID, const std::string&, SetAccountID,
                 "Tried to set the selected account but the VazDashboardInstance instance is null.")
DASHBOARD_SETTER(SetProfileID, const std::string&, SetProfileID,
                 "Tried to set the selected profile but the VazDashboardInstance instance is null.")
DASHBOARD_SETTER(SetGalleryPath, const std::string&, SetGalleryPath,
                 "Tried to set the selected gallery path but the VazDashboardInstance instance is null.")
DASHBOARD_SETTER(SetCurrentLevel, int, SetCurrentLevel,
                 "Tried to set the current level but the VazDashboardInstance instance is null.")
DASHBOARD_SETTER(SetProfileNameClickedAction, std::function<void(const std::string&)>,
                 SetProfileNameClickedAction, "Tried to set the action butn VazDashboardInstance instance is null")
DASHBOARD_SETTER(GetNativeAudioClipFromLauncherAction, NativeAudioProvider, GetNativeAudioClipFromLauncher,
                 "Tried to set the action butn VazDashboardInstance instance is null")

#undef DASHBOARD_SETTER

}  // namespace VazDashboard
