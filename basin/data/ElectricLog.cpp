// Electric-log, lithology and formation-top files, the lithology mix of an interval and the
// section file built from them.
#include "basin/data/ElectricLog.h"

#include "basin/data/GlobalObjectDataBase.h"
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/LabelTextCodes.h"
#include "numerics/geometry/LinePlaneGeometry.h"
#include "platform/files/Files.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

// These values must match the codes of *CONSTANTS, *NAMES, *DATA and HOLE in the table below,
// because the readers compare looked-up codes with them.
enum { kLogWordSection2 = 2, kLogWordSection3 = 3, kLogWordData = 4, kLogWordHole = 5 };

struct LogWord {
    std::string text;
    int code;
};

// The table is built once, on the first call. Its order matters: a lookup may be limited to the
// first few words, and the first match wins. Codes are not unique (MW and COALR both give 15), so
// a code cannot be turned back into its word.
const std::vector<LogWord>& LogWords()
{
    static const std::vector<LogWord> words = [] {
        std::vector<LogWord> w = {
            {"=", 1000}, {"-", 2000}, {"*HEADER", 1}, {"*CONSTANTS", 2}, {"*NAMES", 3}, {"*DATA", 4}, {"HOLE", 5},
            {"PROJECT", 6}, {"OPERATOR", 7}, {"DRILLED_DEPTH", 8}, {"ELZ", 9}, {"WITN", 10}, {"DLAB", 11},
            {"RUN", 12}, {"NATI", 13}, {"STAT", 14}, {"MW", 15}, {"DCMAX", 16}, {"DRMAX", 17}, {"COALR", 15},
            {"COALN", 18}, {"COMPILER1", 39}, {"MST", 19}, {"TD", 20}, {"BHT", 21}, {"RMMEAS", 22},
            {"RMTEMP", 23}, {"RMFMEAS", 24}, {"RMFTEMP", 25}, {"RMCMEAS", 26}, {"RMCTEMP", 27}, {"MBS", 28},
            {"TDL", 29}, {"ELEV_MEAS_REF", 30}, {"DATE_LOGGED", 31}, {"TRUE", 32}, {"LONGITUDE", 33},
            {"LATITUDE", 34}, {"API_NUMBER", 35}, {"LOCATION", 36}, {"HORIZONTAL_UNITS", 37},
            {"VERTICAL_UNITS", 38}, {"METRES", 39}, {"METERS", 40}, {"FEET", 41}, {"PROJECTION_CODE", 42},
            {"HOR_DATUM_NAME", 42}, {"HOR_DATUM_CODE", 43}, {"ELEV_HISTORICAL", 43}, {"KB_VALUE", 45},
            {"LONG", 46}, {"LATI", 47}, {"COMPANY", 48}, {"MEASUREMENT_REF", 49}, {"SYMBOL", 50},
            {"HOLE_NAME", 51}, {"XOFFSET_BOTTOM", 52}, {"YOFFSET_BOTTOM", 53}, {"OPT_INDO", 54}, {"FULL", 55},
            {"not used", 56}, {"OPT_RW", 57}, {"MEASURED", 58}, {"RWT", 59}, {"RT_SH", 60}, {"SALW", 61},
            {"OPT_SW", 62}, {"L1A", 63}, {"L2A", 64}, {"EPD", 65}, {"APD", 66}};
        for (int k = 3; k <= 49; ++k) w.push_back({"L" + std::to_string(k) + "A", 64 + k});
        const std::vector<LogWord> more = {{"T2MF", 114}, {"HIFF", 115}, {"BSAL", 116}, {"DFD", 117}, {"GDEV", 118}};
        w.insert(w.end(), more.begin(), more.end());
        for (int k = 1; k <= 7; ++k) w.push_back({"T2C" + std::to_string(k), 118 + k});
        const std::vector<LogWord> rest = {
            {"ORDU", 126}, {"OFF", 127}, {"ON", 128}, {"EDF", 129}, {"OBM", 130}, {"WATER", 131}, {"OIL", 132},
            {"AIR", 133}, {"DIESEL", 134}, {"DATUM_ELEVATION", 135}, {"SURFACE_ELEV", 136}, {"FN", 137},
            {"PHIE_H_WELL", 138}, {"PHIE_AVG_WELL", 139}, {"SW_AVG_WELL", 140}, {"BVW_WELL", 141}, {"N", 142},
            {"RWS", 143}, {"A", 144}, {"SWE_IRR", 145}, {"OPT_PERM", 146}, {"QLS_PERM", 147},
            {"LOG1_H_WELL", 148}, {"KI_AVG_WELL", 149}, {"LOG1_AVG_WELL", 150}, {"KI_H_WELL", 151}, {"SET", 152},
            {"DEPTH", 153}, {"REAL", 154}, {"$Copied", 155}, {"$Evaluated", 156}, {"AT10", 157}, {"AT20", 158},
            {"AT30", 159}, {"AT60", 160}, {"AT90", 161}, {"DTCO", 162}, {"DTSM_2", 163}, {"GR", 164},
            {"OHMM", 165}, {"MS/FT", 166}, {"API", 167}};
        w.insert(w.end(), rest.begin(), rest.end());
        return w;
    }();
    return words;
}

// Cuts text to at most limit bytes without splitting a UTF-8 sequence.
std::string CutAtUtf8Boundary(std::string text, size_t limit)
{
    if (text.size() <= limit) return text;
    // text[cut] is the first byte to be dropped, and it exists because the text is longer than
    // limit. While it is a continuation byte, the cut moves back: with limit 4, "abcé" (5 bytes)
    // has its cut moved from 4 to 3 and keeps "abc".
    size_t cut = limit;
    while (cut > 0 && ((unsigned char)text[cut] & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text;
}

// The buffer must have room for kElectricLogNameSize bytes; the cut leaves one of them for the
// terminating zero.
void CopyOut(char* buffer, const std::string& text)
{
    const std::string cut = CutAtUtf8Boundary(text, kElectricLogNameSize - 1);
    std::memcpy(buffer, cut.c_str(), cut.size() + 1);
}

// 1 read, 0 end of file, -1 failure (the file's status stands).
int NextWord(FileObject* file, char* word, size_t size)
{
    if (file->GetSubString(word, size)) return 1;
    return file->GetStatusCode() == kFileStatusEndOfFile ? 0 : -1;
}

bool ReadsAsNumber(const char* word, double* v)
{
    // The whole word must be consumed: "1200.5" passes, "12ft" and an empty word do not. ReadRows
    // relies on this to find the end of the rows.
    char* end = nullptr;
    *v = std::strtod(word, &end);
    return end != word && *end == 0;
}

// The rest of a keyword line up to "/*"; 0 (the file's status written to the log) when that
// fails.
int RestOfLine(FileObject* file, char* text, size_t size)
{
    if (file->GetSubStringUpToTokenAndMoveToNextLine(text, size, "/*")) return 1;
    file->ErrorState();
    return 0;
}

// A formation-top row needs its name in apostrophes (within the name size).
int UnquotedTop(FileObject* file)
{
    SendCharMessage(("Formation top without a name in apostrophes at line " +
                     std::to_string(file->GetLineOfLastToken()) + "#").c_str());
    return 0;
}

}   // namespace

// Searches the first wordsKnown entries in table order. The result 0 means not found, as no word
// in the table has that code; a wordsKnown larger than the table is held to its size.
int ElectricLogWordCode(const char* word, int wordsKnown)
{
    const std::vector<LogWord>& words = LogWords();
    const int n = std::min<int>(wordsKnown, (int)words.size());
    for (int k = 0; k < n; ++k)
        if (strcmpUpper(words[(size_t)k].text.c_str(), word) == 0) return words[(size_t)k].code;
    return 0;
}

// Opens the file under the possibly shortened name in fileName_, hands it to the reader for kind,
// and closes it whatever the reader returned. *ok becomes 1 only at the end, so the early returns
// report failure. Rows read before a failure stay in the object, so *ok must be checked before
// they are used. ok must not be null.
ElectricLog::ElectricLog(const char* fileName, int kind, int* ok)
{
    *ok = 0;
    CopyOut(fileName_, fileName ? fileName : "");
    int created = 0;
    std::unique_ptr<FileObject> file(new (std::nothrow) FileObject(fileName_, &created));
    if (!file) {
        SendCharMessage(("Could not open file: " + std::string(fileName_) + "#").c_str());
        return;
    }
    if (!created) {
        SendCharMessage(("Could not open file(2): " + std::string(fileName_) + "#").c_str());
        return;
    }
    if (!file->OpenASCIIFileForRead()) return;
    int read = 1;
    if (kind == kElectricLogs) read = ReadElectricLogs(file.get());
    else if (kind == kLithologies || kind == kFormationTops) read = ReadRows(file.get(), kind);
    file->CloseFile();
    *ok = read == 1 ? 1 : 0;
}

// Reads the file through to its end without storing anything from it. After *CONSTANTS or *NAMES
// the very next word is looked up; any other word before *DATA takes the rest of its line with it.
int ElectricLog::ReadElectricLogs(FileObject* file)
{
    char word[kElectricLogNameSize], rest[kElectricLogNameSize];
    for (;;) {
        const int got = NextWord(file, word, sizeof word);
        if (got == 0) return 1;
        if (got < 0) return file->ErrorState();
        const int code = ElectricLogWordCode(word, (int)LogWords().size());
        if (code == kLogWordSection2 || code == kLogWordSection3) continue;
        if (code == kLogWordData) {
            // The rows of nine words are read and dropped to the end of the file.
            for (;;) {
                const int row = NextWord(file, word, sizeof word);
                if (row == 0) return 1;
                if (row < 0) return file->ErrorState();
            }
        }
        if (!RestOfLine(file, rest, sizeof rest)) return 0;
    }
}

// One loop reads both row layouts: a lithology row is a depth, a code and a word that is dropped;
// a formation-top row is a depth and a quoted name. The depth and name vectors run in parallel, so
// a push or pop on one needs its match on the other.
int ElectricLog::ReadRows(FileObject* file, int kind)
{
    const bool lithologies = kind == kLithologies;
    std::vector<float>& depths = lithologies ? lithologyDepths_ : topDepths_;
    std::vector<std::string>& names = lithologies ? lithologyCodes_ : topNames_;
    char word[kElectricLogNameSize], rest[kElectricLogNameSize];
    // The final "''" row marks the end of the rows and is not one of them.
    auto finish = [&]() {
        // The closing row differs between the layouts. A lithology code keeps its apostrophes and
        // is compared with "''", while a top's name has lost them by now and is empty. Only the
        // last row is tested, so such a row further up stays.
        if (!names.empty() && (names.back() == "''" || (!lithologies && names.back().empty()))) {
            names.pop_back();
            depths.pop_back();
        }
        return 1;
    };
    bool haveWord = false;
    for (;;) {
        if (!haveWord) {
            const int got = NextWord(file, word, sizeof word);
            if (got == 0) return finish();
            if (got < 0) return file->ErrorState();
        }
        haveWord = false;
        // The first ten words of the table include all four codes tested below; later words would
        // only have their line skipped, as unknown ones do.
        const int code = ElectricLogWordCode(word, 10);
        if (code == kLogWordSection2 || code == kLogWordSection3) continue;
        if (code == kLogWordHole && lithologies) {
            // The hole name may be longer than its field: it is cut whole below.
            std::vector<char> line(kFileObjectBufferSize);
            if (!RestOfLine(file, line.data(), line.size())) return 0;
            std::string hole = line.data();
            // A hole name such as "A 7=B" is kept as "A_7_B".
            for (char& c : hole)
                if (c == ' ' || c == '=') c = '_';
            holeName_ = CutAtUtf8Boundary(hole, kElectricLogNameSize - 1);
            continue;
        }
        if (code != kLogWordData) {
            if (!RestOfLine(file, rest, sizeof rest)) return 0;
            continue;
        }
        // Rows as long as a depth can be read.
        for (;;) {
            const int got = NextWord(file, word, sizeof word);
            if (got == 0) return finish();
            if (got < 0) return file->ErrorState();
            double depth;
            if (!ReadsAsNumber(word, &depth)) {
                haveWord = true;   // the word after the rows is read as any other
                break;
            }
            std::string name;
            if (lithologies) {
                // code2 holds NextWord's result, not a word code. A final depth with no code after
                // it is dropped.
                const int code2 = NextWord(file, word, sizeof word);
                if (code2 < 0) return file->ErrorState();
                if (code2 == 0) return finish();
                name = word;
                // The row is stored before its third word is read, so a last row that ends after
                // its code still counts and finish can recognise a closing row of that shape.
                depths.push_back((float)depth);
                names.push_back(name);
                const int dropped = NextWord(file, word, sizeof word);
                if (dropped == 0) return finish();
                if (dropped < 0) return file->ErrorState();
            } else {
                // A name in apostrophes, blanks inside it made "_".
                const int got2 = NextWord(file, word, sizeof word);
                if (got2 < 0) return file->ErrorState();
                // Unlike in a lithology file, reaching the end of the file after a depth is an
                // error here.
                if (got2 == 0 || word[0] != '\'') return UnquotedTop(file);
                name = word + 1;
                // Words are joined until one ends in an apostrophe: "'Upper" and "Sand'" give
                // "Upper_Sand". The empty test covers a lone opening apostrophe, where back()
                // would have nothing to read. The length test keeps a name without a closing
                // apostrophe from swallowing the rest of the file.
                while (name.empty() || name.back() != '\'') {
                    if (name.size() + 1 >= kElectricLogNameSize) return UnquotedTop(file);
                    const int more = NextWord(file, word, sizeof word);
                    if (more < 0) return file->ErrorState();
                    if (more == 0) return UnquotedTop(file);
                    name += '_';
                    name += word;
                }
                name.pop_back();
                // The last word joined can carry the name past the limit tested in the loop, so
                // the length is tested again. A stored name therefore passes through CopyOut
                // uncut.
                if (name.size() >= kElectricLogNameSize) return UnquotedTop(file);
                depths.push_back((float)depth);
                names.push_back(name);
            }
        }
    }
}

// Depths are held as float, so 1234.56 comes back as about 1234.56006. A bad index returns 0 and
// leaves both outputs untouched.
int ElectricLog::GetLithology(long index, char* code, double* depth) const
{
    if (index < 0 || index >= GetNumberOfLithologies()) return 0;
    CopyOut(code, lithologyCodes_[(size_t)index]);
    *depth = lithologyDepths_[(size_t)index];
    return 1;
}

int ElectricLog::GetFormationTop(long index, char* name, double* depth) const
{
    if (index < 0 || index >= GetNumberOfFormationTops()) return 0;
    CopyOut(name, topNames_[(size_t)index]);
    *depth = topDepths_[(size_t)index];
    return 1;
}

void ElectricLog::GetHoleName(char* name) const { CopyOut(name, holeName_); }

int ElectricLog::CheckThatLithologiesAreDefined(GlobalObjectDataBase* db) const
{
    if (!db) return 0;
    // The check ends at the first unknown code, so at most one message is written; an empty table
    // passes.
    for (const std::string& code : lithologyCodes_)
        if (!db->IsThisAValidLithologySynonym(code.c_str(), nullptr)) {
            SendCharMessage(("The Lithology Code: " + code + " Is Undefined !#").c_str());
            return 0;
        }
    return 1;
}

int ElectricLog::CheckThatFormationTopsExist(GlobalObjectDataBase* db) const
{
    if (!db) return 0;
    for (const std::string& name : topNames_) {
        // Only the part before the first dot has to be known: "Sand.2" is looked up as "Sand",
        // though the message shows the whole name.
        const std::string base = name.substr(0, name.find('.'));
        if (!db->DoesThisFormationTopExist(base.c_str(), nullptr)) {
            SendCharMessage(("The Formation Top: " + name + " Is Undefined !#").c_str());
            return 0;
        }
    }
    return 1;
}

int ElectricLog::GetDeeperFormationNotDerived(int start, char* name, int* index) const
{
    // The search includes start itself, and a name counts as not derived when it has no dot.
    for (int i = std::max(start, 0); i < GetNumberOfFormationTops(); ++i)
        if (topNames_[(size_t)i].find('.') == std::string::npos) {
            CopyOut(name, topNames_[(size_t)i]);
            *index = i;
            return 1;
        }
    return 0;
}

// ---------------------------------------------------------------------------- the mix

int LithologyMixOf(double top, double bottom, GlobalObjectDataBase* db, const ElectricLog* lith,
                   std::vector<LithologyShare>* mix)
{
    // Entries must be in order of increasing depth, each lithology reaching down to the next
    // entry. For the interval 100 to 200 with Sand at 50, Shale at 120 and Sand at 180, the pieces
    // are 20 Sand, 60 Shale and 20 Sand, so the result is Shale 60 and Sand 40. The mix is emptied
    // first, so a return of 0 leaves no old shares in it.
    mix->clear();
    const int n = lith ? lith->GetNumberOfLithologies() : 0;
    if (!db || n == 0) return 0;
    std::vector<std::string> names((size_t)n);
    std::vector<double> depths((size_t)n);
    char code[kElectricLogNameSize];
    for (int k = 0; k < n; ++k) {
        char canonical[kGlobalNameSize];
        lith->GetLithology(k, code, &depths[(size_t)k]);
        // Codes are replaced by the name the lookup hands back, so synonyms that lead to the same
        // name are added together below.
        if (!db->IsThisAValidLithologySynonym(code, canonical)) return 0;
        names[(size_t)k] = canonical;
    }
    int s = 0;
    while (s < n - 1 && depths[(size_t)s] < top) ++s;
    const double d = depths[(size_t)s];
    if (d < top) {
        // Every entry lies above the interval: the last one holds all of it.
        mix->push_back({names[(size_t)(n - 1)], 100.0, true});
        return 1;
    }
    // Entry s is now the first one at or below the top, so the lithology at the top belongs to the
    // entry before it. When s is 0 there is none, and the first entry's lithology is extended
    // upwards.
    const std::string& atTop = names[(size_t)(s > 0 ? s - 1 : 0)];
    if (d >= bottom) {
        mix->push_back({atTop, 100.0, true});
        return 1;
    }
    std::vector<LithologyShare> shares;
    // percent holds a thickness until the division by the sum further down.
    auto add = [&shares](const std::string& name, double thickness) {
        for (LithologyShare& share : shares)
            if (strcmpUpper(share.name.c_str(), name.c_str()) == 0) {
                share.percent += thickness;
                return;
            }
        shares.push_back({name, thickness, false});
    };
    add(atTop, d - top);
    int last = s;
    for (int k = s + 1; k < n && depths[(size_t)k] < bottom; ++k) {
        add(names[(size_t)(k - 1)], depths[(size_t)k] - depths[(size_t)(k - 1)]);
        last = k;
    }
    add(names[(size_t)last], bottom - depths[(size_t)last]);
    double sum = 0;
    for (const LithologyShare& share : shares) sum += share.percent;
    for (LithologyShare& share : shares) share.percent = sum > 0 ? share.percent / sum * 100.0 : 0;
    // Largest share first: when SectionText limits the number of lines, the smallest shares are
    // the ones left out.
    for (size_t i = 0; i < shares.size(); ++i)
        for (size_t j = i + 1; j < shares.size(); ++j)
            if (shares[j].percent > shares[i].percent) std::swap(shares[i], shares[j]);
    *mix = std::move(shares);
    return 1;
}

namespace {

int WriteMix(FILE* stream, const std::vector<LithologyShare>& mix, size_t lines)
{
    for (size_t i = 0; i < mix.size() && i < lines; ++i) {
        const int written = mix[i].whole
                                ? std::fprintf(stream, "        %s 100.0\n", mix[i].name.c_str())
                                : std::fprintf(stream, "        %s %12.2f\n", mix[i].name.c_str(), mix[i].percent);
        if (written < 0) return 0;
    }
    return 1;
}

}   // namespace

int DumpTheLithologies(FILE* stream, double top, double bottom, GlobalObjectDataBase* db, const ElectricLog* lith)
{
    // The mix is worked out before the first write, so a failed lookup leaves the stream
    // untouched.
    std::vector<LithologyShare> mix;
    if (!stream || !LithologyMixOf(top, bottom, db, lith, &mix)) return 0;
    return WriteMix(stream, mix, mix.size());
}

// ---------------------------------------------------------------------------- the section file

namespace {

// The section's text, or 0 when a lookup fails.
int SectionText(GlobalObjectDataBase* db, const ElectricLog* lith, const ElectricLog* tops, FILE* out)
{
    // A formation is named by one row and ends at the depth of the next. Row 0 gives only a
    // reference depth and the last row only a bottom, so five tops give three formations. On a
    // return of 0 the text written so far remains in out, and the caller must discard it.
    char hole[kElectricLogNameSize];
    lith->GetHoleName(hole);
    std::fprintf(out, "WellName: %s\n", hole);
    std::fprintf(out, "Easting: 1200\nNorthing: 2344\nVerticalPositionUnit: m\n");
    const int n = tops->GetNumberOfFormationTops();
    char name[kElectricLogNameSize], upperName[kElectricLogNameSize];
    double d0, d1;
    if (n >= 2) {
        tops->GetFormationTop(0, name, &d0);
        tops->GetFormationTop(1, upperName, &d1);
        // Rows at 10 and 60 give a KellyBushing of 10.00 and a WaterDepth of 50.00.
        std::fprintf(out, "WaterDepth: %8.2f\nKellyBushing: %8.2f\n\n\n", d1 - d0, d0);
        // Row 1 may not have a dotted name; its age is taken as 0 below without a lookup.
        if (std::strchr(upperName, '.')) return 0;
    }
    if (n >= 3) {
        double u = d1, a = 0;
        for (int i = 2; i < n; ++i) {
            double b, lowerAge;
            tops->GetFormationTop(i, name, &b);
            if (!std::strchr(name, '.')) {
                if (!db->DoesThisFormationTopExist(name, &lowerAge)) return 0;
            } else {
                // The age of a dotted name is read off the line from the current top (u, a) to the
                // next undotted row below. With the top at 1000 aged 10 and that row at 2000 aged
                // 30, a bottom at 1500 gets the age 20. Without an undotted row further down, the
                // whole section fails.
                const std::string base = std::string(name).substr(0, std::string(name).find('.'));
                char deeper[kElectricLogNameSize];
                int deeperIndex = 0;
                double deeperDepth, deeperAge;
                if (!db->DoesThisFormationTopExist(base.c_str(), nullptr) ||
                    !tops->GetDeeperFormationNotDerived(i, deeper, &deeperIndex) ||
                    !db->DoesThisFormationTopExist(deeper, &deeperAge))
                    return 0;
                tops->GetFormationTop(deeperIndex, deeper, &deeperDepth);
                lowerAge = YofX(u, a, deeperDepth, deeperAge, b);
            }
            std::fprintf(out, "Formation: %s\n{\n    Bottom: %8.2f\n    Age: %10.4f  %10.4f\n    Lithology:\n    {\n",
                         upperName, b, a, lowerAge);
            std::vector<LithologyShare> mix;
            if (!LithologyMixOf(u, b, db, lith, &mix)) return 0;
            if (mix.size() > (size_t)kSectionLithologyLines) {
                SendCharMessage(("Only 39 lithologies written for formation " + std::string(upperName) + "#").c_str());
            }
            if (!WriteMix(out, mix, kSectionLithologyLines)) return 0;
            std::fprintf(out, "    }\n}\n\n");
            // This bottom becomes the next formation's top. The name may be replaced only now,
            // because the block just written is headed by the old one.
            u = b;
            a = lowerAge;
            std::memcpy(upperName, name, sizeof upperName);
        }
    }
    std::fprintf(out, "<EOF>\n");
    return 1;
}

}   // namespace

int BuildSectionFileFromLogs(GlobalObjectDataBase* db, const ElectricLog* lith, const ElectricLog* tops,
                             const char* path)
{
    if (!db || !lith || !tops || !path) return 0;
    // The text is built in memory, so nothing is done to path until the section is complete.
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    if (!out) return 0;
    const int complete = SectionText(db, lith, tops, out);
    // open_memstream settles buffer and size only on a flush or close, so the stream is closed
    // before either is used. The buffer comes from malloc, and text takes it over before the test
    // below so that the failing return frees it too.
    const bool closed = std::fclose(out) == 0;
    std::unique_ptr<char, decltype(&std::free)> text(buffer, &std::free);
    if (!complete || !closed) return 0;
    const OSErr err = SafeReplaceFile(path, [&](int refNum) {
        FileObject file(refNum);
        return file.WriteBufferToFileNew(0, text.get(), size);
    });
    return err == noErr ? 1 : 0;
}
