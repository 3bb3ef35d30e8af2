#include "numerics/multivariate/Categories.h"

int AValidCategory(const char* text)
{
    if (!text) return 0;
    for (; *text; ++text)
        if (*text != ' ') return 1;
    return 0;
}
