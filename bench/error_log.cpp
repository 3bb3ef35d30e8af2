// The error log's entries as a window's failed look-ups write them: 1,000 entries a round,
// half a bare message and half a message with its status code, into a log in a Preferences
// folder of the benchmark's own (the log is emptied once it passes a mebibyte, so its size
// stays bounded whatever the number of rounds). Each entry is one look at the log's name
// and one write; what the benchmark weighs is the work around them.
#include "bench/BenchFiles.h"
#include "foundation/log/ErrorLog.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int kLogEntries = 1000;

// The Preferences folder is the benchmark's own while it runs, and the one before after it.
class ErrorLogPreferencesFolder {
public:
    ErrorLogPreferencesFolder()
    {
        const char* old = std::getenv("XDG_CONFIG_HOME");
        hadOld_ = old != nullptr;
        if (old) old_ = old;
        setenv("XDG_CONFIG_HOME", BenchFolderFor("error_log").c_str(), 1);
    }
    ~ErrorLogPreferencesFolder()
    {
        if (hadOld_)
            setenv("XDG_CONFIG_HOME", old_.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }
    ErrorLogPreferencesFolder(const ErrorLogPreferencesFolder&) = delete;
    ErrorLogPreferencesFolder& operator=(const ErrorLogPreferencesFolder&) = delete;

private:
    bool hadOld_ = false;
    std::string old_;
};

void ErrorLogEntries(benchmark::State& state)
{
    const ErrorLogPreferencesFolder folder;
    for (auto _ : state)
        for (int i = 0; i < kLogEntries; ++i) {
            if (i & 1)
                SendCharMessage("@ dbw nf", static_cast<long>(i));
            else
                SendCharMessage("Unable to find node by unique &&&");
        }
    state.SetItemsProcessed(state.iterations() * kLogEntries);
}

} // namespace

BENCHMARK(ErrorLogEntries)->Unit(benchmark::kMillisecond);
