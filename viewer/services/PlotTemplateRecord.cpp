// The release of a plot template.
#include "viewer/services/PlotTemplateRecord.h"

#include "graphics/axes/records/AxisDescription.h"

#include <cstdlib>

PlotTemplateRecord::~PlotTemplateRecord()
{
    std::free(firstName);
    std::free(secondName);
    std::free(thirdName);
    std::free(fourthName);
    delete axis;
}
