/*
 * Fills one popup panel with the caller's values and passes its two button clicks on to the
 * callbacks stored with them.
 */
#include "app/otherapps/AppIconPanel.h"

void AppIconPanel::SetAppIconPanel(const std::string& title, const std::string& detail,
                                   std::shared_ptr<Engine::Sprite> icon, std::function<void()> onOk,
                                   std::function<void()> onClose) {
  if (titleText && !title.empty()) titleText->SetText(title);
  if (detailText && !detail.empty()) detailText->SetText(detail);
  if (iconImg && icon) {
    iconImg->SetSprite(std::move(icon));
    iconImg->SetColor(Engine::Color::white());
  }
  // Both actions are replaced on each call, even by empty ones, which the click handlers then
  // ignore.
  OnOk = std::move(onOk);
  OnClose = std::move(onClose);
}

void AppIconPanel::OnClickOkButton() {
  if (OnOk) OnOk();
}

void AppIconPanel::OnClickCloseButton() {
  if (OnClose) OnClose();
}
