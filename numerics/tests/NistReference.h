#pragma once
// Certified univariate and one-way datasets read from their published files in
// numerics/tests/reference/ (copied unchanged): the readings and the certified values in each
// file's header. A reading that fails leaves ok false, so a test stops at a missing or damaged
// fixture instead of checking nothing.
#include "tests/support/SourceFolder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace nist_reference {

// folder: the fixture folder below the source root, with its slashes.
inline std::vector<std::string> Lines(const char* name, const char* folder = "/numerics/tests/reference/")
{
    std::ifstream in(QuorelSourcePath((std::string(folder) + name + ".dat").c_str()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The number after the last colon of the first line holding `key`; false when none.
inline bool ValueAfter(const std::vector<std::string>& lines, const char* key, double* value)
{
    for (const std::string& line : lines) {
        if (line.find(key) == std::string::npos) continue;
        const size_t colon = line.rfind(':');
        if (colon == std::string::npos) continue;
        char* end = nullptr;
        *value = std::strtod(line.c_str() + colon + 1, &end);
        return end != line.c_str() + colon + 1;
    }
    return false;
}

struct Univariate {
    std::vector<double> values;
    double mean = 0, sd = 0;
    bool ok = false;
};

// A summary-statistics file: the certified mean and standard deviation, then the readings
// one a line below "Data: Y" and its rule.
inline Univariate ReadUnivariate(const char* name, const char* folder = "/numerics/tests/reference/")
{
    Univariate u;
    const std::vector<std::string> lines = Lines(name, folder);
    if (!ValueAfter(lines, "Sample Mean", &u.mean) || !ValueAfter(lines, "(denom. = n-1)", &u.sd)) return u;
    double count = 0;
    if (!ValueAfter(lines, "Number of Observations:", &count)) return u;
    size_t at = 0;
    while (at < lines.size() && lines[at].rfind("Data: Y", 0) != 0) ++at;
    for (at += 2; at < lines.size(); ++at) {
        std::istringstream field(lines[at]);
        double x;
        if (field >> x) u.values.push_back(x);
    }
    u.ok = !u.values.empty() && static_cast<double>(u.values.size()) == count;
    return u;
}

struct OneWay {
    std::vector<std::vector<double>> groups;
    double between = 0, within = 0, f = 0, residualSD = 0;
    bool ok = false;
};

// A one-way file whose groups stand side by side, one column each, on the data lines its
// header names; the sums of squares and F from the table, the residual deviation below it.
inline OneWay ReadSideBySideOneWay(const char* name, int groups, const char* folder = "/numerics/tests/reference/")
{
    OneWay w;
    const std::vector<std::string> lines = Lines(name, folder);
    int first = 0, last = 0;
    for (const std::string& line : lines) {
        const size_t range = line.find("(lines");
        if (line.find("Data") != std::string::npos && range != std::string::npos &&
            std::sscanf(line.c_str() + range, "(lines %d to %d)", &first, &last) == 2)
            break;
    }
    if (first < 1 || last < first || last > static_cast<int>(lines.size())) return w;
    int df = 0;
    double ms = 0;
    bool between = false, within = false, deviation = false;
    for (const std::string& line : lines) {
        if (line.rfind("Between", 0) == 0) {
            std::istringstream row(line.substr(line.find_first_of("0123456789")));
            between = static_cast<bool>(row >> df >> w.between >> ms >> w.f);
        } else if (line.rfind("Within", 0) == 0) {
            std::istringstream row(line.substr(line.find_first_of("0123456789")));
            within = static_cast<bool>(row >> df >> w.within);
        } else if (line.find("Standard Deviation") != std::string::npos) {
            std::istringstream row(line.substr(line.find("Deviation") + 9));
            deviation = static_cast<bool>(row >> w.residualSD);
        }
    }
    w.groups.resize(static_cast<size_t>(groups));
    for (int l = first; l <= last; ++l) {
        std::istringstream row(lines[static_cast<size_t>(l - 1)]);
        for (auto& g : w.groups) {
            double x;
            if (!(row >> x)) return w;
            g.push_back(x);
        }
    }
    w.ok = between && within && deviation;
    return w;
}

} // namespace nist_reference
