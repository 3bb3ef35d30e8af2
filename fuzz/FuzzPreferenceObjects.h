#pragma once
// What the targets of the preference files with readers of their own share: the application
// with its factory axis settings (what the axis file is read over), made once a process, and
// records ready to read a file into.
#include "app/application/ApplicationAxisDefaults.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "prefs/files/PreferenceFileSections.h"
#include "prefs/files/PreferenceObjectFileRecords.h"

#include <cstring>
#include <memory>

inline bool PreferenceObjectFuzzApplicationReady()
{
    static const bool made = CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject() &&
                             TheApplicationAxisDefaults()->CreateFactoryAxisPropertiesHardCoded();
    return made;
}

// Records ready to read the named file into; null when they cannot be made.
inline std::unique_ptr<PreferenceObjectFileRecords> PreferenceObjectStartingRecords(const char* name)
{
    auto records = std::make_unique<PreferenceObjectFileRecords>();
    if (std::strcmp(name, prefs_files::kAxisFile) == 0 &&
        !AxisFileRecordFromTheApplication(TheGlobalApplicationClass, &records->axis))
        return nullptr;
    return records;
}
