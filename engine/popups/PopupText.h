#pragma once
// The one way popups turn a UI text key into the text shown (the app's UI text table), and the
// invariant lower-casing of their searches.
#include <string>
#include <string_view>

namespace PopupText {

// The localized text of `key` through the UI text table (CommonExtension::ToLocalizedText).
std::string Localized(std::string_view key);
// Culture-invariant lower case (a separate unit: the runtime's text helpers and the UI's text
// widget share the name Engine::Text).
std::string ToLower(std::string_view text);

}  // namespace PopupText
