// The entry of the quorel program.
#include "app/main/Startup.h"

// Fontconfig keeps its caches for the life of the process and never frees them; the leak
// checker of sanitized builds would report them at exit.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

int main(int argc, char** argv)
{
    return RunQuorel(argc, argv);
}
