// The default units of the application object: fourteen unit codes, each with the factor
// 1.0, until the user's preferences replace them.
#include "app/application/ApplicationUserData.h"

void ApplicationUserData::LoadTheDefaultUnitsHardCoded()
{
    static const uint8_t kCodes[14] = {1, 36, 43, 13, 51, 56, 60, 27, 20, 62, 24, 52, 69, 71};
    for (int i = 0; i < 14; ++i) {
        TheDefaultUnitCodes[i] = kCodes[i];
        TheDefaultUnitFactors[i] = 1.0;
    }
}
