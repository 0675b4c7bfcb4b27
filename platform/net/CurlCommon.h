#pragma once
// What the engine's web requests and the streamed transfers share on top of libcurl: text helpers
// for request lines and headers, the proxy bypass list and the trusted certificate bundle.
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
struct WebRequestLimits;
}

namespace Engine::Curl {

std::string Upper(std::string_view text);
// Without leading and trailing spaces, tabs and line breaks.
std::string Trim(std::string_view text);

// NO_PROXY (or no_proxy) with the loopback names added: loopback never goes through a proxy.
std::string NoProxyList();

// The system's CA bundle followed by the certificates of `extraPath`; throws IOException when
// `extraPath` cannot be read or holds nothing.
std::string CaBundleWith(const std::string& extraPath);

// That bundle written to a private file of its own, removed with the last holder. libcurl keeps
// the parsed certificates of a CA file for its multi handle, so a new connection does not parse
// the whole bundle again as it would from an in-memory one. Each bundle gets a new file name.
class CaBundleFile {
 public:
  explicit CaBundleFile(const std::string& extraPath);
  ~CaBundleFile();
  CaBundleFile(const CaBundleFile&) = delete;
  CaBundleFile& operator=(const CaBundleFile&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string dir_, path_;
};

// Trusts the certificates of `bundle` alone on one libcurl handle; without a CA folder beside the
// file, libcurl keeps the file's parsed certificates between connections.
void UseCaBundle(void* easy, const CaBundleFile& bundle);

// The world's connect time-out and low-speed limit on one libcurl handle, so that no transfer
// waits for ever on a server that never answers or trickles its bytes.
void ApplyStallLimits(void* easy, const WebRequestLimits& limits);

}  // namespace Engine::Curl
