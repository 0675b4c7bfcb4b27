#pragma once
// Percent-encoding of URI data, as .NET's Uri.EscapeDataString and Uri.UnescapeDataString.
#include <string>
#include <string_view>

namespace Engine {

// Every byte but the unreserved characters (A-Z a-z 0-9 - _ . ~) becomes "%XX" (upper-case hex)
// of its UTF-8 form. Ill-formed UTF-8 is encoded as U+FFFD.
std::string EscapeDataString(std::string_view text);
// Decodes "%XX" escapes. Escapes that would give ill-formed UTF-8, and '%' not followed by two hex
// digits, stay as they are. '+' is not a space here.
std::string UnescapeDataString(std::string_view text);

}  // namespace Engine
