/*
 * Shows one program's completion as a percentage, a filled bar and a picture, and reports clicks
 * on the bar and on the picture with the program's id. The presenter holds the current model and
 * keeps one handler on the view per kind of click, but only while someone listens to it. SetModel
 * draws the values, while the unread dot is refreshed on Show and after a click on the program.
 * Rows may be reused, so the model can change between clicks.
 */
#include "dashboard/analysis/details/KeywordsProgress.h"

#include <cmath>

#include "dashboard/home/Percent.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

KeywordsProgressPresenter::KeywordsProgressPresenter(
    IKeywordsProgressView* view, std::shared_ptr<UnreadIndicatorPresenter> unreadIndicator)
    : BasePresenter(view),
      unreadIndicatorPresenter(std::move(unreadIndicator)),
      model(*Model::ProgramProgressModel::Empty()) {
  // The indicator has its own presenter; only its view is handed over, to be placed inside this
  // row.
  if (view && unreadIndicatorPresenter) view->PlaceUnreadIndicator(unreadIndicatorPresenter->TypedView());
}

KeywordsProgressPresenter::~KeywordsProgressPresenter() { DropViewHandlers(); }

std::string KeywordsProgressPresenter::ProgramID() const { return model.ID().ProgramID().value_or(""); }

int KeywordsProgressPresenter::AddBarClicked(ProgramIDAction handler) {
  // The first listener brings the single handler on the view; further ones share it, so a click
  // reaches each of them once.
  if (viewBarID < 0)
    if (auto* view = TypedView()) viewBarID = view->AddBarClicked([this] { View_BarClicked(); });
  return barClicked.AddListener([handler = std::move(handler)](const std::string& id) { handler(id); });
}

void KeywordsProgressPresenter::RemoveBarClicked(int id) {
  barClicked.RemoveListener(id);
  // The handler on the view goes with the last listener. The id is reset so that the next
  // AddBarClicked subscribes anew.
  if (barClicked.GetListenerCount() > 0 || viewBarID < 0) return;
  if (auto* view = TypedView()) view->RemoveBarClicked(viewBarID);
  viewBarID = -1;
}

int KeywordsProgressPresenter::AddProgramClicked(ProgramIDAction handler) {
  if (viewProgramID < 0)
    if (auto* view = TypedView()) viewProgramID = view->AddProgramClicked([this] { View_ProgramClicked(); });
  return programClicked.AddListener([handler = std::move(handler)](const std::string& id) { handler(id); });
}

void KeywordsProgressPresenter::RemoveProgramClicked(int id) {
  programClicked.RemoveListener(id);
  if (programClicked.GetListenerCount() > 0 || viewProgramID < 0) return;
  if (auto* view = TypedView()) view->RemoveProgramClicked(viewProgramID);
  viewProgramID = -1;
}

void KeywordsProgressPresenter::SetModel(const Model::ProgramProgressModel& value) {
  model = value;
  // Zero activities give 0 instead of a division by zero. The casts matter: 3 of 8 is 0.375, while
  // integer division would give 0.
  const float completion = model.ActivityCount >= 1 ? static_cast<float>(model.CompletedActivityCount) /
                                                          static_cast<float>(model.ActivityCount)
                                                    : 0.0f;
  if (auto* view = TypedView()) view->RenderValues(completion, model.ProgramSprite);
}

void KeywordsProgressPresenter::Show() {
  BasePresenter::Show();
  if (unreadIndicatorPresenter) unreadIndicatorPresenter->Refresh(model);
}

void KeywordsProgressPresenter::OnViewDestroyed() {
  BasePresenter::OnViewDestroyed();
  DropViewHandlers();
  barClicked.RemoveAllListeners();
  programClicked.RemoveAllListeners();
}

void KeywordsProgressPresenter::DropViewHandlers() {
  auto* view = TypedView();
  if (view && viewBarID >= 0) view->RemoveBarClicked(viewBarID);
  if (view && viewProgramID >= 0) view->RemoveProgramClicked(viewProgramID);
  viewBarID = viewProgramID = -1;
}

void KeywordsProgressPresenter::View_BarClicked() {
  if (barClicked.GetListenerCount() > 0) barClicked.Invoke(ProgramID());
}

// The program counts as seen, and its dot goes, whether anyone listens or not.
void KeywordsProgressPresenter::View_ProgramClicked() {
  // A listener may navigate away and so cause this row to get another model. The copy makes sure
  // that the program clicked is the one marked as seen.
  const Model::ProgramProgressModel shown = model;
  if (programClicked.GetListenerCount() > 0) programClicked.Invoke(ProgramID());
  if (unreadIndicatorPresenter) {
    unreadIndicatorPresenter->SetAsLatest(shown);
    unreadIndicatorPresenter->Refresh(shown);
  }
}

void KeywordsProgressView::PlaceUnreadIndicator(IUnreadIndicatorView* indicator) {
  if (indicator && unreadIndicatorTransform) indicator->SetParent(unreadIndicatorTransform.Get());
}

void KeywordsProgressView::RenderValues(float completion, Engine::Sprite* programSprite) {
  if (programImage) {
    // The pointer is built on an empty owner, so it refers to the sprite without keeping it alive.
    // The sprite must outlast its use by the image.
    programImage->SetSprite(
        std::shared_ptr<Engine::Sprite>(std::shared_ptr<Engine::Sprite>(), programSprite));
    // No picture: nothing, rather than a plain square.
    programImage->SetEnabled(programSprite != nullptr);
  }
  const int percent = Percent::Floored(completion);
  if (completionPercentText) {
    completionPercentText->SetText(Engine::Format("{0}<size=40>%</size>", percent));
    // Judged by the whole number shown, not by the raw completion, so a displayed 0 never gets the
    // progress colour.
    completionPercentText->SetColor(percent > 0 ? hasProgressTextColor : noProgressTextColor);
  }
  // The fill takes its share of the parent's current width: 0.375 of 200 is 75. It is not
  // recomputed if the parent is resized later, only at the next render.
  if (fillRt)
    if (auto* parent = dynamic_cast<Engine::RectTransform*>(fillRt->parent()))
      fillRt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                        parent->rect().width * completion);
}

void KeywordsProgressView::Start() {
  // A second Start would add the button listeners again and report each press twice.
  if (wired) return;
  wired = true;
  if (barButton)
    barButton->onClick.AddListener([this] {
      if (barEvent.GetListenerCount() > 0) barEvent.Invoke();
    });
  if (programButton)
    programButton->onClick.AddListener([this] {
      if (programEvent.GetListenerCount() > 0) programEvent.Invoke();
    });
}

void KeywordsProgressView::OnDestroy() {
  BaseView::OnDestroy();
  // Handlers still registered here may capture a presenter, so they are dropped along with the
  // view.
  barEvent.RemoveAllListeners();
  programEvent.RemoveAllListeners();
}

}  // namespace VazDashboard
