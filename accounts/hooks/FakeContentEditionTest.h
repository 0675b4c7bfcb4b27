#pragma once
// A content edition for tests: the account type it answers is a field (default: none).
// Install() makes it the world's edition.
#include <memory>
#include <optional>

#include "accounts/hooks/ContentEdition.h"

class FakeContentEdition : public IContentEdition {
 public:
  std::optional<int> accountType;

  std::optional<int> AccountType() const override { return accountType; }

  // A new fake answering `type`, installed as the world's edition.
  static std::shared_ptr<FakeContentEdition> Install(std::optional<int> type) {
    auto edition = std::make_shared<FakeContentEdition>();
    edition->accountType = type;
    IContentEdition::Install(edition);
    return edition;
  }
};
