#pragma once
// The launcher fake, for tests: while it is on, the launch calls open nothing and record
// what they would have opened (the application chosen, empty for the desktop's default,
// and the file URIs in order), so tests check openings without starting a program.
#include <string>
#include <vector>

struct LaunchRecord {
    std::string application;        // the application's desktop file, or empty for the default
    std::vector<std::string> uris;  // file URIs, percent-encoded
};

void UseLauncherFake(bool on);
bool LauncherFakeActive();
// What was opened while the fake was on, oldest first (the latest 1,024).
const std::vector<LaunchRecord>& LaunchedItems();
void ClearLaunchedItems();
// Called by the launch calls in place of opening.
void RecordFakeLaunch(const std::string& application, const std::vector<std::string>& uris);
