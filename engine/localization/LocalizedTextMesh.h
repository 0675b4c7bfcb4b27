#pragma once
// Keeps the 3D text mesh on its object in the localization language; in a right-to-left
// language a left alignment becomes right, and lines are flipped but never wrapped.
#include "engine/localization/LocalizedBehaviour.h"
#include "platform/ui/TextMesh.h"

namespace Localization::Behaviours {

class LocalizedTextMesh : public LocalizedTextBehaviour {
 public:
  Engine::Ref<Engine::TextMesh> textMesh;
  Engine::TextAlignment alignmentBeforeRtl = Engine::TextAlignment::Center;

 protected:
  void Awake() override { textMesh = GetComponent<Engine::TextMesh>(); }
  void LocalizedTextUpdate(const std::string& newText) override;
  void SetRtlAlignment() override;
  void ResetRtlAlignment() override;
  void GetFontParameters(std::shared_ptr<Engine::Font>& font, Engine::FontStyle& fontStyle, int& fontSize,
                         float& lineSpacing) override;
  Engine::Vector2 GetTextAreaSize() override;
  bool WrappingEnabled() override { return false; }
};

}  // namespace Localization::Behaviours
