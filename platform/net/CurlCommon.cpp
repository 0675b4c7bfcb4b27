/*
 * Gathers what libcurl handles need before a transfer: trimmed and upper-cased text, the proxy
 * bypass list, a CA bundle on disk and stall limits. CaBundleFile builds its text with
 * CaBundleWith and owns the file that UseCaBundle points a handle at.
 */
#include "platform/net/CurlCommon.h"

#include <curl/curl.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/net/WebRequest.h"
#include "platform/runtime/Errors.h"

namespace Engine::Curl {

namespace {

// A file that cannot be opened reads as empty, so callers cannot tell the two apart.
std::string ReadWholeFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return {};
  std::string text;
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  std::fclose(file);
  return text;
}

}  // namespace

std::string Upper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
  return out;
}

std::string Trim(std::string_view text) {
  auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string_view::npos) return {};
  auto end = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(begin, end - begin + 1));
}

std::string NoProxyList() {
  std::string list;
  for (const char* name : {"NO_PROXY", "no_proxy"}) {
    // A variable that is set but empty is passed over, so an empty NO_PROXY still lets no_proxy
    // count.
    if (const char* value = std::getenv(name); value && *value) {
      list = value;
      break;
    }
  }
  if (!list.empty()) list += ",";
  return list + "127.0.0.1,localhost,::1";
}

std::string CaBundleWith(const std::string& extraPath) {
  const char* system = curl_version_info(CURLVERSION_NOW)->cainfo;
  std::string bundle = ReadWholeFile(system ? system : "/etc/ssl/certs/ca-certificates.crt");
  std::string extra = ReadWholeFile(extraPath);
  if (extra.empty()) throw IOException("Could not read the CA file '" + extraPath + "'");
  // The line break keeps the first extra certificate off the last line of a bundle that does not
  // end with one.
  return bundle + "\n" + extra;
}

CaBundleFile::CaBundleFile(const std::string& extraPath) {
  const std::string bundle = CaBundleWith(extraPath);
  static std::atomic<unsigned> made{0};
  std::error_code error;
  // mkdtemp replaces the trailing X characters in place and creates the folder for this user
  // alone.
  std::string dir = (std::filesystem::temp_directory_path(error) / "lumeno-ca-XXXXXX").string();
  if (error || !mkdtemp(dir.data())) throw IOException("Could not make a folder for the CA bundle");
  dir_ = dir;
  path_ = dir_ + "/bundle-" + std::to_string(getpid()) + "-" + std::to_string(++made) + ".pem";
  std::FILE* file = std::fopen(path_.c_str(), "wb");
  const bool written = file && std::fwrite(bundle.data(), 1, bundle.size(), file) == bundle.size();
  // Buffered bytes may reach the disk only on closing, so a failed fclose counts as a failed
  // write.
  if (file && std::fclose(file) != 0) file = nullptr;
  if (!written || !file) {
    // The destructor does not run when the constructor throws, so the folder is removed here.
    std::filesystem::remove_all(dir_, error);
    throw IOException("Could not write the CA bundle to '" + path_ + "'");
  }
}

CaBundleFile::~CaBundleFile() {
  std::error_code error;
  std::filesystem::remove_all(dir_, error);
}

void UseCaBundle(void* easy, const CaBundleFile& bundle) {
  curl_easy_setopt(easy, CURLOPT_CAINFO, bundle.Path().c_str());
  curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
}

void ApplyStallLimits(void* easy, const WebRequestLimits& limits) {
  if (limits.connectTimeoutSeconds > 0)
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(limits.connectTimeoutSeconds) * 1000L);
  if (limits.lowSpeedSeconds > 0) {
    // At least 1, since no speed is ever below a limit of 0. With 1, a transfer that moves nothing
    // for the given time fails.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT,
                     static_cast<long>(std::max(limits.lowSpeedBytesPerSecond, 1)));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.lowSpeedSeconds));
  }
}

}  // namespace Engine::Curl
