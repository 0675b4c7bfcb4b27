/*
 * Builds the book scene in code and registers it under both of its names. The main canvas holds
 * the surround, the book with its curl images and turn regions, and the buttons; two further
 * cameras each draw a canvas of their own, out of the main camera's sight, into a texture for the
 * pages. BuildScene creates objects back to front, since later siblings draw over earlier ones,
 * and wires them together through the fields of the book, its curl and its loader. The button
 * callbacks hold checked references, so a click after the book is gone does nothing.
 */
#include "books/reader/BookScene.h"

#include <algorithm>
#include <memory>

#include "activities/common/SceneKit.h"
#include "books/reader/Book.h"
#include "books/reader/BookLaunchHandler.h"
#include "books/reader/BookLoader.h"
#include "books/reader/BookPage.h"
#include "books/reader/BookPageCurl.h"
#include "books/reader/BookPageRaycaster.h"
#include "books/reader/BookSoundManager.h"
#include "books/reader/Narrator.h"
#include "books/reader/SampleBook.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Resources.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "records/detail/LineDataCollection.h"

using Lessons::IBookLauncher;

namespace VeskBook2::Books {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;
using Engine::Vector2;

namespace {

constexpr Vector2 kBookSize{Book::ReferenceWidth, Book::ReferenceHeight};

Engine::RawImage* Picture(std::string name, Engine::Transform* parent, Vector2 position, Vector2 size,
                          Engine::Rect uv = {0, 0, 1, 1}) {
  auto* image =
      Kit::Rect(std::move(name), parent, position, size)->gameObject()->AddComponent<Engine::RawImage>();
  image->uvRect = uv;
  // The page behind it takes the touches (through its canvas's raycaster).
  image->raycastTarget = false;
  return image;
}

// Fills the screen around the book, whatever the screen's shape, with the open page's picture
// grown to cover the screen and dimmed, so the book stands on its own page's scene and never on a
// bare band. The book keeps its own size and place.
class BookSurround : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Book> book;
  Engine::Ref<Engine::RawImage> picture;

 protected:
  // Runs after the frame's updates, so a page turned in this frame already shows its picture here.
  // The index is checked against the list because there may be no current page yet.
  void LateUpdate() override {
    if (!book || !picture) return;
    const auto& pages = Book::Pages();
    const int index = book->CurrentPageIndex();
    if (index >= 0 && index < static_cast<int>(pages.size()) && pages[static_cast<size_t>(index)]) {
      // The closing page has no picture of its own: the last one shown stays.
      auto* image = pages[static_cast<size_t>(index)]->BackgroundImage();
      // The texture is set only when it differs, so an unchanged page costs no new assignment each
      // frame.
      if (image && image->texture() && picture->texture() != image->texture())
        picture->SetTexture(image->texture());
    }
    // Without a texture the image would draw as a plain tinted rectangle over the backdrop.
    picture->SetEnabled(picture->texture() != nullptr);
    const auto screen = Kit::ScreenInUnits(kBookSize);
    // The larger ratio wins, so the picture covers both directions and keeps its shape. On a
    // screen 1.25 times as wide as the book and just as high, it grows by 1.25 both ways and
    // overhangs above and below.
    const float grow = std::max(screen.x / kBookSize.x, screen.y / kBookSize.y);
    picture->rectTransform()->SetSizeDelta(kBookSize * grow);
  }
};

// One page renderer: a camera drawing its own canvas into the renderer's texture.
Book::PageRenderer Renderer(int index, Engine::RectTransform* proxy) {
  auto suffix = std::to_string(index);
  auto* cameraObject = GameObject::Create("PageCamera" + suffix);
  // Renderer 0 stands at x = 10000 and renderer 1 at 20000, with the main camera at 0, so no
  // camera sees another's canvas.
  cameraObject->transform()->SetPosition({10000.0f * (index + 1), 0, -10});
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->orthographic = true;
  camera->clearFlags = Engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = Engine::Color::white();
  // The texture has half the book's size in each direction. The canvas scale of 0.5 below matches
  // it: a full-size page still fills the texture, at one pixel for two units. Change one and the
  // other has to follow.
  camera->targetWidth = static_cast<int>(Book::ReferenceWidth / 2);
  camera->targetHeight = static_cast<int>(Book::ReferenceHeight / 2);
  auto* canvasObject = GameObject::Create("PageCanvas" + suffix);
  canvasObject->AddComponent<Engine::RectTransform>();
  auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
  canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  canvas->planeDistance = 5;
  auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
  scaler->scaleFactor = 0.5f;
  auto* raycaster = canvasObject->AddComponent<UI::BookPageRaycaster>();
  // The canvas is never on screen itself, so the raycaster is given the book's rectangle on the
  // main canvas, where the touches land.
  raycaster->proxyArea = proxy;
  Book::PageRenderer renderer;
  renderer.camera = camera;
  renderer.parent = Kit::Rect("PageParent" + suffix, canvasObject->transform(), {}, kBookSize);
  return renderer;
}

Engine::Button* NavigationButton(const char* name, Engine::Transform* parent, Vector2 at, Book* book,
                                 int index, Theme::Icon icon) {
  auto* button = Kit::IconButton(name, parent, at, {120, 120}, icon);
  // The button's index is the command ClickButton receives: 0 back, 1 home, 2 repeat, 3 forward.
  button->onClick.AddListener([book = Engine::Ref<Book>(book), index] {
    if (book) book->ClickButton(index);
  });
  return button;
}

}  // namespace

void BuildScene(Engine::Scene) {
  auto* mainCamera = GameObject::Create("Main Camera");
  mainCamera->SetTag("MainCamera");
  mainCamera->transform()->SetPosition({0, 0, -10});
  mainCamera->AddComponent<Engine::Camera>()->orthographic = true;
  mainCamera->AddComponent<Engine::AudioListener>();

  // The book's own input module: page hits carry page positions.
  auto* touch = GameObject::Create("TouchSystem");
  touch->AddComponent<Engine::EventSystem>();
  touch->AddComponent<UI::BookInputModule>();

  auto* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Engine::RectTransform>();
  canvasObject->AddComponent<Engine::Canvas>();
  auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
  scaler->uiScaleMode = Engine::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = kBookSize;
  // The whole book on every screen shape: wider or taller screens get room beside or above it,
  // filled by the surround below.
  scaler->screenMatchMode = Engine::ScreenMatchMode::Expand;
  canvasObject->AddComponent<Engine::GraphicRaycaster>();
  auto* root = canvasObject->transform();

  // Under everything: the theme's sky until a page shows, then the open page's picture.
  EngineCore::UI::Theme::AddBackdrop(canvasObject->GetComponent<Engine::Canvas>());
  // Created before the book, so it lies behind it. The tint darkens whatever picture it gets to 72
  // percent, and it stays disabled until BookSurround finds a texture.
  auto* surround =
      Kit::Rect("BookSurround", root, {}, kBookSize)->gameObject()->AddComponent<Engine::RawImage>();
  surround->raycastTarget = false;
  surround->SetColor({0.72f, 0.72f, 0.72f, 1});
  surround->SetEnabled(false);

  auto* bookRect = Kit::Rect("Book", root, {}, kBookSize);
  auto* bookObject = bookRect->gameObject();
  auto* pages = Kit::Rect("Pages", bookRect, {}, kBookSize);
  auto* curl = bookObject->AddComponent<BookAnimatorCurl>();
  auto* pagesParent = Kit::Rect("PagesParent", bookRect, {}, kBookSize);
  curl->pagesParent = pagesParent;
  // One page: half the book's width at its full height.
  Vector2 half{kBookSize.x / 2, kBookSize.y};
  // The uv rectangles cut the picture in two, so the resting halves each show the half for their
  // own side and together make the whole spread.
  curl->nextLeftPageImage = Picture("NextLeftPage", pagesParent, {}, {}, {0, 0, 0.5f, 1});
  curl->nextRightPageImage = Picture("NextRightPage", pagesParent, {}, {}, {0.5f, 0, 0.5f, 1});
  // The resting halves fill their half of the book by their anchors: at anchored position and
  // size delta zero they are home.
  curl->nextLeftPageImage->rectTransform()->SetAnchorMin({0, 0});
  curl->nextLeftPageImage->rectTransform()->SetAnchorMax({0.5f, 1});
  curl->nextRightPageImage->rectTransform()->SetAnchorMin({0.5f, 0});
  curl->nextRightPageImage->rectTransform()->SetAnchorMax({1, 1});
  // The moving halves take the opposite part of the picture from the resting ones: the left image
  // shows the right half and the right image the left half. Swapping these rectangles to match the
  // names would put the wrong page on the turning sheet.
  curl->leftPageImage = Picture("LeftPage", pagesParent, {-half.x / 2, 0}, half, {0.5f, 0, 0.5f, 1});
  curl->rightPageImage = Picture("RightPage", pagesParent, {half.x / 2, 0}, half, {0, 0, 0.5f, 1});
  // This and the next clip are page-sized masks: whatever is placed under them shows only inside
  // their rectangle.
  curl->clippingPlane = Kit::Rect("ClippingPlane", bookRect, {}, half);
  curl->clippingPlane->gameObject()->AddComponent<Engine::Mask>();
  curl->nextPageClip = Kit::Rect("NextPageClip", bookRect, {}, half);
  curl->nextPageClip->gameObject()->AddComponent<Engine::Mask>();
  for (auto* side : {"ShadowLeft", "ShadowRight"}) {
    auto* shadow = Kit::Image(side, bookRect, {}, half);
    shadow->SetColor(Engine::Color(0, 0, 0, 0.25f));
    shadow->raycastTarget = false;
    // The shadows start hidden, and the curl gets their rectangles to place and show them.
    shadow->gameObject()->SetActive(false);
    (std::string(side) == "ShadowLeft" ? curl->shadowLeft : curl->shadowRight) = shadow->rectTransform();
  }

  auto* narrator = bookObject->AddComponent<Narration::Narrator>();
  bookObject->AddComponent<BookSoundManager>();
  bookObject->AddComponent<LineDataCollection>();
  auto* book = bookObject->AddComponent<Book>();
  book->animator = curl;
  book->narrator = narrator;
  book->touchSystem = touch;
  book->pageParent = pages;
  // The two renderers need different indices, as the index sets the camera's place. Both take
  // touches through the same book rectangle.
  book->currentPageRenderer = Renderer(0, bookRect);
  book->transitionPageRenderer = Renderer(1, bookRect);
  book->WhiteRawImage = {curl->nextLeftPageImage, curl->nextRightPageImage};

  // The regions are centred a quarter of the book's width left and right of the middle, so each
  // spans one page. At 80 percent of the height they leave a tenth free at the top and at the
  // bottom.
  for (auto [name, side, x] : {std::tuple{"LeftRegion", PageSide::Left, -half.x / 2},
                               std::tuple{"RightRegion", PageSide::Right, half.x / 2}}) {
    auto* region = Kit::Rect(name, bookRect, {x, 0}, {half.x, half.y * 0.8f})
                       ->gameObject()
                       ->AddComponent<BookPageTurnRegion>();
    region->page = side;
    // Turning by touch is off until the region is enabled after the build.
    region->SetEnabled(false);
    book->regions.emplace_back(region);
  }

  // The order in this list equals the command numbers 0 to 2. The forward button is kept out of
  // it, so the loop below leaves that one visible.
  book->navigationButtons = {
      NavigationButton("PrevButton", root, {-900, -480}, book, 0, Theme::Icon::Back),
      NavigationButton("HomeButton", root, {-760, -480}, book, 1, Theme::Icon::Home),
      NavigationButton("RepeatButton", root, {760, -480}, book, 2, Theme::Icon::Restart)};
  // The forward turn; the next button (shown on the closing page) goes on to the next activity.
  NavigationButton("ForwardButton", root, {900, 0}, book, 3, Theme::Icon::Next);
  book->nextButton = Kit::IconButton("NextButton", root, {900, -480}, {120, 120}, Theme::Icon::Check);
  // The last page is created further down; the callback reads it from the book at the click, so
  // the order does not matter.
  book->nextButton->onClick.AddListener([book = Engine::Ref<Book>(book)] {
    if (book && book->lastPage) book->lastPage->LastPageClick(true);
  });
  // Only the pictures are switched off. The objects and their buttons stay active, so showing a
  // button again means enabling its image and its icon.
  for (auto& button : book->navigationButtons) {
    button->GetComponent<Engine::Image>()->SetEnabled(false);
    if (auto* icon = button->transform()->Find("Icon"))
      icon->GetComponent<Engine::Image>()->SetEnabled(false);
  }

  auto* fill = canvasObject->AddComponent<BookSurround>();
  fill->book = book;
  fill->picture = surround;

  // The closing page has an object of its own outside the canvas. Both ways out go through it: the
  // next button passes true, the back button false.
  auto* lastPage = GameObject::Create("LastPage")->AddComponent<BookLastPage>();
  book->lastPage = lastPage;
  auto* back = Kit::IconButton("BackButton", root, {-900, 480}, {120, 120}, Theme::Icon::Close);
  back->onClick.AddListener([lastPage = Engine::Ref<BookLastPage>(lastPage)] {
    if (lastPage) lastPage->LastPageClick(false);
  });
  book->backButton = back->gameObject();

  // Added last under the root, so it lies over the book and all the buttons. Alpha zero keeps it
  // invisible, and unlike the shadows it keeps its default raycast setting.
  auto* block = Kit::Image("LoadingBlock", root, {}, {4000, 4000});
  block->SetColor(Engine::Color(1, 1, 1, 0));
  book->loadingBlock = block->gameObject();

  auto* loaderObject = GameObject::Create("BookLoader");
  auto* loader = loaderObject->AddComponent<BookLoader>();
  auto* assetLoader = loaderObject->AddComponent<BookAssetLoader>();
  // The loader object is not part of the canvas; it reaches the book and the asset loader only
  // through these two fields.
  loader->book = book;
  loader->assetLoader = assetLoader;
}

void RegisterScenes() {
  // Both names share one builder, so a change to BuildScene affects both scenes.
  for (const char* name : {kBookScene, kBook2Scene}) Engine::SceneManager::RegisterScene(name, &BuildScene);
  RegisterEndPage();
  RegisterSampleBook();
  IBookLauncher::Install(std::make_shared<BookLaunchHandler>());
}

}  // namespace VeskBook2::Books
