#pragma once
// Rules of the application services that stand on their own.
#include "platform/printing/Printing.h"

// The printer resolution the page geometry uses, from a printer's list of resolutions:
// the first one whose horizontal resolution is closest to 300 dots per inch, unless that
// one is 72.1 or less and a finer one (above 72) was met, in which case the last such
// finer one closest to 300. 300 by 300 when the list is empty.
void ChooseOptimalPrinterResolution(const PMResolution* resolutions, int count, double* horizontal, double* vertical);
