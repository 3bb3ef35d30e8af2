// What every fuzz program (and the corpus replay) sets up before its first input, as the
// test programs do in their main: the launcher fake is on, so an input that reaches a launch
// call (a document handed to the desktop's application, the user guide, a web address)
// records it instead of starting another program on the machine.
// The leak checker's suppressions come with the core library (cmake/Quorel.cmake).
#include "platform/testing/LauncherFake.h"

namespace {
const bool gFuzzLauncherFakeOn = (UseLauncherFake(true), true);
}  // namespace
