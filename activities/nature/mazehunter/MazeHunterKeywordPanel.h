#pragma once
// The keyword icons of the maze hunter: the panel of one icon per keyword (a grey picture while
// the keyword is not found, a coloured one once it is; a tap speaks the word), and the popup that
// shows a found keyword large before it flies into its icon.
#include <string>
#include <vector>

#include "activities/common/PartHost.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace MazeHunter {

class MazeHunterGameManager;

class MazeHunterKeywordPanel : public Engine::MonoBehaviour {
 public:
  // The icons, each with the children "gray" and "color"; named by their keyword's index at start.
  std::vector<Engine::Ref<Engine::GameObject>> icons;
  // The picture name of each icon's "color" child, in child order.
  std::vector<std::string> colorNames;
  // The game, handed by the map creator that builds the panel.
  Activities::PartHost<MazeHunterGameManager> game;

  Engine::Vector2 GetPositionByIndex(int index) const;
  Engine::Vector2 GetSizeByIndex(int index) const;
  void ShowColorByIndex(int index);
  bool IsColored(int index) const;

 protected:
  void Start() override;

 private:
  Engine::GameObject* IconOf(int index) const;
};

class MazeHunterKeywordPopup : public Engine::MonoBehaviour {
 public:
  int index = 0;
  Engine::Ref<Engine::Text> txt;
  Engine::Ref<Engine::Image> img;
  Engine::Ref<Engine::ParticleSystem> effect;
  bool IsShowing = false;

  void SetPopup(int keywordIndex, const std::string& picturePath, const std::string& word);
  void ShowChildren(bool show);

 protected:
  void Awake() override { ShowChildren(false); }
};

}  // namespace MazeHunter
