// The entry of the quorel program.
#include "app/main/Startup.h"

int main(int argc, char** argv)
{
    return RunQuorel(argc, argv);
}
