#pragma once
// Standard Base64 (RFC 4648 alphabet "+/", '=' padding, no line breaks), as .NET's Convert does.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Base64 {

std::string Encode(std::span<const uint8_t> bytes);
std::string Encode(std::string_view bytes);

// White space (space, tab, CR, LF) anywhere is skipped; what remains must be a multiple of four
// characters of the alphabet with at most two '=' at the end. FormatException otherwise.
std::vector<uint8_t> Decode(std::string_view text);
std::optional<std::vector<uint8_t>> TryDecode(std::string_view text);
// Decode into a byte string (UTF-8 text, for instance).
std::string DecodeToString(std::string_view text);

}  // namespace Engine::Base64
