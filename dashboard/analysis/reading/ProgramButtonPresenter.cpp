#include "dashboard/analysis/reading/ProgramButtonPresenter.h"

namespace VazDashboard {

ProgramButtonPresenter::ProgramButtonPresenter(IProgramButtonView* view,
                                               std::shared_ptr<Configuration::ProgramConfig> model,
                                               std::shared_ptr<UnreadIndicatorPresenter> unreadIndicator)
    : BasePresenter(view),
      model(std::move(model)),
      unreadIndicatorPresenter(std::move(unreadIndicator)),
      progressModel(*Model::ProgramProgressModel::Empty()) {
  if (view && unreadIndicatorPresenter) view->PlaceUnreadIndicator(unreadIndicatorPresenter->TypedView());
}

ProgramButtonPresenter::~ProgramButtonPresenter() { Unsubscribe(); }

std::string ProgramButtonPresenter::ID() const { return model ? model->ID().value_or("") : ""; }

int ProgramButtonPresenter::Order() const { return model ? model->Order() : -1; }

void ProgramButtonPresenter::SetSelected(bool flag) {
  selected = flag;
  if (auto* view = TypedView()) view->SetSelected(flag);
}

void ProgramButtonPresenter::SetProgressModel(const Model::ProgramProgressModel& value) {
  progressModel = value;
  if (unreadIndicatorPresenter) unreadIndicatorPresenter->Refresh(progressModel);
}

void ProgramButtonPresenter::SetViewedLatest() {
  if (!unreadIndicatorPresenter) return;
  unreadIndicatorPresenter->SetAsLatest(progressModel);
  unreadIndicatorPresenter->Refresh(progressModel);
}

int ProgramButtonPresenter::AddOnProgramSelected(std::function<void(const std::string&)> handler) {
  return onProgramSelected.AddListener(std::move(handler));
}

void ProgramButtonPresenter::RemoveOnProgramSelected(int id) { onProgramSelected.RemoveListener(id); }

void ProgramButtonPresenter::Show() {
  BasePresenter::Show();
  auto* view = TypedView();
  if (!view) return;
  if (clickSubscription < 0) clickSubscription = view->AddOnClicked([this] { View_OnClicked(); });
  Engine::Sprite* sprite = model ? model->Sprite() : nullptr;
  // The registry owns the config's sprite; the view only borrows it.
  view->SetIcon(sprite ? std::shared_ptr<Engine::Sprite>(std::shared_ptr<Engine::Sprite>(), sprite)
                       : nullptr);
  view->SetSelected(selected);
}

void ProgramButtonPresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
}

void ProgramButtonPresenter::Destroy() {
  BasePresenter::Destroy();
  Unsubscribe();
}

void ProgramButtonPresenter::Unsubscribe() {
  if (clickSubscription < 0) return;
  if (auto* view = TypedView()) view->RemoveOnClicked(clickSubscription);
  clickSubscription = -1;
}

void ProgramButtonPresenter::View_OnClicked() {
  if (onProgramSelected.GetListenerCount() > 0) onProgramSelected.Invoke(ID());
}

}  // namespace VazDashboard
