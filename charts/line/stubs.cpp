// Spider-plot definitions before the spider charts exist: an empty definition.
#include "charts/line/GeoChemicalSpiderDiaClass.h"

#include "foundation/log/ErrorLog.h"

GeoChemicalSpiderDiaClass::GeoChemicalSpiderDiaClass()
{
    static int logged = 0;
    if (!logged) {
        logged = 1;
        SendCharMessage("stub: GeoChemicalSpiderDiaClass holds no definition yet");
    }
}

GeoChemicalSpiderDiaClass::~GeoChemicalSpiderDiaClass() = default;
