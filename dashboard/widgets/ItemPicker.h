#pragma once
// The scrolling item picker the filters and week selectors open as a modal: a title, one row per
// choice, and done and cancel buttons.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IPresenterPool.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/widgets/IItemPickerCallback.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/ScrollRectWithEvents.h"

namespace Engine {
class AudioSource;
class Button;
}  // namespace Engine
namespace Localization::Behaviours {
class LocalizedUIText;
}

namespace VazDashboard {

class IItemPickerView : public virtual IView {
 public:
  virtual IItemPickerCallback* Callback() const = 0;
  virtual void SetCallback(IItemPickerCallback* callback) = 0;
  virtual void SetTitle(const std::string& text) = 0;
  virtual void SetSelectedItemIndex(int index, bool forceImmediate) = 0;
  virtual void PresentItems(int itemCount, float itemHeight) = 0;
};

class ItemPickerPresenter : public BasePresenter<IItemPickerView>, public IItemPickerCallback {
 public:
  using ItemCallback = std::function<void(int, const std::shared_ptr<IPresenter>&)>;
  ItemPickerPresenter(IItemPickerView* view, std::shared_ptr<IPresenterPool> itemPool);
  ~ItemPickerPresenter() override;
  // New rows and callbacks; the row height is that of the pool's rows.
  void PresentItems(int itemCount, ItemCallback onPresentItem, ItemCallback onSelectItem);
  void SetTitle(const std::string& text);
  void SelectItem(int index);

  std::shared_ptr<IPresenter> ItemAtIndex(int index) override;
  void RecycleItem(const std::shared_ptr<IPresenter>& item) override;
  void OnDoneClicked(int index, const std::shared_ptr<IPresenter>& item) override;
  // Hides the view only.
  void OnCancelClicked() override;

 private:
  std::shared_ptr<IPresenterPool> itemPool;
  std::shared_ptr<IPresenter> dummyItem;
  ItemCallback onPresentItem, onSelectItem;
};

// The filters' use of the shared picker: `rows` rows with `selected` selected, shown as a modal of
// `navigation` (when there is one) under `title`. Nothing without a picker.
void OpenPicker(const std::shared_ptr<ItemPickerPresenter>& picker, INavigationService* navigation, int rows,
                int selected, const std::string& title, ItemPickerPresenter::ItemCallback bind,
                ItemPickerPresenter::ItemCallback select);

// A label row of the picker showing `text`; a click on it selects it.
void BindPickerRow(const std::shared_ptr<ItemPickerPresenter>& picker, int index,
                   const std::shared_ptr<IPresenter>& row, const std::string& text);

class ItemPickerView : public BaseView, public IItemPickerView {
  DASHBOARD_PRESENTER_TYPE(ItemPickerPresenter)
 public:
  Engine::Ref<LabelView> titleText;
  Engine::Ref<Engine::Button> closeButton;
  Engine::Ref<Engine::Button> doneButton;
  Engine::Ref<ScrollRectWithEvents> contentScroll;
  Engine::Ref<Engine::AudioSource> selectItemAudio;
  bool endlessScrolling = false;
  float snapScrollVelocityTreshold = 500, autoSnapVelocity = 100, snapVelocity = 500, itemSpacing = 11;

  IItemPickerCallback* Callback() const override { return callback; }
  void SetCallback(IItemPickerCallback* value) override { callback = value; }
  void SetTitle(const std::string& text) override;
  void SetSelectedItemIndex(int index, bool forceImmediate) override;
  void PresentItems(int itemCount, float itemHeight) override;

  int ItemCount() const { return itemCount; }
  float ItemHeight() const { return itemHeight; }
  float ItemHeightWithSpacing() const { return itemHeight + itemSpacing; }
  float ContentOffset() const;
  void SetContentOffset(float offset);
  float ViewportHeight() const;
  int AbsoluteSelectedIndex() const { return absoluteSelectedIndex; }
  int AbsoluteMinimumIndex() const { return absoluteMinimumIndex; }
  int AbsoluteMaximumIndex() const { return absoluteMaximumIndex; }
  bool IsSnappingToIndex() const { return isSnappingToIndex; }
  // The row shown at an absolute index, or null.
  std::shared_ptr<IPresenter> RowAt(int absoluteIndex) const;
  // The data index of an absolute index.
  int DataIndex(int absoluteIndex) const;
  std::size_t BuiltRowCount() const { return itemIndexLookup.size(); }
  // Presses done.
  void Done();

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnCloned(const Engine::CloneMap& map) override;
  virtual void PlaySelectSound();

 private:
  Engine::RectTransform* Content() const;
  bool Dragged() const { return contentScroll && contentScroll->IsBeingDragged(); }
  void RecycleAll();
  void Wrap();
  void Clamp();
  void UpdateSelection();
  void RecycleOutOfRange();
  void PrepareInRange();
  void SnapToSelected();
  void SnapToScripted();
  float Velocity() const;
  void StopVelocity();

  IItemPickerCallback* callback = nullptr;
  int itemCount = 0;
  float itemHeight = 0;
  std::map<int, std::shared_ptr<IPresenter>> itemIndexLookup;
  int absoluteSelectedIndex = 0, absoluteMinimumIndex = 0, absoluteMaximumIndex = 0;
  bool isSnappingToIndex = false;
  int snapToIndex = 0;
  std::shared_ptr<LabelPresenter> titlePresenter;  // shared so that a template can be copied
  Engine::Ref<Localization::Behaviours::LocalizedUIText> localizedUIText;
};

}  // namespace VazDashboard
