#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/UiTestScene.h"

namespace Engine {
namespace {

class CanvasTest : public UiTest {};

std::string Describe(const CanvasGroupState& s) {
  return std::to_string(s.alpha) + (s.interactable ? " interactable" : " not interactable") +
         (s.blocksRaycasts ? " blocking" : " not blocking");
}

void ExpectSame(const CanvasGroupState& kept, const CanvasGroupState& walked, const std::string& what) {
  // Bit for bit: the kept chain multiplies the alphas in the walk's order.
  EXPECT_EQ(kept.alpha, walked.alpha) << what;
  EXPECT_EQ(kept.interactable, walked.interactable) << what;
  EXPECT_EQ(kept.blocksRaycasts, walked.blocksRaycasts) << what;
}

TEST_F(CanvasTest, KeptGroupChainFollowsEveryKindOfChange) {
  // canvas / outer (group) / middle / inner (two groups) / leaf (a button); a second branch
  // with its own group to move things under.
  auto* outer = Rect("outer", canvas->transform(), {0, 0}, {800, 400});
  auto* outerGroup = outer->gameObject()->AddComponent<CanvasGroup>();
  outerGroup->alpha = 0.7f;
  auto* middle = Rect("middle", outer, {0, 0}, {600, 300});
  auto* inner = Rect("inner", middle, {0, 0}, {400, 200});
  auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
  innerGroup->alpha = 0.3f;
  auto* innerSecond = inner->gameObject()->AddComponent<CanvasGroup>();
  innerSecond->alpha = 0.9f;
  auto* leaf = MakeImage("leaf", {0, 0}, {100, 50}, inner);
  auto* button = leaf->gameObject()->AddComponent<Button>();
  auto* side = Rect("side", canvas->transform(), {300, 0}, {200, 200});
  auto* sideGroup = side->gameObject()->AddComponent<CanvasGroup>();
  sideGroup->alpha = 0.55f;
  CanvasGroup* added = nullptr;
  GameObject* copy = nullptr;

  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  std::vector<Change> changes = {
      {"nothing", [] {}},
      {"alpha", [&] { innerGroup->alpha = 0.45f; }},
      {"not interactable", [&] { outerGroup->interactable = false; }},
      {"interactable again", [&] { outerGroup->interactable = true; }},
      {"lets raycasts through", [&] { innerSecond->blocksRaycasts = false; }},
      {"group disabled", [&] { innerGroup->SetEnabled(false); }},
      {"group enabled", [&] { innerGroup->SetEnabled(true); }},
      // The first of two groups on one object: the second still counts.
      {"ignores its parents", [&] { innerGroup->ignoreParentGroups = true; }},
      {"outer group not interactable behind it", [&] { outerGroup->interactable = false; }},
      {"the ignoring group disabled", [&] { innerGroup->SetEnabled(false); }},
      {"enabled again, ignoring no more",
       [&] {
         innerGroup->SetEnabled(true);
         innerGroup->ignoreParentGroups = false;
       }},
      {"group added between", [&] { added = middle->gameObject()->AddComponent<CanvasGroup>(); }},
      {"the added one not interactable", [&] { added->interactable = false; }},
      {"group on the control itself",
       [&] { leaf->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.25f; }},
      {"group removed at once", [&] { DestroyImmediate(added); }},
      {"group removed at the end of the frame",
       [&] {
         Destroy(innerGroup);
         Step();
       }},
      {"outer interactable", [&] { outerGroup->interactable = true; }},
      {"moved under the other branch", [&] { inner->SetParent(side, true); }},
      {"that branch not interactable", [&] { sideGroup->interactable = false; }},
      {"moved back keeping local values", [&] { inner->SetParent(middle, false); }},
      {"made a root", [&] { inner->SetParent(nullptr, true); }},
      {"under the other branch again", [&] { inner->SetParent(side, true); }},
      {"branch deactivated", [&] { side->gameObject()->SetActive(false); }},
      {"its group disabled while inactive", [&] { sideGroup->SetEnabled(false); }},
      {"branch active again", [&] { side->gameObject()->SetActive(true); }},
      {"group enabled again", [&] { sideGroup->SetEnabled(true); }},
      {"plain transform replaced",
       [&] {
         auto* plain = GameObject::Create("plain", side);
         plain->AddComponent<CanvasGroup>()->alpha = 0.5f;
         inner->SetParent(plain->transform(), true);
         plain->AddComponent<RectTransform>();
       }},
      {"copied", [&] { copy = Instantiate(side->gameObject(), canvas->transform()); }},
      {"the copy's groups changed",
       [&] {
         for (auto* group : copy->GetComponentsInChildren<CanvasGroup>(true)) group->alpha = 0.1f;
       }},
      {"the branch's object destroyed with its group",
       [&] {
         inner->SetParent(middle, true);
         DestroyImmediate(side->gameObject());
       }},
  };
  // A chain of its own per control, asked after every change, beside one asked for the first time.
  std::map<Button*, CanvasGroupChain> kept;
  for (const auto& change : changes) {
    change.apply();
    std::vector<Button*> buttons = {button};
    if (copy)
      for (auto* b : copy->GetComponentsInChildren<Button>(true)) buttons.push_back(b);
    for (Button* b : buttons) {
      std::string what = std::string(change.name) + " (" + b->gameObject()->name() + ")";
      CanvasGroupState walked = CanvasGroupsAbove(b);
      EXPECT_EQ(b->IsInteractable(), b->interactable() && walked.interactable) << what;
      Step();
      EXPECT_EQ(b->currentSelectionState() == Selectable::SelectionState::Disabled, !walked.interactable)
          << what;
      ExpectSame(kept[b].Above(b), walked, what + ": " + Describe(walked));
      ExpectSame(CanvasGroupChain().Above(b), walked, what + ", fresh");
    }
  }
}

TEST_F(CanvasTest, KeptGroupChainFollowsTheComponentAsked) {
  auto* grouped = Rect("grouped", canvas->transform(), {0, 0}, {100, 100});
  grouped->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  auto* inside = MakeImage("inside", {0, 0}, {50, 50}, grouped);
  auto* outside = MakeImage("outside", {200, 0}, {50, 50});
  CanvasGroupChain kept;
  for (Component* c :
       {static_cast<Component*>(inside), static_cast<Component*>(outside), static_cast<Component*>(inside)})
    ExpectSame(kept.Above(c), CanvasGroupsAbove(c), c->gameObject()->name());
}

}  // namespace
}  // namespace Engine
