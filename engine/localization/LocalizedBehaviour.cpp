#include "engine/localization/LocalizedBehaviour.h"

#include "engine/debug/Debug.h"
#include "engine/localization/ArabicTextSupport.h"
#include "engine/localization/Localization.h"
#include "engine/localization/TextNodeAutoWrapper.h"
#include "engine/localization/TextTransformer2.h"

namespace Localization::Behaviours {

using L = ::Localization::Localization;

void LocalizedBehaviour::OnEnable() {
  CheckLanguageChanged();
  if (subscription_ == 0) subscription_ = L::AddLanguageLoaded([this] { CheckLanguageChanged(); });
}

void LocalizedBehaviour::OnDisable() {
  L::RemoveLanguageLoaded(subscription_);
  subscription_ = 0;
}

void LocalizedBehaviour::CheckLanguageChanged() {
  const std::string* code = L::CurrentLanguageCode();
  std::optional<std::string> current = code ? std::optional<std::string>(*code) : std::nullopt;
  if (current == lastLanguageCode) return;
  lastLanguageCode = std::move(current);
  try {
    OnLocalizeContent();
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
}

void LocalizedTextBehaviour::SetSourceText(std::string_view id) {
  sourceText = std::string(id);
  OnLocalizeContent();
}

void LocalizedTextBehaviour::OnLocalizeContent() {
  using namespace Internal;
  std::string text = L::LT(sourceText, IsMultiLine);
  previousRtl = RTL;
  RTL = L::IsRTL();
  ArabicNumbers = L::IsArabicNumbers();
  if (RTL != previousRtl) {
    if (RTL)
      SetRtlAlignment();
    else
      ResetRtlAlignment();
  }
  NodeList nodes = TextTransformer2::ParseText(text);
  if (RTL) {
    std::shared_ptr<Engine::Font> font;
    Engine::FontStyle style = Engine::FontStyle::Normal;
    int size = 0;
    float spacing = 1;
    GetFontParameters(font, style, size, spacing);
    TextNodeAutoWrapper::SetMeasurementParameters(font, style, size, spacing);
    TextNodeAutoWrapper::AutoWrapNodes(nodes, GetTextAreaSize().x);
    nodes = TextTransformer2::FlipNodes(nodes);
  }
  std::string shown = ArabicTextSupport::ContextualizeCharacters(TextTransformer2::ReconstructText(nodes));
  if (ArabicNumbers) shown = ArabicTextSupport::ConvertNumbers(shown, false, true);
  LocalizedText = shown;
  LocalizedTextUpdate(shown);
}

}  // namespace Localization::Behaviours
