#include "platform/testing/LauncherFake.h"

namespace {
bool gActive = false;
std::vector<LaunchRecord> gRecords;
}  // namespace

void UseLauncherFake(bool on) { gActive = on; }
bool LauncherFakeActive() { return gActive; }
const std::vector<LaunchRecord>& LaunchedItems() { return gRecords; }
void ClearLaunchedItems() { gRecords.clear(); }
void RecordFakeLaunch(const std::string& application, const std::vector<std::string>& uris) { gRecords.push_back(LaunchRecord{application, uris}); }
