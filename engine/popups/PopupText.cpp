#include "engine/popups/PopupText.h"

#include "engine/extensions/CommonExtension.h"

namespace PopupText {

std::string Localized(std::string_view key) { return CommonExtension::ToLocalizedText(key); }

}  // namespace PopupText
