// The recording palette and viewer of the statistics harness.
#include "statistics/framework/testing/RecordingStatisticsPalette.h"

#include "graphics/tables/BXTableObjects.h"
#include "numerics/fit/CurveFitParameters.h"
#include "statistics/framework/base/StatisticsBaseClass.h"
#include "statistics/framework/palette/ResultOutput.h"

#include <cstdio>
#include <cstring>

// ---- viewer

RecordingStatisticsViewer::~RecordingStatisticsViewer()
{
    // The viewer owns the tables placed with it, so a table pointer that a test read from the list
    // is dead once the viewer is gone.
    for (BXTableObjects* table : tables) delete table;
}

// Ownership passes to the viewer with this call: the caller must not delete the table afterwards,
// nor place the same one twice, since the destructor deletes each entry. Tables stay in the order
// in which they were placed, so the last entry is the latest.
void RecordingStatisticsViewer::PlaceTableInWindowsNewlyCreatedTablesToBeInsertedOnIdleStack(BXTableObjects* table)
{
    // A null table leaves no entry, so a test may count the list and dereference what it finds
    // there.
    if (table) tables.push_back(table);
}

namespace {
// A null list and a count of zero or less both come back as an empty vector, so a recorded request
// does not tell the two apart.
std::vector<long> CopyOfLongs(const long* list, long count)
{
    // This check has to come before the range is formed: a negative count would put the end of the
    // range ahead of its start.
    if (!list || count <= 0) return {};
    return std::vector<long>(list, list + count);
}

// The three chart calls share this builder. It copies values instead of keeping pointers, because
// a method may pass local arrays or lists that it frees when Execute returns, while the test reads
// the request later.
RecordingStatisticsViewer::ChartRequest RecordedRequest(RecordingStatisticsViewer::ChartRequest::Kind request,
                                                        long* x, long nx, long* y, long ny, long* z, long nz,
                                                        long* z2, long nz2, long* checks, long nChecks, long* popUps,
                                                        long nPopUps, double* sliders, long nSliders,
                                                        long chartType, void* data, TypeOfDataPointerFromStat kind)
{
    RecordingStatisticsViewer::ChartRequest r;
    r.request = request;
    // The four variable lists keep their argument order: x, y, z and z2 become boxes 0 to 3, which
    // is how a test addresses them.
    r.boxes[0] = CopyOfLongs(x, nx);
    r.boxes[1] = CopyOfLongs(y, ny);
    r.boxes[2] = CopyOfLongs(z, nz);
    r.boxes[3] = CopyOfLongs(z2, nz2);
    r.checkBoxes = CopyOfLongs(checks, nChecks);
    r.popUps = CopyOfLongs(popUps, nPopUps);
    if (sliders && nSliders > 0) r.sliders.assign(sliders, sliders + nSliders);
    r.chartType = chartType;
    // The kind is stored as a plain int, so a test can compare it with numbers such as 255 without
    // a cast.
    r.dataKind = static_cast<int>(kind);
    // Kind 2 points at one 32-bit value; kind 1 at a whole curve-fit record.
    if (data && r.dataKind == 2) {
        // Four bytes are copied here, so the value can still be compared after the caller's
        // variable has gone. With a null pointer or another kind the byte vector stays empty.
        const auto* bytes = static_cast<const uint8_t*>(data);
        r.data.assign(bytes, bytes + sizeof(int32_t));
    } else if (data && r.dataKind == 1) {
        // The pointer must lead to at least a whole record, because its full size is read whatever
        // the caller filled in.
        const auto* bytes = static_cast<const uint8_t*>(data);
        r.data.assign(bytes, bytes + sizeof(Curve_Fit_Parameters));
    }
    return r;
}
} // namespace

// The request is recorded with the replace kind and nothing is drawn. The list is appended to, so
// a method that asks twice leaves two entries in call order.
int RecordingStatisticsViewer::SetCurrentChartInstanceToThisChartUsingTheseVariableSelectionsAndSettings(
    long* x, long nx, long* y, long ny, long* z, long nz, long* z2, long nz2, long* checks, long nChecks, long* popUps,
    long nPopUps, double* sliders, long nSliders, long chartType, void* data, TypeOfDataPointerFromStat kind)
{
    charts.push_back(RecordedRequest(ChartRequest::kReplaceActive, x, nx, y, ny, z, nz, z2, nz2, checks, nChecks,
                                     popUps, nPopUps, sliders, nSliders, chartType, data, kind));
    // The answer is 1 whatever was asked, so a method under test carries on as after an accepted
    // request.
    return 1;
}

int RecordingStatisticsViewer::CreateNewChartUsingThisViewerAndTheseVariableSelectionsAndSettings(
    long* x, long nx, long* y, long ny, long* z, long nz, long* z2, long nz2, long* checks, long nChecks, long* popUps,
    long nPopUps, double* sliders, long nSliders, long chartType, void* data, TypeOfDataPointerFromStat kind)
{
    // Apart from the recorded kind, this entry is built exactly like a replacing one; the kind is
    // what lets a test tell the two calls apart.
    charts.push_back(RecordedRequest(ChartRequest::kNewChart, x, nx, y, ny, z, nz, z2, nz2, checks, nChecks, popUps,
                                     nPopUps, sliders, nSliders, chartType, data, kind));
    return 1;
}

int RecordingStatisticsViewer::CreateNewChartUsingTheseSourcesVariableSelectionsAndSettings(
    BaseWindow** sources, long count, long* x, long nx, long* y, long ny, long* z, long nz, long* z2, long nz2,
    long* checks, long nChecks, long* popUps, long nPopUps, double* sliders, long nSliders, long chartType)
{
    // This call has no data argument, so null and 255 are passed on and the recorded byte vector
    // stays empty.
    ChartRequest request = RecordedRequest(ChartRequest::kNewChartFromSources, x, nx, y, ny, z, nz, z2, nz2, checks,
                                           nChecks, popUps, nPopUps, sliders, nSliders, chartType, nullptr,
                                           static_cast<TypeOfDataPointerFromStat>(255));
    // The window pointers are stored as they are, without copies of the windows, so they must be
    // alive if a test follows them. A null array records no sources even when the count is
    // positive.
    for (long i = 0; sources && i < count; ++i) request.sources.push_back(sources[i]);
    charts.push_back(request);
    return 1;
}

// ---- palette output

void RecordingStatisticsPalette::InsertTextInResultBox(char* bytes, long length)
{
    // The bytes go through the UTF-8 conversion before they are appended, so expected strings in
    // tests are written as UTF-8. Text piles up over several runs until the test clears it.
    text += StatisticsResultTextAsUTF8(bytes, length);
}

// ---- announcements

int RecordingStatisticsPalette::InstallVariablesBrowserInStatPalette(int index, char* title, unsigned long flags)
{
    // Like the other announcements below, this hands its arguments to the control model and
    // returns the model's answer, so a method sees the model's refusal as its own install failure.
    return controls.InstallVariablesBrowser(index, title, flags);
}
int RecordingStatisticsPalette::InstallActionButtonRowInStatPalette(int row, char** titles, int count)
{
    return controls.InstallActionButtonRow(row, titles, count);
}
int RecordingStatisticsPalette::InstallPopUpMenuInStatPalette(int index, char* label, int initial, char** items,
                                                              long count)
{
    return controls.InstallPopUpMenu(index, label, initial, items, count);
}
int RecordingStatisticsPalette::InstallCheckBox(int index, char* title, int initial)
{
    return controls.InstallCheckBox(index, title, initial);
}
void RecordingStatisticsPalette::CheckboxLayout(char* title, long group, long first, long last, long columns)
{
    controls.CheckboxLayout(title, group, first, last, columns);
}
int RecordingStatisticsPalette::InstallEditField(int index, char* label, char* defaultText)
{
    // The last argument is the sole difference between the two edit-field calls: false here, true
    // for the field with a localized decimal point.
    return controls.InstallEditField(index, label, defaultText, false);
}
int RecordingStatisticsPalette::InstallEditField_LocalizedDecimalPoint(int index, char* label, char* defaultText)
{
    return controls.InstallEditField(index, label, defaultText, true);
}
int RecordingStatisticsPalette::InstallStaticTextImageWell(int index, char* text)
{
    return controls.InstallStaticTextImageWell(index, text);
}
void RecordingStatisticsPalette::RenameStaticTextImageWell(int index, char* text)
{
    controls.RenameStaticTextImageWell(index, text);
}
void RecordingStatisticsPalette::TheVarPallDesignForStatPallFinitoStartAnimatedRealInstall(int mode)
{
    // Mode 1 builds what was announced so far, so it belongs after the last announcement. Mode 129
    // removes the controls, and other modes do nothing.
    if (mode == 1)
        controls.Build();
    else if (mode == 129)
        controls.Remove();
}
long RecordingStatisticsPalette::TranslateFromSecondaryToPrimaryPopUpMenuInStatPalette(long item)
{
    // The three translations are static functions of the control model, so they work from the item
    // number alone and give the same answer before and after the build.
    return StatisticsPaletteControls::TranslateFromSecondaryToPrimary(item);
}
long RecordingStatisticsPalette::TranslateFromTernaryToPrimaryPopUpMenuInStatPalette(long item)
{
    return StatisticsPaletteControls::TranslateFromTernaryToPrimary(item);
}
long RecordingStatisticsPalette::TranslateFromFactorToPrimaryPopUpMenuInStatPalette(long item)
{
    return StatisticsPaletteControls::TranslateFromFactorToPrimary(item);
}

// ---- readings

long RecordingStatisticsPalette::GetControlValueForControlType(int kind, int index)
{
    return controls.GetControlValueForControlType(kind, index);
}
double RecordingStatisticsPalette::GetFloatControlValueForControlType(int kind, int index)
{
    return controls.GetFloatControlValueForControlType(kind, index);
}
double RecordingStatisticsPalette::GetDFPControlValueForControl(int index)
{
    return controls.GetDFPControlValueForControl(index);
}
void RecordingStatisticsPalette::GetStrControlValueForControl(int index, char* out)
{
    controls.GetStrControlValueForControl(index, out);
}
void RecordingStatisticsPalette::EnableControlForControlType(int kind, int index, unsigned char enable)
{
    // The flag arrives as a byte, and every nonzero value counts as enable.
    controls.EnableControlForControlType(kind, index, enable != 0);
}
long* RecordingStatisticsPalette::GetSelectionListForVariableList(long browser, long* count)
{
    // The two selection readings differ in the last argument, which asks for one spare element.
    // The caller takes over the returned array; the harness test, for instance, puts it in a
    // unique_ptr to long[].
    return controls.GetSelectionListForVariableList(browser, count, false);
}
long* RecordingStatisticsPalette::GetSelectionListForVariableListAllocateOneExtra(long browser, long* count)
{
    return controls.GetSelectionListForVariableList(browser, count, true);
}
long RecordingStatisticsPalette::GetDataBrowserFirstSelectedItemOf(long browser)
{
    return controls.GetDataBrowserFirstSelectedItemOf(browser);
}
void RecordingStatisticsPalette::ClearAllSelectionsInStatDataBrowsers() { controls.ClearAllSelections(); }
void RecordingStatisticsPalette::SetDataBrowserSelectionFlags(int browser, unsigned long flags)
{
    controls.SetDataBrowserSelectionFlags(browser, flags);
}
void RecordingStatisticsPalette::HereIsMySelectionAndDefaultRecord(void* record)
{
    // The cast checks nothing, so the pointer must really lead to a selection and default record.
    controls.RestoreRecord(static_cast<const StatisticsSelectionAndDefaultRecord*>(record));
}

// ---- protocol and dumps

void RunCompute(StatisticsBaseClass* method, BaseWindow*, BXVirtualDataBase* view)
{
    // The controls must already be installed, since this runs just the compute step.
    if (!method) return;
    // The order shows in the results text: separator, name, the method's own output, separator. A
    // test that compares the whole text depends on it, also when Execute returns early.
    method->SeparateYourself();
    method->AnnounceYourself();
    method->Execute(view);
    method->SeparateYourself();
}

std::string DumpTable(BXTableObjects* table)
{
    if (!table) return "no table";
    std::string out;
    // This buffer takes the size line and the attributes of one cell at a time. Cell texts are
    // appended separately, so a long text is not cut at 512 bytes.
    char line[512];
    const long columns = table->GetNumColumns(), rows = table->GetNumRows();
    std::snprintf(line, sizeof line, "table %ld x %ld\n", columns, rows);
    out += line;
    // Rows form the outer loop but the column is printed first: a table of 2 by 2 lists (0,0),
    // (1,0), (0,1), (1,1).
    for (long row = 0; row < rows; ++row)
        for (long column = 0; column < columns; ++column) {
            const char* content = table->GetPointerToCellContent(column, row);
            // The format letters must match what the accessors return, with long for width and
            // height and int for the rest; change both together, as a variadic call does not
            // convert them.
            std::snprintf(line, sizeof line, "(%ld,%ld) style %d size %d just %d clip %d offset %d w %ld h %ld rowdiv %d coldiv %d \"",
                          column, row, table->GetCellFontStyle(column, row), table->GetCellFontSize(column, row),
                          table->GetCellTextJustification(column, row), table->GetClippingStateForCell(column, row),
                          table->GetTextVerticalOffset(column, row), table->GetCellWidth(column, row),
                          table->GetCellHeight(column, row), table->ShouldRowDividerBeDawn(column, row),
                          table->ShouldColumnDividerBeDrawn(column, row));
            out += line;
            // A null text and an empty one both print as an empty pair of quotes.
            if (content) out += content;
            out += "\"\n";
        }
    return out;
}
