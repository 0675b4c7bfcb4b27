// The handwriting module's gallery, the speech portfolio and the speech player.
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"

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
#include "dashboard/data/base/ProgramProgressModel.h"
#include "dashboard/data/configuration/HandwritingItemConfig.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/media/EngineCellularNetworkDetector.h"
#include "engine/localization/Localization.h"
#include "platform/input/EventSystem.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Task.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/ScrollRect.h"

namespace VazDashboard::Ioc {

// The take-photo entry uses the ordinary gallery item presenter with the "photo" view contract.
// When the item calls back with a picture, ownership of the sprite pointer is moved on to the
// photo page.
std::shared_ptr<HandwritingGalleryItemPresenter> HandwritingModule::MakeTakePhotoItem() {
  return std::make_shared<HandwritingGalleryItemPresenter>(
      ctx.refs.viewResolver->Resolve<HandwritingGalleryItemPresenter, IHandwritingGalleryItemView>("photo"),
      writingPortfolioPhotoService.Get(), spriteCreator.Get(),
      [this](std::shared_ptr<Engine::Sprite> picture) { NavigateToPhotoPresenter(std::move(picture)); });
}

// The take-photo item is made anew for each gallery page, while the other items come from the
// pool. Page and take-photo item read the same photo service slot, so both work on one service.
// The dialog belongs to the home module, so ctx.home must be set by the time this runs.
std::shared_ptr<HandwritingGalleryPresenter> HandwritingModule::MakeHandwritingGalleryPage() {
  return std::make_shared<HandwritingGalleryPresenter>(
      ctx.refs.viewResolver->Resolve<HandwritingGalleryPresenter, IHandwritingGalleryView>(),
      mediaCaptureService.Get(), writingPortfolioPhotoService.Get(), MakeTakePhotoItem(),
      ctx.slots.HandwritingGalleryItemPool(), ctx.slots.ProfileInformationRepository()->ProfileID(),
      std::make_shared<Services::EngineCellularNetworkDetector>(), ctx.home->Dialog());
}

std::shared_ptr<SpeechPortfolioPresenter> SpeechModule::MakeSpeechPortfolio() {
  return std::make_shared<SpeechPortfolioPresenter>(
      ctx.Views()->Resolve<SpeechPortfolioPresenter, ISpeechPortfolioView>(),
      ctx.slots.ProfileInformationRepository()->ProfileID(), speechAnalysisService.Get(),
      ctx.slots.SpeechAnalysisItemPool(), ctx.MakeProgramFilter());
}

// Made step by step so that the order is fixed: the navigator's view, then the first waveform,
// then the second. As arguments of one call they could be made in any order.
std::shared_ptr<SpeechPlayerNavigatorPresenter> SpeechModule::MakeSpeechPlayer() {
  // Each run resolves a view and makes a new presenter, so the two calls below give the player two
  // separate waveforms.
  auto waveform = [this] {
    return std::make_shared<SpeechAnalysisItemWaveformPresenter>(
        ctx.refs.viewResolver
            ->Resolve<SpeechAnalysisItemWaveformPresenter, ISpeechAnalysisItemWaveformView>());
  };
  auto* view = ctx.refs.viewResolver->Resolve<SpeechPlayerNavigatorPresenter, ISpeechPlayerNavigatorView>();
  auto model = waveform();
  auto child = waveform();
  // The player takes Profile(), where the pages in this file take ProfileID().
  return std::make_shared<SpeechPlayerNavigatorPresenter>(
      view, speechAnalysisService.Get(), ctx.slots.ProfileInformationRepository()->Profile(),
      ctx.slots.CallBackActionsWithLauncherService(), model, child);
}

void HandwritingModule::NavigateToHandwritingGalleryPage(
    const std::string& activityID, std::shared_ptr<Configuration::HandwritingItemConfig> item) {
  // This test comes before the null check, so when ctx.Live() is false or there is no navigation
  // service the call returns quietly, even for a null item. Only past this point does a null item
  // throw.
  if (!ctx.Live() || !ctx.refs.navigationService) return;
  if (!item) throw Engine::ArgumentNullException("item");
  auto page = HandwritingGalleryPage();
  // The activity and description are set before the push, so the page already holds its data when
  // it is shown. The label is passed through localization first.
  page->SetActivityData(activityID, item->ID());
  page->PresentItemDescription(Localization::Localization::LT(item->Label()));
  ctx.Push(page);
}

// The record is given to the player before it is presented, so it does not come up empty or with
// the previous recording.
void SpeechModule::NavigateToSpeechPlayer(const Model::SpeechAnalysis::SpeechScoreModel& record) {
  auto player = SpeechPlayer();
  player->SetSpeechRecordData(record);
  ctx.Present(player);
}

}  // namespace VazDashboard::Ioc
