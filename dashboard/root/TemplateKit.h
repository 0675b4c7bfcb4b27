#pragma once
// Helpers of the code-built view templates: a plain view named after its presenter with an empty
// heading text, a view on a bare named rectangle, and a contract given to a view made elsewhere.
#include <algorithm>
#include <string>

#include "dashboard/core/NullReferenceException.h"
#include "dashboard/core/ViewResolver.h"
#include "engine/popups/PopupSceneKit.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VazDashboard::TemplateKit {

using PopupSceneKit::MakeImage;
using PopupSceneKit::MakeRect;
using PopupSceneKit::MakeText;

// A view template under `parent`, named after its presenter, with a heading text the template fills
// from the text tables (or leaves empty).
template <class V>
V* MakeView(Engine::Transform* parent, Engine::Vector2 size, const std::string& contract = {},
            bool button = false) {
  std::string name;
  auto* shown = MakeImage("", parent, {0, 0}, size);
  V* view = shown->gameObject()->template AddComponent<V>();
  name = SimpleTypeName(view->PresenterAttribute()->PresenterType());
  shown->gameObject()->SetName(contract.empty() ? name : name + "." + contract);
  if (button) shown->gameObject()->template AddComponent<Engine::Button>();
  MakeText("Name", shown->transform(), {0, 0}, {size.x - 10, std::min(size.y - 10, 60.0f)}, 28);
  view->SetContract(contract);
  return view;
}

// A view component on a new rectangle of the templates, named `name` (with "." and the contract
// when there is one) and registered under the contract.
template <class V>
V* Template(Engine::Transform* templates, const std::string& name, Engine::Vector2 size,
            const std::string& contract = {}) {
  auto* rect = MakeRect(contract.empty() ? name : name + "." + contract, templates, {0, 0}, size);
  V* view = rect->gameObject()->template AddComponent<V>();
  view->SetContract(contract);
  return view;
}

// A code-built chart view as a template of the contract.
template <class V>
V* Contracted(V* view, const std::string& contract = {}) {
  view->SetContract(contract);
  if (!contract.empty()) view->gameObject()->SetName(view->gameObject()->name() + "." + contract);
  return view;
}

}  // namespace VazDashboard::TemplateKit
