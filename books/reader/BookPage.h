#pragma once
// One page of a book: a rectangle with the background picture on its raw image and, below it,
// the page's texts, pictures, sounds, animations and game. A page holds its assets only while
// the controller keeps it near the current page: loading and unloading sweep every page object
// of the page (components that implement IPageObject, in hierarchy order).
//
// States: unloaded -> loading -> loaded, and back to unloaded from either. A failed background
// is logged and leaves the page without one; the page still counts as loaded.
#include <optional>
#include <vector>

#include "books/reader/IPageObject.h"
#include "books/reader/TextureManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace VeskBook2::Pages {

class BookPageText;

class BookPage : public Engine::MonoBehaviour {
 public:
  Engine::RectTransform* RectTransform() const { return rectTransform_.Get(); }
  bool IsLoading() const { return isLoading_; }
  bool IsLoaded() const { return isLoaded_; }
  bool IsLoadingOrLoaded() const { return isLoading_ || isLoaded_; }
  std::optional<Assets::TextureAssetLink>& PageTexture() { return pageTexture_; }
  void SetPageTexture(std::optional<Assets::TextureAssetLink> link) { pageTexture_ = std::move(link); }
  const std::vector<Engine::Ref<BookPageText>>& PageTexts() const { return pageTexts_; }
  void SetPageTexts(std::vector<Engine::Ref<BookPageText>> texts) { pageTexts_ = std::move(texts); }
  Engine::RawImage* BackgroundImage() const { return backgroundImage_.Get(); }

  void LoadPage();
  Engine::Routine LoadPageAsync(bool loadConcurrently);
  void UnloadPage();
  // Stops and resets every page animation among the active children, resets every button disabler.
  void StopAllAnimations();
  // Authoring default: the active texts of the page in hierarchy order.
  void Reset();

 protected:
  void Awake() override;
  void OnDestroy() override { UnloadPage(); }

 private:
  std::vector<IPageObject*> LivePageObjects() const;

  Engine::Ref<Engine::RectTransform> rectTransform_;
  Engine::Ref<Engine::RawImage> backgroundImage_;
  bool isLoading_ = false;
  bool isLoaded_ = false;
  std::optional<Assets::TextureAssetLink> pageTexture_;
  std::vector<Engine::Ref<BookPageText>> pageTexts_;
  std::vector<Engine::Ref<Engine::Component>> pageObjects_;
};

// A picture on a page: its texture comes through a link loaded with the page; taps are
// delivered only where the picture's alpha reaches the threshold.
class BookPageImage : public Engine::MonoBehaviour, public IPageObject, public Engine::CanvasRaycastFilter {
 public:
  std::optional<Assets::TextureAssetLink>& Texture() { return texture_; }
  void SetTexture(std::optional<Assets::TextureAssetLink> link) { texture_ = std::move(link); }
  float AlphaHitTestThreshold() const { return alphaHitTestThreshold_; }
  void SetAlphaHitTestThreshold(float value);

  void Load() override;
  Engine::Routine LoadAsync(bool loadConcurrently) override;
  void Unload() override { UnloadImage(); }
  void UnloadImage();
  bool IsRaycastLocationValid(Engine::Vector2 screenPoint, const Engine::Camera* eventCamera) const override;

 protected:
  void Awake() override;
  void OnDestroy() override { UnloadImage(); }

 private:
  Engine::RawImage* Image();
  Engine::Ref<Engine::RectTransform> rectTransform_;
  Engine::Ref<Engine::RawImage> image_;
  std::optional<Assets::TextureAssetLink> texture_;
  float alphaHitTestThreshold_ = 0;
};

}  // namespace VeskBook2::Pages
