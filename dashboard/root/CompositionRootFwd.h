/*
 * Lets headers name these classes in pointers, references and function signatures without pulling
 * in their definitions, which keeps a change to one page from rebuilding everything that includes
 * the root. The types stay incomplete here, so code that creates one, calls a member or converts
 * it to a base class must include the real header, as the root's source files do. Each declaration
 * has to keep the namespace and the class or struct keyword of its definition.
 */
#pragma once
// The classes the composition root hands around, declared for the headers that only name them.

namespace Engine {
// The handwriting module moves shared pointers to sprites into its photo navigation, which works
// with the type still incomplete.
class Sprite;
}
namespace VeskData {
class IVeskData;
}
namespace VeskSpeechModule {
class IVeskSpeech;
}
namespace VeskHandwritingModule {
class IVeskHandwriting;
}
namespace VazDashboard::Configuration {
class ProgramConfigRegistry;
class PhonemeConfigRegistry;
class NavigationBarItemConfigRegistry;
class MedalConfigRegistry;
class HandwritingConfigRegistry;
// Nothing here shows which registry implements which interface. A conversion from a registry
// pointer to an interface pointer compiles only where the full definitions are included.
class IProgramConfigRegistry;
class IPhonemeConfigRegistry;
class INavigationBarItemConfigRegistry;
class IMedalConfigRegistry;
class IHandwritingConfigRegistry;
struct HandwritingItemConfig;
}  // namespace VazDashboard::Configuration

namespace VazDashboard {
// The pages, widgets and popups the root makes; their headers are included where they are used.
class AchievementsPresenter;
class ActivityIndicatorPresenter;
class DateRangeItemPresenter;
class DateRangeSelectorPresenter;
class DialogPresenter;
class ErrorInformationPresenter;
class GraphBarPresenter;
class GraphDotPresenter;
class GraphLimitPresenter;
class GraphPointPresenter;
class GraphPresenter;
class GuideLinePresenter;
class HandwritingActivityItemPresenter;
class HandwritingAnalysisPresenter;
class HandwritingGalleryItemPresenter;
class HandwritingGalleryPresenter;
class HandwritingPortfolioFilterPresenter;
class HandwritingPortfolioItemPresenter;
class HandwritingPortfolioPresenter;
class HomePresenter;
class ItemSpacerPresenter;
class ItemPickerPresenter;
class KeywordGroupListItemPresenter;
class KeywordListPresenter;
class KeywordSchedulerPresenter;
class KeywordsProgressPresenter;
class LabelPresenter;
class LearningPathPresenter;
class MilestoneTableItemPresenter;
class NavigationBarPresenter;
class OverallProgressPresenter;
class PhonemeAnalysisPresenter;
namespace Presentation::PhonemeAnalysis {
// This one lives in a nested namespace; declared directly in VazDashboard it would be a different,
// never defined class.
class PhonemeInformationPresenter;
}
class PhonemeItemPresenter;
class PhotoCapturePresenter;
class PhotoPresenter;
class ProficiencyFilterPresenter;
class ProfileInformationPresenter;
class ProgramButtonPresenter;
class ProgramFilterPresenter;
class ProgramToggleGroupPresenter;
class ReadingAnalysisPresenter;
class ReadingPortfolioItemPresenter;
class SpeechAnalysisPresenter;
class SpeechCountAndAccuracyWidgetPresenter;
class SpeechPlayerNavigatorPresenter;
class SpeechPortfolioItemPresenter;
class SpeechPortfolioPresenter;
class TimeAndWordsReportWidgetPresenter;
class ToggleGroupPresenter;
class VocabularySizePresenter;
class WritingAnalysisPresenter;
// MakeTabBar takes it by const reference, so its declaration can do with the bare name, while its
// body needs the members.
struct TabPageSetup;
}  // namespace VazDashboard
