/*
 * Builds the home page out of its three widgets and shows or hides them together with it. The
 * constructor places the widgets under the page's view once; Show and Hide then run through the
 * same three, in opposite order to the page itself.
 */
#include "dashboard/home/HomePages.h"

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
  // The this-> is needed: the parameters of the same names were moved from above, so the plain
  // names would give empty pointers here.
  PlaceUnder(this->inbox, view);
  PlaceUnder(this->programsProgress, view);
  PlaceUnder(this->skillsProgress, view);
}

void HomePresenter::Show() {
  // The page goes first, then its widgets; Hide does the reverse. A widget that was not supplied
  // is skipped.
  PlaceholderPage::Show();
  for (const std::shared_ptr<IPresenter>& part :
       {std::shared_ptr<IPresenter>(inbox), std::shared_ptr<IPresenter>(programsProgress),
        std::shared_ptr<IPresenter>(skillsProgress)})
    if (part) part->Show();
}

void HomePresenter::Hide() {
  for (const std::shared_ptr<IPresenter>& part :
       {std::shared_ptr<IPresenter>(inbox), std::shared_ptr<IPresenter>(programsProgress),
        std::shared_ptr<IPresenter>(skillsProgress)})
    if (part) part->Hide();
  // Last, so the widgets are hidden while the page they sit on is still shown.
  PlaceholderPage::Hide();
}

}  // namespace VazDashboard
