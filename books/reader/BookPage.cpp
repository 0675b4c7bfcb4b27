/*
 * Loads and unloads a page's background and page objects, either at once or as a routine spread
 * over frames. Both ways share isLoading_ and isLoaded_: UnloadPage clears them, and LoadPageAsync
 * tests isLoading_ between its steps to notice that the page was given up meanwhile. BookPageImage
 * is one such page object; it loads its texture through a link and filters taps by pixel alpha.
 */
#include "books/reader/BookPage.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "books/reader/AnimationBase.h"
#include "books/reader/BookPageText.h"
#include "books/reader/ButtonDisabler.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace VeskBook2::Pages {

void BookPage::Awake() {
  rectTransform_ = dynamic_cast<Engine::RectTransform*>(transform());
  backgroundImage_ = GetComponent<Engine::RawImage>();
  pageObjects_.clear();
  // Inactive children are included, and the list is built once: a page object added after Awake is
  // not loaded or unloaded with the page.
  for (auto* object : gameObject()->GetComponentsInChildren<IPageObject>(true))
    pageObjects_.emplace_back(dynamic_cast<Engine::Component*>(object));
}

std::vector<IPageObject*> BookPage::LivePageObjects() const {
  std::vector<IPageObject*> out;
  // An entry whose reference yields null fails the cast and is left out, so callers can use the
  // result without null tests.
  for (auto& component : pageObjects_)
    if (auto* object = dynamic_cast<IPageObject*>(component.Get())) out.push_back(object);
  return out;
}

void BookPage::LoadPage() {
  // Returns as well while a LoadPageAsync is under way, so after this call the page may still be
  // loading.
  if (IsLoadingOrLoaded()) return;
  isLoading_ = true;
  if (pageTexture_) {
    std::shared_ptr<Engine::Texture2D> texture;
    // A container that cannot be read leaves the page without a background; it still loads.
    try {
      texture = pageTexture_->Load();
    } catch (const std::exception& error) {
      Engine::Log::Exception(error);
    }
    if (!texture)
      Debug::LogError(Engine::Format("Failed to load book page background1: {0}", pageTexture_->AssetPath()));
    if (backgroundImage_) backgroundImage_->SetTexture(texture);
  } else {
    Debug::LogError("Failed to load book page background because none was set!");
  }
  for (auto* object : LivePageObjects()) object->Load();
  isLoading_ = false;
  isLoaded_ = true;
}

Engine::Routine BookPage::LoadPageAsync(bool loadConcurrently) {
  if (isLoaded_) co_return;
  if (isLoading_) {
    // A second caller starts nothing and waits for the first load to end. UnloadPage ends the wait
    // too, so the caller cannot take the page as loaded without asking IsLoaded().
    co_await Engine::WaitWhile([this] { return isLoading_; });
    co_return;
  }
  isLoading_ = true;
  if (pageTexture_) {
    auto request = pageTexture_->LoadAsync();
    if (!request) {
      Debug::LogError(Engine::Format("Failed to load book page background3: {0}", pageTexture_->AssetPath()));
      if (backgroundImage_) backgroundImage_->SetTexture(nullptr);
    } else {
      co_await request;
      if (request->IsAborted()) co_return;
      auto texture = request->AssetAs<Engine::Texture2D>();
      if (!texture)
        Debug::LogError(
            Engine::Format("Failed to load book page background2: {0}", pageTexture_->AssetPath()));
      if (backgroundImage_) backgroundImage_->SetTexture(texture);
      // UnloadPage cleared the flag during the wait. The texture arrived after that call, so the
      // link is unloaded once more and the page objects are not started.
      if (!isLoading_) {
        pageTexture_->Unload();
        co_return;
      }
    }
  } else {
    Debug::LogError("Failed to load book page background because none was set!");
  }
  auto objects = LivePageObjects();
  if (loadConcurrently) {
    // All loads are started before the first wait, so they overlap and the whole takes about as
    // long as the slowest. The other branch starts an object only when the one before it has
    // finished.
    std::vector<Engine::RoutineHandle> started;
    for (auto* object : objects) {
      if (!isLoading_) co_return;
      started.push_back(StartRoutine(object->LoadAsync(true)));
    }
    for (auto& handle : started) co_await Engine::WaitUntil([&handle] { return handle.IsDone(); });
  } else {
    for (auto* object : objects) {
      if (!isLoading_) co_return;
      co_await object->LoadAsync(false);
    }
  }
  isLoading_ = false;
  isLoaded_ = true;
}

void BookPage::UnloadPage() {
  // OnDestroy calls this too; a page that was not loading or loaded has nothing to release and
  // keeps its active state.
  if (!IsLoadingOrLoaded()) return;
  // The flags go first, since a suspended LoadPageAsync reads them when it resumes. The image lets
  // go of the texture before the link unloads it.
  isLoading_ = false;
  isLoaded_ = false;
  gameObject()->SetActive(false);
  if (backgroundImage_) backgroundImage_->SetTexture(nullptr);
  if (pageTexture_) pageTexture_->Unload();
  for (auto* object : LivePageObjects()) object->Unload();
}

void BookPage::StopAllAnimations() {
  for (auto* animation : gameObject()->GetComponentsInChildren<Animation::AnimationBase>(false))
    animation->StopAndReset();
  for (auto* disabler : gameObject()->GetComponentsInChildren<UI::ButtonDisabler>(false))
    disabler->ResetButton();
}

void BookPage::Reset() {
  pageTexts_.clear();
  for (auto* text : gameObject()->GetComponentsInChildren<BookPageText>(false)) pageTexts_.emplace_back(text);
}

// ---- picture ----------------------------------------------------------------------------------

void BookPageImage::Awake() {
  rectTransform_ = dynamic_cast<Engine::RectTransform*>(transform());
  image_ = GetComponent<Engine::RawImage>();
}

Engine::RawImage* BookPageImage::Image() {
  // Looked up on demand because BookPage also loads inactive pictures, whose Awake may not have
  // run yet.
  if (!image_) image_ = GetComponent<Engine::RawImage>();
  return image_.Get();
}

void BookPageImage::SetAlphaHitTestThreshold(float value) {
  // A value of 1.5 is stored as 1 and -0.2 as 0; 0 turns the pixel test off.
  alphaHitTestThreshold_ = std::clamp(value, 0.0f, 1.0f);
}

void BookPageImage::Load() {
  if (!texture_) {
    Debug::LogError("Failed to load book page image because it was not set!");
    return;
  }
  auto texture = texture_->Load();
  if (!texture) {
    Debug::LogError(Engine::Format("Failed to load book page image: {0}", texture_->AssetPath()));
    return;
  }
  if (auto* image = Image()) image->SetTexture(texture);
}

Engine::Routine BookPageImage::LoadAsync(bool) {
  if (!texture_) {
    Debug::LogError("Failed to load book page image because it was not set!");
    co_return;
  }
  auto request = texture_->LoadAsync();
  if (!request) {
    Debug::LogError(Engine::Format("Failed to load book page image: {0}", texture_->AssetPath()));
    co_return;
  }
  co_await request;
  // An aborted request or a failed load returns before SetTexture, so the image keeps whatever it
  // showed.
  if (request->IsAborted()) co_return;
  auto texture = request->AssetAs<Engine::Texture2D>();
  if (!texture) {
    Debug::LogError(Engine::Format("Failed to load book page image: {0}", texture_->AssetPath()));
    co_return;
  }
  if (auto* image = Image()) image->SetTexture(texture);
}

void BookPageImage::UnloadImage() {
  // Uses image_ directly: the load methods set textures through Image(), which fills image_, so if
  // it is empty no texture was set.
  if (auto* image = image_.Get()) image->SetTexture(nullptr);
  if (texture_) texture_->Unload();
}

bool BookPageImage::IsRaycastLocationValid(Engine::Vector2 screenPoint,
                                           const Engine::Camera* eventCamera) const {
  auto* rect = rectTransform_.Get();
  Engine::Vector2 local;
  if (!rect || !Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint,
                                                                                 eventCamera, local))
    return false;
  if (alphaHitTestThreshold_ <= 0) return true;
  if (alphaHitTestThreshold_ > 1) return false;
  auto area = rect->rect();
  // Moves the origin from the pivot to the lower left corner. In a picture 200 wide with pivot x
  // 0.5, a local x of -50 becomes 50.
  local.x += rect->pivot().x * area.width;
  local.y += rect->pivot().y * area.height;
  auto* image = image_.Get();
  auto texture = image ? Engine::AssetAs<Engine::Texture2D>(image->texture()) : nullptr;
  // Without a texture there is no alpha to test, so the whole rectangle takes taps.
  if (!texture) return true;
  auto uv = image->uvRect;
  // Maps the point into the visible part of the texture. For x 50 of 200 and a uvRect from 0 to 1,
  // u is 0.25, which is pixel 128 in a texture 512 wide.
  float u = uv.xMin() + (uv.xMax() - uv.xMin()) * (local.x / area.width);
  float v = uv.yMin() + (uv.yMax() - uv.yMin()) * (local.y / area.height);
  int px = static_cast<int>(std::lround(u * texture->width()));
  int py = static_cast<int>(std::lround(v * texture->height()));
  // Rounding can reach the width itself: u = 1 gives pixel 512 of 512, which does not exist, so
  // the tap is refused.
  if (px < 0 || py < 0 || px >= texture->width() || py >= texture->height()) return false;
  try {
    return texture->GetPixel(px, py).a >= alphaHitTestThreshold_;
  } catch (const std::exception& error) {
    Debug::LogError(
        Engine::Format("Using an alpha hit test threshold greater than 0 on BookPageImage whose texture "
                       "cannot be read.\nError: {0}",
                       std::string(error.what())));
    // A texture whose pixels cannot be read accepts the tap, so the picture still responds.
    return true;
  }
}

}  // namespace VeskBook2::Pages
