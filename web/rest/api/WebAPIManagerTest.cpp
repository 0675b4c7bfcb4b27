/*
 * Checks how a WebAPIManager validates its arguments, builds URLs, headers and bodies, and applies
 * its defaults. The tests use the manager of the RestPeerTest fixture or construct their own, and
 * mostly inspect a created request without sending it. Where the bytes on the wire matter,
 * SendAndWait or Typed sends an echo request, and the EchoAnswer shows what arrived. Settings made
 * on the fixture's manager stay in force for the rest of a test, so the order of steps within one
 * matters.
 */
#include "web/rest/api/WebAPIManager.h"

#include <gtest/gtest.h>

#include "core/compression/GZip.h"
#include "core/io/LoggerTest.h"
#include "web/rest/api/RestPeerTest.h"

namespace VeskWeb {
namespace {

struct Note {
  std::string text;
  VESK_RECORD(Note, text)
};

// A JSON body of exactly `size` bytes: {"text":"..."} is 11 bytes around the text.
Note NoteOfJsonSize(std::size_t size) { return Note{std::string(size - 11, 'a')}; }

using WebAPIManagerTest = RestPeerTest;

TEST_F(WebAPIManagerTest, BaseAddressMustBeAbsolute) {
  // A string that is no absolute URL fails with a different exception type than an optional Uri
  // that is empty or relative.
  EXPECT_THROW(WebAPIManager("api/v1"), ::Engine::UriFormatException);
  try {
    WebAPIManager manager{std::optional<::Engine::Uri>()};
    ADD_FAILURE();
  } catch (const ::Engine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "baseEndpointUrl");
  }
  try {
    // Building the Uri as explicitly Relative lets it exist, so the exception comes from the
    // manager's own check and names its parameter.
    WebAPIManager manager{std::optional<::Engine::Uri>(::Engine::Uri("v1/x", ::Engine::UriKind::Relative))};
    ADD_FAILURE();
  } catch (const ::Engine::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "The URL is not absolute.");
    EXPECT_EQ(e.ParamName(), "baseEndpointUrl");
  }
  // The fixture's manager is expected to have untouched defaults here: a RequestTimeout of 0 goes
  // with a client timeout of 100 seconds.
  EXPECT_EQ(manager->RequestTimeout(), 0);
  EXPECT_TRUE(manager->AutoCompress());
  EXPECT_EQ(manager->AutoCompressThreshold(), 256);
  EXPECT_FALSE(manager->DebugMode());
  EXPECT_EQ(manager->DefaultHeaders().Count(), 0u);
  EXPECT_EQ(manager->HttpClient().Timeout(), std::chrono::seconds(100));
}

TEST_F(WebAPIManagerTest, FunctionPathsGoBelowTheBasePath) {
  struct Case {
    std::string base, path, url;
  };
  for (const auto& c : {Case{"https://h/api", "weekly/42", "https://h/api/weekly/42"},
                        Case{"https://h/api/", "/writing/x", "https://h/api/writing/x"},
                        Case{"https://h", "a", "https://h/a"}, Case{"https://h/", "///a", "https://h/a"},
                        Case{"https://h:8443/v1?k=1", "/a", "https://h:8443/v1/a?k=1"}}) {
    auto m = std::make_shared<WebAPIManager>(c.base);
    EXPECT_EQ(m->GetFunctionRequestUrl(c.path).ToString(), c.url) << c.base << " + " << c.path;
  }
}

TEST_F(WebAPIManagerTest, CreatingChecksArgumentsAndWhichMethodsMayHaveABody) {
  Note note{"hi"};
  struct Case {
    std::optional<std::string> method, path, file;
    std::string param;
  };
  // Each case supplies one argument more than the case before, which pins the order of the checks:
  // with all three null the method is reported, then the path, then the file.
  for (const auto& c : {Case{std::nullopt, std::nullopt, std::nullopt, "requestMethod"},
                        Case{"GET", std::nullopt, std::nullopt, "functionPath"},
                        Case{"GET", "x", std::nullopt, "filePath"}}) {
    try {
      manager->CreateRequestFile(c.method, c.path, nullptr, c.file, nullptr);
      ADD_FAILURE() << c.param;
    } catch (const ::Engine::ArgumentNullException& e) {
      EXPECT_EQ(e.ParamName(), c.param);
    }
  }
  // The mixed spellings show that the method is matched without regard to case, while the message
  // names it in upper case.
  for (std::string method : {"get", "HEAD", "Options", "delete", "TRACE"}) {
    EXPECT_FALSE(WebAPIManager::CanRequestMethodHaveBody(method)) << method;
    try {
      manager->CreateRequest(method, "echo", note, nullptr);
      ADD_FAILURE() << method;
    } catch (const ::Engine::InvalidOperationException& e) {
      std::string upper = method;
      // The cast to unsigned char is needed because std::toupper is undefined for negative values
      // other than EOF.
      for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      EXPECT_EQ(std::string(e.what()), "HTTP " + upper + " requests can not have a request body.");
    }
  }
  // Upper-casing at creation matters later: sending compares the method exactly with a list of
  // upper-case names.
  auto post = manager->CreateRequest("post", "echo", note, nullptr);
  EXPECT_EQ(post->Method(), "POST");
  // Any other method is accepted here; sending it fails.
  EXPECT_NO_THROW(manager->CreateRequest("patch", "echo", note, nullptr));
  EXPECT_NO_THROW(manager->CreateRequest("patch", "echo", nullptr, nullptr));
}

TEST_F(WebAPIManagerTest, BodiesAreGzippedFromTheThreshold) {
  struct Case {
    std::size_t size;
    bool autoCompress;
    int threshold;
    bool gzipped;
  };
  // The threshold is inclusive and counts the JSON before compression: 255 bytes stay plain at
  // 256, and 256 bytes are gzipped. A threshold of 0 compresses even 12 bytes, and with
  // compression switched off 1000 bytes stay plain.
  for (const auto& c : {Case{255, true, 256, false}, Case{256, true, 256, true}, Case{12, true, 0, true},
                        Case{1000, false, 256, false}, Case{300, true, 301, false}}) {
    manager->SetAutoCompress(c.autoCompress);
    manager->SetAutoCompressThreshold(c.threshold);
    Note note = NoteOfJsonSize(c.size);
    std::string json = R"({"text":")" + note.text + "\"}";
    // Guards the helper's arithmetic; a body one byte off would test the wrong side of the
    // threshold.
    ASSERT_EQ(json.size(), c.size);
    auto request = manager->CreateRequest("POST", "echo", note, nullptr);
    auto& headers = request->Headers();
    EXPECT_EQ(headers.Get("Content-Type"), "application/json");
    // An uncompressed body has no Content-Encoding header at all, rather than an empty one.
    EXPECT_EQ(headers.Get("Content-Encoding"), c.gzipped ? std::optional<std::string>("gzip") : std::nullopt);
    ASSERT_TRUE(request->Body());
    Bytes sent = *request->Body();
    if (c.gzipped) sent = Utils::IO::Compression::GZip::Decompress(sent);
    EXPECT_EQ(Text(sent), json) << c.size;

    // A second, typed request goes through the peer, which must report the same encoding and the
    // original JSON.
    auto echo = SendAndWait(manager->CreateRequest<EchoAnswer>("POST", "echo", note, nullptr));
    ASSERT_FALSE(echo->HasError()) << echo->Error()->ToString();
    EXPECT_EQ(echo->Body().contentEncoding, c.gzipped ? "gzip" : "") << c.size;
    EXPECT_EQ(echo->Body().body, json);
  }
  EXPECT_TRUE(peer.Violations().empty());
}

TEST_F(WebAPIManagerTest, HeadersAreSetInOrderAndLaterOnesReplaceEarlierOnes) {
  manager->DefaultHeaders().Add("X-Note", "from the manager");
  // Names differing only in case count as the same header, so Add refuses the second one, whereas
  // Set below replaces.
  EXPECT_THROW(manager->DefaultHeaders().Add("x-note", "twice"), ::Engine::DuplicateKeyException);
  auto request = manager->CreateRequest("GET", "echo", nullptr, nullptr);
  EXPECT_EQ(request->Headers().Get("User-Agent"), manager->UserAgent());
  // Without a body there is no content to describe, so the header is left out.
  EXPECT_FALSE(request->Headers().Contains("Content-Type"));
  EXPECT_EQ(Typed<EchoAnswer>("GET", "echo")->Body().note, "from the manager");

  // The default header wins over the manager's own User-Agent although it is spelled in lower
  // case.
  manager->DefaultHeaders().Set("user-agent", "Tester/3.1 VeskWeb/2.5.0");
  auto echo = Typed<EchoAnswer>("GET", "echo");
  EXPECT_EQ(echo->Body().userAgent, "Tester/3.1 VeskWeb/2.5.0");
  EXPECT_TRUE(peer.Violations().empty());
}

TEST_F(WebAPIManagerTest, TimeoutBelowOneSecondMeansTheDefault) {
  // The manager reports the value as it was set, even -4, but a request created from it gets 0.
  for (int seconds : {0, -4}) {
    manager->SetRequestTimeout(seconds);
    EXPECT_EQ(manager->RequestTimeout(), seconds);
    EXPECT_EQ(manager->HttpClient().Timeout(), std::chrono::seconds(100));
    EXPECT_EQ(manager->CreateRequest("GET", "echo", nullptr, nullptr)->Timeout(), 0);
  }
  manager->SetRequestTimeout(7);
  EXPECT_EQ(manager->HttpClient().Timeout(), std::chrono::seconds(7));
  EXPECT_EQ(manager->CreateRequest("GET", "echo", nullptr, nullptr)->Timeout(), 7);
}

TEST_F(WebAPIManagerTest, ResponsesParseOnlyExactJson) {
  NameCount value;
  std::string json = R"({"name":"ok","count":3})";
  Bytes bytes(json.begin(), json.end());
  EXPECT_TRUE(manager->TryParseResponse(std::string("application/json"), bytes, value));
  EXPECT_EQ(value.count, 3);
  // The media type is compared exactly, including case. Parameters such as a charset are not
  // handled here; the request strips them before it calls TryParseResponse.
  EXPECT_FALSE(manager->TryParseResponse(std::string("Application/json"), bytes, value));
  EXPECT_FALSE(manager->TryParseResponse(std::string("text/plain"), bytes, value));
  EXPECT_FALSE(manager->TryParseResponse(std::nullopt, bytes, value));
  // Laid out over lines, as services often send it.
  std::string pretty = "{\n  \"name\": \"ok\",\n  \"count\": 5\n}\n";
  EXPECT_TRUE(
      manager->TryParseResponse(std::string("application/json"), Bytes(pretty.begin(), pretty.end()), value));
  // The count differs from the 3 parsed earlier, so a value left over from the first call would
  // fail here.
  EXPECT_EQ(value.count, 5);
}

}  // namespace
}  // namespace VeskWeb
