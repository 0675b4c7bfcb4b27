#pragma once
// The review and level widgets of the renewal forms: each choice has an unselected and a
// selected look (`noneObject`, `selectObject`, indexed by choice).
#include <vector>

#include "platform/scene/GameObject.h"

namespace ProfilesUi {

using ChoiceLooks = std::vector<Engine::Ref<Engine::GameObject>>;

// Choice i shows its selected look exactly when `selected(i)`.
template <class Selected>
void ShowChoiceLooks(const ChoiceLooks& none, const ChoiceLooks& select, Selected selected) {
  for (size_t i = 0; i < none.size() || i < select.size(); ++i) {
    bool on = selected(i);
    if (i < none.size() && none[i]) none[i]->SetActive(!on);
    if (i < select.size() && select[i]) select[i]->SetActive(on);
  }
}

}  // namespace ProfilesUi
