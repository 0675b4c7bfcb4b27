#pragma once
// The keyword card of a lesson (scene "KeywordPopup"): the lesson label, a title and the
// lesson's keywords on cards, laid out by one of six card templates in one of seven containers
// chosen by the number of keywords.
#include <string>
#include <vector>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class KeywordPopup : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kSceneName = "KeywordPopup";

  static Engine::PerWorld<std::string> lessonString;
  static Engine::PerWorld<std::string> titleString;
  static Engine::PerWorld<std::vector<std::string>> keywordList;
  static Engine::PerWorld<Engine::Color> frameColor;
  static Engine::PerWorld<Engine::Color> lessonColor;

  static void Show(std::string lesson, std::string title, std::vector<std::string> keyword,
                   Engine::Color colorForFrame, Engine::Color colorForLesson);
  void OnClickCloseButton();

  // The template and container for `count` keywords (template -1: none).
  struct Layout {
    int templateIndex;
    int containerIndex;
  };
  static Layout LayoutFor(int count);

  Engine::Ref<Engine::Text> lessonText, titleText;
  std::vector<Engine::Ref<Engine::Text>> wordText;
  Engine::Ref<Engine::Image> frameImage;
  std::vector<Engine::Ref<Engine::GameObject>> templetePrefabsList;
  std::vector<Engine::Ref<Engine::RectTransform>> templeteParent;

  static void BuildScene(Engine::Scene scene);

 protected:
  void Start() override;

 private:
  void GenerateCards();
  void Hide();
};
