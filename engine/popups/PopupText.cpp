#include "engine/popups/PopupText.h"

#include "engine/extensions/CommonExtension.h"
#include "engine/localization/MasterTableUIText.h"

namespace PopupText {

std::string Localized(std::string_view key) { return CommonExtension::ToLocalizedText(key); }

std::string Caption(const char* key, const char* english) {
  return MasterTableUIText::GetInfo(key) ? Localized(key) : english;
}

}  // namespace PopupText
