#pragma once

namespace tutarix {

// The program run with arguments: --help, --version and --words, without a window and without a
// display (only a QCoreApplication). Gives the exit status.
int RunCommandLine(int argc, char** argv);

} // namespace tutarix
