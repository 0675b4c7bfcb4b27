/*
 * Lets a header name the dashboard's types without pulling in their definitions. The classes stay
 * incomplete here, so code that calls a method, derives from one or creates one must include the
 * defining header as well. The aliases spell out which model and key a generic data source is used
 * with, and their targets are declared above them because an alias can only name what is already
 * known. Each declaration must keep the namespace of its definition, or it introduces a separate
 * type that is never defined.
 */
#pragma once
// Forward declarations of the dashboard's data models, sources, repositories and services, for
// the headers that only hand them around by pointer.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Utils::IO {
class IStorage;
}

namespace VazDashboard::Configuration {
class ProgramConfig;
}

namespace VazDashboard::Model {
// Enough for holding and copying a shared pointer to a model; std::make_shared needs the full
// class.
class DailyReportCardModel;
class PhonemeStatisticsModel;
class PrewritingAnalysisModel;
class ProfileInformationModel;
// ProfileProgressSource below hands this model out as const, so its readers can't change a shared
// instance. The const is part of the source's type: a source of the non-const model is unrelated
// and does not convert.
class ProfileProgressModel;
class VocabularySizeModel;
}  // namespace VazDashboard::Model
namespace VazDashboard::Model::SpeechAnalysis {
class SpeechScoreModel;
}
namespace VazDashboard::Model::WeeklyReport {
class WeeklyReportModel;
}

namespace VazDashboard::Repository {
// Must agree with the definition in its template parameters, model first and key second. The
// aliases below name specialisations without instantiating them, so the declaration is enough.
template <class M, class K>
class IDataSource;
}
namespace VazDashboard::Repository::DailyMetrics {
class IDailyMetricsDataSource;
class IDailyMetricsReportRepository;
}  // namespace VazDashboard::Repository::DailyMetrics
namespace VazDashboard::Repository::MilestonesSummary {
class IMilestonesSummaryDataSource;
class IMilestonesSummaryRepository;
}  // namespace VazDashboard::Repository::MilestonesSummary
namespace VazDashboard::Repository::PhonemeStatistics {
using IPhonemeStatisticsDataSource = IDataSource<Model::PhonemeStatisticsModel, std::string>;
// The source beside it is an alias of an IDataSource specialisation, so it can't be forward
// declared as a class elsewhere; this repository is a class of its own.
class IPhonemeStatisticsRepository;
}  // namespace VazDashboard::Repository::PhonemeStatistics
namespace VazDashboard::Repository::PrewritingAnalysis {
using IPrewritingAnalysisDataSource = IDataSource<Model::PrewritingAnalysisModel, std::string>;
class IPrewritingAnalysisRepository;
}  // namespace VazDashboard::Repository::PrewritingAnalysis
namespace VazDashboard::Repository::Profile {
class IProfileDataProvider;
class IProfileInformationRepository;
class IProfileSettingsRepository;
}  // namespace VazDashboard::Repository::Profile
namespace VazDashboard::Repository::ProgramProgress {
using ProfileProgressSource = IDataSource<const Model::ProfileProgressModel, std::string>;
class IProfileProgressRepository;
}  // namespace VazDashboard::Repository::ProgramProgress
namespace VazDashboard::Repository::ProgramProgressDetail {
class IProgramProgressDetailDataSource;
class IProgramProgressDetailRepository;
}  // namespace VazDashboard::Repository::ProgramProgressDetail
namespace VazDashboard::Repository::SpeechScoreDailyMetrics {
class ISpeechScoreDailyMetricsDataSource;
class ISpeechScoreDailyMetricsReportRepository;
}  // namespace VazDashboard::Repository::SpeechScoreDailyMetrics
namespace VazDashboard::Repository::SpeechScoreRepository {
// The enclosing namespace takes the name SpeechScoreRepository, so no class of that name can stand
// directly in Repository.
class ISpeechScoreDataSource;
class ISpeechScoreRepository;
}  // namespace VazDashboard::Repository::SpeechScoreRepository
namespace VazDashboard::Repository::VocabularySize {
using VocabularySource = IDataSource<const Model::VocabularySizeModel, std::string>;
class IVocabularySizeRepository;
}  // namespace VazDashboard::Repository::VocabularySize
namespace VazDashboard::Repository::WeeklyReport {
using Report = std::shared_ptr<Model::WeeklyReport::WeeklyReportModel>;
class IWeeklyReportDataSource;
class IWeeklyReportRepository;
}  // namespace VazDashboard::Repository::WeeklyReport
namespace VazDashboard::Repository::WritingPortfolio {
using ImagePathFactory = std::function<std::optional<std::string>(const std::string& fileKey)>;
// The repository name below is an alias of this class: both are one type, so a pointer to either
// fits both, and overloads can't tell them apart.
class IWritingPortfolioDataSource;
using IWritingPortfolioRepository = IWritingPortfolioDataSource;
}  // namespace VazDashboard::Repository::WritingPortfolio
namespace VazDashboard::Repository::WritingScoreRepository {
class IWritingScoreDataSource;
class IWritingScoreRepository;
}  // namespace VazDashboard::Repository::WritingScoreRepository

namespace VazDashboard::Services {
class IDailyReportService;
class IKeywordProficiencyGrouper;
class IKeywordScheduler;
class IMediaCaptureService;
class IPhonemeSchedulerService;
class ISpeechAnalysisService;
class ISpriteCreator;
class IWeeklyReportNotificationService;
class IWeeklyReportService;
}  // namespace VazDashboard::Services
namespace VazDashboard::Services::Storage {
class DefaultStorageProvider;
}
namespace VazDashboard::Services::WritingPortfolio {
class IWritingPortfolioPhotoService;
}
