#pragma once
// Scene components that keep a text, sprite, image or font in step with the localization
// language: each re-localizes when it starts, when it is enabled and whenever LanguageLoaded
// reports a change of table (while enabled). Text components run the right-to-left chain when
// the current table reads right to left.
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Font.h"

namespace Localization::Behaviours {

class LocalizedBehaviour : public Engine::MonoBehaviour {
 public:
  LocalizedBehaviour() = default;
  LocalizedBehaviour(const LocalizedBehaviour& other)
      : MonoBehaviour(other), lastLanguageCode(other.lastLanguageCode) {}

  // Localizes at once.
  void Relocalize() { OnLocalizeContent(); }

  // The language code last localized for; none at first.
  std::optional<std::string> lastLanguageCode;

 protected:
  void Start() override { CheckLanguageChanged(); }
  void OnEnable() override;
  void OnDisable() override;
  // Localizes when the current code differs from the last one; an error is logged and the new
  // code kept.
  void CheckLanguageChanged();
  virtual void OnLocalizeContent() = 0;

 private:
  int subscription_ = 0;
};

class LocalizedTextBehaviour : public LocalizedBehaviour {
 public:
  const std::string& SourceText() const { return sourceText; }
  // Stores the id and localizes at once; errors reach the caller.
  void SetSourceText(std::string_view id);

  std::string sourceText;
  bool IsMultiLine = false;
  // The last produced text and the flags it was made with.
  std::string LocalizedText;
  bool RTL = false;
  bool ArabicNumbers = false;

 protected:
  void OnLocalizeContent() override;
  virtual void LocalizedTextUpdate(const std::string& newText) = 0;
  virtual void SetRtlAlignment() = 0;
  virtual void ResetRtlAlignment() = 0;
  virtual void GetFontParameters(std::shared_ptr<Engine::Font>& font, Engine::FontStyle& fontStyle,
                                 int& fontSize, float& lineSpacing) = 0;
  virtual Engine::Vector2 GetTextAreaSize() = 0;
  virtual bool WrappingEnabled() = 0;

  bool previousRtl = false;
};

}  // namespace Localization::Behaviours
