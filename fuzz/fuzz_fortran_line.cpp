// Fortran statement lines of any bytes and length: the translation grows the text as its
// rules insert, never reads or writes past it, and always ends the statement.
#include "app/extras/FortranTranslation.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string line(reinterpret_cast<const char*>(data), size);
    ProcessTheFortranString(&line);
    if (line.empty() || (line.back() != ';' && line.back() != '{' && line.back() != '}')) __builtin_trap();
    return 0;
}
