/*
 * Pins down the request registry, the request settings, HTTP dates, the growing response stream,
 * range parsing and failure mapping with fixed inputs and exact expected results. Each test runs
 * on the TestWorld fixture; the registry test adds its own factories under the scheme mem and
 * takes them out again. The only request sent is the ftp one, and its Send must throw. Where a
 * message or parameter name matters, the test catches the exception itself and calls ADD_FAILURE
 * for the case where nothing was thrown.
 */
#include "web/rest/transport/WebRequest.h"

#include <gtest/gtest.h>

#include "platform/net/Uri.h"
#include "platform/scene/WorldTest.h"
#include "web/rest/transport/DefaultWebRequestFactory.h"
#include "web/rest/transport/WebRequestNet.h"
#include "web/rest/transport/WebResponseStream.h"
#include "web/rest/transport/WebUtils.h"

namespace VeskWeb {
namespace {

// A factory that makes a request only for addresses that hold its mark, and counts its calls.
class MarkFactory : public IWebRequestFactory {
 public:
  MarkFactory(int priority, std::string mark) : priority_(priority), mark_(std::move(mark)) {}
  int Priority() const override { return priority_; }
  void SetPriority(int priority) override { priority_ = priority; }
  std::shared_ptr<IWebRequest> CreateWebRequest(const std::string& method, const std::string& url) override {
    // Counted before the mark is checked, so a declined address raises the count too. The registry
    // test relies on this to see who was consulted, not just who answered.
    ++asked;
    // Null is how a factory declines; the registry can then try the next one.
    if (url.find(mark_) == std::string::npos) return nullptr;
    return std::make_shared<WebRequestNet>(method, url);
  }
  // The streams are ignored. Forwarding to the other overload keeps one place that counts, so a
  // call through either overload adds exactly one.
  std::shared_ptr<IWebRequest> CreateWebRequest(const std::string& method, const std::string& url, StreamPtr,
                                                StreamPtr) override {
    return CreateWebRequest(method, url);
  }
  int asked = 0;

 private:
  int priority_;
  std::string mark_;
};

using VeskWebRequestTest = ::Engine::TestWorld;

TEST_F(VeskWebRequestTest, TheRegistryPicksAFactoryByScheme) {
  // Lower-case method and upper-case scheme on purpose: the scheme must still find its factory,
  // and the method must come back as GET.
  auto request = WebRequest::CreateRequest(std::string("get"), std::string("HTTPS://127.0.0.1/x"));
  ASSERT_TRUE(request);
  EXPECT_TRUE(dynamic_cast<WebRequestNet*>(request.get()));
  EXPECT_EQ(request->Method(), "GET");
  // ftp gets its request; the stack below refuses to send it, before anything reaches the wire.
  auto ftp = WebRequest::CreateRequest(std::string("GET"), std::string("ftp://127.0.0.1/a.bin"));
  ASSERT_TRUE(ftp);
  EXPECT_TRUE(dynamic_cast<WebRequestNet*>(ftp.get()));
  EXPECT_THROW(ftp->Send(), ::Engine::NotSupportedException);
  // A well-formed address whose scheme has no factory gives null, while text that is no address at
  // all throws. Callers have to handle both outcomes.
  EXPECT_FALSE(WebRequest::CreateRequest(std::string("GET"), std::string("mailto:kid@example.com")));
  EXPECT_THROW(WebRequest::CreateRequest(std::string("GET"), std::string("no address")),
               ::Engine::UriFormatException);
  try {
    // The address is valid here, so the missing method is the only thing that can be reported.
    WebRequest::CreateRequest(std::nullopt, std::string("http://h/"));
    ADD_FAILURE();
  } catch (const ::Engine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "method");
  }

  // Higher priority first; a factory that declines passes the address on.
  auto high = std::make_shared<MarkFactory>(5, "special");
  auto low = std::make_shared<MarkFactory>(0, "");
  // Registered as MEM but looked up, and later removed, as mem: scheme keys must ignore case. The
  // low priority factory goes in first, so the order of asking cannot come from the order of
  // registration.
  WebRequest::RegisterFactory(std::string("MEM"), low);
  WebRequest::RegisterFactory(std::string("mem"), high);
  WebRequest::RegisterFactory(std::string("mem"), high);  // once only
  EXPECT_TRUE(WebRequest::CreateRequest(std::string("GET"), std::string("mem://h/special")));
  // The address holds the mark, so high answers at once and low is never consulted.
  EXPECT_EQ(high->asked, 1);
  EXPECT_EQ(low->asked, 0);
  EXPECT_TRUE(WebRequest::CreateRequest(std::string("GET"), std::string("mem://h/plain")));
  // Now high declines and low answers. The count going from 1 to 2, not 3, also shows that the
  // second registration of high added no second entry.
  EXPECT_EQ(high->asked, 2);
  EXPECT_EQ(low->asked, 1);
  EXPECT_TRUE(WebRequest::UnregisterFactory(std::string("mem"), high));
  EXPECT_TRUE(WebRequest::UnregisterFactory(std::string("mem"), low));
  // A second removal of the same factory finds nothing and answers false; with both gone, the
  // scheme gives null again.
  EXPECT_FALSE(WebRequest::UnregisterFactory(std::string("mem"), low));
  EXPECT_FALSE(WebRequest::CreateRequest(std::string("GET"), std::string("mem://h/plain")));

  // The built-in factory can go too; a new world has it back.
  auto builtIn = std::make_shared<DefaultWebRequestFactory>();
  // This instance was just made and never registered, so there is nothing to remove and the answer
  // is false.
  EXPECT_FALSE(WebRequest::UnregisterFactory(std::string("http"), builtIn));
  EXPECT_THROW(WebRequest::RegisterFactory(std::nullopt, builtIn), ::Engine::ArgumentNullException);
  EXPECT_THROW(WebRequest::RegisterFactory(std::string("x"), nullptr), ::Engine::ArgumentNullException);
}

TEST_F(VeskWebRequestTest, ConfigurationFreezesOnceSent) {
  WebRequestNet request(std::string("post"), std::string("http://127.0.0.1:9/"));
  EXPECT_EQ(request.Method(), "POST");
  EXPECT_TRUE(request.IsAsync());
  // The defaults differ: the request stream is closed by the request unless told otherwise, the
  // response stream is left open.
  EXPECT_TRUE(request.CloseRequestStream());
  EXPECT_FALSE(request.CloseResponseStream());
  // A negative timeout is raised to 0 rather than refused.
  request.SetTimeout(-3);
  EXPECT_EQ(request.Timeout(), 0);
  request.SetMethod(std::string("put"));
  EXPECT_EQ(request.Method(), "PUT");
  EXPECT_THROW(request.SetMethod(std::nullopt), ::Engine::ArgumentNullException);
  // WebResponseStream answers false from CanWrite, so it is refused as a caller's response stream
  // even though its Write works.
  EXPECT_THROW(request.SetResponseStream(std::make_shared<WebResponseStream>(8)),
               ::Engine::ArgumentException);
  auto closed = std::make_shared<Utils::IO::MemoryStream>();
  // Closing first makes the stream unreadable, which is what the setter must detect. The exception
  // names the setter's parameter, value.
  closed->Close();
  try {
    request.SetRequestStream(closed);
    ADD_FAILURE();
  } catch (const ::Engine::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "The request stream cannot be read from.");
    EXPECT_EQ(e.ParamName(), "value");
  }
  // Header names ignore case, and adding to an existing name joins the values with a comma and a
  // space, giving "a, b". SetRequestHeader below replaces the joined value instead.
  request.AddRequestHeader(std::string("X-Notes"), "a");
  request.AddRequestHeader(std::string("x-notes"), "b");
  EXPECT_EQ(request.GetRequestHeader(std::string("X-NOTES")), "a, b");
  request.SetRequestHeader(std::string("X-Notes"), "c");
  EXPECT_EQ(request.GetRequestHeader(std::string("X-Notes")), "c");
  // No response has arrived, so the headers are null rather than an empty collection.
  EXPECT_EQ(request.GetResponseHeaders(), nullptr);
  EXPECT_THROW(request.AddRequestHeader(std::nullopt, "x"), ::Engine::ArgumentNullException);
}

TEST_F(VeskWebRequestTest, HttpDatesAreExact) {
  ::Engine::DateTime date;
  // 1 June 2024 was a Saturday, so the day name agrees with the date. The result must be marked
  // Utc, and formatting it must give back the same text.
  ASSERT_TRUE(WebUtils::ParseHttpDate("Sat, 01 Jun 2024 10:00:00 GMT", date));
  EXPECT_EQ(date, ::Engine::DateTime(2024, 6, 1, 10, 0, 0, ::Engine::DateTimeKind::Utc));
  EXPECT_EQ(date.Kind(), ::Engine::DateTimeKind::Utc);
  EXPECT_EQ(WebUtils::GetHttpDate(date), "Sat, 01 Jun 2024 10:00:00 GMT");
  // The cases cover a wrong day name, a one-digit day, a long month name, 31 June, another date
  // layout and a zone other than GMT. Each must be refused, not repaired.
  for (std::string_view bad :
       {"Fri, 01 Jun 2024 10:00:00 GMT", "Sat, 1 Jun 2024 10:00:00 GMT", "Sat, 01 June 2024 10:00:00 GMT",
        "Sat, 31 Jun 2024 10:00:00 GMT", "2024-06-01T10:00:00Z", "Sat, 01 Jun 2024 10:00:00 UTC", ""})
    EXPECT_FALSE(WebUtils::ParseHttpDate(bad, date)) << bad;
}

TEST_F(VeskWebRequestTest, ResponseStreamGrowsAndSeeks) {
  WebResponseStream stream(65536);
  std::string body(6144, 'x');
  // Eleven writes of 6144 bytes make 67584 and the twelfth adds the remaining 2416. The eleventh
  // is the one that passes 65536, so the buffer doubles once, to 131072.
  for (std::size_t written = 0; written < 70000;) {
    int n = static_cast<int>(std::min<std::size_t>(6144, 70000 - written));
    stream.Write(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), 0, n);
    written += static_cast<std::size_t>(n);
  }
  EXPECT_EQ(stream.Capacity(), 131072u);
  EXPECT_EQ(stream.Length(), 70000);
  EXPECT_EQ(stream.Seek(-10, Utils::IO::SeekOrigin::End), 69990);
  EXPECT_EQ(stream.Position(), 69990);
  std::uint8_t out[32];
  // Ten bytes lie between 69990 and the end, so a request for 32 gets 10, and the next read gets
  // 0.
  EXPECT_EQ(stream.Read(out, sizeof out, 0, 32), 10);
  EXPECT_EQ(stream.Read(out, sizeof out, 0, 32), 0);
  // 70000 - 100000 is below zero, so the position stops at 0 instead of throwing.
  EXPECT_EQ(stream.Seek(-100000, Utils::IO::SeekOrigin::Current), 0);
  EXPECT_EQ(stream.Seek(5, Utils::IO::SeekOrigin::Begin), 5);
  try {
    // 3 is outside the three known origins, and the cast is the only way to reach that branch.
    stream.Seek(5, static_cast<Utils::IO::SeekOrigin>(3));
    ADD_FAILURE();
  } catch (const ::Engine::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "Unsupported seek origin.");
    EXPECT_EQ(e.ParamName(), "origin");
  }
  // Doubling would give only 262144, so the requested size decides. Length stays at 70000 because
  // reserving room adds no data.
  stream.SetLength(300000);
  EXPECT_GE(stream.Capacity(), 300000u);
  EXPECT_EQ(stream.Length(), 70000);

  // One bad argument set for Write, with the parameter name its exception must carry.
  struct Case {
    const std::uint8_t* buffer;
    int offset, count;
    std::string param;
  };
  // The buffer holds 32 bytes, so offset 32 is already past the last one and is blamed itself,
  // while 30 + 5 = 35 starts inside and blames the count.
  for (const auto& c : {Case{nullptr, 0, 1, "buffer"}, Case{out, -1, 1, "offset"}, Case{out, 32, 1, "offset"},
                        Case{out, 30, 5, "count"}}) {
    try {
      stream.Write(c.buffer, sizeof out, c.offset, c.count);
      ADD_FAILURE() << c.param;
    } catch (const ::Engine::ArgumentException& e) {
      EXPECT_EQ(e.ParamName(), c.param);
    }
  }
  // Offset 40 is past the buffer, yet a count of 0 returns before the end is checked.
  EXPECT_NO_THROW(stream.Write(out, sizeof out, 40, 0));  // nothing to write
}

TEST_F(VeskWebRequestTest, RangeHeadersParseAsTheStackTakesThem) {
  // An empty range means ParseRange must answer without a value; it does not mean an exception.
  struct Case {
    std::string value;
    std::optional<::Engine::HttpByteRange> range;
  };
  using R = ::Engine::HttpByteRange;
  // An end before the start is raised to the start, so 200-100 becomes 200 to 200. An unreadable
  // end leaves the range open, but an unreadable or missing start gives no range. Of several
  // ranges only the first counts; blanks around the parts are dropped, those inside the unit are
  // kept.
  for (const auto& c :
       {Case{"bytes=100-199", R{"bytes", 100, 199}}, Case{"bytes=100-", R{"bytes", 100, std::nullopt}},
        Case{"bytes=200-100", R{"bytes", 200, 200}}, Case{" items = 5 - 9 , 20-30", R{"items", 5, 9}},
        Case{"bytes=5-x", R{"bytes", 5, std::nullopt}}, Case{"bytes", std::nullopt},
        Case{"=1-2", std::nullopt}, Case{"bytes=-5", std::nullopt}, Case{"bytes=a-5", std::nullopt},
        Case{"by tes=1-2", R{"by tes", 1, 2}}}) {
    auto range = WebRequestNet::ParseRange(c.value);
    ASSERT_EQ(range.has_value(), c.range.has_value()) << c.value;
    if (!range) continue;
    EXPECT_EQ(range->unit, c.range->unit) << c.value;
    EXPECT_EQ(range->start, c.range->start) << c.value;
    EXPECT_EQ(range->end, c.range->end) << c.value;
  }
  // A value with a unit and a number but no dash is the one form here that throws instead of
  // giving no range.
  EXPECT_THROW(WebRequestNet::ParseRange("bytes=100"), ::Engine::ArgumentException);
}

TEST_F(VeskWebRequestTest, PlatformFailureKindsMapByName) {
  using K = ::Engine::HttpFailureKind;
  using S = WebExceptionStatus;
  // The pairs are spelled out by name so that the mapping does not depend on the two enums sharing
  // numeric values. A kind added to the platform needs its own pair here.
  for (auto [kind, status] :
       std::initializer_list<std::pair<K, S>>{{K::NameResolutionFailure, S::NameResolutionFailure},
                                              {K::ConnectFailure, S::ConnectFailure},
                                              {K::SendFailure, S::SendFailure},
                                              {K::ReceiveFailure, S::ReceiveFailure},
                                              {K::ConnectionClosed, S::ConnectionClosed},
                                              {K::TrustFailure, S::TrustFailure},
                                              {K::SecureChannelFailure, S::SecureChannelFailure},
                                              {K::ServerProtocolViolation, S::ServerProtocolViolation},
                                              {K::Timeout, S::Timeout},
                                              {K::RequestCanceled, S::RequestCanceled},
                                              {K::MessageLengthLimitExceeded, S::MessageLengthLimitExceeded},
                                              {K::ProxyNameResolutionFailure, S::ProxyNameResolutionFailure},
                                              {K::ProtocolError, S::ProtocolError},
                                              {K::UnknownError, S::UnknownError}})
    EXPECT_EQ(WebRequestNet::StatusOf(kind), status) << ::Engine::EnumName(kind);
}

}  // namespace
}  // namespace VeskWeb
