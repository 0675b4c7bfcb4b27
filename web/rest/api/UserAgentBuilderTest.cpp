/*
 * Tests the user agent text from its parts up to the managers that send it. The first tests use
 * the builder and its product checks directly; the later ones read the finished text from managers
 * whose product data comes from a test subclass, an installed application or the running process.
 * The managers' expected texts end in the library's own product, so they change with its version.
 */
#include "web/rest/api/UserAgentBuilder.h"

#include <gtest/gtest.h>

#include "platform/device/Application.h"
#include "tests/peers/TestInstall.h"
#include "web/rest/api/EngineWebAPIManager.h"
#include "web/rest/api/VeskWebVersion.h"
#include "web/rest/api/WebAPIManager.h"

namespace {

using VeskWeb::UserAgentBuilder;

TEST(UserAgentBuilderTest, ProductsAreJoinedWithTheirSystemInformation) {
  EXPECT_EQ(UserAgentBuilder().ToString(), "");
  UserAgentBuilder builder;
  builder.AddProduct(std::string("A"), std::string("1.0"))
      .AddProduct(std::string("B"), std::string("2.0"), std::string("Linux; x64"));
  EXPECT_EQ(builder.ToString(), "A/1.0 B/2.0(Linux; x64)");
  // The string and the version value are written separately in the class, so both are pinned here
  // to keep them in step.
  EXPECT_EQ(VeskWeb::VeskWebVersion::VersionString, "2.5.0");
  EXPECT_EQ(VeskWeb::VeskWebVersion::Version(), (VeskWeb::VeskWebVersion::VersionValue{2, 5, 0}));
}

// Each case gives the parts, then the parameter and message expected. Where two parts are bad, the
// case fixes which is reported: an empty name with version "x" must name productName.
TEST(UserAgentBuilderTest, EachPartIsCheckedInOrder) {
  using Opt = std::optional<std::string>;
  struct Case {
    Opt name, version, info;
    std::string param, message;
  };
  for (const auto& c : {
           // The info cases at the end show that parentheses are refused inside system
           // information, since the builder adds its own pair, and that an empty string is not the
           // same as none.
           Case{std::nullopt, std::nullopt, std::nullopt, "productName", "Value cannot be null."},
           Case{"A", std::nullopt, std::nullopt, "productVersion", "Value cannot be null."},
           Case{"", "x", std::nullopt, "productName", "The product name cannot be empty."},
           Case{"A", "", std::nullopt, "productVersion", "The product version cannot be empty."},
           Case{"A1", "1.0", std::nullopt, "productName", "The product name contains invalid characters."},
           Case{"Ä", "1.0", std::nullopt, "productName", "The product name contains invalid characters."},
           Case{"A", "7", std::nullopt, "productVersion", "The product version contains invalid characters."},
           Case{"A", "1..2", std::nullopt, "productVersion",
                "The product version contains invalid characters."},
           Case{"A", "1.2.3.4", std::nullopt, "productVersion",
                "The product version contains invalid characters."},
           Case{"A", "1.0\n", std::nullopt, "productVersion",
                "The product version contains invalid characters."},
           Case{"A", "1.0", "Linux (x64)", "productSystemInfo",
                "The product system information contains invalid characters."},
           Case{"A", "1.0", "", "productSystemInfo",
                "The product system information contains invalid characters."},
       }) {
    try {
      UserAgentBuilder::Product product(c.name, c.version, c.info);
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const Engine::ArgumentException& e) {
      // Catching the base type covers the null cases too; the message separates them from empty
      // and malformed parts.
      EXPECT_EQ(e.ParamName(), c.param) << c.message;
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

// A manager whose product data is given, to watch the cleaning of name and version.
class ProductManager : public VeskWeb::WebAPIManager {
 public:
  // The base is built with the deferring tag and the text is made in this body. While the base
  // constructor runs, virtual calls do not reach this class's overrides and name_ and version_ do
  // not exist yet.
  ProductManager(std::string name, std::string version)
      : WebAPIManager(Engine::Uri("http://127.0.0.1/"), DeferUserAgent{}),
        name_(std::move(name)),
        version_(std::move(version)) {
    userAgent_ = GetUserAgent();
  }
  std::string GetProductName() override { return name_; }
  std::string GetProductVersion() override { return version_; }

 private:
  std::string name_, version_;
};

TEST(UserAgentBuilderTest, TheManagerCleansTheProductNameAndVersion) {
  struct Case {
    std::string name, version, agent;
  };
  for (const auto& c :
       {Case{"Sample App 3", "1.4.12.7 (b)", "SampleApp/1.4.12 VeskWeb/2.5.0"},
        Case{"Kids", "1.2.3.4", "Kids/1.2.3 VeskWeb/2.5.0"},
        Case{"Kids", "1.2.3-beta", "Kids/1.2.3 VeskWeb/2.5.0"},
        Case{"Kids", "10.0", "Kids/10.0 VeskWeb/2.5.0"}, Case{"Kids", "v2.1", "Kids/2.1 VeskWeb/2.5.0"},
        Case{"Ünï Cödé", "1.0", "nCd/1.0 VeskWeb/2.5.0"}}) {
    EXPECT_EQ(std::make_shared<ProductManager>(c.name, c.version)->UserAgent(), c.agent)
        << c.name << " " << c.version;
  }
  // A name without letters or a version that cannot make a token: no manager.
  EXPECT_THROW(ProductManager("123", "1.0"), Engine::ArgumentException);
  // Cleaning does not fill in missing groups: a single number stays too short, and the empty group
  // in "1..2" is not closed up.
  EXPECT_THROW(ProductManager("Kids", "7"), Engine::ArgumentException);
  EXPECT_THROW(ProductManager("Kids", "1..2"), Engine::ArgumentException);
}

TEST(UserAgentBuilderTest, EngineManagerTakesTheApplicationsProductData) {
  Engine::ApplicationOptions options;
  options.productName = "Lumeno Kids";
  options.version = "3.2.1.900";
  Peers::TestInstall install(options);
  auto manager = std::make_shared<VeskWeb::Engine::EngineWebAPIManager>("https://api.example/v1");
  EXPECT_EQ(manager->UserAgent(), "LumenoKids/3.2.1 VeskWeb/2.5.0");
  // Outside the engine the process stands for the product.
  auto plain = std::make_shared<VeskWeb::WebAPIManager>("https://api.example/v1");
  EXPECT_EQ(plain->UserAgent(), "lumenowebtests/1.0.0 VeskWeb/2.5.0");
  // Taken as it is, unchecked, when set later.
  plain->SetUserAgent("anything at all");
  // This text has no slash or version and would fail the product checks, which shows that the
  // setter bypasses them.
  EXPECT_EQ(plain->UserAgent(), "anything at all");
}

}  // namespace
