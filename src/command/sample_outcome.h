#pragma once

#include <string>

#include "command/rename_command.h"
#include "engine/rename_job.h"

namespace tessaline::command {

// What the edit makes of the sample as the inputs stand, for the line under
// the editor's sample box: the notice the Rename command would refuse with,
// or the sample's new name (its old one where the edit leaves it alone).
struct SampleOutcome {
  enum class Kind {
    None,     // nothing to say: no sample, or the save mode
    Refused,  // text is the refusal, on one line
    NewName,  // text is the sample's file name after the edit
  };
  Kind kind = Kind::None;
  std::u16string text;

  friend bool operator==(const SampleOutcome&, const SampleOutcome&) = default;
};

// Shows nothing, asks nothing and renames nothing; the sample is the job's
// sampleName.
SampleOutcome sampleOutcome(RunContext& context, const engine::RenameJob& job);

}  // namespace tessaline::command
