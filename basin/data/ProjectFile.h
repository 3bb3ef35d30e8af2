#pragma once
// The basin project file: the project's name, its password (stored as a salted yescrypt
// hash, "$y$..."), its global project data file and its well, grid and reservoir files,
// each enabled or disabled. ProjectHolder opens a file checking the name (ignoring case)
// and the password, writes a new one, adds a well to the file last opened, and adds or
// replaces a reservoir block in a well file of its list.
//
// A stored value that does not begin with "$y$" is the plain password of an older file: it
// is compared ignoring case, and the next rewrite stores it as a hash. Spaces in the global
// data file's and the wells' paths are written as "#". Every rewrite builds the new file
// beside the old one and renames it over it, so a failed rewrite leaves the old file as it
// was and no temporary behind. Comment blocks whose "Comment" begins a line, and unknown
// words, are not copied by a rewrite (the file reader skips or drops them).
#include <string>
#include <vector>

class FileObject;
class ReservoirDataBase;

inline constexpr int kProjectNameSize = 128;   // names and passwords: 127 bytes and the zero
inline constexpr int kProjectPathSize = 256;   // paths: 255 bytes and the zero
inline constexpr int kProjectWellSlots = 10;
inline constexpr int kProjectGridSlots = 10;
inline constexpr int kProjectReservoirSlots = 5;

class ProjectHolder {
public:
    ProjectHolder(const char* projectName, const char* password, int* ok);
    ~ProjectHolder();
    ProjectHolder(const ProjectHolder&) = delete;
    ProjectHolder& operator=(const ProjectHolder&) = delete;

    int OpenProject(FileObject* file);
    int SaveNewProject(FileObject* file, const char* projectName, const char* password, const char* globalDataFile);
    int AddWellFileNameToProjectFile(const char* wellPath);
    int AddReservoirToWellFile(ReservoirDataBase* reservoirs, const char* reservoirName, int wellIndex);
    int RedefineReservoirOnWellFile(ReservoirDataBase* reservoirs, const char* reservoirName,
                                    const char* oldReservoirName, int wellIndex);
    // The buffers hold kProjectPathSize bytes.
    int GetWellFileName(int index, char* path) const;
    int SetWellFileName(int index, const char* path);
    int GetGlobalProjectFileName(char* path) const;
    void StoreRootFromFilename(const char* path);
    void GetProjectPath(char* path) const;
    static int DecodeProjectMnemonics(const char* word);

    const char* GetProjectName() const { return projectName_.c_str(); }
    const char* GetStoredPassword() const { return password_.c_str(); }
    int GetNumberOfWells() const { return (int)wells_.size(); }
    int GetNumberOfGrids() const { return (int)grids_.size(); }
    int GetNumberOfReservoirs() const { return (int)reservoirs_.size(); }
    const char* GetGridFileName(int index) const;
    const char* GetReservoirFileName(int index) const;

    // The salted hash of a password ("$y$..."), empty when the library gives none.
    static std::string HashPassword(const char* password);
    // Whether a stored hash comes back whole through the project file's reader.
    static bool HashReadsBackWhole(const std::string& hash);
    // Whether the password matches the stored value: a hash, or an older plain password
    // (compared ignoring case).
    static bool PasswordMatches(const char* password, const char* stored);

private:
    int RewriteWellFile(ReservoirDataBase* reservoirs, const char* reservoirName, const char* oldReservoirName,
                        int wellIndex);

    std::string projectName_;
    std::string password_;
    std::string root_;
    std::string projectFileName_;
    std::vector<int> wellFlags_;
    std::vector<std::string> wells_;
    std::vector<std::string> grids_;
    std::vector<std::string> reservoirs_;
    std::string globalDataFile_;
};

// GridHandler has no members; it exists beside the project holder.
class GridHandler {
public:
    GridHandler() = default;
    ~GridHandler() = default;
};
