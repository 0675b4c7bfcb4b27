#include "platform/runtime/Base64.h"

#include "platform/runtime/Errors.h"

namespace Engine::Base64 {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

template <class Out>
bool DecodeInto(std::string_view text, Out& out) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text)
    if (!IsSkipped(c)) clean += c;
  if (clean.size() % 4 != 0) return false;
  size_t padding = 0;
  while (padding < clean.size() && clean[clean.size() - 1 - padding] == '=') ++padding;
  if (padding > 2) return false;
  out.reserve(clean.size() / 4 * 3);
  for (size_t i = 0; i < clean.size(); i += 4) {
    uint32_t group = 0;
    int chars = 0;
    for (size_t k = 0; k < 4; ++k) {
      char c = clean[i + k];
      if (c == '=') {
        // Only in the padding at the very end.
        if (i + k < clean.size() - padding) return false;
        group <<= 6;
        continue;
      }
      int v = ValueOf(c);
      if (v < 0) return false;
      group = (group << 6) | static_cast<uint32_t>(v);
      ++chars;
    }
    out.push_back(static_cast<typename Out::value_type>(group >> 16));
    if (chars > 2) out.push_back(static_cast<typename Out::value_type>((group >> 8) & 0xFF));
    if (chars > 3) out.push_back(static_cast<typename Out::value_type>(group & 0xFF));
  }
  return true;
}

[[noreturn]] void ThrowBad() {
  throw FormatException(
      "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
      "characters, or an illegal character among the padding characters.");
}

}  // namespace

std::string Encode(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    uint32_t g = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out += kAlphabet[g >> 18];
    out += kAlphabet[(g >> 12) & 63];
    out += kAlphabet[(g >> 6) & 63];
    out += kAlphabet[g & 63];
  }
  if (i + 1 == bytes.size()) {
    uint32_t g = bytes[i] << 16;
    out += kAlphabet[g >> 18];
    out += kAlphabet[(g >> 12) & 63];
    out += "==";
  } else if (i + 2 == bytes.size()) {
    uint32_t g = (bytes[i] << 16) | (bytes[i + 1] << 8);
    out += kAlphabet[g >> 18];
    out += kAlphabet[(g >> 12) & 63];
    out += kAlphabet[(g >> 6) & 63];
    out += '=';
  }
  return out;
}

std::string Encode(std::string_view bytes) {
  return Encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<uint8_t>> TryDecode(std::string_view text) {
  std::vector<uint8_t> out;
  if (!DecodeInto(text, out)) return std::nullopt;
  return out;
}

std::vector<uint8_t> Decode(std::string_view text) {
  std::vector<uint8_t> out;
  if (!DecodeInto(text, out)) ThrowBad();
  return out;
}

std::string DecodeToString(std::string_view text) {
  std::string out;
  if (!DecodeInto(text, out)) ThrowBad();
  return out;
}

}  // namespace Engine::Base64
