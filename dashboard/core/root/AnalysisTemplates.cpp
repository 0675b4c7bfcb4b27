#include "dashboard/core/root/AnalysisTemplates.h"

#include <string>

#include "dashboard/analysis/AnalysisItems.h"
#include "dashboard/analysis/AnalysisPages.h"
#include "dashboard/widgets/Popups.h"
#include "engine/popups/PopupSceneKit.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

namespace {

using PopupSceneKit::MakeButton;
using PopupSceneKit::MakeImage;
using PopupSceneKit::MakePanel;
using PopupSceneKit::MakeRect;
using PopupSceneKit::MakeText;

// A view component on a new rectangle of the templates, registered under the contract.
template <class V>
V* Template(Engine::Transform* templates, const std::string& name, Engine::Vector2 size,
            const std::string& contract = {}) {
  auto* rect = MakeRect(contract.empty() ? name : name + "." + contract, templates, {0, 0}, size);
  V* view = rect->gameObject()->template AddComponent<V>();
  view->SetContract(contract);
  return view;
}

// A popup window: a dimmed backdrop over the screen (a close button when asked for) and a panel.
Engine::Transform* PopupWindow(Engine::Transform* root, Engine::Vector2 size, Engine::Button** backdrop = nullptr) {
  auto* dim = MakeImage("Backdrop", root, {0, 0}, {1920, 1080});
  dim->SetColor({0, 0, 0, 0.45f});
  if (backdrop) *backdrop = dim->gameObject()->AddComponent<Engine::Button>();
  return MakePanel("Window", root, {0, 0}, size)->transform();
}

void AddInformationPopups(Engine::Transform* templates, const std::function<void(BaseView*)>& add) {
  auto* info = Template<DeliverablesInfoView>(templates, "DeliverablesInfoView", {1920, 1080});
  auto* window = PopupWindow(info->transform(), {900, 520}, &info->closeButton1);
  MakeText("Title", window, {0, 190}, {820, 70}, 40, "What the reading pages show");
  MakeText("Body", window, {0, 10}, {820, 260}, 28,
           "New keywords were seen or heard but never quizzed.\n"
           "Short-term keywords were quizzed and are still being learned.\n"
           "Long-term keywords are answered right at least 80% of the time, more than three times in a row.");
  info->closeButton2 = MakeButton("CloseButton", window, {0, -200}, {240, 80}, "OK");
  add(info);

  for (const bool adding : {true, false}) {
    auto* view = Template<KeywordSchedulerView>(templates, "KeywordSchedulerView", {1920, 1080}, adding ? "add" : "remove");
    auto* panel = PopupWindow(view->transform(), {760, 420});
    MakeText("Prompt", panel, {0, 90}, {680, 160}, 32,
             adding ? "Practise these keywords again in the next lessons?"
                    : "Take these keywords off the practice schedule?");
    auto* action = MakeButton(adding ? "AddButton" : "RemoveButton", panel, {-150, -120}, {260, 90},
                              adding ? "Add" : "Remove");
    (adding ? view->addScheduleButton : view->removeScheduleButton) = action;
    view->closeButton = MakeButton("CloseButton", panel, {150, -120}, {260, 90}, "Cancel");
    add(view);
  }
}

}  // namespace

void AddReadingAndPhonemeViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add) {
  AddInformationPopups(templates, add);
}

}  // namespace VazDashboard
