/*
 * Checks that the utility nodes working on bytes refuse input past MaxNodeDataSize, which is
 * 67108864 bytes, and that the file CRC node also refuses files outside the app's folders. Most
 * checks are table rows of inputs, expected result and expected message, passed to Check() from
 * the shared fixture. Both sides of the size limit are covered: exactly at it the work is done,
 * and one byte past it the node gives 0 or none.
 */
#include "script/bindings/nodes/UtilityLibraryNodes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>

#include "core/compression/Deflate.h"
#include "core/crypto/CRC.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "script/bindings/nodes/UtilityLibraryNodesTest.h"
#include "script/exec/Script.h"
#include "script/testing/ScriptTestNodes.h"

// The size and place limits of the byte nodes: the file CRC node and the decompress nodes.
namespace Utils::ScriptingNodes {
namespace {

using namespace UtilityNodesTesting;

namespace fs = std::filesystem;

// Puts files inside, outside and on the border of what the node accepts, then compares the CRC or
// the refusal. A missing file or an empty path gives 0 as well, so the refused rows also check the
// message.
TEST_F(UtilityLibraryNodesTest, FileCrcReadsOnlySmallFilesInsideTheAppFolders) {
  const std::string inside = ::Engine::Application::PersistentDataPath() + "/abc.txt";
  ::Engine::Files::WriteAllText(inside, "abc");
  const std::string cached = ::Engine::Application::TemporaryCachePath() + "/abc.txt";
  ::Engine::Files::CreateDirectory(::Engine::Application::TemporaryCachePath());
  ::Engine::Files::WriteAllText(cached, "abc");
  const std::string outside = folder_ / "outside.txt";
  ::Engine::Files::WriteAllText(outside, "abc");
  const std::string big = ::Engine::Application::PersistentDataPath() + "/big.bin";
  ::Engine::Files::WriteAllText(big, "x");
  // Growing the file sets its size without the test having to write 64 MiB itself. One byte over
  // the limit is the smallest size that must be refused.
  fs::resize_file(big, static_cast<uintmax_t>(MaxNodeDataSize) + 1);
  const std::string limit = ::Engine::Application::PersistentDataPath() + "/limit.bin";
  ::Engine::Files::WriteAllText(limit, "x");
  fs::resize_file(limit, static_cast<uintmax_t>(MaxNodeDataSize));
  // The text begins with the data folder but climbs out of it, so comparing the start of the
  // unresolved path would not be enough.
  const std::string sneaky = ::Engine::Application::PersistentDataPath() + "/../../outside.txt";
  const std::string linked = ::Engine::Application::PersistentDataPath() + "/link.txt";
  // The link lies inside the data folder and its target outside, so the node has to judge the
  // place the link leads to.
  fs::create_symlink(outside, linked);

  // The row at the limit computes its expected value from the same file with CRC::ComputeCRC32, so
  // it needs no fixed number.
  const Case cases[] = {
      {"inside the data folder", N<CRCCallComputeFileCRC32>(), {{"filePath", inside}}, "result", kAbcCrc},
      {"inside the cache", N<CRCCallComputeFileCRC32>(), {{"filePath", cached}}, "result", kAbcCrc},
      {"missing inside", N<CRCCallComputeFileCRC32>(), {{"filePath", inside + ".gone"}}, "result", "0"},
      {"no path", N<CRCCallComputeFileCRC32>(), {}, "result", "0"},
      {"outside",
       N<CRCCallComputeFileCRC32>(),
       {{"filePath", outside}},
       "result",
       "0",
       "",
       "outside the app's folders"},
      {"climbing out",
       N<CRCCallComputeFileCRC32>(),
       {{"filePath", sneaky}},
       "result",
       "0",
       "",
       "outside the app's folders"},
      {"linked out",
       N<CRCCallComputeFileCRC32>(),
       {{"filePath", linked}},
       "result",
       "0",
       "",
       "outside the app's folders"},
      {"too large",
       N<CRCCallComputeFileCRC32>(),
       {{"filePath", big}},
       "result",
       "0",
       "",
       "is larger than 67108864"},
      {"at the limit",
       N<CRCCallComputeFileCRC32>(),
       {{"filePath", limit}},
       "result",
       std::to_string(CRC::ComputeCRC32(std::span<const uint8_t>(::Engine::Files::ReadAllBytes(limit))))},
  };
  for (const Case& c : cases) Check(c);
}

// The limit applies to the unpacked size. Zero bytes pack very small, so a short input can still
// expand past it.
TEST_F(UtilityLibraryNodesTest, DecompressStopsPastTheSizeLimit) {
  const Bytes limit(static_cast<size_t>(MaxNodeDataSize), 0);
  // A single extra byte, so an off-by-one in the comparison would be noticed.
  const Bytes over(static_cast<size_t>(MaxNodeDataSize) + 1, 0);
  const Bytes packedLimit = IO::Compression::Deflate::Compress(limit, CompressionLevel::Level9);
  const Bytes packedOver = IO::Compression::Deflate::Compress(over, CompressionLevel::Level9);
  Check({"past the limit",
         N<CompressionCallDecompress0>(),
         {{"data", V(packedOver)}},
         "result",
         "none",
         "",
         "larger than 67108864 bytes"});
  // The variant with a count must keep the same limit. The count covers the whole packed input, so
  // the output size is the only reason to refuse.
  Check({"range past the limit",
         N<CompressionCallDecompress1>(),
         {{"data", V(packedOver)}, {"count", static_cast<int32_t>(packedOver.size())}},
         "result",
         "none",
         "",
         "larger than 67108864 bytes"});

  // At the limit the whole data comes back.
  VeskScript::Script script(false, false, ::Engine::Guid::NewGuid(), "Inflate", "Inflate");
  script.CreateNewStage();
  auto* inflate = script.GetStage(0)->CreateNode<CompressionCallDecompress0>();
  auto* wait = script.GetStage(0)->CreateNode<VeskScriptTest::WaitAction>();
  // Only one Update follows, fewer than these 2 frames, so the result is read while the wait is
  // still pending.
  wait->frames = 2;
  inflate->onFinished.AddAction(wait);
  inflate->data.SetDefault(packedLimit);
  script.Activate(0);
  inflate->ExecuteNow(script, nullptr);
  script.Update(0);
  // Compares the full content, so output cut short at the limit would fail too.
  EXPECT_EQ(limit, inflate->result.Value());
}

}  // namespace
}  // namespace Utils::ScriptingNodes
