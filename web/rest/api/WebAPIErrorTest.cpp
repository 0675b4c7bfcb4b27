/*
 * Tests the error object and the exception that carries it. Errors are made through constructors
 * and from JSON text, then read back through their accessors, parameter lookup and text form. The
 * last test wraps errors in exceptions and checks what is taken over, how parameters convert to a
 * requested type and which arguments are refused.
 */
#include "web/rest/api/WebAPIError.h"

#include <gtest/gtest.h>

#include "web/rest/api/WebAPIException.h"

namespace {

using VeskWeb::ErrorParameters;
using VeskWeb::WebAPIError;
using VeskWeb::WebAPIException;

// Gives the parameter test an enum to convert to: the text "upset" has to come back as Mood::Upset
// although the case differs.
VESK_ENUM(Mood, int, Calm = 1, Upset = 2)

TEST(WebAPIErrorTest, ConstructorsSetWhatTheyNameAndTheTextFormShowsIt) {
  // The shortest constructor leaves everything else at its default, so the text form shows value 0
  // and no message item.
  WebAPIError plain(5, std::string("LIMIT"));
  EXPECT_EQ(plain.ToString(), "(ErrorCode: 5, ErrorName: LIMIT, ErrorValue: 0)");
  EXPECT_FALSE(plain.Message());
  EXPECT_FALSE(plain.Parameters());
  EXPECT_EQ(plain.StatusCode(), 0);
  EXPECT_FALSE(plain.ContentType());
  EXPECT_FALSE(plain.ResponseBody());

  // 9000000000 does not fit in 32 bits, so this fails if the value is narrowed on the way to the
  // text.
  WebAPIError full(5, std::string("LIMIT"), std::string("Too many."), 9000000000LL,
                   ErrorParameters{{"max", 3}});
  EXPECT_EQ(full.ToString(),
            "(ErrorCode: 5, ErrorName: LIMIT, ErrorValue: 9000000000, ErrorMessage: Too many.)");
  Engine::Value max;
  EXPECT_TRUE(full.TryGetParameter(std::string("max"), max));
  EXPECT_EQ(max, Engine::Value(3));
  // max still holds 3 from the lookup above; the null check that follows proves that a miss clears
  // it.
  EXPECT_FALSE(full.TryGetParameter(std::string("min"), max));
  EXPECT_TRUE(max.IsNull());
  EXPECT_FALSE(plain.TryGetParameter(std::string("max"), max));
  try {
    full.TryGetParameter(std::nullopt, max);
    ADD_FAILURE();
  } catch (const Engine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "parameterKey");
  }
  // The empty optional is spelled with its type because a bare std::nullopt would fit the message
  // overload equally well.
  EXPECT_THROW(WebAPIError(1, std::string("X"), std::optional<ErrorParameters>()),
               Engine::ArgumentNullException);

  EXPECT_EQ(WebAPIError::NetworkError()->Code(), -1);
  EXPECT_EQ(WebAPIError::NetworkError()->Name(), "NETWORK_ERROR");
  EXPECT_EQ(WebAPIError::InvalidResponseBodyError()->Code(), -2);
  EXPECT_EQ(WebAPIError::InvalidResponseBodyError()->Name(), "INVALID_RESPONSE_BODY");
}

TEST(WebAPIErrorTest, JsonBodiesAreReadByTheirExactKeys) {
  std::shared_ptr<WebAPIError> error;
  // Covers each key once, with a value beyond 32 bits. The unknown "extra" is ignored, and the
  // nested object counts as one parameter, which makes three.
  ASSERT_TRUE(WebAPIError::TryParseJson(
      R"({"errCode":42,"errName":"QUOTA","errField":"photo","errMessage":"Full.","errValue":6000000000,)"
      R"("errParams":{"limit":3,"kind":"daily","nested":{"a":[1,2]}},"extra":true})",
      error));
  EXPECT_EQ(error->Code(), 42);
  EXPECT_EQ(error->Name(), "QUOTA");
  EXPECT_EQ(error->FieldName(), "photo");
  EXPECT_EQ(error->Message(), "Full.");
  EXPECT_EQ(error->Value(), 6000000000LL);
  ASSERT_TRUE(error->Parameters());
  EXPECT_EQ(error->Parameters()->size(), 3u);
  Engine::Value kind;
  EXPECT_TRUE(error->TryGetParameter(std::string("kind"), kind));
  EXPECT_EQ(kind.ToString(), "daily");

  // Keys that differ only in case do not match, yet the object still parses. Code 0 in place of
  // the earlier 42 shows that a new error was made.
  ASSERT_TRUE(WebAPIError::TryParseJson(R"({"ErrCode":7,"code":7,"ERRNAME":"X"})", error));
  EXPECT_EQ(error->Code(), 0);
  EXPECT_FALSE(error->Name());
  // A body laid out over lines, as services often send it.
  ASSERT_TRUE(WebAPIError::TryParseJson(
      "{\n  \"errCode\": 9,\n  \"errName\": \"LATE\",\n  \"errParams\": { \"n\": 1 }\n}\n", error));
  EXPECT_EQ(error->Code(), 9);
  EXPECT_EQ(error->Name(), "LATE");
  EXPECT_EQ(error->Parameters()->size(), 1u);
  // error still holds the "LATE" result here, so the final check shows that failed parses cleared
  // it.
  EXPECT_FALSE(WebAPIError::TryParseJson("null", error));
  EXPECT_FALSE(WebAPIError::TryParseJson(" null ", error));
  EXPECT_FALSE(WebAPIError::TryParseJson("{\"errCode\":", error));
  EXPECT_FALSE(error);
}

TEST(WebAPIErrorTest, ExceptionsCopyTheErrorButNotItsMessage) {
  // The parameters are chosen for conversion: a text that names an enum value, a text that is no
  // number, and a number.
  auto error = std::make_shared<WebAPIError>(12, std::string("QUOTA"), std::string("Full."), 99,
                                             ErrorParameters{{"mood", "upset"}, {"count", "many"}, {"n", 4}});
  WebAPIException fromError("Server sent error: QUOTA (12)\nMessage: Full.", error, std::string("req-9"));
  EXPECT_STREQ(fromError.what(), "Server sent error: QUOTA (12)\nMessage: Full.");
  EXPECT_EQ(fromError.ErrorCode(), 12);
  EXPECT_EQ(fromError.ErrorName(), "QUOTA");
  EXPECT_EQ(fromError.ErrorValue(), 99);
  EXPECT_EQ(fromError.RequestID(), "req-9");
  // Shared pointers compare by address, so the exception must hold this very object and not a
  // copy.
  EXPECT_EQ(fromError.Error(), error);
  EXPECT_EQ(fromError.GetErrorParameter<Mood>(std::string("mood"), Mood::Calm), Mood::Upset);
  // A value that cannot convert gives the caller's default, just as an absent key does; only a
  // missing key argument throws.
  EXPECT_EQ(fromError.GetErrorParameter<int>(std::string("count"), -5), -5);
  EXPECT_EQ(fromError.GetErrorParameter<int>(std::string("n"), -5), 4);
  EXPECT_EQ(fromError.GetErrorParameter<std::string>(std::string("n"), ""), "4");
  EXPECT_EQ(fromError.GetErrorParameter<int>(std::string("absent"), -5), -5);
  EXPECT_THROW(fromError.GetErrorParameter<int>(std::nullopt, 0), Engine::ArgumentNullException);

  // The error has a dictionary with no entries; the exception reports that as none, and lookups
  // fall back to the default.
  auto empty = std::make_shared<WebAPIError>(1, std::string("X"), ErrorParameters{});
  EXPECT_FALSE(WebAPIException("m", empty).ErrorParameters());
  EXPECT_EQ(WebAPIException("m", empty).GetErrorParameter<int>(std::string("n"), 3), 3);

  // An exception made from a local failure has no service error behind it, so it carries code 0
  // and the client's own error name.
  WebAPIException local("local", std::make_exception_ptr(std::runtime_error("disk")));
  EXPECT_EQ(local.ErrorCode(), 0);
  EXPECT_EQ(local.ErrorName(), "CLIENT_EXCEPTION");
  EXPECT_TRUE(local.InnerException());
  WebAPIException named("m", -1, std::string("NETWORK_ERROR"), std::string("field"), 3, std::string("r"));
  EXPECT_EQ(named.ErrorFieldName(), "field");
  EXPECT_EQ(named.RequestID(), "r");

  try {
    WebAPIException("m", 1, std::nullopt);
    ADD_FAILURE();
  } catch (const Engine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "errorName");
  }
  try {
    // The null is a typed pointer because a bare nullptr would also convert to std::exception_ptr,
    // which the local case above passes.
    WebAPIException("m", std::shared_ptr<const VeskWeb::IWebAPIError>());
    ADD_FAILURE();
  } catch (const Engine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "error");
  }
}

}  // namespace
