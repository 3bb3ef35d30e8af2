#include "platform/printing/FlattenedPageFormat.h"

#include "platform/core/TextConversion.h"

#include <gtk/gtk.h>

#include <charconv>
#include <cmath>
#include <map>
#include <utility>

namespace {

using Group = std::map<std::string, std::string, std::less<>>;

const char kPageSetupGroup[] = "Page Setup";
// A page format is a few hundred bytes; a longer text is not ours.
const size_t kMaximumFormatText = 64 * 1024;
const double kPointsPerMM = 72.0 / 25.4;

std::string_view TrimSpace(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Key-file lines: "[group]", "key=value", comments starting with '#', blank lines. The keys
// of the two groups we read are kept (the last of a repeated key counts, as in GTK's own
// reader); other groups are skipped. 0 for a line of any other shape.
int ParseGroups(std::string_view text, Group* pageSetup, Group* ours)
{
    Group* current = nullptr;
    bool inGroup = false;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = TrimSpace(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            if (line.size() < 2 || line.back() != ']') return 0;
            std::string_view name = line.substr(1, line.size() - 2);
            current = name == kPageSetupGroup ? pageSetup : name == kPageFormatGroup ? ours : nullptr;
            inGroup = true;
            continue;
        }
        const size_t equals = line.find('=');
        if (!inGroup || equals == std::string_view::npos) return 0;
        std::string_view key = TrimSpace(line.substr(0, equals));
        if (key.empty()) return 0;
        if (current) (*current)[std::string(key)] = std::string(TrimSpace(line.substr(equals + 1)));
    }
    return 1;
}

// A finite number written in the C locale, the whole value and nothing else.
int ReadNumber(const Group& group, const char* key, double* value)
{
    auto found = group.find(key);
    if (found == group.end()) return 0;
    const std::string& text = found->second;
    double v = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return 0;
    *value = v;
    return 1;
}

bool SaneScaleOrResolution(double v) { return v >= 1.0 && v <= 10000.0; }

// A paper side in millimetres that is at least a point and less than 200000 points.
bool SanePaperSide(double mm) { return mm * kPointsPerMM >= 1.0 && mm * kPointsPerMM < 200000.0; }

struct StandardPaper {
    std::string name;
    double widthMM, heightMM;
};
using PaperList = std::map<std::string, StandardPaper, std::less<>>;

// GTK's fixed list of standard papers (not the person's custom ones), by name and by the
// printer-description name GTK writes in its place for some of them ("Letter", "A4").
const PaperList& StandardPapers(bool byPrinterName)
{
    static const auto lists = [] {
        std::pair<PaperList, PaperList> made;
        GList* sizes = gtk_paper_size_get_paper_sizes(FALSE);
        for (GList* s = sizes; s; s = s->next) {
            auto* paper = static_cast<GtkPaperSize*>(s->data);
            StandardPaper p{gtk_paper_size_get_name(paper), gtk_paper_size_get_width(paper, GTK_UNIT_MM),
                            gtk_paper_size_get_height(paper, GTK_UNIT_MM)};
            made.first.emplace(p.name, p);
            if (const char* ppd = gtk_paper_size_get_ppd_name(paper)) made.second.emplace(ppd, p);
            gtk_paper_size_free(paper);
        }
        g_list_free(sizes);
        return made;
    }();
    return byPrinterName ? lists.second : lists.first;
}

const StandardPaper* FindStandardPaper(const Group& pageSetup)
{
    for (bool byPrinterName : {false, true}) {
        auto key = pageSetup.find(byPrinterName ? "PPDName" : "Name");
        if (key == pageSetup.end()) continue;
        auto found = StandardPapers(byPrinterName).find(key->second);
        if (found != StandardPapers(byPrinterName).end()) return &found->second;
    }
    return nullptr;
}

int ReadOrientation(const Group& group, PMOrientation* orientation)
{
    auto found = group.find("Orientation");
    if (found == group.end()) {
        *orientation = kPMPortrait;
        return 1;
    }
    static const std::pair<const char*, PMOrientation> names[] = {{"portrait", kPMPortrait},
                                                                  {"landscape", kPMLandscape},
                                                                  {"reverse-portrait", kPMReversePortrait},
                                                                  {"reverse-landscape", kPMReverseLandscape}};
    for (const auto& [name, value] : names) {
        if (found->second == name) {
            *orientation = value;
            return 1;
        }
    }
    return 0;
}

} // namespace

int ReadFlattenedPageFormat(std::string_view text, FlattenedPageFormat* format)
{
    if (!format || text.empty() || text.size() > kMaximumFormatText) return 0;
    if (text.find('\0') != std::string_view::npos || !IsValidUTF8(text)) return 0;
    Group pageSetup, ours;
    if (!ParseGroups(text, &pageSetup, &ours)) return 0;

    FlattenedPageFormat f;
    if (!ReadNumber(ours, "Scale", &f.scale) || !SaneScaleOrResolution(f.scale) ||
        !ReadNumber(ours, "HorizontalResolution", &f.resolution.hRes) ||
        !SaneScaleOrResolution(f.resolution.hRes) ||
        !ReadNumber(ours, "VerticalResolution", &f.resolution.vRes) || !SaneScaleOrResolution(f.resolution.vRes))
        return 0;

    if (const StandardPaper* standard = FindStandardPaper(pageSetup)) {
        f.paperName = standard->name;
        f.widthMM = standard->widthMM;
        f.heightMM = standard->heightMM;
    } else if (!ReadNumber(pageSetup, "Width", &f.widthMM) || !ReadNumber(pageSetup, "Height", &f.heightMM)) {
        return 0;
    }
    if (!SanePaperSide(f.widthMM) || !SanePaperSide(f.heightMM)) return 0;

    if (!ReadNumber(pageSetup, "MarginTop", &f.topMM) || !ReadNumber(pageSetup, "MarginBottom", &f.bottomMM) ||
        !ReadNumber(pageSetup, "MarginLeft", &f.leftMM) || !ReadNumber(pageSetup, "MarginRight", &f.rightMM) ||
        !ReadOrientation(pageSetup, &f.orientation))
        return 0;
    // Margins are measured in the page's orientation: a page on its side has the paper's
    // height across.
    const bool sideways = f.orientation == kPMLandscape || f.orientation == kPMReverseLandscape;
    const double across = sideways ? f.heightMM : f.widthMM;
    const double down = sideways ? f.widthMM : f.heightMM;
    if (!(f.topMM >= 0 && f.bottomMM >= 0 && f.leftMM >= 0 && f.rightMM >= 0 && f.leftMM + f.rightMM < across &&
          f.topMM + f.bottomMM < down))
        return 0;
    *format = f;
    return 1;
}
