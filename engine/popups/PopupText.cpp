#include "engine/popups/PopupText.h"

#include "engine/CommonExtension.h"

namespace PopupText {

std::string Localized(std::string_view key) { return CommonExtension::ToLocalizedText(key); }

}  // namespace PopupText
