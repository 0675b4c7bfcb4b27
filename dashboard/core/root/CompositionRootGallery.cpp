// The composition root's handwriting gallery, the speech portfolio and the speech player.
#include "dashboard/core/root/CompositionRootModules.h"

#include "dashboard/analysis/handwriting/HandwritingGallery.h"
#include "dashboard/analysis/speech/SpeechPlayer.h"
#include "dashboard/analysis/speech/SpeechPortfolio.h"
#include "dashboard/core/DialogPresenter.h"
#include "dashboard/data/PhonemeConfigRegistry.h"
#include "dashboard/widgets/Filters.h"
#include "engine/localization/Localization.h"
#include "platform/runtime/Errors.h"

namespace VazDashboard::Ioc {

std::shared_ptr<HandwritingGalleryItemPresenter> CompositionRoot::MakeTakePhotoItem() {
  return std::make_shared<HandwritingGalleryItemPresenter>(
      refs.viewResolver->Resolve<HandwritingGalleryItemPresenter, IHandwritingGalleryItemView>("photo"),
      handwriting->writingPortfolioPhotoService.Get(), handwriting->spriteCreator.Get(),
      [this](std::shared_ptr<Engine::Sprite> picture) { NavigateToPhotoPresenter(std::move(picture)); });
}

std::shared_ptr<HandwritingGalleryPresenter> CompositionRoot::MakeHandwritingGalleryPage() {
  return std::make_shared<HandwritingGalleryPresenter>(
      refs.viewResolver->Resolve<HandwritingGalleryPresenter, IHandwritingGalleryView>(),
      handwriting->mediaCaptureService.Get(), handwriting->writingPortfolioPhotoService.Get(),
      MakeTakePhotoItem(), HandwritingGalleryItemPool(), ProfileInformationRepository()->ProfileID(),
      std::make_shared<Services::EngineCellularNetworkDetector>(), Dialog());
}

std::shared_ptr<SpeechPortfolioPresenter> CompositionRoot::MakeSpeechPortfolio() {
  return std::make_shared<SpeechPortfolioPresenter>(
      refs.viewResolver->Resolve<SpeechPortfolioPresenter, ISpeechPortfolioView>(),
      ProfileInformationRepository()->ProfileID(), speech->speechAnalysisService.Get(),
      SpeechAnalysisItemPool(), MakeProgramFilter());
}

std::shared_ptr<SpeechPlayerNavigatorPresenter> CompositionRoot::MakeSpeechPlayer() {
  auto waveform = [this] {
    return std::make_shared<SpeechAnalysisItemWaveformPresenter>(
        refs.viewResolver->Resolve<SpeechAnalysisItemWaveformPresenter, ISpeechAnalysisItemWaveformView>());
  };
  auto* view = refs.viewResolver->Resolve<SpeechPlayerNavigatorPresenter, ISpeechPlayerNavigatorView>();
  auto model = waveform();
  auto child = waveform();
  return std::make_shared<SpeechPlayerNavigatorPresenter>(view, speech->speechAnalysisService.Get(),
                                                          ProfileInformationRepository()->Profile(),
                                                          CallBackActionsWithLauncherService(), model, child);
}

void CompositionRoot::NavigateToHandwritingGalleryPage(
    const std::string& activityID, std::shared_ptr<Configuration::HandwritingItemConfig> item) {
  if (disposedValue || !refs.navigationService) return;
  if (!item) throw Engine::ArgumentNullException("item");
  auto page = HandwritingGalleryPage();
  page->SetActivityData(activityID, item->ID());
  page->PresentItemDescription(Localization::Localization::LT(item->label));
  refs.navigationService->Push(page);
}

void CompositionRoot::NavigateToSpeechPlayer(const Model::SpeechAnalysis::SpeechScoreModel& record) {
  auto player = SpeechPlayer();
  player->SetSpeechRecordData(record);
  Present(player);
}

}  // namespace VazDashboard::Ioc
