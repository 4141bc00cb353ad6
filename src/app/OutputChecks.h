#pragma once
// The checks a run passes before it touches any file: each file of the command line has one role
// only, and every file the run will write can be written. Each gives the line to say, or empty.
#include <string>

#include "app/Options.h"

namespace app {

// --record, --replay, --screenshot and --dump-tree name four different files (or fewer).
std::string checkFileRoles(const Options& options);

// The record, the screenshot and the tree dump can each be written where they are asked for.
std::string checkOutputFiles(const Options& options);

}  // namespace app
