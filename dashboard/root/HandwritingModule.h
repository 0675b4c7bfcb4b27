#pragma once
// The handwriting module: the writing analysis and portfolio pages, photo capture and gallery.
#include "dashboard/core/PageId.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/LazySlot.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/RootSlots.h"

namespace VazDashboard::Ioc {

// The writing analysis page (prewriting analysis and portfolio tabs), the photo capture, the
// gallery and its photo popup.
struct HandwritingModule : RootModule {
  using RootModule::RootModule;
  // Gives every slot its factory.
  void Bind();

  std::shared_ptr<HandwritingAnalysisPresenter> PrewritingAnalysisPage();
  std::shared_ptr<PhotoCapturePresenter> PhotoCapturePage();
  std::shared_ptr<HandwritingPortfolioPresenter> WritingPortfolioPage();
  std::shared_ptr<WritingAnalysisPresenter> WritingAnalysisPage();
  std::shared_ptr<HandwritingGalleryPresenter> HandwritingGalleryPage();
  std::shared_ptr<PhotoPresenter> PhotoPopup();
  // Made anew on every call (each page that gets one has its own).
  std::shared_ptr<GraphPresenter> MakeHandwritingGraph();
  std::shared_ptr<HandwritingPortfolioFilterPresenter> MakeHandwritingFilter();
  // Toggles "all", "lines", "letters", "shapes", "numbers", "keywords".
  std::shared_ptr<ToggleGroupPresenter> MakeHandwritingDataSelector();
  // Handwriting activity rows over the shared tile pool: one anew, or a new pool of them; no page
  // shows them.
  std::shared_ptr<HandwritingActivityItemPresenter> CreateHandwritingActivityItem();
  std::shared_ptr<DefaultPool<HandwritingActivityItemPresenter>> CreateHandwritingActivityItemPool();

  // The writing analysis page, whose first tab is the prewriting analysis page.
  void NavigateToPrewritingAnalysisPage();
  void NavigateToWritingPortfolio();
  void NavigateToPhotoCapture();
  // Gives the gallery the activity and item, then the item's label localized, then pushes it.
  void NavigateToHandwritingGalleryPage(const std::string& activityID,
                                        std::shared_ptr<Configuration::HandwritingItemConfig> item);
  void NavigateToPhotoPresenter(std::shared_ptr<Engine::Sprite> picture);

  LazySlot<Repository::PrewritingAnalysis::IPrewritingAnalysisDataSource> prewritingAnalysisDataSource;
  LazySlot<Repository::PrewritingAnalysis::IPrewritingAnalysisRepository> prewritingAnalysisRepository;
  LazySlot<Repository::WritingPortfolio::IWritingPortfolioDataSource> writingPortfolioDataSource;
  LazySlot<Repository::WritingPortfolio::IWritingPortfolioRepository> writingPortfolioRepository;
  LazySlot<Repository::WritingScoreRepository::IWritingScoreDataSource> writingScoreDataSource;
  LazySlot<Repository::WritingScoreRepository::IWritingScoreRepository> writingScoreRepository;
  LazySlot<Services::IMediaCaptureService> mediaCaptureService;
  LazySlot<Services::WritingPortfolio::IWritingPortfolioPhotoService> writingPortfolioPhotoService;
  LazySlot<Services::ISpriteCreator> spriteCreator;
  LazySlot<HandwritingAnalysisPresenter> prewritingAnalysisPage;
  LazySlot<PhotoCapturePresenter> photoCapturePage;
  LazySlot<HandwritingPortfolioPresenter> writingPortfolioPage;
  LazySlot<WritingAnalysisPresenter> writingAnalysisPage;
  LazySlot<HandwritingGalleryPresenter> handwritingGalleryPage;
  LazySlot<PhotoPresenter> photoPresenter;
  LazySlot<DefaultPool<HandwritingPortfolioItemPresenter>> handwritingPortfolioItemPool;
  LazySlot<DefaultPool<HandwritingGalleryItemPresenter>> handwritingGalleryItemPool;

 private:
  std::shared_ptr<HandwritingAnalysisPresenter> MakePrewritingAnalysisPage();
  std::shared_ptr<PhotoCapturePresenter> MakePhotoCapturePage();
  std::shared_ptr<HandwritingPortfolioPresenter> MakeWritingPortfolioPage();
  std::shared_ptr<WritingAnalysisPresenter> MakeWritingAnalysisPage();
  std::shared_ptr<HandwritingGalleryPresenter> MakeHandwritingGalleryPage();
  // The gallery's take-photo tile (made outside the gallery pool).
  std::shared_ptr<HandwritingGalleryItemPresenter> MakeTakePhotoItem();
};

}  // namespace VazDashboard::Ioc
