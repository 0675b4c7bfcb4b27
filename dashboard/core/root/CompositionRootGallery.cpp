// The composition root's handwriting gallery, the speech portfolio and the speech player.
#include "dashboard/core/root/CompositionRootModules.h"

#include "dashboard/analysis/handwriting/HandwritingGallery.h"
#include "dashboard/analysis/handwriting/HandwritingGalleryItem.h"
#include "dashboard/analysis/speech/SpeechAnalysisItemWaveform.h"
#include "dashboard/analysis/speech/SpeechPlayerNavigator.h"
#include "dashboard/analysis/speech/SpeechPortfolio.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/CallBackActionsWithLauncherService.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/UserError.h"
#include "dashboard/data/EngineCellularNetworkDetector.h"
#include "dashboard/data/HandwritingItemConfig.h"
#include "dashboard/data/ProgramConfig.h"
#include "dashboard/data/ProgramConfigRegistry.h"
#include "dashboard/data/ProgramProgressModel.h"
#include "engine/localization/Localization.h"
#include "platform/input/EventSystem.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/ScrollRect.h"

namespace VazDashboard::Ioc {

std::shared_ptr<HandwritingGalleryItemPresenter> HandwritingModule::MakeTakePhotoItem() {
  return std::make_shared<HandwritingGalleryItemPresenter>(
      root.refs.viewResolver->Resolve<HandwritingGalleryItemPresenter, IHandwritingGalleryItemView>("photo"),
      root.handwriting->writingPortfolioPhotoService.Get(), root.handwriting->spriteCreator.Get(),
      [this](std::shared_ptr<Engine::Sprite> picture) { root.NavigateToPhotoPresenter(std::move(picture)); });
}

std::shared_ptr<HandwritingGalleryPresenter> HandwritingModule::MakeHandwritingGalleryPage() {
  return std::make_shared<HandwritingGalleryPresenter>(
      root.refs.viewResolver->Resolve<HandwritingGalleryPresenter, IHandwritingGalleryView>(),
      root.handwriting->mediaCaptureService.Get(), root.handwriting->writingPortfolioPhotoService.Get(),
      MakeTakePhotoItem(), root.HandwritingGalleryItemPool(),
      root.ProfileInformationRepository()->ProfileID(),
      std::make_shared<Services::EngineCellularNetworkDetector>(), root.Dialog());
}

std::shared_ptr<SpeechPortfolioPresenter> CompositionRoot::MakeSpeechPortfolio() {
  return std::make_shared<SpeechPortfolioPresenter>(
      refs.viewResolver->Resolve<SpeechPortfolioPresenter, ISpeechPortfolioView>(),
      ProfileInformationRepository()->ProfileID(), speech->speechAnalysisService.Get(),
      SpeechAnalysisItemPool(), MakeProgramFilter());
}

std::shared_ptr<SpeechPlayerNavigatorPresenter> SpeechModule::MakeSpeechPlayer() {
  auto waveform = [this] {
    return std::make_shared<SpeechAnalysisItemWaveformPresenter>(
        root.refs.viewResolver
            ->Resolve<SpeechAnalysisItemWaveformPresenter, ISpeechAnalysisItemWaveformView>());
  };
  auto* view = root.refs.viewResolver->Resolve<SpeechPlayerNavigatorPresenter, ISpeechPlayerNavigatorView>();
  auto model = waveform();
  auto child = waveform();
  return std::make_shared<SpeechPlayerNavigatorPresenter>(
      view, root.speech->speechAnalysisService.Get(), root.ProfileInformationRepository()->Profile(),
      root.CallBackActionsWithLauncherService(), model, child);
}

void CompositionRoot::NavigateToHandwritingGalleryPage(
    const std::string& activityID, std::shared_ptr<Configuration::HandwritingItemConfig> item) {
  if (disposedValue || !refs.navigationService) return;
  if (!item) throw Engine::ArgumentNullException("item");
  auto page = HandwritingGalleryPage();
  page->SetActivityData(activityID, item->ID());
  page->PresentItemDescription(Localization::Localization::LT(item->Label()));
  refs.navigationService->Push(page);
}

void CompositionRoot::NavigateToSpeechPlayer(const Model::SpeechAnalysis::SpeechScoreModel& record) {
  auto player = SpeechPlayer();
  player->SetSpeechRecordData(record);
  Present(player);
}

}  // namespace VazDashboard::Ioc
