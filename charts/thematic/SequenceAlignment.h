#pragma once
// The sequence alignment diagram (104), drawn over its chart context: the drawing loop's
// entry (the chart table's screen entry), the screen drawer, the drawer of print, pictures
// and PDF (the table's print entry) and the page print.
#include "charts/common/ChartContext.h"

void NewSequenceToSequenceMappingsEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewSequenceToSequenceMappings(ChartContext& context);
void NewSequenceToSequenceMappingsPrintOrPict(ChartContext& context);
void PrintPageSequenceToSequenceMappings(ChartContext& context);
