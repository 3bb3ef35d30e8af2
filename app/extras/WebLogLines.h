#pragma once
// How a kept web-server log line splits into the result worksheet's columns. A kept line
// holds a 20-character time stamp at its start, the requested path right after the search
// string (one character skipped), and the client address from eight characters after the
// space that ends the path up to the next space. Positions past the line leave their
// columns empty; the split never reads outside the line.
#include <string>

struct WebLogRow {
    std::string event;      // the first 20 characters
    std::string ip;         // the address as written
    std::string ipFixed;    // each of four parts padded with zeros to three characters
    bool hasNumbers = false;
    double ipPart[4] = {};  // the four parts as numbers (when hasNumbers)
    std::string file;       // the requested file
};

// The row of one line; the search string must occur in it (an empty search string or a
// line without it gives the time stamp only).
WebLogRow SplitWebLogLine(const std::string& line, const std::string& search);

// A log file's name: longer than four characters and ending in ".log" exactly.
bool IsWebLogFileName(const std::string& name);

class BXTableWindow;
class VoidPointerStack;
// Fills a new, empty worksheet window with the result: the columns "Event", "IP",
// "IP_fixed", "IP_1" to "IP_4" and "File", and one row (named "Ob…") per kept line in the
// order kept. 0 when the sheet could not take a column or the rows; the lines stay the
// caller's.
int FillTheWebLogResult(BXTableWindow* sheet, VoidPointerStack* lines, const char* search);
