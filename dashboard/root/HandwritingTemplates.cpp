/*
 * Builds the view templates of the handwriting pages in code, each a small tree of panels, images,
 * texts and buttons under the given parent. Each helper makes a view, stores the parts to be
 * changed later in the view's fields and passes the finished view to the add callback. Parts made
 * later are drawn over earlier ones, so the order of the calls matters. Pictures and empty-state
 * texts start switched off, and texts and pictures laid over a button do not take touches.
 */
#include "dashboard/root/HandwritingTemplates.h"

#include <string>

#include "dashboard/analysis/handwriting/HandwritingActivityItemView.h"
#include "dashboard/analysis/handwriting/HandwritingAnalysis.h"
#include "dashboard/analysis/handwriting/HandwritingGallery.h"
#include "dashboard/analysis/handwriting/HandwritingGalleryItem.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolioFilter.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolioItem.h"
#include "dashboard/analysis/handwriting/HandwritingToggle.h"
#include "dashboard/analysis/handwriting/Photo.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/analysis/handwriting/WritingAnalysis.h"
#include "dashboard/root/TemplateKit.h"
#include "dashboard/widgets/Artwork.h"
#include "engine/localization/Localization.h"
#include "engine/popups/PopupSceneKit.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {

namespace {

using PopupSceneKit::MakeButton;
using PopupSceneKit::MakeImage;
using PopupSceneKit::MakePanel;
using PopupSceneKit::MakeRect;
using PopupSceneKit::MakeText;
using TemplateKit::Template;

// Deep enough that white reads on it (4.5:1).
const Engine::Color kAccent{0.16f, 0.33f, 0.75f, 1};

// Makes six toggles of one view type and name, told apart by the id given to Template. The ids and
// text keys are parallel arrays, so a new category needs an entry at the same place in both and a
// higher loop limit.
void AddCategoryToggles(Engine::Transform* templates, const std::function<void(BaseView*)>& add) {
  const char* ids[] = {"all", "lines", "letters", "shapes", "numbers", "keywords"};
  const char* names[] = {"ALL",
                         "DASHBOARD_HANDWRITING_LINES",
                         "DASHBOARD_HANDWRITING_LETTERS",
                         "DASHBOARD_HANDWRITING_SHAPES",
                         "DASHBOARD_HANDWRITING_NUMBERS",
                         "DASHBOARD_KEYWORDS"};
  for (int i = 0; i < 6; ++i) {
    auto* view = Template<HandwritingToggleView>(templates, "HandwritingToggleView", {160, 70}, ids[i]);
    auto* t = view->transform();
    auto* face = MakeImage("Background", t, {0, 0}, {160, 70});
    view->background = face;
    view->backgroundSelectedColor = kAccent;
    view->backgrounDeselectedColor = {0.93f, 0.95f, 1, 1};
    // The face and the label both start in their deselected colours, so a toggle looks right
    // before its state is first set.
    face->SetColor(view->backgrounDeselectedColor);
    view->toggle = face->gameObject()->AddComponent<Engine::Toggle>();
    view->toggle->targetGraphic = face;
    // The built-in transition is off because the view carries its own selected and deselected
    // colours.
    view->toggle->toggleTransition = Engine::Toggle::ToggleTransition::None;
    view->label = MakeText("Text", t, {0, 0}, {150, 60}, 26, Localization::Localization::LT(names[i]));
    // The toggle sits on the face, and the label is the face's sibling, not its child. A label
    // that took touches would keep them from the toggle.
    view->label->raycastTarget = false;
    view->labelSelectedColor = {1, 1, 1, 1};
    view->labelDeselectedColor = {0.2f, 0.24f, 0.35f, 1};
    view->label->SetColor(view->labelDeselectedColor);
    add(view);
  }
}

void AddProgressTab(Engine::Transform* templates, const std::function<void(BaseView*)>& add) {
  auto* view = Template<HandwritingAnalysisView>(templates, "HandwritingAnalysisView", {1400, 860});
  auto* t = view->transform();
  auto* selector = MakeRect("SelectorContent", t, {0, 360}, {1100, 80});
  // The selector and graph areas are left empty here and stored in the view, to be filled when the
  // tab is in use.
  view->selectorContent = selector;
  auto* graph = MakeRect("GraphContent", t, {0, -60}, {900, 420});
  view->graphContent = graph;
  auto* empty = MakeText("NoData", t, {0, 235}, {1000, 120}, 32,
                         Localization::Localization::LT("DASHBOARD_NO_HANDWRITING_YET"));
  empty->raycastTarget = false;
  empty->gameObject()->SetActive(false);
  // The game object is stored, not the text, because the whole object is switched on and off.
  view->noDataObject = empty->gameObject();
  auto* legend = MakeRect("Legend", t, {0, -340}, {900, 50});
  // The legend texts are fixed once built, so the view keeps no pointer to them.
  MakeText("Accuracy", legend, {-150, 0}, {280, 44}, 26, Localization::Localization::LT("DASHBOARD_ACCURACY"))
      ->raycastTarget = false;
  MakeText("Speed", legend, {150, 0}, {280, 44}, 26, Localization::Localization::LT("DASHBOARD_SPEED"))
      ->raycastTarget = false;
  add(view);
}

// Adds four templates: the filter bar, a single tile, the tab that holds both, and the activity
// row that shows the same tiles side by side.
void AddPortfolioTab(Engine::Transform* templates, const std::function<void(BaseView*)>& add) {
  {
    auto* view =
        Template<HandwritingPortfolioFilterView>(templates, "HandwritingPortfolioFilterView", {700, 70});
    auto* t = view->transform();
    view->periodButton = MakeButton("PeriodButton", t, {-180, 0}, {320, 64},
                                    Localization::Localization::LT("DASHBOARD_PERIOD"));
    // The search includes inactive children, so a text that MakeButton left switched off is found
    // too, and no second one is laid over it.
    view->periodText = view->periodButton->GetComponentInChildren<Engine::Text>(true);
    if (!view->periodText)
      view->periodText = MakeText("Text", view->periodButton->transform(), {0, 0}, {300, 56}, 26);
    // Set on both paths, since a text made just above has no wording yet. The second button below
    // follows the same steps.
    view->periodText->SetText(Localization::Localization::LT("DASHBOARD_PERIOD"));
    view->programButton = MakeButton("CategoryButton", t, {180, 0}, {320, 64},
                                     Localization::Localization::LT("DASHBOARD_ACTIVITY"));
    view->programText = view->programButton->GetComponentInChildren<Engine::Text>(true);
    if (!view->programText)
      view->programText = MakeText("Text", view->programButton->transform(), {0, 0}, {300, 56}, 26);
    view->programText->SetText(Localization::Localization::LT("DASHBOARD_ACTIVITY"));
    view->localizedTextsForItemPickerTitle = {"DASHBOARD_PHOTOS_FROM", "DASHBOARD_ACTIVITY"};
    add(view);
  }
  {
    auto* view =
        Template<HandwritingPortfolioItemView>(templates, "HandwritingPortfolioItemView", {220, 220});
    auto* t = view->transform();
    auto* face = MakePanel("Face", t, {0, 0}, {220, 220});
    // The button is on the face, while the icon and label are its siblings laid on top. Both are
    // therefore closed to touches, so that a tap anywhere on the tile reaches the button.
    view->itemButton = face->gameObject()->AddComponent<Engine::Button>();
    view->iconImage = MakeImage("Icon", t, {0, 0}, {160, 160});
    view->iconImage->raycastTarget = false;
    // Off until an item brings an icon; an item without one is shown by its label instead.
    view->iconImage->SetEnabled(false);
    view->labelText = MakeText("Label", t, {0, 0}, {200, 120}, 36);
    view->labelText->raycastTarget = false;
    view->labelText->SetColor({1, 1, 1, 1});
    add(view);
  }
  {
    auto* view = Template<HandwritingPortfolioView>(templates, "HandwritingPortfolioView", {1400, 860});
    auto* t = view->transform();
    view->filterContent = MakeRect("FilterContent", t, {0, 380}, {1360, 70});
    auto* content = MakeRect("ActivityItemContent", t, {0, -50}, {1360, 740});
    auto* grid = content->gameObject()->AddComponent<Engine::GridLayoutGroup>();
    grid->cellSize = {220, 220};
    grid->spacing = {24, 24};
    grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Five tiles of 220 with four gaps of 24 take 1196 of the 1360 width; a sixth would need 1440.
    // In height, three rows take 708 of 740.
    grid->constraintCount = 5;
    view->activityItemContent = content;
    auto* empty = MakeText("EmptyState", t, {0, -50}, {1000, 100}, 34,
                           Localization::Localization::LT("DASHBOARD_NO_HANDWRITING_PHOTOS"));
    empty->raycastTarget = false;
    empty->gameObject()->SetActive(false);
    // Starts hidden and is switched as an object, so its own active flag tells whether the empty
    // state is shown.
    view->emptyState = empty->gameObject();
    add(view);
  }
  {
    // An activity row: its icon and title on the left, its tiles in a row beside them.
    auto* view = Template<HandwritingActivityItemView>(templates, "HandwritingActivityItemView", {1360, 260});
    auto* t = view->transform();
    view->iconImage = MakeImage("Icon", t, {-600, 40}, {120, 120});
    view->iconImage->raycastTarget = false;
    view->iconImage->SetEnabled(false);
    view->titleText = MakeText("Title", t, {-600, -70}, {150, 60}, 28);
    view->titleText->raycastTarget = false;
    // The area spans x from -490 to 670, clear of the title, whose right edge is at -525, and
    // inside the row's half width of 680.
    auto* items = MakeRect("ItemContent", t, {90, 0}, {1160, 240});
    auto* row = items->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    // Four tiles of 220 with gaps of 20 take 940 of the 1160 width; five would take 1180.
    row->spacing = 20;
    view->itemContent = items;
    add(view);
  }
}

void AddGalleryViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add) {
  const Engine::Vector2 cell{300, 300};
  // A thumbnail tile, and the take-photo tile that opens the camera.
  for (const char* contract : {"", "photo"}) {
    // Made into a std::string so that the text is compared; comparing two char pointers would
    // compare addresses.
    const bool takePhoto = std::string(contract) == "photo";
    auto* view =
        Template<HandwritingGalleryItemView>(templates, "HandwritingGalleryItemView", cell, contract);
    auto* t = view->transform();
    auto* face = MakePanel("Face", t, {0, 0}, cell);
    face->SetColor(takePhoto ? kAccent : Engine::Color{0.93f, 0.95f, 1, 1});
    view->itemButton = face->gameObject()->AddComponent<Engine::Button>();
    view->image = MakeImage("Image", t, {0, 0}, {280, 280});
    view->image->raycastTarget = false;
    // Kept off until a photo is set, so that the coloured face shows through, with the plus sign
    // and caption on the take-photo tile.
    view->image->SetEnabled(false);
    if (takePhoto) {
      MakeText("Plus", t, {0, 40}, {200, 140}, 90, "+")->raycastTarget = false;
      MakeText("Caption", t, {0, -80}, {280, 60}, 30,
               Localization::Localization::LT("DASHBOARD_NAV_PHOTO_CAPTURE"))
          ->raycastTarget = false;
    }
    add(view);
  }
  auto* view = Template<HandwritingGalleryView>(templates, "HandwritingGalleryView", {1440, 1000});
  auto* t = view->transform();
  view->descriptionText = MakeText("Description", t, {0, 430}, {1300, 80}, 34);
  view->descriptionText->raycastTarget = false;
  auto* viewport = MakeImage("List", t, {0, -60}, {1340, 860});
  // Fully transparent, but still a graphic that takes touches, so a drag that starts in a gap
  // between tiles scrolls the list.
  viewport->SetColor({1, 1, 1, 0});
  viewport->gameObject()->AddComponent<Engine::RectMask2D>();
  auto* scroll = viewport->gameObject()->AddComponent<Engine::ScrollRect>();
  // With its pivot at the top edge and y at 430, half the viewport's 860, the content starts at
  // the top of the list and grows downwards. Its height of 0 is replaced by the size fitter as
  // rows are added.
  auto* content = MakeRect("Content", viewport->transform(), {0, 430}, {1340, 0});
  content->SetPivot({0.5f, 1});
  auto* grid = content->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  grid->cellSize = cell;
  grid->spacing = {24, 24};
  grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
  // Four cells of 300 with three gaps of 24 take 1272 of the 1340 width; a fifth would need 1596.
  grid->constraintCount = 4;
  content->gameObject()->AddComponent<Engine::ContentSizeFitter>()->verticalFit =
      Engine::ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = Engine::Ref<Engine::RectTransform>(content);
  scroll->horizontal = false;
  scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
  view->scrollRect = scroll;
  view->content = content;
  // The placeholders live in the same grid as the photo tiles. Inactive ones take no cell, so they
  // leave no holes until they are switched on, and the view keeps them in index order.
  for (int i = 0; i < HandwritingGalleryPresenter::DefaultPhotoCount; ++i) {
    auto* placeholder = MakePanel("Placeholder" + std::to_string(i), content, {0, 0}, cell);
    placeholder->SetColor({0.9f, 0.91f, 0.94f, 1});
    placeholder->raycastTarget = false;
    // An empty tile says so.
    MakeText("Empty", placeholder->transform(), {0, 0}, {260, 120}, 28,
             Localization::Localization::LT("DASHBOARD_NO_PHOTO_YET"))
        ->raycastTarget = false;
    placeholder->gameObject()->SetActive(false);
    view->defaultItem.push_back(placeholder->gameObject());
  }
  add(view);
}

void AddPhotoViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add) {
  {
    auto* view = Template<PhotoCaptureView>(templates, "PhotoCaptureView", {800, 600});
    auto* t = view->transform();
    MakePanel("Background", t, {0, 0}, {800, 600})->raycastTarget = false;
    MakeText("Title", t, {0, 255}, {700, 60}, 34,
             Localization::Localization::LT("DASHBOARD_NAV_PHOTO_CAPTURE"))
        ->raycastTarget = false;
    // Where the chosen picture shows: a light frame under each preview until there is one.
    for (float x : {-190.0f, 190.0f}) {
      auto* frame = MakeImage("PreviewFrame", t, {x, 40}, {340, 300});
      frame->SetSprite(Artwork::White());
      frame->SetColor({0.93f, 0.95f, 1, 0.35f});
      frame->raycastTarget = false;
      // Until a picture is chosen the frame says so; the picture covers it.
      MakeText("Empty", frame->transform(), {0, 0}, {300, 120}, 28,
               Localization::Localization::LT("DASHBOARD_NO_PHOTO_YET"))
          ->raycastTarget = false;
    }
    view->photoPreviewImage = MakeImage("PhotoPreview", t, {-190, 40}, {340, 300});
    view->albumPreviewImage = MakeImage("AlbumPreview", t, {190, 40}, {340, 300});
    for (Engine::Image* preview : {view->photoPreviewImage.Get(), view->albumPreviewImage.Get()}) {
      preview->raycastTarget = false;
      // Disabled until a picture is chosen, which keeps the frame and its text below in sight.
      preview->SetEnabled(false);
    }
    view->cameraCaptureButton = MakeButton("CameraButton", t, {-250, -220}, {220, 80},
                                           Localization::Localization::LT("DASHBOARD_CAMERA"));
    view->albumCaptureButton =
        MakeButton("AlbumButton", t, {0, -220}, {220, 80}, Localization::Localization::LT("DASHBOARD_ALBUM"));
    view->cancelButton = MakeButton("CancelButton", t, {250, -220}, {220, 80},
                                    Localization::Localization::LT("DASHBOARD_CANCEL"));
    add(view);
  }
  {
    auto* view = Template<PhotoView>(templates, "PhotoView", {1440, 1000});
    auto* t = view->transform();
    auto* back = MakeImage("Background", t, {0, 0}, {1440, 1000});
    // The dark sheet still takes touches, unlike the photo on it, so a tap beside the picture does
    // not reach the page behind.
    back->SetColor({0, 0, 0, 0.85f});
    view->image = MakeImage("Photo", t, {0, 0}, {1300, 900});
    view->image->raycastTarget = false;
    view->image->SetEnabled(false);
    // The picture is fitted into 1300 by 900 without stretching: one of 2000 by 1000 is shown at
    // 1300 by 650.
    view->image->preserveAspect = true;
    // Made after the photo because the two overlap: the photo reaches x 650 and y 450, while the
    // button starts at x 610 and y 400.
    view->closeButton = MakeButton("CloseButton", t, {650, 440}, {80, 80}, "X");
    add(view);
  }
}

}  // namespace

// Calls add once for each finished template before it returns, seventeen times in all: the page,
// six toggles, the progress tab, four portfolio views, three gallery views and two photo popups.
void AddHandwritingViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add) {
  {
    auto* view = Template<WritingAnalysisView>(templates, "WritingAnalysisView", {1440, 1000});
    MakeText("Title", view->transform(), {-560, 440}, {300, 70}, 40,
             Localization::Localization::LT("DASHBOARD_NAV_HANDWRITING_ANALYSIS"));
    // The same 1400 by 860 as the progress and portfolio tab views, so either one fills it
    // exactly.
    view->tabContentContainer = MakeRect("TabContent", view->transform(), {0, -60}, {1400, 860});
    add(view);
  }
  AddCategoryToggles(templates, add);
  AddProgressTab(templates, add);
  AddPortfolioTab(templates, add);
  AddGalleryViews(templates, add);
  AddPhotoViews(templates, add);
}

}  // namespace VazDashboard
