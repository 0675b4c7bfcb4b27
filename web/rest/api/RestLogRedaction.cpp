/*
 * Turns addresses, JSON bodies and header values into log text with credentials masked. All three
 * paths rest on one test of names, which splits a name into words and looks for telling words and
 * stems. An address or body that cannot be parsed is withheld, not copied. No state is kept
 * between calls.
 */
#include "web/rest/api/RestLogRedaction.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/net/Uri.h"

namespace VeskWeb {

namespace {

// The name's words: split at every character that is no letter or digit and where a lower-case
// letter meets an upper-case one ("apiKey" gives api and key).
std::vector<std::string> WordsOf(std::string_view name) {
  std::vector<std::string> words;
  std::string word;
  char previous = 0;
  for (char c : name) {
    auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u)) {
      if (!word.empty()) words.push_back(std::move(word));
      // A moved-from string has an unspecified value, so it is emptied before the next word
      // begins.
      word.clear();
    } else {
      if (std::isupper(u) && std::islower(static_cast<unsigned char>(previous)) && !word.empty()) {
        words.push_back(std::move(word));
        word.clear();
      }
      word += static_cast<char>(std::tolower(u));
    }
    previous = c;
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

void MaskCredentials(nlohmann::ordered_json& value) {
  if (value.is_object()) {
    for (auto& [key, member] : value.items()) {
      // A sensitive member is replaced whole, even when it is an object or array, so nothing
      // beneath it is visited. A null stays null, which shows that no value was sent.
      if (RestLogRedaction::IsSensitiveName(key) && !member.is_null())
        member = std::string(RestLogRedaction::Mask);
      else
        MaskCredentials(member);
    }
  } else if (value.is_array()) {
    for (auto& element : value) MaskCredentials(element);
  }
}

}  // namespace

bool RestLogRedaction::IsSensitiveName(std::string_view name) {
  std::string compact;
  auto words = WordsOf(name);
  for (const auto& word : words) {
    // These short words count only when they stand alone: "Key-Pair-Id" gives key, pair and id and
    // matches, "monkey" does not. The stems below are sought in the joined words, so "pass_word"
    // is found as "password".
    if (word == "sig" || word == "key" || word == "pwd" || word == "jwt") return true;
    compact += word;
  }
  for (std::string_view stem : {"token", "password", "passwd", "secret", "auth", "credential", "signature",
                                "cookie", "session", "apikey", "privatekey", "accesskey"})
    if (compact.find(stem) != std::string::npos) return true;
  return false;
}

std::string RestLogRedaction::Url(std::string_view url) {
  auto uri = ::Engine::Uri::TryCreate(url, ::Engine::UriKind::RelativeOrAbsolute);
  if (!uri) return std::string(Mask);
  const std::string& query = uri->Query();
  bool signedQuery = false;
  // Starts at 1 to pass over the leading '?'. Only the part before '=' is tested; a pair without
  // '=' is tested whole.
  for (std::size_t at = 1; at < query.size();) {
    std::size_t end = query.find('&', at);
    if (end == std::string::npos) end = query.size();
    std::string_view pair = std::string_view(query).substr(at, end - at);
    if (IsSensitiveName(pair.substr(0, pair.find('=')))) signedQuery = true;
    at = end + 1;
  }
  std::string text = (signedQuery ? uri->WithQuery("") : *uri).ToString();
  // The fragment is cut by length from the end, so this must come before the query's mask is
  // appended.
  if (!uri->Fragment().empty()) text.resize(text.size() - uri->Fragment().size());
  if (!uri->UserInfo().empty()) {
    std::string written = "//" + uri->UserInfo() + "@";
    if (auto at = text.find(written); at != std::string::npos)
      text.replace(at, written.size(), "//" + std::string(Mask) + "@");
  }
  if (signedQuery) text += "?" + std::string(Mask);
  return text;
}

std::string RestLogRedaction::JsonBody(std::string_view json) {
  // With exceptions off, a syntax error gives a discarded value, which is reported by its byte
  // count alone.
  auto document = nlohmann::ordered_json::parse(json, nullptr, false);
  if (document.is_discarded())
    return "[" + std::to_string(json.size()) + " bytes that are not valid JSON, not shown]";
  MaskCredentials(document);
  return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string RestLogRedaction::HeaderValue(std::string_view name, std::string_view value) {
  return IsSensitiveName(name) ? std::string(Mask) : std::string(value);
}

}  // namespace VeskWeb
