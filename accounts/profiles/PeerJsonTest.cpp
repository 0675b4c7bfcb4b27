/*
 * Turns each JsonText into an nlohmann::json value, works on that, and dumps the result back to
 * text, so callers hold only strings. The free functions do the same around the message server
 * peer: what it returns is copied out as text, and what a test adds is parsed first. A JsonText
 * must hold valid JSON, because the parse throws otherwise.
 */
#include "accounts/profiles/PeerJsonTest.h"

#include <nlohmann/json.hpp>

#include <ostream>

#include "services/servers/LoopbackHttpServer.h"
#include "services/servers/MessageServerPeer.h"

namespace {

using Json = Peers::MessageServerPeer::Json;

Json Parse(const JsonText& value) { return Json::parse(value.Text()); }
JsonText AsText(const Json& value) { return JsonText(value.dump()); }

}  // namespace

// The parsed copy must stay non-const: only the non-const subscript inserts null for a missing
// key.
JsonText JsonText::operator[](const std::string& key) const {
  auto value = Parse(*this);
  return AsText(value[key]);
}

JsonText JsonText::With(const std::string& key, int64_t value) const {
  auto object = Parse(*this);
  object[key] = value;
  return AsText(object);
}

JsonText JsonText::With(const JsonText& members) const {
  auto object = Parse(*this);
  auto extra = Parse(members);
  // The merge is shallow: a member present in both is replaced whole, nested objects included.
  for (auto& [key, value] : extra.items()) object[key] = value;
  return AsText(object);
}

template <class T>
T JsonText::get() const {
  return Parse(*this).get<T>();
}
// The template body is visible only here, so a further result type needs its own instantiation
// line or the test will not link.
template std::string JsonText::get<std::string>() const;
template bool JsonText::get<bool>() const;
template int JsonText::get<int>() const;
template int64_t JsonText::get<int64_t>() const;

// Both sides are compared as JSON, so spacing and member order in the text do not matter.
bool operator==(const JsonText& a, bool b) { return Parse(a) == b; }
bool operator==(const JsonText& a, int b) { return Parse(a) == b; }
bool operator==(const JsonText& a, int64_t b) { return Parse(a) == b; }
bool operator==(const JsonText& a, const std::string& b) { return Parse(a) == b; }
bool operator==(const JsonText& a, const char* b) { return Parse(a) == b; }
// GoogleTest finds this by argument-dependent lookup and prints the JSON text when an expectation
// fails.
void PrintTo(const JsonText& value, std::ostream* os) { *os << value.Text(); }

std::vector<JsonText> Sent(const Peers::MessageServerPeer& peer) {
  std::vector<JsonText> sent;
  for (const auto& message : peer.Messages()) sent.push_back(AsText(message));
  return sent;
}

std::vector<JsonText> SentOf(const Peers::MessageServerPeer& peer, int msgType) {
  std::vector<JsonText> sent;
  for (const auto& message : peer.MessagesOf(msgType)) sent.push_back(AsText(message));
  return sent;
}

std::vector<JsonText> ProfilesOf(const Peers::MessageServerPeer& peer, const std::string& accountId) {
  std::vector<JsonText> profiles;
  for (const auto& profile : peer.Profiles(accountId)) profiles.push_back(AsText(profile));
  return profiles;
}

void AddProfile(Peers::MessageServerPeer& peer, const std::string& accountId, const JsonText& profile) {
  peer.AddProfile(accountId, Parse(profile));
}

JsonText ServerProfileText(const std::string& id, const std::string& name, int64_t created, int64_t updated) {
  Json profile = {{"profId", id}, {"profName", name},    {"birthYear", 2018},  {"gender", 1},
                  {"avatar", 4},  {"createTm", created}, {"updateTm", updated}};
  return AsText(profile);
}

void OpenGate(Peers::MessageServerPeer& peer, const std::string& gate) { peer.Server().OpenGate(gate); }
