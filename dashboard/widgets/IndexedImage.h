#pragma once
// Shows one of several images, picked by index or by a fraction from 0 to 1, fading between them;
// the score view's images.
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "platform/scene/GameObject.h"

namespace Engine {
class Image;
}

namespace VazDashboard {

class IIndexedImageView : public virtual IView {
 public:
  virtual int ImageCount() const = 0;
  virtual void SetImageIndex(int index) = 0;
};

class IndexedImagePresenter {
 public:
  IIndexedImageView* View = nullptr;
  int ImageIndex() const { return imageIndex; }
  void SetImageIndex(int index) { SelectImageByIndex(index); }
  void SelectImageByIndex(int index);
  // `fraction` from 0 to 1 picks one of the images.
  void SelectImageByPercentage(float fraction);

 private:
  int imageIndex = -1;
};

// Fades the chosen image in and the others out at `imageFadeSpeed` alpha units per second.
class IndexedImageView : public BaseView, public IIndexedImageView {
 public:
  std::vector<Engine::Ref<Engine::Image>> images;
  float imageFadeSpeed = 1;
  std::vector<float> currentAlpha, desiredAlpha;
  int ImageCount() const override { return static_cast<int>(images.size()); }
  void SetImageIndex(int index) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Apply();
};

}  // namespace VazDashboard
