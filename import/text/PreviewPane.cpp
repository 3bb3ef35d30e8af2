/*
 * Paints an import preview into the current port, which the caller must have set. With a sheet it
 * draws one text line above a grid of names and values; without one the text is a message, broken
 * into lines by PaneMessageLines. The breaking relies on PaneTextWidth measuring as DrawCellText
 * draws, so a change to one has to be made in the other. Nothing is remembered between calls: the
 * scroll position arrives as the two bar values.
 */
#include "import/text/PreviewPane.h"

#include "app/application/ApplicationDrawingResources.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/DrawingUtilities.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/TextEncodings.h"
#include "model/worksheet/DataSheet.h"
#include "platform/core/CFString.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"

#include <cstring>
#include <vector>

namespace {
const RGBColor kPaneBackground = {0xFFFF, 0xFFFF, 0xFFFF};
const RGBColor kPaneText = {0, 0, 0};

void DrawCellText(long x, long y, const char* text, const PreviewPaneStyle& style, unsigned long encoding)
{
    if (!text || !*text) return;
    // The encoding matters to the theme drawing alone; when that is off or fails, the bytes go to
    // QuickDraw as they are.
    if (style.themeText && DrawThemeTextAtPosition(x, y, text, kThemeSmallSystemFont, static_cast<uint32_t>(encoding)))
        return;
    // A Pascal string holds its length in one byte, so a text of 300 bytes is cut to its first
    // 255.
    Str255 pascal;
    const size_t n = std::min<size_t>(std::strlen(text), 255);
    pascal[0] = static_cast<unsigned char>(n);
    std::memcpy(pascal + 1, text, n);
    MoveTo(static_cast<int32_t>(x), static_cast<int32_t>(y));
    DrawString(pascal);
}
// The width of a text as DrawCellText draws it in the pane's font.
long PaneTextWidth(const std::string& text, const PreviewPaneStyle& style)
{
    // Bytes that do not form a CFString, or a measurement that fails, fall through to the
    // QuickDraw width, with the same limit of 255 bytes as the drawing.
    if (style.themeText) {
        if (CFStringRef s = Bx_CreateCFStringFromCString(nullptr, text.c_str(), kCFStringEncodingUTF8)) {
            long w = 0, h = 0;
            const int measured = MeasureThemeCFString(s, kThemeSmallSystemFont, &w, &h);
            CFRelease(s);
            if (measured) return w;
        }
    }
    return TextWidth(text.data(), 0, static_cast<int16_t>(std::min<size_t>(text.size(), 255)));
}

// A message alone in the pane (no preview under it) is broken at blanks into lines of the
// pane's width, so that a failure's explanation is read whole; a word wider than the pane
// keeps a line of its own.
std::vector<std::string> PaneMessageLines(const std::string& text, long width, const PreviewPaneStyle& style)
{
    std::vector<std::string> lines;
    std::string line;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        const std::string longer = line.empty() ? word : line + " " + word;
        // The test for an empty line lets an overlong word stand alone instead of pushing an empty
        // line before it. With room for ten equally wide characters, "cannot read file" gives
        // "cannot" and then "read file".
        if (!line.empty() && PaneTextWidth(longer, style) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        start = end + 1;
    }
    // Adds the line still being filled, and makes an empty text yield one empty line, so the
    // result has at least one element.
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}
} // namespace

// An undefined value gives an empty text, hence a blank cell. A decimals value of 4 picks the
// four-decimal form and other values the general one.
std::string PreviewNumberText(double value, int decimals)
{
    if (value == UNDEFINED_VALUE) return {};
    char text[128] = {};
    if (decimals == 4) realtostrScientificDecimalpoint4dec(text, sizeof text, value);
    else realtostrScientificDecimalpoint(text, sizeof text, value);
    return text;
}

void DrawImportPreviewPane(const Rect& pane, BXDataSheet* sheet, const std::string& textLine, int rowsValue,
                           int columnsValue, const PreviewPaneStyle& style)
{
    RGBForeColor(&kPaneBackground);
    PaintRect(&pane);
    RGBForeColor(&kPaneText);
    FrameRect(&pane);
    TextSize(10);
    Rect inner = pane;
    InsetRect(&inner, 2, 2);
    // The port's clip is kept here and put back at the end, because it is narrowed below to the
    // inside of the frame and then to single cells.
    RgnHandle saved = NewRgn();
    if (saved) GetClip(saved);
    ClipRect(&inner);
    const unsigned long utf8 = 0x08000100;
    if (sheet) {
        DrawCellText(inner.left + kPreviewTextLeft, inner.top + kPreviewTextTop, textLine.c_str(), style, utf8);
    } else {
        // Leaves the same margin on the right as on the left.
        const long width = inner.right - inner.left - 2 * kPreviewTextLeft;
        long baseline = inner.top + kPreviewTextTop;
        for (const std::string& line : PaneMessageLines(textLine, width, style)) {
            DrawCellText(inner.left + kPreviewTextLeft, baseline, line.c_str(), style, utf8);
            baseline += kPreviewRowStep;
        }
    }
    if (sheet) {
        RGBColor grid = {0, 0x729E, 0xFFFF};
        // The fixed colour serves when there is no application object to supply the default grid
        // colour.
        if (TheGlobalApplicationClass) grid = *TheApplicationDrawingResources()->GetDefaultGridColor();
        const long variables = sheet->GetNumVariables(), objects = sheet->GetNumObjects();
        // Index -1 stands for the names and 0 for the first object or variable. A bar at 1
        // therefore starts with the names, at 2 with the first data row, and at 5 with row 3, the
        // names having scrolled away.
        const long firstRow = rowsValue - 2, firstColumn = columnsValue - 2;
        for (long k = 0;; ++k) {
            const long column = firstColumn + k;
            const long left = inner.left + kPreviewCellLeft + k * (kPreviewCellWidth + kPreviewCellGap);
            const long right = left + kPreviewCellWidth;
            // Columns run until the pane is full or the variables end; the last one may be cut by
            // the right edge, in which case its vertical line is left out.
            if (left >= inner.right || column >= variables) break;
            if (right < inner.right) {
                RGBForeColor(&grid);
                MoveTo(static_cast<int32_t>(right), inner.top + kPreviewGridTop);
                LineTo(static_cast<int32_t>(right), inner.bottom);
            }
            BXSheetVariableObject* variable = column >= 0 ? sheet->GetVariableObject(column) : nullptr;
            for (long i = 0;; ++i) {
                const long row = firstRow + i;
                long baseline = inner.top + kPreviewFirstBaseline + i * kPreviewRowStep;
                // Sets the data rows a little apart from the names, when the names are in view;
                // the names row itself stays where it is.
                if (firstRow < 0 && i > 0) baseline += kPreviewNamesRowExtra;
                // A sheet without objects still shows its variable names, since row -1 passes this
                // test and row 0 ends the loop.
                if (baseline > inner.bottom || row >= objects) break;
                RGBForeColor(&grid);
                MoveTo(static_cast<int32_t>(left), static_cast<int32_t>(baseline));
                LineTo(static_cast<int32_t>(std::min<long>(right, inner.right)), static_cast<int32_t>(baseline));
                RGBForeColor(&kPaneText);
                // The cell extends 4 below the baseline to leave room for descenders. Clipping to
                // it keeps a long text out of the next column, and the intersection with inner
                // keeps it off the frame.
                Rect cell = {static_cast<int16_t>(baseline - kPreviewRowStep), static_cast<int16_t>(left),
                             static_cast<int16_t>(baseline + 4), static_cast<int16_t>(std::min<long>(right, inner.right))};
                SectRect(&cell, &inner, &cell);
                ClipRect(&cell);
                std::string text;
                unsigned long encoding = utf8;
                if (column < 0 && row < 0) {
                    text.clear();
                } else if (column < 0) {
                    if (const char* name = sheet->GetPointerToObjectName(static_cast<int>(row))) text = name;
                } else if (row < 0) {
                    if (const char* name = sheet->GetPointerToVariableName(static_cast<int>(column))) text = name;
                } else if (variable && variable->GetVariableSubType() == kBXSubText) {
                    if (const char* value = variable->GetPointerToTextValue(static_cast<int32_t>(row))) text = value;
                    // Text values are drawn in the encoding given by the style; names and numbers
                    // stay with UTF-8.
                    encoding = style.encoding;
                } else if (variable) {
                    text = PreviewNumberText(variable->GetDFPValue(static_cast<int32_t>(row)), style.decimals);
                }
                DrawCellText(left + 1, baseline, text.c_str(), style, encoding);
                // The clip must be widened again here, or the next grid lines, which lie outside
                // this cell, would not appear.
                ClipRect(&inner);
            }
        }
    }
    if (saved) {
        SetClip(saved);
        DisposeRgn(saved);
    }
    RGBForeColor(&kPaneText);
}
