#pragma once
// The memory one benchmark case makes, counted in resident bytes from its start: the peak
// (the kernel's high-water mark, reset at the start so that the cases before it do not
// count) and what is still held at a chosen point (what a result keeps). Freed heap memory
// is handed back to the system at the start and before each reading, so that neither
// counts memory the allocator merely keeps. Where the high-water mark cannot be reset,
// the peak is the process's since it began, meaningful only when the case runs alone.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string>
#include <sys/resource.h>

// The process's peak resident size since it began, in MB (the kernel's high-water mark).
inline double ProcessPeakMB()
{
    struct rusage usage;
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

class PeakResidentMeter {
public:
    PeakResidentMeter()
    {
        ::malloc_trim(0);
        if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
            reset = std::fputs("5", f) >= 0;
            reset = std::fclose(f) == 0 && reset;
        }
        start = Field("VmRSS:");
    }
    // Bytes above the start at the highest point so far.
    double PeakBytes() const
    {
        const double peak = Field("VmHWM:");
        return peak > start ? peak - start : 0;
    }
    // Bytes above the start held now.
    double HeldBytes() const
    {
        ::malloc_trim(0);
        const double now = Field("VmRSS:");
        return now > start ? now - start : 0;
    }
    bool PeakIsThisCasesOwn() const { return reset; }

private:
    // A "kB" line of /proc/self/status in bytes; 0 when absent.
    static double Field(const char* key)
    {
        double bytes = 0;
        if (FILE* f = std::fopen("/proc/self/status", "r")) {
            char line[256];
            const size_t n = std::strlen(key);
            while (std::fgets(line, sizeof line, f))
                if (std::strncmp(line, key, n) == 0) {
                    bytes = std::strtod(line + n, nullptr) * 1024;
                    break;
                }
            std::fclose(f);
        }
        return bytes;
    }

    bool reset = false;
    double start = 0;
};
