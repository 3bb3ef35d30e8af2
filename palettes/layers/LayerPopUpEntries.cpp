/*
 * Turns the fields of the packed row records into cell text, and edited text back into fields.
 * Borders and transparencies are held as fractions and shown as per cent, so a factor of 100 is
 * applied on the way out and divided out on the way in. An edit is checked in full before its
 * record is touched, and the answer tells the caller whether the old value stands. Nothing is
 * remembered between calls; redrawing cells and sending requests are left to the caller.
 */
#include "palettes/layers/LayerPopUpEntries.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// A whole text read as one finite number (blanks around it allowed).
bool ReadLayerCellNumber(const std::string& text, double* value)
{
    const char* start = text.c_str();
    while (*start == ' ') ++start;
    if (!*start) return false;
    char* end = nullptr;
    // strtod stops at the first character it cannot use, so "12 mm" leaves end at the "m" and
    // fails the test for trailing text below, while "12 " passes.
    const double v = std::strtod(start, &end);
    if (end == start) return false;
    while (*end == ' ') ++end;
    // strtod also reads "inf" and "nan" and turns an overflow such as "1e999" into infinity;
    // isfinite keeps these out. The caller's value is written only after every test has passed.
    if (*end || !std::isfinite(v)) return false;
    *value = v;
    return true;
}

std::string LayerCellFixed(double value, int decimals)
{
    // snprintf never writes past the 64 bytes, so a longer number is cut to 63 characters rather
    // than overrunning.
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The records are packed, so their doubles are read and written by value, never through a
// reference. Answers false for a column that holds no transparency.
bool TransparencyValueOf(const TransparencyEntry& entry, LayerPopUpColumn column, double* value)
{
    switch (column) {
    case LayerPopUpColumn::Fills: *value = entry.fill; return true;
    case LayerPopUpColumn::Lines: *value = entry.line; return true;
    case LayerPopUpColumn::AxisFrame: *value = entry.axis; return true;
    case LayerPopUpColumn::Markers: *value = entry.marker; return true;
    default: return false;
    }
}

void SetTransparencyValue(TransparencyEntry& entry, LayerPopUpColumn column, double value)
{
    switch (column) {
    case LayerPopUpColumn::Fills: entry.fill = value; break;
    case LayerPopUpColumn::Lines: entry.line = value; break;
    case LayerPopUpColumn::AxisFrame: entry.axis = value; break;
    case LayerPopUpColumn::Markers: entry.marker = value; break;
    default: break;
    }
}

} // namespace

const char* LayerPopUpKindName(int32_t kind)
{
    // The numbers have gaps (11 to 14, 16 to 19). A kind without a name yields an empty string,
    // not null, so callers can append the result directly.
    switch (kind) {
    case -1: return "The Live Chart Layer";
    case 0: return "Text Line";
    case 1: return "Line";
    case 2: return "Rectangle";
    case 3: return "Filled Rectangle";
    case 4: return "Rounded Rectangle";
    case 5: return "Filled Rounded Rectangle";
    case 6: return "Oval";
    case 7: return "Filled Oval";
    case 8: return "Polygon";
    case 9: return "Filled Polygon";
    case 10: return "Text Frame";
    case 15: return "Table";
    case 20: return "Group";
    default: return "";
    }
}

std::string LiveChartLayerCellText(const LiveChartLayerEntry& entry, long entryPosition, bool inGroup)
{
    // An inactive row starts with two blanks where the active one has its mark and a blank.
    // Position 0 of the active chart gives "• Layer: 1".
    std::string text = entry.active == 1 ? "\xE2\x80\xA2 Layer: " : "  Layer: ";
    text += std::to_string(entryPosition + 1);
    if (inGroup) text += " \xE2\x88\x9E";
    return text;
}

std::string LiveChartValueCellText(const LiveChartLayerEntry& entry, LayerPopUpColumn column)
{
    switch (column) {
    case LayerPopUpColumn::Top: return LayerCellFixed(entry.top, entry.decimals);
    case LayerPopUpColumn::Height: return LayerCellFixed(entry.height, entry.decimals);
    case LayerPopUpColumn::Left: return LayerCellFixed(entry.left, entry.decimals);
    case LayerPopUpColumn::Width: return LayerCellFixed(entry.width, entry.decimals);
    // Borders ignore the entry's own decimals and always show one: a stored 0.05 reads "5.0".
    case LayerPopUpColumn::BorderX: return LayerCellFixed(entry.borderX * 100.0, 1);
    case LayerPopUpColumn::BorderY: return LayerCellFixed(entry.borderY * 100.0, 1);
    default: return {};
    }
}

std::string PlotObjectCellText(const PlotObjectEntry& entry, long itemNumber, LayerPopUpColumn column)
{
    // The anchor has no place or size of its own, so its four position cells read "N/A" instead of
    // the stored numbers.
    const bool anchor = entry.kind == -1;
    auto position = [&](double value) { return anchor ? std::string("N/A") : LayerCellFixed(value, entry.decimals); };
    switch (column) {
    case LayerPopUpColumn::LayerType: return std::to_string(itemNumber) + ": " + LayerPopUpKindName(entry.kind);
    case LayerPopUpColumn::Selected:
        // 255 has to be tested first, because it is non-zero and would otherwise read as "Yes".
        return entry.selected == 255 ? "N/A" : entry.selected ? "Yes" : "No";
    case LayerPopUpColumn::Top: return position(entry.top);
    case LayerPopUpColumn::Height: return position(entry.height);
    case LayerPopUpColumn::Left: return position(entry.left);
    case LayerPopUpColumn::Width: return position(entry.width);
    case LayerPopUpColumn::Resolution:
        // Any negative resolution means none; 300 gives "300 dpi".
        return entry.resolution < 0 ? std::string("N/A") : std::to_string(entry.resolution) + " dpi";
    default: return {};
    }
}

std::string TransparencyCellText(const TransparencyEntry& entry, long itemNumber, const std::string& name,
                                 LayerPopUpColumn column)
{
    if (column == LayerPopUpColumn::LayerType) {
        std::string text = std::to_string(itemNumber) + ": ";
        // Page objects are indented by two blanks after the number; a chart row uses that space
        // for the active mark.
        if (entry.kind != -1) return text + "  " + LayerPopUpKindName(entry.kind);
        return text + (entry.active == 1 ? "\xE2\x80\xA2 " : "  ") + "Live Chart (" + name + ")";
    }
    if (column == LayerPopUpColumn::Selected) return entry.selected ? "Yes" : "No";
    double value = 0;
    if (!TransparencyValueOf(entry, column, &value)) return {};
    // The text is rounded to whole per cent but the record is not: an edit of "33.4" is stored as
    // 0.334 and shows "33".
    return value < 0 ? std::string("N/A") : LayerCellFixed(value * 100.0, 0);
}

bool TransparencyCellEditable(const TransparencyEntry& entry, LayerPopUpColumn column)
{
    double value = 0;
    // The column is tested first, since a column without a transparency leaves value at 0, which
    // would pass the sign test alone.
    if (!TransparencyValueOf(entry, column, &value) || value < 0) return false;
    return entry.kind == -1 || column == LayerPopUpColumn::Fills || column == LayerPopUpColumn::Lines;
}

std::string LiveChartNameFromEdit(const std::string& text)
{
    // At most 256 bytes, cut before a character rather than inside one.
    size_t cut = text.size();
    // With more than 256 bytes, text[256] exists and shows whether the cut falls inside a
    // character. If a three-byte character fills bytes 255 to 257, byte 256 is a continuation byte
    // and the cut moves back to 255, dropping the character whole.
    if (cut > 256) {
        cut = 256;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    }
    std::string name = text.substr(0, cut);
    static const std::string bullet = "\xE2\x80\xA2";
    // The mark is removed after the cut, so a long marked name ends up shorter than 256 bytes. "•
    // Sales" becomes "Sales", and a lone "•" becomes "Untitled".
    if (name.compare(0, bullet.size(), bullet) == 0) {
        name.erase(0, bullet.size());
        if (!name.empty() && name[0] == ' ') name.erase(0, 1);
    }
    return name.empty() ? std::string("Untitled") : name;
}

LayerCellEdit TakeLiveChartCellEdit(LiveChartLayerEntry& entry, LayerPopUpColumn column, const std::string& text,
                                    int* request)
{
    double value = 0;
    const bool number = ReadLayerCellNumber(text, &value);
    // Joins the number test with the column's own range test and sets the request only when both
    // pass. A refused edit therefore leaves both the request and the entry as they were.
    auto taken = [&](bool ok, int code) {
        if (!number || !ok) return false;
        *request = code;
        return true;
    };
    switch (column) {
    case LayerPopUpColumn::Top:
        if (!taken(value >= 0, 12)) return LayerCellEdit::PutBack;
        entry.top = value;
        return LayerCellEdit::Taken;
    case LayerPopUpColumn::Left:
        if (!taken(value >= 0, 15)) return LayerCellEdit::PutBack;
        entry.left = value;
        return LayerCellEdit::Taken;
    case LayerPopUpColumn::Height:
        // A size must be greater than zero, whereas the Top and Left positions above may be
        // exactly zero.
        if (!taken(value > 0, 14)) return LayerCellEdit::PutBack;
        entry.height = value;
        return LayerCellEdit::Taken;
    case LayerPopUpColumn::Width:
        if (!taken(value > 0, 16)) return LayerCellEdit::PutBack;
        entry.width = value;
        return LayerCellEdit::Taken;
    case LayerPopUpColumn::BorderX:
    case LayerPopUpColumn::BorderY: {
        // An emptied border cell is put back silently; any other unusable text falls to the next
        // test and beeps.
        if (text.find_first_not_of(' ') == std::string::npos) return LayerCellEdit::PutBack;
        // 40.1 % is the widest border; the small allowance keeps it from failing on rounding.
        if (!number || value < 0 || value / 100.0 > 0.401 + 1e-12) return LayerCellEdit::PutBackWithBeep;
        const bool x = column == LayerPopUpColumn::BorderX;
        if (x)
            entry.borderX = value / 100.0;
        else
            entry.borderY = value / 100.0;
        *request = x ? 10 : 11;
        return LayerCellEdit::Taken;
    }
    default: return LayerCellEdit::PutBack;
    }
}

LayerCellEdit TakeTransparencyCellEdit(TransparencyEntry& entry, LayerPopUpColumn column, const std::string& text)
{
    double value = 0;
    // The short-circuit order matters: value is compared with 0 and 100 only once it has been read
    // from the text. A cell showing "N/A" is refused before its text is looked at.
    if (!TransparencyCellEditable(entry, column) || !ReadLayerCellNumber(text, &value) || value < 0 || value > 100)
        return LayerCellEdit::PutBack;
    SetTransparencyValue(entry, column, value / 100.0);
    return LayerCellEdit::Taken;
}
