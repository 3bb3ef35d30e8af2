#pragma once
// The keyword text files of a well: electric logs (checked for structure only), lithology
// logs (depth and lithology code rows plus the hole name) and formation tops (depth and
// quoted name rows), with the sections "*HEADER", "*CONSTANTS", "*NAMES" and "*DATA" and
// keyword lines whose comments begin with "/*". Lithology codes and tops are checked
// against the global object database; DumpTheLithologies turns the lithology column of a
// depth interval into percentages per lithology, and BuildSectionFileFromLogs writes the
// basin section file from a lithology log and a formation-top log.
//
// The arrays grow as the rows come: a file has as many rows as it holds. A formation top
// whose name holds "." is derived: the part before the first "." names a known top, and
// its age is interpolated between the tops around it.
#include <cstdio>
#include <string>
#include <vector>

class FileObject;
class GlobalObjectDataBase;

enum LogMnemonics { kElectricLogs = 0, kLithologies = 1, kFormationTops = 2 };

inline constexpr int kElectricLogNameSize = 256;   // file name, hole name, codes and tops
// The most lithology lines the section reader takes for one formation.
inline constexpr int kSectionLithologyLines = 39;

class ElectricLog {
public:
    ElectricLog(const char* fileName, int kind, int* ok);
    ~ElectricLog() = default;
    ElectricLog(const ElectricLog&) = delete;
    ElectricLog& operator=(const ElectricLog&) = delete;

    int GetNumberOfLithologies() const { return (int)lithologyCodes_.size(); }
    int GetNumberOfFormationTops() const { return (int)topNames_.size(); }
    // The buffers hold kElectricLogNameSize bytes.
    int GetLithology(long index, char* code, double* depth) const;
    int GetFormationTop(long index, char* name, double* depth) const;
    void GetHoleName(char* name) const;
    const char* GetFileName() const { return fileName_; }
    int CheckThatLithologiesAreDefined(GlobalObjectDataBase* db) const;
    int CheckThatFormationTopsExist(GlobalObjectDataBase* db) const;
    int GetDeeperFormationNotDerived(int start, char* name, int* index) const;

private:
    int ReadElectricLogs(FileObject* file);
    int ReadRows(FileObject* file, int kind);

    std::vector<float> lithologyDepths_;
    std::vector<std::string> lithologyCodes_;
    std::vector<float> topDepths_;
    std::vector<std::string> topNames_;
    char fileName_[kElectricLogNameSize] = {};
    std::string holeName_ = "No_HOLENAME";
};

// The word codes of the electric-log reader (0 for an unknown word); the lithology and
// formation-top readers know only the first ten words.
int ElectricLogWordCode(const char* word, int wordsKnown);

// One lithology of an interval: its canonical name and its share in percent.
struct LithologyShare {
    std::string name;
    double percent;
    bool whole;   // the interval lies within one entry
};
// The lithologies of the interval top .. bottom by falling share; 0 when a code is unknown
// or the log has no entries.
int LithologyMixOf(double top, double bottom, GlobalObjectDataBase* db, const ElectricLog* lith,
                   std::vector<LithologyShare>* mix);
// Writes the mix, one "        name percent" line per lithology: 1, or 0.
int DumpTheLithologies(FILE* stream, double top, double bottom, GlobalObjectDataBase* db, const ElectricLog* lith);
// Writes the section file over path (through a temporary beside it, so a failure leaves
// the old file as it was): 1 when written completely.
int BuildSectionFileFromLogs(GlobalObjectDataBase* db, const ElectricLog* lith, const ElectricLog* tops,
                             const char* path);
