#pragma once
#include <filesystem>
#include <string>

namespace app {

// Checks, before anything runs, that what the run will write can be written, so a run never plays to
// its end and then loses its output. Each answers why not ("" when it can).

// A file the run writes at its end (the screenshot): its folder must exist (nothing is made), only a
// regular file may stand in its place, and the folder must take a new file now.
std::string OutputFileProblem(const std::filesystem::path& file);
// A stream the run writes while it goes (the events): as above, but a FIFO or a device (a reader, the
// terminal, /dev/null) may stand in its place.
std::string OutputStreamProblem(const std::filesystem::path& file);
// The data folder, which holds the log and the save: made if missing, then it must take a new file.
std::string DataDirProblem(const std::filesystem::path& dir);

}  // namespace app
