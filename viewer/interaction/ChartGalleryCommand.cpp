// A chart gallery choice, run at idle time once the gallery has closed: the active chart (or
// a new one) becomes the entry's chart type and the entry's preset option values go into
// the palette memory of that chart type's grid cell, or into the chart's own record for a
// chart type without a cell.
//
// The settings text is blank separated: the spider backdrop switch, an unused field, the
// chart's identifier name, five pop-up values, five check-box values and five slider values.
#include "viewer/core/ViewerDrawingLoop.h"
#include "viewer/records/ChartTypeTable.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/records/PaletteRecords.h"
#include "foundation/text/StringHolders.h"
#include "foundation/text/StringUtilities.h"
#include "graphics/axes/records/SpiderAxisProperty.h"

#include <cstdlib>
#include <cstring>

namespace {
constexpr size_t kLongestGalleryText = 130;
constexpr long kGalleryFieldsWithOptions = 18;
constexpr int kSpiderChart = 32;

// The low 8 bits of the text's integer; numbers beyond a long saturate first.
long GalleryInteger(const char* field)
{
    return std::strtol(field, nullptr, 10);
}

// A pop-up item: negative numbers are 0 ("not set").
unsigned char GalleryPopUp(const char* field)
{
    const long popUp = GalleryInteger(field);
    return static_cast<unsigned char>((popUp < 0 ? 0 : popUp) & 0xFF);
}

char GalleryCheckBox(const char* field)
{
    return static_cast<char>(GalleryInteger(field) & 0xFF);
}
} // namespace

void ViewerDrawingLoop::ExecuteChartGalleryCommand(int command, char* settings)
{
    if (!settings) return;
    // The pending buffer holds 130 bytes and the terminator; a longer entry is refused
    // whole rather than cut into another chart's name.
    const size_t length = strnlen(settings, kLongestGalleryText + 1);
    if (length > kLongestGalleryText) {
        SendCharMessage("Chart gallery text too long; ignored");
        return;
    }
    char text[kLongestGalleryText + 1] = {};
    std::memcpy(text, settings, length);

    long count = 0;
    char** fields = CreateSubstringsSeparatedByChar(text, ' ', &count);
    if (!fields || count < 3) {
        KillCharstrPtrListAndContent(&fields, count);
        return;
    }
    const int chartType = GetChartIDFromName(fields[2]);
    if (!IsAChartTypeNumber(chartType)) {
        KillCharstrPtrListAndContent(&fields, count);
        return;
    }
    // The new chart is made only for a name that is known, so an unknown entry leaves no
    // stray chart on the page.
    if (command == 2) CreateANewChartInstance(1);

    const bool withPresets = count == kGalleryFieldsWithOptions;
    if (!withPresets) Core_Sys_Beep(100);
    long column = -1, row = -1;
    if (GetCoordinatesForDiaID(chartType, &column, &row) && column >= 0 && row >= 0) {
        DiagramSpecificParameters* memory = PaletteMemoryOfCell(column, row);
        for (int i = 0; memory && withPresets && i < 5; ++i) {
            memory->SetPopupMenuValue(i, GalleryPopUp(fields[3 + i]));
            memory->SetCheckBoxValue(i, GalleryCheckBox(fields[8 + i]));
            memory->SetSliderValue(i, std::strtod(fields[13 + i], nullptr));
        }
    }
    if (chartType == kSpiderChart && factory.spider)
        factory.spider->backdrop = std::strcmp(fields[0], "1") == 0 ? 1 : 0;
    SetViewerToTheUniquePlotIDFromScript(chartType);
    // A chart type without a cell keeps its options in its own record: the presets go there,
    // and the palette is designed again from them.
    if (withPresets && chart.chartType == chartType && IsAChartTypeWithoutACell(chartType)) {
        chart.sliderCount = chart.checkBoxCount = 5;
        for (int i = 0; i < 5; ++i) {
            chart.palettePopUps[i] = GalleryPopUp(fields[3 + i]);
            chart.paletteCheckBoxes[i] = GalleryCheckBox(fields[8 + i]);
            chart.paletteSliders[i] = std::strtod(fields[13 + i], nullptr);
        }
        DeleteOldAndCreateNewVariableSelPalette();
    }
    KillCharstrPtrListAndContent(&fields, count);
}
