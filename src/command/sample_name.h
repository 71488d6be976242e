#pragma once

#include <string>
#include <string_view>

#include "engine/rename_job.h"
#include "run/run_context.h"

namespace tessaline::command {

using run::RunContext;

enum class EntryKind { FirstFile, FirstSubfolder, FirstFileOfFirstSubfolder };

// The path of the first entry of that kind in folder, in the order the run
// takes them (by name where the file system lists in an order of its own,
// in natural order where order is); empty when there is none.
std::u16string firstEntry(const platform::FileSystem& fs, std::u16string_view folder,
                          EntryKind kind, platform::NameOrder order = {});

// A sample name for the edit scope of job (its TargetFolder, EditScope,
// IncludeSubfolders and EditMode), telling the user when there is none. The
// target folder is read through context.sharedReading where there is one.
std::u16string chooseSampleName(RunContext& context, const engine::RenameJob& job);

// The same, also saying whether the user was told why there is no sample
// (some scopes find none without a message).
struct SampleChoice {
  std::u16string name;  // empty when there is none
  bool told = false;    // a message said why the name is empty
};
SampleChoice chooseSample(RunContext& context, const engine::RenameJob& job);

// chooseSample for a command that needs to know only whether the scope has a
// sample, and whether the user was told why not: the name is a sample of the
// scope, not necessarily the first, which a folder of many items finds
// without reading all of it.
SampleChoice checkSample(RunContext& context, const engine::RenameJob& job);

}  // namespace tessaline::command
