// The mosaic chart's cell information window: six lines about one tile in a white well.
#include "palettes/pickers/MosaicCellInfoWindow.h"

#include "app/application/ApplicationSharedValues.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "charts/scatter/MosaicCellInfo.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/Geometry.h"
#include "platform/windows/Windows.h"

namespace {

// Displays a borrowed record as fixed lines of text and ends its modal loop on a click. Draw lays
// down the well, then the white paper, then the lines, each of which LineText composes and
// DrawLine places. LineText needs no window, so the wording can be had from a record alone. The
// record is read anew at each drawing and must outlive the window.
constexpr short kWidth = 318;
constexpr short kHeight = 102;

void DrawLine(const std::string& text, int line)
{
    CFStringRef s = CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingUTF8);
    if (!s) return;
    const Rect box{static_cast<int16_t>(4 + 16 * line), 8, kHeight, 316};
    DrawThemeTextBox(s, kThemeViewsFont, kThemeStateActive, false, &box, teFlushLeft, nullptr);
    CFRelease(s);
}

// A count as shown: a tenth added, then no decimals.
std::string Count(double value)
{
    char text[64] = {};
    // The tenth absorbs floating-point error: 11.9999999 becomes 12.0999999, which reads 12
    // whether the decimals are rounded or cut.
    realtostr(text, sizeof text, value + 0.1, 0);
    return text;
}

} // namespace

MosaicCellInfoWindow::MosaicCellInfoWindow(Point where, MosaicCellInfo* record, int* status) : cell(record)
{
    // Stays 0 if the window could not be made, so the opener knows not to run the loop.
    if (status) *status = 0;
    endsOnMouseUp = 0;
    pressedInside = 0;
    if (!WasWindowCreationSuccessful()) return;
    PlacePopUpWindow(this, where, kWidth, kHeight, "@ stat err hhhhh uuuu 8391045789j  sdddd G");
    if (status) *status = 1;
}

MosaicCellInfoWindow::~MosaicCellInfoWindow() = default;

std::string MosaicCellInfoWindow::LineText(const MosaicCellInfo* r, int line)
{
    if (!r) return {};
    // A missing name becomes an empty text, because building a std::string from a null pointer is
    // undefined.
    auto text = [](const char* s) { return std::string(s ? s : ""); };
    char number[32] = {};
    switch (line) {
    case 0: return "X Variable: " + text(r->xName);
    case 1: return "Y Variable: " + text(r->yName);
    case 2: return "Categories: " + text(r->xCategory) + " AND " + text(r->yCategory);
    case 3: return "Observed Frequency: " + Count(r->observed);
    case 4: return "Expected Frequency: " + Count(r->expected);
    case 5:
        inttostr(number, sizeof number, r->selected);
        return "Selected Objects: " + std::string(number);
    default: return {};
    }
}

void MosaicCellInfoWindow::Draw()
{
    if (!windowPort) return;
    const PortScope scope(windowPort);
    Rect content{};
    GetContentRect(&content);
    DrawThemeGenericWell(&content, kThemeStateActive, true);
    const RGBColor white{65535, 65535, 65535};
    RGBColor black{0, 0, 0};
    // The application's black is asked for only when there is an application; otherwise the plain
    // black above serves.
    if (TheGlobalApplicationClass) black = *TheApplicationSharedValues()->GetBlackColor();
    // Leaves one pixel of the well visible above and below and two at each side.
    const Rect paper{1, 2, 101, 316};
    RGBForeColor(&white);
    PaintRect(&paper);
    RGBForeColor(&black);
    for (int line = 0; line < 6; line++) DrawLine(LineText(cell, line), line);
    FlushPortBuffer();
}

void MosaicCellInfoWindow::HandleClick(EventRecord&)
{
    pressedInside = 1;
    // The click itself closes the window, without waiting for its release.
    EndModalLoop();
}

// A press that began elsewhere (the click that opened the window) closes it when it is
// released after moving in.
void MosaicCellInfoWindow::TrackMouseDownMovementsIfRequired()
{
    // The position is not used; the call is made for the tracking it performs.
    Point local{};
    NextMovementOverThePicker(&local);
}
