#pragma once

namespace tutarix {

// The program run with arguments: --help, --version and --words, without a window and without a
// display (only a QCoreApplication). Gives the exit status.
int RunCommandLine(int argc, char** argv);

// The program started without arguments where there is no display for the window: says so on
// standard error, and that --words needs none. Gives the exit status.
int NoDisplay();

} // namespace tutarix
