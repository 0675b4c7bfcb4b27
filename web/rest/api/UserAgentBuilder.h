#pragma once
// Builds a "User-Agent" value from products, each a name, a version and optional system
// information: "SampleApp/1.4.12 VeskWeb/2.5.0", "A/1.0 B/2.0(Linux; x64)". Each part is checked
// when a product is made (the argument errors name the part), so a value never carries a
// character that would break the header.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VeskWeb {

class UserAgentBuilder {
 public:
  class Product {
   public:
    // ArgumentNullException("productName" / "productVersion") for a missing part; ArgumentException
    // for an empty one or one that fails its test (system information is tested only when given).
    Product(std::optional<std::string> productName, std::optional<std::string> productVersion,
            std::optional<std::string> productSystemInfo = std::nullopt);
    const std::string& ProductName() const { return productName_; }
    const std::string& ProductVersion() const { return productVersion_; }
    const std::optional<std::string>& ProductSystemInfo() const { return productSystemInfo_; }

   private:
    std::string productName_;
    std::string productVersion_;
    std::optional<std::string> productSystemInfo_;
  };

  UserAgentBuilder() = default;

  // Appends a product; returns the builder, so that calls chain.
  UserAgentBuilder& AddProduct(Product product);
  UserAgentBuilder& AddProduct(std::optional<std::string> productName,
                               std::optional<std::string> productVersion);
  UserAgentBuilder& AddProduct(std::optional<std::string> productName,
                               std::optional<std::string> productVersion,
                               std::optional<std::string> productSystemInfo);

  // The products in order, one space apart; empty without products.
  std::string ToString() const;

  // ASCII letters only, at least one.
  static bool IsValidProductName(std::string_view text);
  // Two or three groups of ASCII digits separated by dots.
  static bool IsValidProductVersion(std::string_view text);
  // At least one of ASCII letters, digits and ; ' space : _ , . + ! - /
  static bool IsValidProductSystemInfo(std::string_view text);

 private:
  std::vector<Product> products_;
};

}  // namespace VeskWeb
