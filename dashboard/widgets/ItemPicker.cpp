/*
 * Runs a scrolling list that builds rows only around the visible window and selects the row
 * nearest the centre. The presenter keeps the caller's two callbacks and lends pooled rows, which
 * the view requests through its callback pointer. Update corrects the offset, derives the
 * selection and index range from it, then returns rows that left and fetches those that entered;
 * LateUpdate moves the offset towards a row. Rows are keyed by absolute index, which in an endless
 * list may be negative or exceed the count; DataIndex folds it back.
 */
#include "dashboard/widgets/ItemPicker.h"

#include <cmath>
#include <limits>

#include "engine/localization/LocalizedUIText.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace VazDashboard {
namespace {

// The smallest positive float, so the snap checks below count any larger gap as not arrived; that
// works because MoveTowards stops exactly on its target.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {

ItemPickerPresenter::ItemPickerPresenter(IItemPickerView* view, std::shared_ptr<IPresenterPool> itemPool)
    : BasePresenter(view), itemPool(std::move(itemPool)) {
  // The parameter of the same name has been moved from, so only the member is usable here. The
  // borrowed row stays hidden as the sample whose height PresentItems measures.
  if (this->itemPool) {
    dummyItem = this->itemPool->BorrowPresenter();
    if (dummyItem) dummyItem->Hide();
  }
  if (view) view->SetCallback(this);
}

ItemPickerPresenter::~ItemPickerPresenter() {
  // Another presenter may have taken over the view since; its callback must stay.
  if (auto* view = TypedView(); view && view->Callback() == this) view->SetCallback(nullptr);
}

void ItemPickerPresenter::PresentItems(int itemCount, ItemCallback present, ItemCallback select) {
  onPresentItem = std::move(present);
  onSelectItem = std::move(select);
  float height = 0;
  if (dummyItem && dummyItem->View()) height = dummyItem->View()->Rect().height;
  if (auto* view = TypedView()) view->PresentItems(itemCount, height);
}

void ItemPickerPresenter::SetTitle(const std::string& text) {
  if (auto* view = TypedView()) view->SetTitle(text);
}

void ItemPickerPresenter::SelectItem(int index) {
  if (auto* view = TypedView()) view->SetSelectedItemIndex(index, false);
}

std::shared_ptr<IPresenter> ItemPickerPresenter::ItemAtIndex(int index) {
  if (!itemPool) return nullptr;
  auto row = itemPool->BorrowPresenter();
  if (onPresentItem) onPresentItem(index, row);
  return row;
}

void ItemPickerPresenter::RecycleItem(const std::shared_ptr<IPresenter>& item) {
  if (itemPool && item) itemPool->ReturnPresenter(item);
}

void ItemPickerPresenter::OnDoneClicked(int index, const std::shared_ptr<IPresenter>& item) {
  if (onSelectItem) onSelectItem(index, item);
}

void ItemPickerPresenter::OnCancelClicked() {
  if (auto* view = TypedView()) view->Hide();
}

void ItemPickerView::Awake() {
  if (titleText) {
    titlePresenter = std::make_shared<LabelPresenter>(titleText);
    if (titleText->label)
      localizedUIText = titleText->label->GetComponent<Localization::Behaviours::LocalizedUIText>();
  }
  if (closeButton)
    closeButton->onClick.AddListener([this] {
      if (callback) callback->OnCancelClicked();
    });
  if (auto* content = Content()) {
    auto size = content->sizeDelta();
    // Wrap does nothing unless the content is taller than the viewport, so an endless list needs
    // this extra height; in other lists Clamp replaces it.
    size.y = ViewportHeight() * 2;
    content->SetSizeDelta(size);
  }
  if (doneButton) doneButton->onClick.AddListener([this] { Done(); });
}

void ItemPickerView::OnCloned(const Engine::CloneMap&) {
  // A copy starts without rows, callback or title presenter.
  callback = nullptr;
  itemIndexLookup.clear();
  titlePresenter.reset();
  localizedUIText = nullptr;
}

void ItemPickerView::Done() {
  if (!callback) return;
  // With no rows this passes index 0 and a null row, so handlers must accept null.
  callback->OnDoneClicked(DataIndex(absoluteSelectedIndex), RowAt(absoluteSelectedIndex));
}

std::shared_ptr<IPresenter> ItemPickerView::RowAt(int absoluteIndex) const {
  auto it = itemIndexLookup.find(absoluteIndex);
  return it == itemIndexLookup.end() ? nullptr : it->second;
}

// Folds an absolute index into 0 to itemCount - 1. C++ gives the remainder the sign of the
// dividend, so with six rows -1 and -7 both leave -1, which becomes 5, while 8 becomes 2.
int ItemPickerView::DataIndex(int absoluteIndex) const {
  if (itemCount <= 0) return 0;
  int index = absoluteIndex % itemCount;
  return index < 0 ? index + itemCount : index;
}

Engine::RectTransform* ItemPickerView::Content() const {
  return contentScroll && contentScroll->content ? contentScroll->content.Get() : nullptr;
}

float ItemPickerView::ContentOffset() const {
  auto* content = Content();
  return content ? content->localPosition().y : 0;
}

void ItemPickerView::SetContentOffset(float offset) {
  if (auto* content = Content()) {
    auto p = content->localPosition();
    p.y = offset;
    content->SetLocalPosition(p);
  }
}

float ItemPickerView::ViewportHeight() const {
  if (!contentScroll) return 0;
  Engine::RectTransform* viewport = contentScroll->viewport
                                        ? contentScroll->viewport.Get()
                                        : dynamic_cast<Engine::RectTransform*>(contentScroll->transform());
  return viewport ? viewport->rect().height : 0;
}

float ItemPickerView::Velocity() const { return contentScroll ? contentScroll->velocity().magnitude() : 0; }

void ItemPickerView::StopVelocity() {
  if (contentScroll) contentScroll->SetVelocity({0, 0});
}

// The title shows the localized text of the key `text`.
void ItemPickerView::SetTitle(const std::string& text) {
  if (titlePresenter) titlePresenter->SetText(text);
  if (localizedUIText) localizedUIText->SetSourceText(text);
}

void ItemPickerView::PresentItems(int count, float height) {
  RecycleAll();
  itemCount = count;
  itemHeight = height;
}

void ItemPickerView::RecycleAll() {
  for (auto& [index, row] : itemIndexLookup) {
    row->Hide();
    if (callback) callback->RecycleItem(row);
  }
  itemIndexLookup.clear();
}

// A jump sets index and offset together, so UpdateSelection sees no change and plays no sound. A
// shown list takes one settling step here and leaves the rest to LateUpdate.
void ItemPickerView::SetSelectedItemIndex(int index, bool forceImmediate) {
  absoluteSelectedIndex = index;
  if (!gameObject()->activeInHierarchy() || forceImmediate) {
    // A glide still running would pull the list back to its own row.
    isSnappingToIndex = false;
    SetContentOffset(ItemHeightWithSpacing() * static_cast<float>(index));
  } else {
    if (endlessScrolling) Wrap();
    SnapToSelected();
    isSnappingToIndex = true;
    // Kept apart from absoluteSelectedIndex, which UpdateSelection overwrites with each row the
    // glide passes.
    snapToIndex = absoluteSelectedIndex;
  }
  StopVelocity();
}

// The order matters: the offset is corrected before the selection and range are read from it, and
// rows that left are returned before new ones are borrowed, so the pool can reuse them in the same
// frame.
void ItemPickerView::Update() {
  if (!Dragged() && endlessScrolling) Wrap();
  if (Dragged()) isSnappingToIndex = false;
  if (!endlessScrolling) Clamp();
  UpdateSelection();
  RecycleOutOfRange();
  PrepareInRange();
}

void ItemPickerView::LateUpdate() {
  if (isSnappingToIndex)
    SnapToScripted();
  else
    SnapToSelected();
}

void ItemPickerView::Wrap() {
  auto* content = Content();
  if (!content || !contentScroll || content->rect().height <= ViewportHeight()) return;
  // Read before the position is set and written back after, so a coasting list keeps its speed
  // whatever setting the position does to it.
  auto velocity = contentScroll->velocity();
  float v = contentScroll->verticalNormalizedPosition();
  while (v <= -2.5f) v += 2.5f;
  while (v >= 2.5f) v -= 2.5f;
  contentScroll->SetVerticalNormalizedPosition(v);
  contentScroll->SetVelocity(velocity);
}

void ItemPickerView::Clamp() {
  // No rows: nothing to clamp to; the list rests at the top.
  if (itemCount < 1) return;
  float largest = ItemHeightWithSpacing() * static_cast<float>(itemCount - 1);
  float offset = ContentOffset();
  if (offset > largest || offset < 0) {
    // Inertia left running would push the list past the end again.
    StopVelocity();
    SetContentOffset(offset > largest ? largest : 0);
  }
  if (auto* content = Content()) {
    auto size = content->sizeDelta();
    size.y = largest;
    content->SetSizeDelta(size);
  }
}

void ItemPickerView::UpdateSelection() {
  float pitch = ItemHeightWithSpacing();
  if (pitch <= 0) return;
  float o = ContentOffset(), half = ViewportHeight() * 0.5f;
  // Offset 150 at pitch 71 gives 2.11, so row 2. With a viewport of 300 the range below runs from
  // floor(0 / 71) = 0 to ceil(300 / 71) = 5.
  int i = static_cast<int>(std::nearbyint(o / pitch));
  if (i != absoluteSelectedIndex) {
    // Silent during a scripted glide, which plays its one sound on arrival in SnapToScripted.
    if (!isSnappingToIndex) PlaySelectSound();
    absoluteSelectedIndex = endlessScrolling ? i : std::clamp(i, 0, std::max(itemCount - 1, 0));
  }
  absoluteMaximumIndex = static_cast<int>(std::ceil((o + half) / pitch));
  absoluteMinimumIndex = static_cast<int>(std::floor((o - half) / pitch));
  if (!endlessScrolling) {
    // An empty list ends with the range 0 to -1, so RecycleOutOfRange drops every row and
    // PrepareInRange builds none.
    absoluteMinimumIndex = std::max(absoluteMinimumIndex, 0);
    absoluteMaximumIndex = std::min(absoluteMaximumIndex, itemCount - 1);
  }
}

void ItemPickerView::RecycleOutOfRange() {
  for (auto it = itemIndexLookup.begin(); it != itemIndexLookup.end();) {
    if (it->first >= absoluteMinimumIndex && it->first <= absoluteMaximumIndex) {
      ++it;
      continue;
    }
    // This copy keeps the row alive once its map entry is erased.
    auto row = it->second;
    it = itemIndexLookup.erase(it);
    row->Hide();
    if (callback) callback->RecycleItem(row);
  }
}

void ItemPickerView::PrepareInRange() {
  float pitch = ItemHeightWithSpacing();
  if (itemCount > 0)
    for (int k = absoluteMinimumIndex; k <= absoluteMaximumIndex && callback; ++k) {
      if (itemIndexLookup.count(k)) continue;
      auto row = callback->ItemAtIndex(DataIndex(k));
      if (!row) continue;
      itemIndexLookup[k] = row;
      if (auto* view = row->View()) {
        if (auto* content = Content()) view->SetParent(content);
        // Row k hangs k pitches below row 0, so a content offset of k pitches brings it to the
        // centre.
        view->SetLocalPositionY(-pitch * static_cast<float>(k));
      }
    }
  float half = ViewportHeight() * 0.5f;
  Engine::Vector3 centre = contentScroll ? (contentScroll->viewport ? contentScroll->viewport->position()
                                                                    : contentScroll->transform()->position())
                                         : Engine::Vector3{};
  for (auto& [index, row] : itemIndexLookup) {
    auto* view = row->View();
    if (!view) continue;
    auto p = view->Position();
    float distance = Engine::Vector2::Distance({p.x, p.y}, {centre.x, centre.y});
    // Opaque at the centre, gone half a viewport away: at 142 of 150 units the alpha is about
    // 0.05. A viewport without height hides every row.
    float t = half > 0 ? std::clamp(distance / half, 0.0f, 1.0f) : 1.0f;
    view->SetAlpha(1 - t);
  }
}

// Waits until inertia falls below the threshold, then zeroes the velocity with each step so that
// coasting and settling do not both move the list.
void ItemPickerView::SnapToSelected() {
  if (Dragged()) return;
  float target = ItemHeightWithSpacing() * static_cast<float>(absoluteSelectedIndex);
  float offset = ContentOffset();
  if (std::fabs(offset - target) > kEpsilon && Velocity() < snapScrollVelocityTreshold) {
    SetContentOffset(
        Engine::Mathf::MoveTowards(offset, target, autoSnapVelocity * Engine::Time::deltaTime()));
    StopVelocity();
  }
}

void ItemPickerView::SnapToScripted() {
  float target = ItemHeightWithSpacing() * static_cast<float>(snapToIndex);
  float offset = ContentOffset();
  if (std::fabs(offset - target) > kEpsilon) {
    SetContentOffset(Engine::Mathf::MoveTowards(offset, target, snapVelocity * Engine::Time::deltaTime()));
    StopVelocity();
    return;
  }
  PlaySelectSound();
  isSnappingToIndex = false;
  absoluteSelectedIndex = snapToIndex;
}

void ItemPickerView::PlaySelectSound() {
  if (selectItemAudio) selectItemAudio->Play();
}

void OpenPicker(const std::shared_ptr<ItemPickerPresenter>& picker, INavigationService* navigation, int rows,
                int selected, const std::string& title, ItemPickerPresenter::ItemCallback bind,
                ItemPickerPresenter::ItemCallback select) {
  if (!picker) return;
  // Rows come first because SelectItem turns the index into an offset using their height.
  // Selecting before the modal is shown lets a hidden picker jump instead of glide. The title
  // comes last because the view ignores it until Awake has run.
  picker->PresentItems(rows, std::move(bind), std::move(select));
  picker->SelectItem(selected);
  if (navigation) navigation->PresentModal(picker);
  picker->SetTitle(title);
}

void BindPickerRow(const std::shared_ptr<ItemPickerPresenter>& picker, int index,
                   const std::shared_ptr<IPresenter>& row, const std::string& text) {
  auto label = std::dynamic_pointer_cast<LabelPresenter>(row);
  if (!label) return;
  // The picker holds the pool its rows come from, so a strong pointer in a row's listener could
  // keep the picker alive through its own rows.
  std::weak_ptr<ItemPickerPresenter> weak = picker;
  label->SetClickListener([weak, index] {
    if (auto shown = weak.lock()) shown->SelectItem(index);
  });
  label->SetText(text);
}

}  // namespace VazDashboard
