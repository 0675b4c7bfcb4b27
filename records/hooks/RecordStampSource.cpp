/*
 * Keeps one shared source per world and hands out a reference to it, or to a static base-class
 * object with empty answers when none is installed.
 */
#include "records/hooks/RecordStampSource.h"

#include "platform/runtime/PerWorld.h"

namespace {

Engine::PerWorld<std::shared_ptr<const RecordStampSource>> installed;

}  // namespace

const RecordStampSource& RecordStampSource::Current() {
  static const RecordStampSource empty;  // immutable: answers empty in every world
  return *installed ? **installed : empty;
}

void RecordStampSource::Install(std::shared_ptr<const RecordStampSource> source) {
  *installed = std::move(source);
}
