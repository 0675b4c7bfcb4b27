/*
 * Shows one app's install state through two icons and passes a press on to the app popup.
 */
#include "app/otherapps/AppContentsItem.h"

#include "app/otherapps/AppIconNewPopup.h"
#include "app/root/AppManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void AppContentsItem::Awake() {
  // The object's own button wins; a child's button is used only when it has none, and without
  // either the entry ignores presses.
  auto* button = gameObject()->GetComponent<Engine::Button>();
  if (!button) button = gameObject()->GetComponentInChildren<Engine::Button>(true);
  if (!button) return;
  Engine::Ref<AppContentsItem> self(this);
  button->onClick.AddListener([self] {
    if (self) self->OnClickItem();
  });
}

void AppContentsItem::UpdateContentsState() {
  auto* app = AppManager::Instance();
  auto* links = app && app->schemeManager ? app->schemeManager.Get() : UrlSchemeManager::Instance();
  // Set before the icon check, so the flag is right even for an entry without icons. With no
  // scheme manager the app counts as not installed.
  isInstall = links && links->HasInstalled(appType);
  if (!downIcon || !downCompleteIcon) return;
  downIcon->SetActive(!isInstall);
  downCompleteIcon->SetActive(isInstall);
  if (!isInstall) return;
  for (auto* text : downCompleteIcon->GetComponentsInChildren<Engine::Text>(true))
    text->SetColor(instolledColor);
  for (auto* image : downCompleteIcon->GetComponentsInChildren<Engine::Image>(true))
    image->SetColor(instolledColor);
}

void AppContentsItem::OnClickItem() { AppIconNewPopup::Show(appType, level); }
