#include "engine/popups/CountryCodePopup.h"

#include <gtest/gtest.h>

#include "engine/localization/MasterTableUICountrycode.h"
#include "engine/popups/PopupSceneTest.h"
#include "platform/ui/Canvas.h"

namespace {

class CountryCodePopupTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    auto& table = *MasterTableUICountrycode::mstTableUICountrycode;
    // Table order, not alphabetical.
    int mid = 1;
    for (auto [name, code] : {std::pair{"Vietnam", 84}, {"Korea", 82}, {"Spain", 34}, {"North Korea", 850}})
      table.Add(mid, {mid, 1, name, code}), ++mid;
  }
  static CountryCodePopup* Picker() {
    return Object("CountryCodePopupScene")->GetComponent<CountryCodePopup>();
  }
  static std::vector<std::string> Items() {
    std::vector<std::string> out;
    for (auto* item : Picker()->group->children())
      out.push_back(item->GetComponentInChildren<Engine::Text>()->text());
    return out;
  }
  static Engine::Image* ItemImage(int i) {
    return Picker()->group->GetChild(i)->GetComponent<Engine::Image>();
  }
};

TEST_F(CountryCodePopupTest, CodeTexts) {
  EXPECT_EQ((CountryCodeInfo{"Korea", "82"}.GetCountryCodeText()), "Korea (+82)");
  EXPECT_EQ((CountryCodeInfo{"Korea", "82"}.GetCountryCode()), "+82");
  EXPECT_EQ((CountryCodeInfo{"Nowhere", ""}.GetCountryCode()), "");
}

TEST_F(CountryCodePopupTest, ListsEveryCountryInTableOrderAndSearchesIgnoringCase) {
  CountryCodePopup::ShowCountryCodePop(nullptr);
  Settle();
  EXPECT_EQ(Items(),
            (std::vector<std::string>{"Vietnam (+84)", "Korea (+82)", "Spain (+34)", "North Korea (+850)"}));
  for (const char* search : {"kor", "Kor"}) {
    Picker()->inputField->SetText(search);
    EXPECT_EQ(Items(), (std::vector<std::string>{"Korea (+82)", "North Korea (+850)"})) << search;
  }
  Picker()->inputField->SetText("");
  EXPECT_EQ(Items().size(), 4u);
}

TEST_F(CountryCodePopupTest, ChoosingPaintsTheItemAndConfirmHandsTheCode) {
  std::vector<std::string> codes;
  CountryCodePopup::ShowCountryCodePop([&](const std::string& code) { codes.push_back(code); });
  Settle();
  auto* picker = Picker();
  Engine::Canvas::ForceUpdateCanvases();
  Step();
  Tap("CountryCodePopupScene/Panel/ScrollView/Content/NameItem(Clone)");  // the first: Vietnam
  picker->SelectCountry(1, ItemImage(1));
  EXPECT_EQ(ItemImage(1)->color(), picker->selectColor);
  EXPECT_EQ(ItemImage(0)->color(), Engine::Color::white());
  Tap("CountryCodePopupScene/Panel/SelectButton");
  EXPECT_EQ(codes, std::vector<std::string>{"+82"});
  Settle();
  EXPECT_FALSE(Loaded("CountryCodePopupScene"));
}

TEST_F(CountryCodePopupTest, TappingAnItemChoosesItAndConfirmingNothingGivesEmpty) {
  std::vector<std::string> codes;
  CountryCodePopup::ShowCountryCodePop([&](const std::string& code) { codes.push_back(code); });
  Settle();
  Picker()->SendCurrentCountryInfo();
  EXPECT_EQ(codes, std::vector<std::string>{""});
  Settle();
  CountryCodePopup::ShowCountryCodePop([&](const std::string& code) { codes.push_back(code); });
  Settle();
  Tap("CountryCodePopupScene/Panel/ScrollView/Content/NameItem(Clone)");
  EXPECT_EQ(ItemImage(0)->color(), Picker()->selectColor);
  Tap("CountryCodePopupScene/Panel/SelectButton");
  EXPECT_EQ(codes, (std::vector<std::string>{"", "+84"}));
}

TEST_F(CountryCodePopupTest, WithoutATemplateTheListStaysEmpty) {
  CountryCodePopup::ShowCountryCodePop(nullptr);
  Settle();
  Picker()->nameObject = nullptr;
  Engine::LogCapture log;
  Picker()->ReflashList(Picker()->inputField);
  EXPECT_TRUE(Items().empty());
  Picker()->SelectCountry(0, nullptr);
  EXPECT_TRUE(Picker()->selectedCountry.countryName.empty());
}

}  // namespace
