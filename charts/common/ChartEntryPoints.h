#pragma once
// What the page prints of the drawers still written as viewer members include: the viewer's
// page print of a member drawer (viewer/drawing/ViewerChartForms.h). It goes with them.
#include "viewer/drawing/ViewerChartForms.h"
