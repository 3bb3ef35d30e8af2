#pragma once
// Numbers in files are written with the full stop whatever the process locale says:
// the readers of this folder scan them in the C locale.
#include <locale.h>

inline locale_t CNumericLocale()
{
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}
