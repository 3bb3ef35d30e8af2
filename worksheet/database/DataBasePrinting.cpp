// Printing the database as an indented outline: one line per folder or worksheet node,
// the window title and the page number at the foot of each page. The page rectangle is in
// points.
#include "worksheet/database/BXDataBaseWindow.h"

#include "graphics/port/PagePort.h"
#include "model/database/BXDataBaseNode.h"
#include "platform/draw/QuickDraw.h"

#include <cstring>
#include <string>

namespace {
// The page rectangle comes in points and the printing port draws in points: text and
// edges scale only by the screen's resolution against 72 points an inch, as the
// worksheet's printing does. Scaling by the printer's resolution made the text several
// times too large, so that most lines and the foot fell off the page.
double PageScale(BxPagePort* port)
{
    const double screen = port && port->GetScreenResolution() > 0 ? port->GetScreenResolution() : 72.0;
    return 72.0 / screen;
}

void DrawStringAt(long x, long y, const char* text)
{
    MoveTo(static_cast<int32_t>(x), static_cast<int32_t>(y));
    const size_t n = std::strlen(text);
    DrawText(text, 0, static_cast<int16_t>(n > 32000 ? 32000 : n));
}

long TextWidthOf(const char* text)
{
    const size_t n = std::strlen(text);
    return TextWidth(text, 0, static_cast<int16_t>(n > 32000 ? 32000 : n));
}
} // namespace

long BXDataBaseWindow::LinesPerPage(PMRect page, long* lineHeight, long* footY, long* firstY, long* left, long* right)
{
    const double scale = PageScale(pagePort);
    const long R = static_cast<long>(page.right * scale), B = static_cast<long>(page.bottom * scale);
    const long L = static_cast<long>(page.left), T = static_cast<long>(page.top);
    const double W = static_cast<double>(R - L), H = static_cast<double>(B - T);
    TextFont(0);
    TextFace(0);
    TextSize(static_cast<int16_t>(scale * 10));
    FontInfo info = {};
    GetFontInfo(&info);
    const long h = info.ascent + info.descent;
    const long y0 = static_cast<long>(B - H / 30);
    const long first = static_cast<long>(H / 30) + h + 4;
    const long lines = (y0 - static_cast<long>(T + H / 30) - first) / (h + 1);
    if (lineHeight) *lineHeight = h;
    if (footY) *footY = y0;
    if (firstY) *firstY = first;
    if (left) *left = static_cast<long>(W / 25);
    if (right) *right = static_cast<long>(R - W / 25) - static_cast<long>(L + W / 25);
    // A page too small for one line still prints one line a page.
    return lines > 0 ? lines : 1;
}

long BXDataBaseWindow::DetermineNumberOfPagesInDoc(PMRect page)
{
    if (!root || !dataView || !pagePort) return 0;
    const long perPage = LinesPerPage(page, nullptr, nullptr, nullptr, nullptr, nullptr);
    const long n = root->GetTotalNumberOfFoldersFromNode() + root->GetTotalNumberOfFilesFromNode();
    return n / perPage + (n % perPage ? 1 : 0);
}

void BXDataBaseWindow::DrawPage(PMRect page, unsigned long n)
{
    if (!root || !pagePort || n < 1) return;
    long h = 0, y0 = 0, first = 0, left = 0, span = 0;
    const long perPage = LinesPerPage(page, &h, &y0, &first, &left, &span);
    const std::string number = std::to_string(n);
    DrawStringAt(left + span / 2 - TextWidthOf(number.c_str()) / 2, y0 + h, number.c_str());
    DrawStringAt(left, y0 + h, GetPointerToWindowTitle());
    long line = 0, x = left, y = first;
    const long firstLine = static_cast<long>(n - 1) * perPage;
    root->PrintAllNodesFromNode(firstLine, firstLine + perPage - 1, &line, &x, 0, TextWidthOf("AA"), &y, h + 1);
}
