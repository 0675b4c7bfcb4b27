#include "engine/popups/PopupText.h"

#include "engine/CommonExtension.h"
#include "platform/runtime/Text.h"

namespace PopupText {

std::string Localized(std::string_view key) { return CommonExtension::ToLocalizedText(key); }

std::string ToLower(std::string_view text) { return Engine::Strings::ToLower(text); }

}  // namespace PopupText
