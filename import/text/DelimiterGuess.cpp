#include "import/text/DelimiterGuess.h"

#include <cstdio>
#include <strings.h>
#include <utility>

namespace {

// How often c stands in line outside double quotes.
int CountOutsideQuotes(std::string_view line, char c)
{
    int count = 0;
    bool quoted = false;
    for (char b : line) {
        if (b == '"')
            quoted = !quoted;
        else if (b == c && !quoted)
            ++count;
    }
    return count;
}

bool NamedCommaSeparated(std::string_view name)
{
    return name.size() >= 4 && strncasecmp(name.data() + name.size() - 4, ".csv", 4) == 0;
}

} // namespace

std::string FirstLineOfTheFile(const char* path)
{
    std::string line;
    FILE* f = path ? std::fopen(path, "rb") : nullptr;
    if (!f) return line;
    char buffer[4096];
    bool ended = false;
    while (!ended && line.size() < 65536) {
        const size_t got = std::fread(buffer, 1, sizeof buffer, f);
        if (got == 0) break;
        for (size_t i = 0; i < got; ++i) {
            if (buffer[i] == '\r' || buffer[i] == '\n') {
                line.append(buffer, i);
                ended = true;
                break;
            }
        }
        if (!ended) line.append(buffer, got);
    }
    std::fclose(f);
    if (line.size() > 65536) line.resize(65536);
    return line;
}

DelimiterStart DelimitersForTheFile(std::string_view line, std::string_view name, const DelimiterStart& remembered,
                                    char other)
{
    const bool split = (remembered.tab && CountOutsideQuotes(line, '\t')) ||
                       (remembered.comma && CountOutsideQuotes(line, ',')) ||
                       (remembered.semicolon && CountOutsideQuotes(line, ';')) ||
                       (remembered.space && CountOutsideQuotes(line, ' ')) ||
                       (remembered.other && other && CountOutsideQuotes(line, other));
    if (split) return remembered;
    // The one of tab, comma and semicolon that the line holds most often; a tie goes to the
    // comma in a file named .csv, else in this order.
    const bool csv = NamedCommaSeparated(name);
    const int tabs = CountOutsideQuotes(line, '\t'), commas = CountOutsideQuotes(line, ','),
              semicolons = CountOutsideQuotes(line, ';');
    int best = 0;
    char chosen = 0;
    for (const auto& [c, n] : {std::pair{csv ? ',' : '\t', csv ? commas : tabs}, std::pair{csv ? '\t' : ',', csv ? tabs : commas},
                               std::pair{';', semicolons}}) {
        if (n > best) {
            best = n;
            chosen = c;
        }
    }
    // A file named .csv holding one column is still comma-separated; any other file without
    // one of the three keeps the remembered choice.
    if (!chosen && csv) chosen = ',';
    if (!chosen) return remembered;
    return DelimiterStart{chosen == '\t', chosen == ',', chosen == ';', 0, 0};
}
