// The basin project file: opening with the name and password check, writing a new file,
// adding a well, and adding or replacing reservoir blocks in well files.
#include "basin/data/ProjectFile.h"

#include "basin/data/ReservoirDefinitions.h"
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "platform/files/Files.h"

#include <crypt.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>

namespace {

// 0 is left free for a word that is not in the table.
enum {
    kProjectWordProjectName = 1,
    kProjectWordPassword = 2,
    kProjectWordGlobalFile = 3,
    kProjectWordWell = 4,
    kProjectWordGrid = 5,
    kProjectWordReservoir = 6,
    kProjectWordComment = 50,
    kProjectWordEnabled = 100,
    kProjectWordDisabled = 101,
};

// The yescrypt prefix. It both selects the method for a new salt and tells a stored hash from a
// plain-text password.
constexpr char kHashPrefix[] = "$y$";

// Cuts to size − 1 bytes, so the text and its closing null fit a buffer of size bytes; null
// becomes empty. With size 128, a text of 200 bytes keeps 127.
std::string Bounded(const char* text, size_t size)
{
    std::string s = text ? text : "";
    if (s.size() >= size) s.resize(size - 1);
    return s;
}

// The project file is read token by token, so a path with spaces is stored with '#' in their
// place: "My Wells/a.wel" is written as "My#Wells/a.wel" and turned back on reading.
std::string SpacesAs(std::string text, char from, char to)
{
    for (char& c : text)
        if (c == from) c = to;
    return text;
}

// The length is tested first; otherwise a text shorter than the tail would put the pointer before
// its start.
bool EndsWithIgnoringCase(const std::string& text, const char* tail)
{
    const size_t n = std::strlen(tail);
    return text.size() >= n && strcasecmp(text.c_str() + text.size() - n, tail) == 0;
}

bool IsHash(const char* stored) { return std::strncmp(stored, kHashPrefix, sizeof kHashPrefix - 1) == 0; }

// Equal texts in a time that does not depend on where they first differ.
bool SameInConstantTime(const std::string& a, const std::string& b)
{
    // A difference in length is recorded at once, and the loop still runs over the longer text.
    // "ab" and "abc" are unequal from the start, whatever the bytes give.
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    const size_t n = std::max(a.size(), b.size());
    for (size_t k = 0; k < n; ++k) {
        const unsigned char x = k < a.size() ? (unsigned char)a[k] : 0, y = k < b.size() ? (unsigned char)b[k] : 0;
        difference |= (unsigned char)(x ^ y);
    }
    return difference == 0;
}

// Replaces path with text: 1 when the new file took the old one's place.
int ReplaceWithText(const std::string& path, const std::string& text)
{
    // The new text goes through the descriptor SafeReplaceFile supplies. An empty text counts as
    // written without calling the writer, since there is nothing to hand over.
    const OSErr err = SafeReplaceFile(path.c_str(), [&](int refNum) {
        FileObject out(refNum);
        return text.empty() ? 1 : out.WriteBufferToFileNew(0, text.data(), text.size());
    });
    return err == noErr ? 1 : 0;
}

// The next token into a buffer of size bytes: 1, or 0 with the file's status line logged.
int ProjectToken(FileObject* file, char* token, size_t size)
{
    if (file->GetSubString(token, size)) return 1;
    file->ErrorState();
    return 0;
}

// After a read failure (its status line already logged).
int ProjectClosed(FileObject* file)
{
    file->CloseFile();
    return 0;
}

// For content that was read but is not acceptable. Returning 0 lets a caller log, close and leave
// in one statement; ProjectClosed does the same where the message is already logged.
int ProjectFailure(FileObject* file, const std::string& message)
{
    SendCharMessage(message.c_str());
    file->PositionOfLastDeliveredObject();
    file->CloseFile();
    return 0;
}

}   // namespace

// Only stores the two texts; they are compared with the file in OpenProject. ok becomes 1 last,
// after both copies are made.
ProjectHolder::ProjectHolder(const char* projectName, const char* password, int* ok)
{
    *ok = 0;
    projectName_ = Bounded(projectName, kProjectNameSize);
    password_ = Bounded(password, kProjectNameSize);
    *ok = 1;
}

ProjectHolder::~ProjectHolder()
{
    // The password the holder was given is not left in freed memory.
    volatile char* p = password_.data();
    // Writing through a volatile pointer keeps the compiler from dropping these stores as useless
    // just before the string is destroyed.
    for (size_t k = 0; k < password_.size(); ++k) p[k] = 0;
}

// An empty hash also fails, which is what starts the loop in HashPassword.
bool ProjectHolder::HashReadsBackWhole(const std::string& hash)
{
    // The project file's reader ends a line at "//" (a comment), and a hash's alphabet
    // holds "/": such a hash would come back cut short and never match again.
    return !hash.empty() && hash.find("//") == std::string::npos;
}

// Gives a new salted hash, or an empty string on failure, which callers must take as a reason not
// to write the file. Two calls with the same password give different texts, so compare through
// PasswordMatches and not by hashing again.
std::string ProjectHolder::HashPassword(const char* password)
{
    // crypt_data is tens of kilobytes, so it is kept off the stack.
    auto data = std::make_unique<crypt_data>();
    std::string result;
    // About one salt in sixty gives a hash holding "//"; another salt is drawn for it.
    for (int attempt = 0; attempt < 64 && !HashReadsBackWhole(result); ++attempt) {
        char setting[CRYPT_GENSALT_OUTPUT_SIZE];
        // A count of 0 takes the library's default cost, and null random bytes make it draw the
        // salt from the system.
        if (!crypt_gensalt_rn(kHashPrefix, 0, nullptr, 0, setting, sizeof setting)) return {};
        std::memset(data.get(), 0, sizeof *data);
        const char* hash = crypt_rn(password ? password : "", setting, data.get(), sizeof *data);
        result = hash && IsHash(hash) ? hash : "";
        // Only a hash holding "//" earns another salt; a failure of crypt_rn itself ends the
        // attempts.
        if (result.empty()) break;
    }
    std::memset(data.get(), 0, sizeof *data);
    return HashReadsBackWhole(result) ? result : std::string();
}

// Accepts both forms a project file may hold. Plain text is compared without regard to letter
// case, a hash byte for byte; a null on either side never matches.
bool ProjectHolder::PasswordMatches(const char* password, const char* stored)
{
    if (!password || !stored) return false;
    if (!IsHash(stored)) return strcasecmp(password, stored) == 0;
    auto data = std::make_unique<crypt_data>();
    std::memset(data.get(), 0, sizeof *data);
    // The stored hash serves as the setting: it carries the method, cost and salt, so the right
    // password reproduces the whole string.
    const char* hash = crypt_rn(password, stored, data.get(), sizeof *data);
    const bool same = hash && IsHash(hash) && SameInConstantTime(hash, stored);
    std::memset(data.get(), 0, sizeof *data);
    return same;
}

// Letter case does not count but the colon does: "well:" gives 4, "Well" gives 0. "Comment" and
// the two flags are written without one.
int ProjectHolder::DecodeProjectMnemonics(const char* word)
{
    static const struct {
        const char* word;
        int code;
    } kProjectWords[] = {{"ProjectName:", kProjectWordProjectName}, {"Password:", kProjectWordPassword},
                  {"GlobalProjectDataFile:", kProjectWordGlobalFile}, {"Well:", kProjectWordWell},
                  {"Grid:", kProjectWordGrid}, {"Reservoir:", kProjectWordReservoir},
                  {"Comment", kProjectWordComment}, {"ENABLED", kProjectWordEnabled},
                  {"DISABLED", kProjectWordDisabled}};
    if (!word) return 0;
    for (const auto& w : kProjectWords)
        if (strcasecmp(w.word, word) == 0) return w.code;
    return 0;
}

// Reads word and value pairs until "<EOF>" and returns 1 only there. Names are added to the lists
// as they are met, so after a failure the holder keeps what was read before it.
int ProjectHolder::OpenProject(FileObject* file)
{
    if (!file) return 0;
    // Kept before the file is opened, because AddWellFileNameToProjectFile later finds the file by
    // this name.
    projectFileName_ = Bounded(file->GetFileName(), kProjectPathSize);
    if (!file->OpenASCIIFileForRead()) {
        SendCharMessage("Could not open project file!#");
        return 0;
    }
    char word[kProjectPathSize], value[kProjectPathSize], flag[kProjectPathSize];
    for (;;) {
        if (!ProjectToken(file, word, sizeof word)) {
            file->CloseFile();
            return 0;
        }
        if (std::strcmp(word, "<EOF>") == 0) {
            file->CloseFile();
            return 1;
        }
        const int code = DecodeProjectMnemonics(word);
        switch (code) {
        case kProjectWordProjectName:
            // The limit is the name size, the same bound the constructor applied to the name it is
            // compared with.
            if (!ProjectToken(file, value, kProjectNameSize)) return ProjectClosed(file);
            if (strcasecmp(value, projectName_.c_str()) != 0)
                return ProjectFailure(file, "Project: " + projectName_ + "Not in file !\nAvailable on this file: " + value + "\n");
            // From here on the holder carries the file's own spelling, which may differ in letter
            // case.
            projectName_ = value;
            break;
        case kProjectWordPassword:
            if (!ProjectToken(file, value, kProjectNameSize)) return ProjectClosed(file);
            if (!PasswordMatches(password_.c_str(), value)) return ProjectFailure(file, "Incorrect Password:  ");
            // The stored form, often a hash, takes the place of the password the caller gave.
            password_ = value;
            break;
        case kProjectWordGlobalFile:
            if (!ProjectToken(file, value, sizeof value)) return ProjectClosed(file);
            globalDataFile_ = SpacesAs(value, '#', ' ');
            break;
        case kProjectWordWell:
        case kProjectWordGrid:
        case kProjectWordReservoir: {
            const char* kind = code == kProjectWordWell ? "Well" : code == kProjectWordGrid ? "Grid" : "Reservoir";
            std::vector<std::string>& list = code == kProjectWordWell ? wells_ : code == kProjectWordGrid ? grids_ : reservoirs_;
            const size_t slots = code == kProjectWordWell ? kProjectWellSlots
                                 : code == kProjectWordGrid ? kProjectGridSlots
                                                     : kProjectReservoirSlots;
            // Tested before the value is read, so the last slot can be filled and only the entry
            // after it is refused.
            if (list.size() >= slots)
                return ProjectFailure(file, std::string("Insufficient ") + (code == kProjectWordWell ? "well" : kind) +
                                      " allocation (Bug):  ");
            if (!ProjectToken(file, value, sizeof value) || !ProjectToken(file, flag, sizeof flag)) return ProjectClosed(file);
            const int state = DecodeProjectMnemonics(flag);
            // Other known words are refused too: "Well:" in the flag's place decodes to 4, not 100
            // or 101.
            if (state != kProjectWordEnabled && state != kProjectWordDisabled)
                return ProjectFailure(file, std::string("Illegal ") + kind + " Flag:  " + flag + " ");
            list.push_back(code == kProjectWordWell ? SpacesAs(value, '#', ' ') : std::string(value));
            // wellFlags_ runs parallel to wells_, so the two must grow together. A disabled well
            // keeps its index; for grids and reservoirs the flag is checked but not kept.
            if (code == kProjectWordWell) wellFlags_.push_back(state == kProjectWordEnabled ? 1 : 0);
            break;
        }
        // The braces must be tokens of their own. Everything between them is skipped, even the
        // word "<EOF>", and a second "{" does not nest.
        case kProjectWordComment:
            if (!ProjectToken(file, value, sizeof value)) return ProjectClosed(file);
            if (std::strcmp(value, "{") != 0) return ProjectFailure(file, "Incorect Comment syntax ");
            do {
                if (!ProjectToken(file, value, sizeof value)) {
                    file->CloseFile();
                    return 0;
                }
            } while (std::strcmp(value, "}") != 0);
            break;
        // A flag standing alone, with no entry before it, is passed over.
        case kProjectWordEnabled:
        case kProjectWordDisabled:
            break;
        default:
            file->CloseFile();
            return 0;
        }
    }
}

int ProjectHolder::SaveNewProject(FileObject* file, const char* projectName, const char* password,
                                  const char* globalDataFile)
{
    if (!file) return 0;
    // Hashed before anything is written, so a failure here leaves an existing file as it was.
    const std::string hash = HashPassword(password);
    if (hash.empty()) {
        SendCharMessage("The password could not be hashed#");
        return 0;
    }
    // The labels must stay as DecodeProjectMnemonics knows them, and each brace needs white space
    // around it to be read as a token.
    const std::string text = std::string("ProjectName: ") + Bounded(projectName, kProjectNameSize) + "\n" +
                             "Password: " + hash + "\n\n" + "Comment\n" + "{\n" + "    This file is written by\n" +
                             "\t the by the application.\n" + "}\n\n" + "GlobalProjectDataFile: " +
                             SpacesAs(Bounded(globalDataFile, kProjectPathSize), ' ', '#') + "\n" + "\n\n<EOF>\n\n";
    if (!ReplaceWithText(file->GetFileName(), text)) {
        SendCharMessage("Could not open project file!#");
        return 0;
    }
    return 1;
}

// Rebuilds the whole project file in memory and replaces it at the end, so a read error or a bad
// flag on the way leaves the old file in place. The holder's own well list is not changed;
// SetWellFileName does that.
int ProjectHolder::AddWellFileNameToProjectFile(const char* wellPath)
{
    if (projectFileName_.empty() || !EndsWithIgnoringCase(projectFileName_, "pro")) return 0;
    const std::string newWell = "\nWell: " + SpacesAs(Bounded(wellPath, kProjectPathSize), ' ', '#') + " ENABLED\n";
    int made = 0;
    std::unique_ptr<FileObject> file(new (std::nothrow) FileObject(projectFileName_.c_str(), &made));
    if (!file || !made) {
        SendCharMessage("Could not act project file!#");
        return 0;
    }
    if (!file->OpenASCIIFileForRead()) {
        SendCharMessage("Could not open project file!#");
        return 0;
    }
    std::string out;
    bool wellWritten = false;
    char word[kProjectPathSize], value[kProjectPathSize], flag[kProjectPathSize];
    for (;;) {
        if (!ProjectToken(file.get(), word, sizeof word)) {
            file->CloseFile();
            return 0;
        }
        if (std::strcmp(word, "<EOF>") == 0) break;
        const int code = DecodeProjectMnemonics(word);
        switch (code) {
        case kProjectWordProjectName:
        case kProjectWordPassword:
        case kProjectWordGlobalFile: {
            if (!ProjectToken(file.get(), value, sizeof value)) return ProjectClosed(file.get());
            if (code == kProjectWordProjectName) {
                out += std::string("\nProjectName: ") + value + "\n";
            } else if (code == kProjectWordPassword) {
                // A plain-text password is turned into a hash on this rewrite. An existing hash is
                // copied as it is, since hashing it again would make the real password fail.
                const std::string stored = IsHash(value) ? std::string(value) : HashPassword(value);
                if (stored.empty()) return ProjectFailure(file.get(), "The password could not be hashed#");
                out += "\nPassword: " + stored + "\n";
            } else {
                out += std::string("\nGlobalProjectDataFile: ") + value + "\n\n";
            }
            break;
        }
        case kProjectWordWell:
        case kProjectWordGrid:
        case kProjectWordReservoir: {
            const char* kind = code == kProjectWordWell ? "Well" : code == kProjectWordGrid ? "Grid" : "Reservoir";
            if (!ProjectToken(file.get(), value, sizeof value) || !ProjectToken(file.get(), flag, sizeof flag))
                return ProjectClosed(file.get());
            const int state = DecodeProjectMnemonics(flag);
            if (state != kProjectWordEnabled && state != kProjectWordDisabled)
                return ProjectFailure(file.get(), std::string("Illegal ") + kind + " Flag:  " + flag + " ");
            // The new well goes in front of the first one. If the file lists A and B, the next
            // OpenProject gives the new well index 0, A index 1 and B index 2.
            if (code == kProjectWordWell && !wellWritten) {
                out += newWell;
                wellWritten = true;
            }
            // The value still has '#' for its spaces, as it was read, so it is written back
            // without conversion.
            out += std::string("\n") + kind + ": " + value + " " + (state == kProjectWordEnabled ? "ENABLED\n" : "DISABLED\n");
            break;
        }
        case kProjectWordComment: {
            if (!ProjectToken(file.get(), value, sizeof value)) return ProjectClosed(file.get());
            if (std::strcmp(value, "{") != 0) return ProjectFailure(file.get(), "Incorect Comment syntax ");
            // The original line breaks are lost in reading by tokens, so the comment is laid out
            // afresh.
            out += "\nComment\n{\n\n    ";
            size_t length = 0;
            for (;;) {
                if (!ProjectToken(file.get(), value, sizeof value)) {
                    file->CloseFile();
                    return 0;
                }
                if (std::strcmp(value, "}") == 0) break;
                out += std::string(value) + " ";
                length += std::strlen(value);
                // The count leaves out the blanks. With words of 10 bytes, six make 60 and stay on
                // the line; the seventh makes 70 and the line ends after it.
                if (length > 60) {
                    out += "\n    ";
                    length = 0;
                }
            }
            out += "\n\n}\n\n";
            break;
        }
        default:
            break;   // dropped
        }
    }
    file->CloseFile();
    // A project without wells gets its first one here, after everything else.
    if (!wellWritten) out += newWell;
    // The loop stopped at the end mark without copying it.
    out += "\n<EOF>\n\n";
    if (!ReplaceWithText(projectFileName_, out)) {
        SendCharMessage("Could not open project temp file!#");
        return 0;
    }
    return 1;
}

// The null old name means that nothing is dropped: the block is only added.
int ProjectHolder::AddReservoirToWellFile(ReservoirDataBase* reservoirs, const char* reservoirName, int wellIndex)
{
    return RewriteWellFile(reservoirs, reservoirName, nullptr, wellIndex);
}

// An old name that is not null makes RewriteWellFile drop that reservoir's block before it adds
// the new one.
int ProjectHolder::RedefineReservoirOnWellFile(ReservoirDataBase* reservoirs, const char* reservoirName,
                                               const char* oldReservoirName, int wellIndex)
{
    return RewriteWellFile(reservoirs, reservoirName, oldReservoirName ? oldReservoirName : "", wellIndex);
}

namespace {

// The reservoir's block as its writer writes it, through a file of the private temporary
// folder: 1 with the text, or 0.
int ReservoirBlock(ReservoirDataBase* reservoirs, const char* name, std::string* text)
{
    const std::string folder = PlatformPrivateTemporaryFolderPath();
    if (folder.empty()) return 0;
    // The process number keeps two running copies of the program from using the same file.
    const std::string path = folder + "/reservoir-block-" + std::to_string(getpid()) + ".txt";
    int written = 0;
    {
        int made = 0;
        FileObject block(path.c_str(), &made);
        if (!made || !block.OpenASCIIFileForWrite()) return 0;
        written = reservoirs->WriteOutTheReservoir(name, &block);
        // A failed close counts as a failed write, since buffered text may not have reached the
        // disk.
        if (!block.CloseFile()) written = 0;
        if (!written) block.ErrorState();
    }
    if (written) {
        if (FILE* in = std::fopen(path.c_str(), "rb")) {
            char buffer[4096];
            size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) text->append(buffer, n);
            // fread gives 0 both at the end and on an error; only ferror tells them apart, and a
            // block cut short must not reach the well file.
            written = std::ferror(in) ? 0 : 1;
            std::fclose(in);
        } else {
            written = 0;
        }
    }
    // Removed whether or not the block could be written and read back.
    std::remove(path.c_str());
    return written;
}

bool LineContains(const char* line, const char* pattern)
{
    return IsSubstringInStringCompareUpperCase(line, pattern, nullptr, nullptr, nullptr) == 1;
}

bool LineContainsWord(const char* line, const char* pattern)
{
    // Tries each match in turn until one is a whole word, so looking for "Sand" passes over
    // "Sandstone" and still finds a separate "Sand" later in the line.
    int whole = 0, start = 0, end = 0;
    for (int from = 0; IsSubstringInStringCompareUpperCaseFrom(line, pattern, from, &start, &end, &whole) == 1;
         from = end + 1)
        if (whole) return true;
    return false;
}

}   // namespace

// Copies the well file line by line into memory, leaving out the old block if one is named, and
// puts the new block just before the "<EOF>" line. The old block's place is not reused, and the
// new one is added even if no old one was found. The well's enabled flag is not consulted.
int ProjectHolder::RewriteWellFile(ReservoirDataBase* reservoirs, const char* reservoirName,
                                   const char* oldReservoirName, int wellIndex)
{
    if (!reservoirs || wellIndex < 0 || wellIndex >= (int)wells_.size()) return 0;
    const std::string path = wells_[(size_t)wellIndex];
    if (!EndsWithIgnoringCase(path, "wel")) return 0;
    int made = 0;
    std::unique_ptr<FileObject> file(new (std::nothrow) FileObject(path.c_str(), &made));
    if (!file || !made) {
        SendCharMessage("Could not act well file!#");
        return 0;
    }
    if (!file->OpenASCIIFileForRead()) {
        SendCharMessage("Could not open well file!#");
        return 0;
    }
    std::string out;
    std::vector<char> line(kFileObjectBufferSize + 1);
    bool written = false, dropping = false;
    for (;;) {
        line[0] = 0;
        if (!file->ReadALineAndPutInString(line.data(), line.size())) {
            // Reaching the end is the normal way out, but only once the block has been placed.
            if (file->GetStatusCode() != kFileStatusEndOfFile || !written) {
                // The file ended (or failed) before its "<EOF>" line.
                file->ErrorState();
                file->CloseFile();
                return 0;
            }
            break;
        }
        if (!written && oldReservoirName) {
            // Lines are dropped up to and including the first that holds '}'. If none follows, the
            // "<EOF>" line is dropped too, the block is never placed, and the call returns 0 with
            // the file unchanged.
            if (dropping) {
                if (std::strchr(line.data(), '}')) dropping = false;
                continue;
            }
            // The label and the old name must be on the same line. Each block that matches is
            // dropped, not just the first.
            if (LineContainsWord(line.data(), "Reservoir:") && LineContainsWord(line.data(), oldReservoirName)) {
                // A block that opens and closes on one line is finished already, so the next line
                // is kept.
                dropping = !std::strchr(line.data(), '}');
                continue;
            }
        }
        if (!written && LineContains(line.data(), "<EOF>")) {
            std::string block;
            if (!ReservoirBlock(reservoirs, reservoirName, &block)) {
                file->CloseFile();
                return 0;
            }
            out += block;
            // Set once, so a later line with "<EOF>" adds no second block, and lines after the
            // mark are copied as they are.
            written = true;
        }
        out += line.data();
    }
    // The old file is closed before another takes its place.
    file->CloseFile();
    if (!ReplaceWithText(path, out)) {
        SendCharMessage("Could not open well temp file!#");
        return 0;
    }
    return 1;
}

// Gives 0 for a disabled well as well as for an index out of range, so a 0 does not mean the list
// has ended. The buffer needs kProjectPathSize bytes and is left untouched on 0.
int ProjectHolder::GetWellFileName(int index, char* path) const
{
    if (index < 0 || index >= (int)wells_.size() || !wellFlags_[(size_t)index]) return 0;
    const std::string p = Bounded(wells_[(size_t)index].c_str(), kProjectPathSize);
    std::memcpy(path, p.c_str(), p.size() + 1);
    return 1;
}

// Only the next free index is accepted: with three wells, only 3. An existing name cannot be
// changed here, and the new well counts as enabled.
int ProjectHolder::SetWellFileName(int index, const char* path)
{
    if (index != (int)wells_.size() || wells_.size() >= kProjectWellSlots) return 0;
    wells_.push_back(Bounded(path, kProjectPathSize));
    wellFlags_.push_back(1);
    return 1;
}

// Gives 1 even when no name was read, with an empty text. The name came through a buffer of
// kProjectPathSize bytes, so the caller's should be as large.
int ProjectHolder::GetGlobalProjectFileName(char* path) const
{
    std::memcpy(path, globalDataFile_.c_str(), globalDataFile_.size() + 1);
    return 1;
}

// Keeps the folder with its closing separator, so a file name can follow directly:
// "/data/north/basin.pro" gives "/data/north/". Without a separator the root is empty.
void ProjectHolder::StoreRootFromFilename(const char* path)
{
    const std::string p = path ? path : "";
    const size_t cut = p.find_last_of("/\\");
    root_ = cut == std::string::npos ? std::string() : Bounded(p.substr(0, cut + 1).c_str(), kProjectPathSize);
}

void ProjectHolder::GetProjectPath(char* path) const { std::memcpy(path, root_.c_str(), root_.size() + 1); }

// The pointer leads into the holder's own list, so it is good only while the holder lives and the
// list does not change. Null means the index is out of range.
const char* ProjectHolder::GetGridFileName(int index) const
{
    return index >= 0 && index < (int)grids_.size() ? grids_[(size_t)index].c_str() : nullptr;
}

const char* ProjectHolder::GetReservoirFileName(int index) const
{
    return index >= 0 && index < (int)reservoirs_.size() ? reservoirs_[(size_t)index].c_str() : nullptr;
}
