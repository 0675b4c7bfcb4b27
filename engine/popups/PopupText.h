#pragma once
// The one way popups turn a UI text key into the text shown (the app's UI text table).
#include <string>
#include <string_view>

namespace PopupText {

// The localized text of `key` through the UI text table (CommonExtension::ToLocalizedText).
std::string Localized(std::string_view key);
// A label from the UI text table; a scene built before the table is loaded shows `english`.
std::string Caption(const char* key, const char* english);

}  // namespace PopupText
