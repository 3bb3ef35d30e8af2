#pragma once
// A private bundle Resources folder for a test: one resource file of the given records in
// its rsrc folder and, when given, a link to a folder of the real bundle (by default a
// style-sheet folder named "gtk", so widgets get the sizes the bundle gives them; or the
// pictures the records name). The bundle points at it while the object lives; the
// previous resources folder and the loaded resources come back when it goes, and so does
// the folder itself.
#include "platform/resources/Resources.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

class ScopedResourceFolder {
public:
    // pattern: a mkdtemp pattern ("/tmp/name-XXXXXX"); fileName: the resource file's name
    // inside rsrc; linked: the folder to link as `linkName`, or null for none.
    ScopedResourceFolder(const char* pattern, const char* fileName, const char* records,
                         const char* linked = nullptr, const char* linkName = "gtk")
        : fileName_(fileName), linkName_(linkName)
    {
        const char* old = getenv("QUOREL_RESOURCES_DIR");
        hadOld_ = old != nullptr;
        if (old) old_ = old;
        std::string made = pattern;
        if (!mkdtemp(made.data())) return;
        folder_ = made;
        std::string rsrc = folder_ + "/rsrc";
        if (mkdir(rsrc.c_str(), 0700) != 0) return;
        std::ofstream(rsrc + "/" + fileName_) << records;
        if (linked) linked_ = symlink(linked, (folder_ + "/" + linkName_).c_str()) == 0;
        setenv("QUOREL_RESOURCES_DIR", folder_.c_str(), 1);
        PlatformReloadResources();
    }
    ~ScopedResourceFolder()
    {
        if (hadOld_) setenv("QUOREL_RESOURCES_DIR", old_.c_str(), 1);
        else unsetenv("QUOREL_RESOURCES_DIR");
        PlatformReloadResources();
        if (folder_.empty()) return;
        unlink((folder_ + "/rsrc/" + fileName_).c_str());
        if (linked_) unlink((folder_ + "/" + linkName_).c_str());
        rmdir((folder_ + "/rsrc").c_str());
        rmdir(folder_.c_str());
    }
    ScopedResourceFolder(const ScopedResourceFolder&) = delete;
    ScopedResourceFolder& operator=(const ScopedResourceFolder&) = delete;

private:
    std::string fileName_, linkName_, folder_, old_;
    bool hadOld_ = false;
    bool linked_ = false;
};
