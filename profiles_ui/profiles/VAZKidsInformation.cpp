#include "profiles_ui/profiles/VAZKidsInformation.h"

#include "platform/scene/GameObject.h"
#include "profiles_ui/forms/CreateKidsPopup.h"
#include "profiles_ui/forms/EditKidsPopup.h"
#include "profiles_ui/forms/VAZCreateKidsPopup_new.h"
#include "profiles_ui/forms/VAZEditKidsPopup_new.h"
#include "profiles_ui/profiles/SelectKidsPopup.h"
#include "profiles_ui/profiles/SelectKidsPopupAbstract.h"

namespace {

template <class T>
Engine::GameObject* ObjectOf(const Engine::Ref<T>& panel) {
  return panel ? panel->gameObject() : nullptr;
}

template <class T>
void Find(Engine::Transform* root, const char* name, Engine::Ref<T>& field) {
  if (auto* child = root->Find(name)) field = child->gameObject()->GetComponent<T>();
}

}  // namespace

bool VAZKidsInformation::OpenCreatePanel() {
  if (!createKidsInfo) return false;
  createKidsInfo->Open();
  return true;
}

std::vector<Engine::GameObject*> VAZKidsInformation::Panels() {
  return {ObjectOf(createKidsInfo), ObjectOf(selectKidsInfo), ObjectOf(editKidsPopup)};
}

void KidsInformation::Awake() {
  Find(transform(), "CreateKidsInfo", createKidsInfo);
  Find(transform(), "SelectKidsInfo", selectKidsInfo);
  Find(transform(), "EditKidsInfo", editKidsPopup);
  ProfileHub::Awake();
  // A saved form refreshes this hub's list.
  Engine::Ref<KidsInformation> self(this);
  auto refresh = [self] {
    if (self) self->OnScrollRefresh();
  };
  if (createKidsInfo) createKidsInfo->scrollRefresh = refresh;
  if (editKidsPopup) editKidsPopup->scrollRefresh = refresh;
}

bool KidsInformation::OpenCreatePanel() {
  if (!createKidsInfo) return false;
  createKidsInfo->Open();
  return true;
}

std::vector<Engine::GameObject*> KidsInformation::Panels() {
  return {ObjectOf(createKidsInfo), ObjectOf(selectKidsInfo), ObjectOf(editKidsPopup)};
}
