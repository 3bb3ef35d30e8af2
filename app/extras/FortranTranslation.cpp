// The Fortran translation aid. Each rule replaces text found without regard to case, from
// the start of the line again after every replacement, and stops when nothing is left or
// the next match is where the last one was: a replacement that matches its own text (such
// as "log(" for "LOG(") therefore changes only the first occurrence, and the two-step rules
// pass through a text that does not match so that every occurrence changes.
#include "app/extras/FortranTranslation.h"

#include "foundation/platform/PlainTextFiles.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

struct Rule {
    const char* text;
    const char* replacement;
};

constexpr Rule kRules[] = {
    {".EQ.", " == "},        {".NE.", " != "},         {".GT.", " > "},
    {".LT.", " < "},         {".GE.", " >= "},         {".LE.", " <= "},
    {".AND.", " && "},       {".OR.", " || "},         {" IF ", " if "},
    {" SUBROUTINE ", " void "}, {" INTEGER", " int"},  {" DOUBLE PRECISION", " DFP"},
    {" CALL ", " "},         {" THEN", " {"},          {" END IF", " }"},
    {" ELSE", " else"},      {" RETURN", " return"},   {" LOGICAL", " Boolean"},
    {".TRUE.", "true"},      {".FALSE.", "false"},     {" DO ", " for( "},
    {"ABS(", "DFPfubs("},    {"DFPfubs(", " DFPfabs("}, {"LOG10(", "log10("},
    {"LOG(", "log("},        {"EXP(", "exp("},         {"1.0D0", "1.0"},
    {"0.0D0", "0.0"},        {"MIN(", "RealMun("},     {"MAX(", "RealMux("},
    {"RealMun(", "RealMin("}, {"RealMux(", "RealMax("},
};

constexpr const char* kCommentedOut[] = {" FORMAT ", " EXTERNAL", " EQUIVALENCE", " INTRINSIC", " COMMON", " WRITE"};

std::string::size_type FindIgnoringCase(const std::string& line, const char* text, size_t from = 0)
{
    const size_t n = std::strlen(text);
    if (n == 0 || line.size() < n) return std::string::npos;
    for (size_t i = from; i + n <= line.size(); ++i) {
        size_t k = 0;
        while (k < n && std::toupper(static_cast<unsigned char>(line[i + k])) ==
                            std::toupper(static_cast<unsigned char>(text[k])))
            ++k;
        if (k == n) return i;
    }
    return std::string::npos;
}

// The replacement rule; the position of the first replacement, or npos when none. The text
// before a replacement held no match, so the search from the start again can begin where a
// match could first reach into the replacement: the same result without walking the line
// once per replacement (a long line of many matches cost the square of its length).
std::string::size_type ReplaceIgnoringCase(std::string* line, const char* text, const char* replacement)
{
    const size_t n = std::strlen(text);
    std::string::size_type first = std::string::npos, last = std::string::npos;
    for (;;) {
        const size_t from = last == std::string::npos || last < n ? 0 : last - n + 1;
        const std::string::size_type at = FindIgnoringCase(*line, text, from);
        if (at == std::string::npos || at == last) break;
        line->replace(at, n, replacement);
        if (first == std::string::npos) first = at;
        last = at;
    }
    return first;
}

bool IsBlankAt(const std::string& line, size_t i)
{
    return i >= line.size() || line[i] == ' ';
}

void TranslateLabel(std::string* line)
{
    for (size_t i = 1; i <= 4; ++i) {
        if (!IsBlankAt(*line, i)) {
            line->insert(i, " L");
            return;
        }
    }
    if (!IsBlankAt(*line, 5)) (*line)[5] = ' ';
}

void TranslateJump(std::string* line)
{
    std::string::size_type at = ReplaceIgnoringCase(line, "GOTO", "goto");
    if (at == std::string::npos) at = ReplaceIgnoringCase(line, "GO TO", "goto");
    if (at == std::string::npos) return;
    // After "goto" and the blank that follows it: the label 10 becomes L10.
    line->insert(std::min(at + 5, line->size()), " L");
}

void BracketSubscripts(std::string* line)
{
    for (size_t i = 0; i < line->size(); ++i) {
        if ((*line)[i] != '(' || i + 2 >= line->size()) continue;
        if ((*line)[i + 2] == ')') {
            (*line)[i] = '[';
            (*line)[i + 2] = ']';
        } else if ((*line)[i + 2] == ',' && i + 4 < line->size() && (*line)[i + 4] == ')') {
            (*line)[i] = '[';
            (*line)[i + 4] = ']';
            line->replace(i + 2, 1, "][");
        }
    }
}

} // namespace

void ProcessTheFortranString(std::string* line)
{
    if (!line) return;
    TranslateLabel(line);
    TranslateJump(line);
    for (const Rule& rule : kRules) ReplaceIgnoringCase(line, rule.text, rule.replacement);
    if (!line->empty() && (*line)[0] == ' ') {
        for (const char* text : kCommentedOut) {
            if (FindIgnoringCase(*line, text) != std::string::npos) {
                line->insert(0, "//");
                break;
            }
        }
    }
    BracketSubscripts(line);
    if (line->empty() || (line->back() != '}' && line->back() != '{')) line->push_back(';');
}

OSErr ProcessTheFortranFileAndTranslateToC(const char*, const FSSpec* source)
{
    if (!source) return paramErr;
    int ok = 0;
    NewPlainASCIIFileReadobject reader(source, &ok);
    if (!ok) return fnfErr;
    std::string output;
    char buffer[500];
    for (;;) {
        // A line longer than the buffer comes in pieces: join them up to its end.
        std::string line;
        int read = 0;
        do {
            read = reader.ReadLineNew(buffer, sizeof buffer);
            line += buffer;
        } while (!read && buffer[0] && line.back() != '\n');
        if (line.empty()) break;
        if (line[0] == '\n') continue;
        if (line.back() == '\n') line.pop_back();
        if (line[0] == ' ') {
            ProcessTheFortranString(&line);
            output += line;
        } else {
            output += "//  ";
            output.append(line, line[0] == '*' ? 0 : 1, std::string::npos);
        }
        output += '\n';
    }
    std::string folder = source->path;
    folder.erase(folder.find_last_of('/') + 1);
    const std::string target = folder + "C_Output.cpp";
    return SafeReplaceFile(target.c_str(), [&output](int ref) {
        long count = static_cast<long>(output.size());
        return output.empty() || (FSWrite(ref, &count, output.data()) == noErr && count == static_cast<long>(output.size()));
    });
}
