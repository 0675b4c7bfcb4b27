/*
 * Keeps one settings value per world, which Configure replaces whole and Current hands out by
 * reference, and judges service addresses by scheme and length alone.
 */
#include "web/WebServiceSettings.h"

#include <utility>

#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Text.h"

namespace {
Engine::PerWorld<WebServiceSettings> settings;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && Engine::Strings::ToLower(text.substr(0, prefix.size())) == prefix;
}
}  // namespace

WebServiceSettings& WebServiceSettings::Current() { return *settings; }

void WebServiceSettings::Configure(WebServiceSettings value) { *settings = std::move(value); }

bool WebServiceSettings::IsAllowedServiceAddress(std::string_view address) {
  // Something after the scheme: a bare "https://" names no service.
  if (StartsWithNoCase(address, "https://")) return address.size() > 8;
  return Current().allowPlainHttp && StartsWithNoCase(address, "http://") && address.size() > 7;
}
