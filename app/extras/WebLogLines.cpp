/*
 * Cuts one log line into time stamp, path and client address by position, measured from the search
 * string and the spaces after it. SplitWebLogLine returns at the first landmark it cannot find, so
 * columns filled before that stay and later ones are empty. SplitAddress then adds the padded
 * address and its numbers, both or neither.
 */
#include "app/extras/WebLogLines.h"

#include <cstdlib>
#include <vector>

namespace {

// Characters from..to of the line, both included; empty when the range is not within it.
std::string Range(const std::string& line, size_t from, size_t to)
{
    // A space at index 0 makes the caller's b - 1 wrap to the largest size_t; the second test
    // turns that into an empty text.
    if (from > to || to >= line.size()) return {};
    return line.substr(from, to - from + 1);
}

void SplitAddress(WebLogRow* row)
{
    size_t dots = 0;
    for (char c : row->ip) dots += c == '.';
    // Both counts matter: 1..2.3.4 yields four parts but has four dots, while 1..2.3 has three
    // dots but only three parts.
    if (dots != 3) return;
    // Runs of dots count as one separator.
    std::vector<std::string> parts;
    std::string part;
    for (char c : row->ip) {
        if (c == '.') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    if (!part.empty()) parts.push_back(part);
    if (parts.size() != 4) return;
    for (size_t i = 0; i < 4; ++i) {
        std::string padded = parts[i];
        if (padded.size() < 3) padded.insert(0, 3 - padded.size(), '0');
        row->ipFixed += (i ? "." : "") + padded;
        row->ipPart[i] = std::strtod(parts[i].c_str(), nullptr);
    }
    row->hasNumbers = true;
}

} // namespace

WebLogRow SplitWebLogLine(const std::string& line, const std::string& search)
{
    WebLogRow row;
    row.event = line.substr(0, 20);
    if (search.empty()) return row;
    const size_t at = line.find(search);
    if (at == std::string::npos) return row;
    const size_t e = at + search.size() - 1;   // the search string's last character
    const size_t b = line.find(' ', e);
    if (b == std::string::npos) return row;
    row.file = Range(line, e + 2, b - 1);
    if (b + 9 >= line.size()) return row;
    // Searching from one past the address's first character keeps the address from being empty.
    const size_t c = line.find(' ', b + 9);
    if (c == std::string::npos) return row;
    row.ip = Range(line, b + 8, c - 1);
    SplitAddress(&row);
    return row;
}

bool IsWebLogFileName(const std::string& name)
{
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".log") == 0;
}
