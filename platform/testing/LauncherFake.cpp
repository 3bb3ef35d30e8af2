#include "platform/testing/LauncherFake.h"

namespace {
bool gActive = false;
std::vector<LaunchRecord> gRecords;
}  // namespace

void UseLauncherFake(bool on) { gActive = on; }
bool LauncherFakeActive() { return gActive; }
const std::vector<LaunchRecord>& LaunchedItems() { return gRecords; }
void ClearLaunchedItems() { gRecords.clear(); }
// A program that runs with the fake on for hours (a fuzz run, scripts/monkey) keeps only the
// latest openings, so the record stays bounded; a test reads far fewer.
constexpr size_t kKeptLaunchRecords = 1024;

void RecordFakeLaunch(const std::string& application, const std::vector<std::string>& uris)
{
    if (gRecords.size() >= kKeptLaunchRecords) gRecords.erase(gRecords.begin());
    gRecords.push_back(LaunchRecord{application, uris});
}
