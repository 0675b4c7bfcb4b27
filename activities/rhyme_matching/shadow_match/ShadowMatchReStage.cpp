/*
 * Dresses a wall's frames for a round: the shadow is shown, while the picture lies transparent and
 * the solved word hidden until a match. Taps on the picture or the dimmed word speak through the
 * host, and only while TouchAble holds. SetStage may run again on the same frames, so it replaces
 * what the last round left.
 */
#include "activities/rhyme_matching/shadow_match/ShadowMatchReStage.h"

#include "activities/rhyme_matching/shadow_match/ShadowMatchReGameManager.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

Engine::Transform* ShadowMatchReStage::Part(Engine::GameObject* frame, const char* name) {
  auto* inner = frame ? frame->transform()->Find("frame") : nullptr;
  return inner ? inner->Find(name) : nullptr;
}

void ShadowMatchReStage::SetStage(const std::string& assetPath,
                                  const std::vector<ShadowMatchReHelper::AnswerInfo>& answers) {
  // The counts must match exactly: two answers for three frames only log a warning, and the wall
  // stays as it was.
  if (answers.size() != frames.size()) return Debug::LogWarning("Something wrong for set stage");
  for (size_t j = 0; j < frames.size(); ++j) {
    auto* frame = frames[j].Get();
    const auto& a = answers[j];
    Debug::Log(Engine::Format("{0}/{1}", assetPath, answers.front().Answer));
    std::string picture = ShadowMatchReHelper::PictureName(a.Answer);
    if (auto* keyword = Part(frame, "keyword")) {
      auto* image = keyword->GetComponent<Engine::Image>();
      image->SetSprite(::Resources::Load<Engine::Sprite>(Engine::Format("{0}/{1}", assetPath, picture)));
      // Alpha 0 hides the picture while its object stays active.
      image->SetColor({1, 1, 1, 0});
      auto* name = keyword->GetComponent<ShadowMatchReFramePicture>();
      // Added only when missing, so a later round reuses the component and just overwrites its
      // name.
      if (!name) name = keyword->gameObject()->AddComponent<ShadowMatchReFramePicture>();
      name->pictureName = picture;
      if (auto* button = keyword->GetComponent<Engine::Button>()) {
        // Without this, a tap would also play the words of earlier rounds.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([parts = host, picture] {
          auto* m = parts.Get();
          if (m && m->TouchAble) m->PlaySoundBySprite(picture);
        });
      }
    }
    if (auto* shadow = Part(frame, "keyword_shadow")) {
      shadow->GetComponent<Engine::Image>()->SetSprite(
          ::Resources::Load<Engine::Sprite>(Engine::Format("{0}/{1}_shadow", assetPath, picture)));
      shadow->gameObject()->SetActive(true);
    }
    if (auto* right = Part(frame, "right_Text")) {
      right->GetComponent<Engine::Text>()->SetText(a.Answer);
      right->gameObject()->SetActive(false);
    }
    if (auto* dim = Part(frame, "dim_Text")) {
      dim->GetComponent<Engine::Text>()->SetText(a.Answer);
      if (auto* button = dim->GetComponent<Engine::Button>()) {
        button->onClick.RemoveAllListeners();
        // Copied for the listener, since the answers belong to the caller and may be gone when the
        // tap comes.
        std::string word = a.Answer;
        button->onClick.AddListener([parts = host, word] {
          auto* m = parts.Get();
          if (m && m->TouchAble) m->PlaySoundByText(word);
        });
      }
    }
  }
}

// The search includes inactive children, because a glow may be switched off until now; it is
// activated before it plays.
void ShadowMatchReStage::ShowIconEffect() {
  for (auto& frame : frames)
    if (frame)
      if (auto* glow = frame->GetComponentInChildren<Engine::ParticleSystem>(true)) {
        glow->gameObject()->SetActive(true);
        glow->Play();
      }
}

// A bad index or an empty frame gives the zero vector, which a caller cannot tell from a frame
// really standing at the origin.
Engine::Vector3 ShadowMatchReStage::GetPositionByIndex(int i) const {
  return i >= 0 && i < static_cast<int>(frames.size()) && frames[static_cast<size_t>(i)]
             ? frames[static_cast<size_t>(i)]->transform()->position()
             : Engine::Vector3{};
}
