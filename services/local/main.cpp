// lumeno_services: the app's web services on this machine (127.0.0.1 only), until SIGINT or SIGTERM.
#include <signal.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "services/local/LocalServices.h"

// Turns the command line into the services' options, starts the services, prints where they can be
// reached and then sleeps until a quit signal comes. Both quit signals are blocked before the
// services are constructed, because a thread inherits the signal mask of the thread that creates
// it. The exit code tells how the run ended: 2 for a bad command line, 1 when the start throws, 0
// after help or a signalled quit.
int main(int argc, char** argv) {
  CLI::App cli{
      "lumeno_services: the web services of the online app, on 127.0.0.1 only, for `lumeno` to run against.\n"
      "Serves the message server (version check and one region, the account service with the sample account\n"
      "parent@example.com, child profiles, lesson progress, rewards, terms, signed URLs, launcher "
      "messages),\n"
      "the data-collection endpoint, the content server (the sample bundles with their manifest and file "
      "list,\n"
      "the master data with its hash list), the report service (speech-score uploads and lists, handwriting\n"
      "photos) and the speech-recognition socket. Prints the sample account's password (new at each start),\n"
      "every verification link (e-mail sign-ups: open it to verify the address) and code (phone sign-ups,\n"
      "password resets) it sends, every file the content server serves and what the socket heard and\n"
      "scored; keeps its state, the collected learning events, recordings and\n"
      "photos in the data folder, with `lumeno.args`: the app's options for these services."};
  std::string data = "lumeno-services";
  std::string heard;
  SampleServices::LocalServices::Options options;
  options.resourceRoots = {LUMENO_RESOURCES_DIR, LUMENO_GENERATED_RESOURCES_DIR};
  options.masterDataFile = LUMENO_SAMPLE_MASTER_DATA;
  cli.add_option("--data", data, "The services' data folder (made when missing)")->capture_default_str();
  std::string hearing = "recognize";
  cli.add_option(
         "--hearing", hearing,
         "How the speech socket hears the child: recognize (default: the audio is recognized offline, "
         "listening for the sentence the app asks for) or target (it hears that sentence, whatever "
         "is said)")
      ->check(CLI::IsMember({"recognize", "target"}))
      ->capture_default_str();
  cli.add_option("--heard", heard,
                 "What the speech socket hears the child say, whatever is said (for tests)");
  cli.add_option("--master-data", options.masterDataFile, "The master-data file to serve")
      ->check(CLI::ExistingFile);
  try {
    // A request for help is thrown too, and its type derives from ParseError, so its handler has
    // to come first; otherwise help would end with code 2.
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "%s\n%s", e.what(), cli.help().c_str());
    return 2;
  }
  options.dataFolder = data;
  // An empty --heard counts as not given and leaves options.heard as it was.
  if (!heard.empty()) options.heard = heard;
  // The IsMember check lets only two words through, so false here means target.
  options.recognize = hearing == "recognize";

  // The signals wait here rather than interrupt the servers' threads.
  sigset_t quit;
  sigemptyset(&quit);
  sigaddset(&quit, SIGINT);
  sigaddset(&quit, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &quit, nullptr);

  // Flushes after each line, so a program reading the output through a pipe sees it at once.
  auto say = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  // The optional lets construction happen inside the try while the services live on after it.
  std::optional<SampleServices::LocalServices> services;
  try {
    services.emplace(options, say);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lumeno_services: %s\n", e.what());
    return 1;
  }
  say(std::string("sample account: ") + SampleServices::LocalServices::kSampleEmail + " password " +
      services->SamplePassword());
  say("version service: " + services->VersionUri());
  say("report service: " + services->ReportServiceUri());
  say("speech socket: " + services->SpeechSocketUri());
  say("app options: " + data + "/lumeno.args");
  say("ready");

  int signal = 0;
  sigwait(&quit, &signal);
  say(std::string("quit: ") + (signal == SIGINT ? "SIGINT" : "SIGTERM"));
  // Destroyed here by hand, so that "stopped" is printed only once the destructor has returned.
  services.reset();
  say("stopped");
  return 0;
}
