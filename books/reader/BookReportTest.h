#pragma once
// Test fixture of the reading report: a book scene that is left, and the reports as the
// data-collection endpoint receives them. The bodies are in BookReportTest.cpp.
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "web/MessageServerTest.h"

namespace VeskBook2::Books {

class BookReportTest : public MessageServerTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A book of `templates` pages and the closing page, on its first page.
  void Open(int templates);
  static void TurnTo(int index);
  // The reports of `msgType` that reached the endpoint, parsed.
  std::vector<nlohmann::json> Reports(int msgType);
  // The extra fields of a report, parsed.
  static nlohmann::json AdditionalFields(const nlohmann::json& report);
  // The scene is left; the app then sends the queue (as its root object does).
  void Leave();
};

}  // namespace VeskBook2::Books
