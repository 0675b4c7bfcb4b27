/*
 * Checks the parts of a product and joins the products into one user agent text. The checks run in
 * the product's constructor, so the builder stores only products that passed them and joins them
 * without testing again. The three validators are static and can also be called on their own.
 */
#include "web/rest/api/UserAgentBuilder.h"

#include <algorithm>
#include <cstring>

#include "platform/runtime/Errors.h"

namespace VeskWeb {

namespace {

// Plain range tests do not depend on the locale, and the bytes of a UTF-8 letter such as "Ä" fall
// outside both ranges.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// The tests are the library's patterns, matched against the whole text: a final line break does
// not pass as the end of the text, and only ASCII digits count as digits.
bool UserAgentBuilder::IsValidProductName(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsAsciiLetter);
}

// Reads one run of digits per turn. "1.4.12" ends after group 3 and passes; "7" ends after group 1
// and fails.
bool UserAgentBuilder::IsValidProductVersion(std::string_view text) {
  int groups = 0;
  std::size_t at = 0;
  while (true) {
    std::size_t start = at;
    while (at < text.size() && IsAsciiDigit(text[at])) ++at;
    // An empty group fails here: empty text, the second dot of "1..2", or the end after the dot in
    // "1.0.".
    if (at == start) return false;
    ++groups;
    if (at == text.size()) return groups == 2 || groups == 3;
    if (text[at] != '.' || groups == 3) return false;
    ++at;
  }
}

bool UserAgentBuilder::IsValidProductSystemInfo(std::string_view text) {
  // The zero test is needed because strchr also finds the terminator of its list and would accept
  // a NUL character.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || (c != 0 && std::strchr(";' :_,.+!-/", c) != nullptr);
  });
}

UserAgentBuilder::Product::Product(std::optional<std::string> productName,
                                   std::optional<std::string> productVersion,
                                   std::optional<std::string> productSystemInfo) {
  // The order decides which error is reported when several parts are bad: missing parts first,
  // then empty ones, then the patterns, name before version each time.
  if (!productName) throw ::Engine::ArgumentNullException("productName");
  if (!productVersion) throw ::Engine::ArgumentNullException("productVersion");
  if (productName->empty())
    throw ::Engine::ArgumentException("The product name cannot be empty.", "productName");
  if (productVersion->empty())
    throw ::Engine::ArgumentException("The product version cannot be empty.", "productVersion");
  if (!IsValidProductName(*productName))
    throw ::Engine::ArgumentException("The product name contains invalid characters.", "productName");
  if (!IsValidProductVersion(*productVersion))
    throw ::Engine::ArgumentException("The product version contains invalid characters.", "productVersion");
  // Absent system information is skipped, but a given empty string is tested and fails.
  if (productSystemInfo && !IsValidProductSystemInfo(*productSystemInfo))
    throw ::Engine::ArgumentException("The product system information contains invalid characters.",
                                      "productSystemInfo");
  productName_ = std::move(*productName);
  productVersion_ = std::move(*productVersion);
  productSystemInfo_ = std::move(productSystemInfo);
}

UserAgentBuilder& UserAgentBuilder::AddProduct(Product product) {
  products_.push_back(std::move(product));
  return *this;
}

UserAgentBuilder& UserAgentBuilder::AddProduct(std::optional<std::string> productName,
                                               std::optional<std::string> productVersion) {
  // The product is built before the list is touched, so a rejected part throws and leaves the
  // builder as it was.
  return AddProduct(Product(std::move(productName), std::move(productVersion)));
}

UserAgentBuilder& UserAgentBuilder::AddProduct(std::optional<std::string> productName,
                                               std::optional<std::string> productVersion,
                                               std::optional<std::string> productSystemInfo) {
  return AddProduct(Product(std::move(productName), std::move(productVersion), std::move(productSystemInfo)));
}

std::string UserAgentBuilder::ToString() const {
  std::string text;
  for (const auto& product : products_) {
    // A product's text holds at least the slash, so text is empty only before the first one and no
    // leading space appears.
    if (!text.empty()) text += ' ';
    text += product.ProductName() + "/" + product.ProductVersion();
    if (product.ProductSystemInfo()) text += "(" + *product.ProductSystemInfo() + ")";
  }
  return text;
}

}  // namespace VeskWeb
