#pragma once
// The sequence alignment diagram (104), drawn over its chart context through the body the
// chart table names as its drawer.
#include "charts/common/ChartContext.h"

namespace sequence_alignment {
// The whole drawing; screen and print differ as the output says.
void DrawTheAlignment(ChartContext& c, GraphicsPort* port);
}  // namespace sequence_alignment
