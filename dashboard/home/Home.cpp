/*
 * Assembles the home page from three widgets and shows and hides them with the page. The
 * constructor places the widgets' views, and Show and Hide then pass through the base page, the
 * navigation bar and each widget in turn. The bar works in the opposite sense: it is hidden while
 * this page is shown.
 */
#include "dashboard/home/Home.h"

#include "platform/scene/GameObject.h"

namespace VazDashboard {

HomePresenter::HomePresenter(IHomeView* view, std::shared_ptr<NavigationBarPresenter> navigationBar,
                             std::shared_ptr<InboxWidgetPresenter> inbox,
                             std::shared_ptr<ProgramsProgressWidgetPresenter> programsProgress,
                             std::shared_ptr<SkillsProgressWidgetPresenter> skillsProgress)
    : PlaceholderPage(view),
      navigationBar(std::move(navigationBar)),
      inbox(std::move(inbox)),
      programsProgress(std::move(programsProgress)),
      skillsProgress(std::move(skillsProgress)) {
  if (!view) return;
  // The parameters have the same names as the members and were moved from above, so without this->
  // the test would see a null pointer and place nothing.
  if (this->inbox) view->PlaceInboxWidget(this->inbox->View());
  if (this->programsProgress) view->PlaceProgramsProgressWidget(this->programsProgress->View());
  if (this->skillsProgress) view->PlaceSkillsProgressWidget(this->skillsProgress->View());
}

void HomePresenter::Show() {
  PlaceholderPage::Show();
  if (auto bar = NavigationBar()) bar->Hide();
  for (const std::shared_ptr<IPresenter>& part :
       {std::shared_ptr<IPresenter>(inbox), std::shared_ptr<IPresenter>(programsProgress),
        std::shared_ptr<IPresenter>(skillsProgress)})
    if (part) part->Show();
}

void HomePresenter::Hide() {
  PlaceholderPage::Hide();
  if (auto bar = NavigationBar()) bar->Show();
  for (const std::shared_ptr<IPresenter>& part :
       {std::shared_ptr<IPresenter>(inbox), std::shared_ptr<IPresenter>(programsProgress),
        std::shared_ptr<IPresenter>(skillsProgress)})
    if (part) part->Hide();
}

void HomeView::Place(IView* view, const Engine::Ref<Engine::Transform>& container) {
  if (!view) return;
  // Without a container the view goes directly under the page's own transform.
  view->SetParent(container ? container.Get() : transform());
  // IView is not itself a scene component, so the cast finds out whether there is a transform to
  // reorder. Moving it last makes the order of the Place calls the order of the siblings.
  if (auto* component = dynamic_cast<Engine::Component*>(view)) component->transform()->SetAsLastSibling();
}

}  // namespace VazDashboard
