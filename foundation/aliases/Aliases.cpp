/*
 * Turns an alias record back into a file, going from cheap tests to costly ones: the recorded
 * paths, the folders around them, the same name near the file that holds the alias, and in
 * ResolveAliasTryHard a question to the user. MatchQuorelAlias collects paths that exist, the
 * FindMostLikelyCandidate functions choose among them by name, recorded identity and header, and
 * the resolvers order these steps and stop at the first hit. The rest makes relative links, opens
 * files, logs a folder tree and works out a file's type, which the manual choice relies on.
 */
#include "foundation/aliases/Aliases.h"

#include "foundation/dialogs/UserAlerts.h"
#include "foundation/files/FileHeaders.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "platform/core/TextConversion.h"
#include "platform/dialogs/Alerts.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/launch/Launch.h"
#include "platform/navigation/Navigation.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool IsRegularFile(const std::string& path)
{
    // lstat looks at the link and not through it, so a symbolic link is no regular file here, even
    // when it leads to one.
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Exists(const std::string& path)
{
    struct stat st;
    return !path.empty() && lstat(path.c_str(), &st) == 0;
}

bool PassesHeader(const FSSpec* spec, const char* tag)
{
    // Without a tag any regular file passes; with one the file's own header decides. A folder
    // fails either way.
    if (!IsRegularFile(spec->path)) return false;
    return !tag || !tag[0] || FileHasValidHeader(spec, tag);
}

// The very file the record was made for. A recorded file number decides alone: the
// inode of a file replaced by a save since goes to whatever file comes next, and would
// name a stranger. Records without one fall back on the device and inode.
bool SameIdentity(const char* path, const QuorelAliasInfo* identity)
{
    if (!identity || !identity->hasIdentity) return false;
    if (identity->fileNumber) return PlatformFileNumber(path) == identity->fileNumber;
    struct stat st;
    return stat(path, &st) == 0 && static_cast<uint64_t>(st.st_dev) == identity->device &&
           static_cast<uint64_t>(st.st_ino) == identity->inode;
}

// "a/b/../c" as "a/c", lexically (the folders need not exist).
std::string Normalize(const std::string& path)
{
    std::vector<std::string> parts;
    size_t i = 0;
    while (i <= path.size()) {
        size_t slash = path.find('/', i);
        if (slash == std::string::npos) slash = path.size();
        std::string part = path.substr(i, slash - i);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        i = slash + 1;
    }
    std::string out;
    for (const std::string& p : parts) out += "/" + p;
    // The result starts with a slash even for "a/b", and an empty path gives "/", so callers test
    // for emptiness beforehand.
    return out.empty() ? "/" : out;
}

// The tree search: an item below a folder with one of the wanted names (UTF-8 bytes, in the
// order of preference), a non-empty data fork, not a folder nor a link, that passes the header
// test. The walk ends at the first item of the first name; an item of a later name is kept
// until a better one turns up.
struct TreeSearch {
    std::vector<std::string> wanted;
    const char* tag;
    long visited = 0;
    // Index in wanted of the best name found so far; smaller is better, and SIZE_MAX says nothing
    // was found.
    size_t rank = SIZE_MAX;
    FSRef result{};
};

Boolean TreeVisitor(Boolean, ItemCount, const FSCatalogInfo* info, const FSRef* ref, const FSSpec*,
                    const HFSUniStr255*, void* data)
{
    TreeSearch* s = static_cast<TreeSearch*>(data);
    // Returning true ends the walk, false goes on. Folders and files of other names count too;
    // when the limit is passed, what was found so far still stands.
    if (++s->visited > kAliasTreeSearchItems) return true;
    if (!ref || !info || (info->nodeFlags & kFSNodeIsDirectoryMask) || info->dataLogicalSize == 0) return false;
    const std::string leaf = AliasLeafOf(ref->path);
    // The loop stops at the rank already held, so a find is replaced by a better name and not by
    // an equal one. With "P", "P.ws" and "P.db" wanted, a "P.db" sets rank 2, a later "P.ws"
    // lowers it to 1, a second "P.ws" is passed over, and "P" ends the walk.
    size_t rank = 0;
    while (rank < s->wanted.size() && rank < s->rank && s->wanted[rank] != leaf) ++rank;
    if (rank >= s->wanted.size() || rank >= s->rank || !IsRegularFile(ref->path)) return false;
    FSSpec spec;
    if (FSRefMakeFSSpec(ref, &spec) != noErr || !PassesHeader(&spec, s->tag)) return false;
    s->result = *ref;
    s->rank = rank;
    return rank == 0;
}

bool SearchTree(const std::string& folder, const std::vector<std::string>& wanted, const char* tag, FSRef* out)
{
    FSRef container{};
    if (folder.size() >= sizeof container.path) return false;
    strcpy(container.path, folder.c_str());
    TreeSearch s;
    s.wanted = wanted;
    s.tag = tag;
    // Both kinds of information are asked for because the visitor reads the folder flag and the
    // data size. The walk's own result code is not used; the rank tells whether anything was
    // found.
    FSIterateContainer(&container, kAliasTreeSearchLevels, kFSCatInfoNodeFlags | kFSCatInfoDataSizes, false, false,
                       TreeVisitor, &s);
    if (s.rank == SIZE_MAX) return false;
    *out = s.result;
    return true;
}

bool SpecForPath(const std::string& path, FSSpec* spec)
{
    return path.size() < kFilePathCapacity && FSPathMakeFSSpec(path.c_str(), spec) == noErr;
}

// A file of the wanted name in the folder that passes the header test.
bool TryBeside(const std::string& folder, const std::string& name, const char* tag, FSSpec* target)
{
    FSSpec s;
    if (name.empty() || name.find('/') != std::string::npos) return false;
    if (!SpecForPath(folder + "/" + name, &s) || !PassesHeader(&s, tag)) return false;
    *target = s;
    return true;
}

void NavIgnoreEvents(NavEventCallbackMessage, NavCBRecPtr, void*) {}
// The chooser shows everything; the type is checked after the choice, in
// DoOpenDocumentWhichWeDidNotFind.
Boolean NavShowEverything(AEDesc*, void*, void*, NavFilterModes) { return true; }

std::string NameOfSpec(const FSSpec* spec) { return AliasLeafOf(spec->path); }

} // namespace

// Collects existing paths in order of preference, without judging their headers; that is left to
// the caller. Of the rules, just kARMSearchRelFirst and the pair kARMSearchMore with kARMMultVols
// change anything here. An unreadable record gives paramErr, no path at all fnfErr.
OSErr MatchQuorelAlias(const FSSpec* fromFile, AliasHandle alias, uint32_t rules, long maxCount,
                       std::vector<FSSpec>* candidates, Boolean* needsUpdate)
{
    if (!candidates) return paramErr;
    candidates->clear();
    if (needsUpdate) *needsUpdate = false;
    QuorelAliasInfo info;
    if (!ReadAnyAliasRecord(alias, &info)) return paramErr;
    std::string fromFolder = fromFile && fromFile->path[0] ? AliasFolderOf(fromFile->path) : "";
    // Earlier additions rank higher, and a full list takes no more, so with a maxCount of 1 the
    // first existing path wins. Paths are compared after normalizing, so "/d/x/../f" and "/d/f"
    // make one entry.
    auto add = [&](const std::string& path) {
        if (static_cast<long>(candidates->size()) >= maxCount || !Exists(path)) return;
        std::string p = Normalize(path);
        for (const FSSpec& c : *candidates)
            if (p == c.path) return;
        FSSpec s;
        if (SpecForPath(p, &s)) candidates->push_back(s);
    };
    // For a holder in "/a/b" and a stored "../f" this is "/a/b/../f", which add turns into "/a/f".
    // Without a holder or a stored relative path it stays empty, and add ignores it.
    std::string relative =
        !fromFolder.empty() && !info.relativePath.empty() ? fromFolder + "/" + info.relativePath : "";
    std::string absolute = info.absolutePath.empty() ? "" : Normalize(info.absolutePath);
    if (rules & kARMSearchRelFirst) {
        add(relative);
        add(absolute);
    } else {
        add(absolute);
        add(relative);
    }
    if ((rules & kARMSearchMore) && (rules & kARMMultVols)) {
        // The recorded folder (by the absolute path, and by the relative path from where
        // the holder is now) and the holder's own folder.
        std::vector<std::string> folders;
        auto addFolder = [&](const std::string& folder) {
            if (folder.empty()) return;
            for (const std::string& f : folders)
                if (f == folder) return;
            folders.push_back(folder);
        };
        if (!absolute.empty()) addFolder(AliasFolderOf(absolute));
        if (!relative.empty()) addFolder(AliasFolderOf(Normalize(relative)));
        addFolder(fromFolder);
        if (info.hasIdentity) {
            // A renamed file: the recorded identity in either folder.
            for (const std::string& folder : folders) {
                DIR* dir = opendir(folder.c_str());
                if (!dir) continue;
                long seen = 0;
                while (struct dirent* e = readdir(dir)) {
                    if (++seen > kAliasTreeSearchItems) break;
                    if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, "..")) continue;
                    std::string path = folder + "/" + e->d_name;
                    struct stat st;
                    // Links are left out because SameIdentity looks through them: a link to the
                    // file would pass for the file itself.
                    if (lstat(path.c_str(), &st) == 0 && !S_ISLNK(st.st_mode) && SameIdentity(path.c_str(), &info))
                        add(path);
                }
                closedir(dir);
            }
        }
        // Comes after the identity matches, so in a short list a renamed target takes its place
        // before files that merely share the recorded name; one at a recorded path has been added
        // already.
        for (const std::string& folder : folders) add(folder + "/" + info.name);
    }
    if (candidates->empty()) return fnfErr;
    // An update is due if the record had no absolute path, or if the best candidate lies
    // elsewhere: a stored "/a/f" found as "/b/f" gives true.
    if (needsUpdate) *needsUpdate = absolute.empty() || (*candidates)[0].path != absolute;
    return noErr;
}

// Works in two rounds, an exact name first and then one that strcmpUpper finds equal, so an exact
// match late in the list beats a looser one before it. Each candidate is copied to *chosen before
// it is tested, so after fnfErr its content means nothing.
OSErr FindMostLikelyCandidateFromFSSpecList(const FSSpec* list, long count, const char* wantedName, FSSpec* chosen,
                                            const char* tag, const QuorelAliasInfo* identity)
{
    if (!list || count <= 0 || !chosen || !wantedName) return fnfErr;
    for (long i = 0; i < count; ++i) {
        *chosen = list[i];
        std::string name = NameOfSpec(&list[i]);
        // Another name is taken only for the very file the alias recorded.
        bool qualifies = name == wantedName || (count == 1 && SameIdentity(list[i].path, identity));
        if (qualifies && PassesHeader(&list[i], tag)) return noErr;
    }
    for (long i = 0; i < count; ++i) {
        *chosen = list[i];
        if (strcmpUpper(NameOfSpec(&list[i]).c_str(), wantedName) == 0 && PassesHeader(&list[i], tag)) return noErr;
    }
    return fnfErr;
}

// Works like the FSSpec form but in one round: no looser comparison of names follows. *chosen is
// written for candidates that qualify by name or identity, before their header is tested.
OSErr FindMostLikelyCandidateFromFSRefList(const FSRef* list, long count, const HFSUniStr255* wantedName,
                                           FSRef* chosen, const char* tag, const QuorelAliasInfo* identity)
{
    if (!list || count <= 0 || !chosen || !wantedName) return fnfErr;
    std::string wanted = UTF8FromHFSUniStr255(wantedName);
    for (long i = 0; i < count; ++i) {
        bool qualifies = AliasLeafOf(list[i].path) == wanted || (count == 1 && SameIdentity(list[i].path, identity));
        if (!qualifies) continue;
        *chosen = list[i];
        FSSpec spec;
        if (FSRefMakeFSSpec(&list[i], &spec) == noErr && PassesHeader(&spec, tag)) return noErr;
    }
    return fnfErr;
}

// Looks in the holder's folder and then in the tree below it; no parent folder is visited. All
// names are tried beside the holder before the tree is walked, so a later name close by wins over
// the first name deeper down.
OSErr SeeIfWeeCanFindTheFileInTheFromFilesDirectoryOrAbove(const FSSpec* fromFile, const char* wantedName,
                                                           FSSpec* target, const char* tag)
{
    if (!fromFile || !fromFile->path[0] || !wantedName || !wantedName[0] || !target) return fnfErr;
    std::string folder = AliasFolderOf(fromFile->path);
    // The name itself, then the names an older system gave its files.
    const std::string name = wantedName;
    std::vector<std::string> names{name};
    size_t n = name.size();
    // A dot third from the end marks a two-character ending. "plan.Wx" also tries "plan.ws" and
    // "plan.Dx" tries "plan.db"; other such endings add nothing. Any other name gets both endings
    // appended: "plan" tries "plan.ws" and "plan.db".
    if (n > 3 && name[n - 3] == '.') {
        char kind = name[n - 2];
        if (kind == 'W' || kind == 'D') names.push_back(name.substr(0, n - 2) + (kind == 'W' ? "ws" : "db"));
    } else {
        names.push_back(name + ".ws");
        names.push_back(name + ".db");
    }
    for (const std::string& tried : names)
        if (TryBeside(folder, tried, tag, target)) return noErr;
    // The folder tree below, for every name tried: a member moved into another folder keeps
    // its own name.
    FSRef found;
    if (SearchTree(folder, names, tag, &found) && FSRefMakeFSSpec(&found, target) == noErr) return noErr;
    return fnfErr;
}

OSErr SeeIfWeeCanFindTheFileInTheFromFilesDirectoryOrAboveVersion2_HFSUniStr(const FSRef* fromFile,
                                                                            const HFSUniStr255* wantedName,
                                                                            FSRef* target, const char* tag)
{
    if (!fromFile || !fromFile->path[0] || !wantedName || !target) return fnfErr;
    FSRef parent;
    if (FSGetParentRef(fromFile, &parent) != noErr || !parent.path[0]) return fnfErr;
    std::string wanted = UTF8FromHFSUniStr255(wantedName);
    if (wanted.empty()) return fnfErr;
    FSSpec spec;
    if (TryBeside(parent.path, wanted, tag, &spec)) {
        Boolean folder;
        if (FSPathMakeRef(reinterpret_cast<const UInt8*>(spec.path), target, &folder) == noErr) return noErr;
    }
    FSRef found;
    if (SearchTree(parent.path, {wanted}, tag, &found)) {
        *target = found;
        return noErr;
    }
    return fnfErr;
}

OSErr ResolveAliasTryHard(const FSSpec* fromFile, AliasHandle alias, FSSpec* target, Boolean* wasSearched,
                          const char* tag, OSType fileType)
{
    return ResolveAliasTryHard(fromFile, alias, target, wasSearched, tag, &fileType, 1);
}

// The order is: recorded paths, name near the holder, a wider match with and then without the
// holder, the user. *wasSearched becomes true once the recorded paths alone have not settled the
// matter; the pointer may be null.
OSErr ResolveAliasTryHard(const FSSpec* fromFile, AliasHandle alias, FSSpec* target, Boolean* wasSearched,
                          const char* tag, const OSType* fileTypes, int typeCount)
{
    Boolean searchedLocal;
    if (!wasSearched) wasSearched = &searchedLocal;
    *wasSearched = false;
    QuorelAliasInfo info;
    if (!target || !ReadAnyAliasRecord(alias, &info)) {
        SendCharMessage("@ a m 567");
        return fnfErr;
    }
    const char* name = info.name.c_str();
    std::vector<FSSpec> candidates;
    // The relative path goes first so that files copied together with their holder are found in
    // the copy, not at the old place, which may still exist.
    OSErr err = MatchQuorelAlias(fromFile, alias, kARMNoUI | kARMSearch | kARMSearchRelFirst, 1, &candidates, nullptr);
    if (err != noErr) {
        // Reached when neither recorded path exists. If a path exists but its file fails the name
        // or header test, this step is left out.
        err = SeeIfWeeCanFindTheFileInTheFromFilesDirectoryOrAbove(fromFile, name, target, tag);
        *wasSearched = true;
        if (err == noErr) return noErr;
    } else if (FindMostLikelyCandidateFromFSSpecList(candidates.data(), static_cast<long>(candidates.size()), name,
                                                     target, tag, &info) == noErr) {
        return noErr;
    }
    *wasSearched = true;
    const uint32_t more = kARMNoUI | kARMSearch | kARMSearchMore | kARMMultVols;
    if (MatchQuorelAlias(fromFile, alias, more, 10, &candidates, nullptr) == noErr &&
        FindMostLikelyCandidateFromFSSpecList(candidates.data(), static_cast<long>(candidates.size()), name, target,
                                              tag, &info) == noErr)
        return noErr;
    err = fnfErr;
    // Without the holder just the absolute path and its folder are looked at. The list can get
    // shorter, and a single candidate may then qualify by its identity, which
    // FindMostLikelyCandidateFromFSSpecList ignores for two or more.
    if (MatchQuorelAlias(nullptr, alias, more, 10, &candidates, nullptr) == noErr)
        err = FindMostLikelyCandidateFromFSSpecList(candidates.data(), static_cast<long>(candidates.size()), name,
                                                    target, tag, &info);
    if (err != fnfErr) return err;
    *wasSearched = true;
    // The folder and the volume appear in the message as "Unknown". Whatever comes of the dialog,
    // be it a pick, a cancel or an error, becomes the result.
    return DoOpenDocumentWhichWeDidNotFind(fileTypes, typeCount, name, "Unknown", "Unknown", target);
}

// Differs from ResolveAliasTryHard in that it needs a holder, takes the wanted name as an
// HFSUniStr255, and ends with fnfErr instead of asking the user.
OSErr ResolveAliasTryHardVersion2(const FSSpec* fromFile, AliasHandle alias, FSSpec* target, Boolean* wasSearched,
                                  const char* tag)
{
    Boolean searchedLocal;
    if (!wasSearched) wasSearched = &searchedLocal;
    FSRef fromRef;
    OSErr err = fromFile ? FSpMakeFSRef(fromFile, &fromRef) : static_cast<OSErr>(paramErr);
    if (err != noErr) return err;
    *wasSearched = false;
    QuorelAliasInfo info;
    HFSUniStr255 wanted;
    if (!target || !ReadAnyAliasRecord(alias, &info) || !HFSUniStr255FromUTF8(info.name.c_str(), &wanted)) {
        SendCharMessage("@ a m 5673");
        return fnfErr;
    }
    auto choose = [&](const std::vector<FSSpec>& specs) -> OSErr {
        std::vector<FSRef> refs;
        for (const FSSpec& s : specs) {
            FSRef r;
            if (FSpMakeFSRef(&s, &r) == noErr) refs.push_back(r);
        }
        FSRef chosen;
        if (FindMostLikelyCandidateFromFSRefList(refs.data(), static_cast<long>(refs.size()), &wanted, &chosen, tag,
                                                 &info) != noErr)
            return fnfErr;
        return FSRefMakeFSSpec(&chosen, target) == noErr ? noErr : fnfErr;
    };
    auto beside = [&]() -> OSErr {
        FSRef found;
        OSErr e = SeeIfWeeCanFindTheFileInTheFromFilesDirectoryOrAboveVersion2_HFSUniStr(&fromRef, &wanted, &found, tag);
        if (e == noErr && FSRefMakeFSSpec(&found, target) != noErr) e = fnfErr;
        return e;
    };
    // Remembers that the search near the holder has been done: its arguments do not change, so a
    // second run at the end would repeat the tree walk for the same answer.
    bool besideDone = false;
    std::vector<FSSpec> candidates;
    if (MatchQuorelAlias(fromFile, alias, kARMNoUI | kARMSearch | kARMSearchRelFirst, 1, &candidates, nullptr) == noErr) {
        if (choose(candidates) == noErr) return noErr;
        *wasSearched = true;
    } else {
        err = beside();
        *wasSearched = true;
        if (err == noErr) return noErr;
        besideDone = true;
    }
    *wasSearched = true;
    err = fnfErr;
    if (MatchQuorelAlias(fromFile, alias, kARMNoUI | kARMSearch | kARMSearchMore | kARMMultVols, 5, &candidates,
                         nullptr) == noErr)
        err = choose(candidates);
    if (err != fnfErr) return err;
    if (besideDone) return fnfErr;
    return beside();
}

// Takes the first path that turns up: there is no holder, so no relative path, and neither name
// nor header is tested. The first round, without kARMSearchMore, sees the absolute path; the
// second also searches its folder.
OSErr ResolveAliasPlain(AliasHandle alias, FSSpec* target)
{
    if (!target) return paramErr;
    std::vector<FSSpec> candidates;
    Boolean needsUpdate = false;
    OSErr err = MatchQuorelAlias(nullptr, alias, kARMNoUI | kARMSearch | kARMMultVols, 1, &candidates, &needsUpdate);
    if (err != noErr || candidates.empty()) {
        err = MatchQuorelAlias(nullptr, alias, kARMNoUI | kARMSearchMore | kARMMultVols, 1, &candidates, &needsUpdate);
        if (err != noErr) return err;
    }
    *target = candidates[0];
    if (needsUpdate) {
        Boolean changed;
        // The record in the caller's handle is rewritten for the new place and, without a holder,
        // gets no relative path. The result is that of the rewriting, although *target is already
        // set.
        return QuorelUpdateAlias(nullptr, target, alias, &changed);
    }
    return noErr;
}

OSErr DoOpenDocumentWhichWeDidNotFind(OSType fileType, const char* fileName, const char* folderName,
                                      const char* volumeName, FSSpec* target)
{
    return DoOpenDocumentWhichWeDidNotFind(&fileType, 1, fileName, folderName, volumeName, target);
}

OSErr DoOpenDocumentWhichWeDidNotFind(const OSType* fileTypes, int typeCount, const char* fileName,
                                      const char* folderName, const char* volumeName, FSSpec* target)
{
    std::string message = std::string("The file: ") + (fileName ? fileName : "") + " Originally in: " +
                          (folderName ? folderName : "") + " on Volume: " + (volumeName ? volumeName : "") +
                          " was not found.";
    message.resize(UTF8CutLength(message, 255));
    // These are Pascal strings: the first byte is the length, 6 for both words. "Cancel" is a
    // literal of its own because C and a are hex digits and would be read as part of \x06; the L
    // of "Locate" is not one.
    static const unsigned char kLocate[] = "\x06Locate";
    static const unsigned char kCancel[] = "\x06" "Cancel";
    AlertStdAlertParamRec params{};
    params.defaultText = kLocate;
    params.cancelText = kCancel;
    params.defaultButton = kAlertStdAlertOKButton;
    params.cancelButton = kAlertStdAlertCancelButton;
    int16_t hit = 0;
    Bx_StandardAlert(kAlertStopAlert, message.c_str(), "Do you want to locate the file manually ?", &params, &hit);
    if (hit != kAlertStdAlertOKButton) return fnfErr;

    NavDialogCreationOptions options;
    NavGetDefaultDialogCreationOptions(&options);
    options.optionFlags |= kNavDontAutoTranslate;
    NavDialogRef dialog = nullptr;
    OSStatus status = NavCreateGetFileDialog(&options, nullptr, NavIgnoreEvents, nullptr, NavShowEverything, nullptr,
                                             &dialog);
    if (status != noErr) return static_cast<OSErr>(status);
    status = NavDialogRun(dialog);
    // The pick is kept in locals until the reply and the dialog are disposed of; a return from
    // inside the block would skip that.
    bool matched = false;
    FSSpec picked{};
    if (status == noErr && NavDialogGetUserAction(dialog) == kNavUserActionOpen) {
        NavReplyRecord reply;
        if (NavDialogGetReply(dialog, &reply) == noErr) {
            long count = 0;
            if (reply.validRecord && AECountItems(&reply.selection, &count) == noErr) {
                for (long i = 1; i <= count; ++i) {
                    FSSpec spec;
                    AEKeyword key;
                    DescType type;
                    size_t size = 0;
                    if (AEGetNthPtr(&reply.selection, i, typeFSS, &key, &type, &spec, sizeof spec, &size) != noErr)
                        continue;
                    // The chooser did not filter, so the type is worked out here. A null type list
                    // matches nothing, and a negative count is treated as 0.
                    const OSType pickedType = AliasFileTypeOf(&spec);
                    const OSType* end = fileTypes ? fileTypes + std::max(typeCount, 0) : fileTypes;
                    if (fileTypes && std::find(fileTypes, end, pickedType) != end) {
                        picked = spec;  // the last such item wins
                        matched = true;
                    }
                }
            }
            NavDisposeReply(&reply);
        }
    }
    NavDialogDispose(dialog);
    if (status != noErr) return static_cast<OSErr>(status);
    // Nothing of the expected type picked (or the chooser cancelled): the target stays.
    if (!matched) return fnfErr;
    *target = picked;
    return noErr;
}

// Uses nothing of the record but its name: recorded paths and identity are passed over, and a file
// with the right name and header near the holder is accepted.
OSErr OnlyUseTheEmbeddedFilenameInTheAliasToResolveAlongPath(const FSSpec* fromFile, AliasHandle alias,
                                                             FSSpec* target, const char* tag)
{
    QuorelAliasInfo info;
    HFSUniStr255 wanted;
    FSRef fromRef, found;
    if (!fromFile || !target || !ReadAnyAliasRecord(alias, &info) || !HFSUniStr255FromUTF8(info.name.c_str(), &wanted) ||
        FSpMakeFSRef(fromFile, &fromRef) != noErr)
        return fnfErr;
    OSErr err = SeeIfWeeCanFindTheFileInTheFromFilesDirectoryOrAboveVersion2_HFSUniStr(&fromRef, &wanted, &found, tag);
    if (err != noErr) return err;
    return FSRefMakeFSSpec(&found, target) == noErr ? noErr : fnfErr;
}

OSErr MakeRelativeAliasFile(const FSSpec* target, const FSSpec* aliasFile)
{
    if (!target || !aliasFile || !target->path[0] || !aliasFile->path[0]) return paramErr;
    if (!Exists(target->path)) return fnfErr;
    // The link is a relative one, so it keeps working when target and link are moved together. For
    // a link "/d/l/x" to "/d/f" it reads "../f".
    std::string link = AliasRelativePath(AliasFolderOf(Normalize(aliasFile->path)), Normalize(target->path));
    if (link.empty()) return paramErr;
    // symlink does not replace an existing item; that case gets its own code, dupFNErr.
    if (symlink(link.c_str(), aliasFile->path) != 0) return errno == EEXIST ? dupFNErr : ioErr;
    return noErr;
}

OSErr FinderLaunch(long nTargets, const FSSpec* targetList)
{
    if (nTargets <= 0 || !targetList) return paramErr;
    OSErr result = noErr;
    for (long i = 0; i < nTargets; ++i) {
        FSRef ref;
        OSErr err = FSpMakeFSRef(&targetList[i], &ref);
        if (err == noErr) err = static_cast<OSErr>(LSOpenFSRef(&ref, nullptr));
        // A failure does not stop the loop: the remaining files are still tried, and the first
        // error is the one returned.
        if (err != noErr && result == noErr) result = err;
    }
    return result;
}

namespace {

Boolean DumpVisitor(Boolean, ItemCount, const FSCatalogInfo* info, const FSRef* ref, const FSSpec*,
                    const HFSUniStr255*, void* data)
{
    long* visited = static_cast<long*>(data);
    // The same limit as in TreeVisitor keeps a large tree from flooding the log; folders count as
    // well as files.
    if (++*visited > kAliasTreeSearchItems) return true;
    if (!ref || !info) return false;
    std::string line = ((info->nodeFlags & kFSNodeIsDirectoryMask) ? "Folder: " : "File: ") + AliasLeafOf(ref->path);
    SendCharMessage(line.c_str());
    return false;
}

} // namespace

void DumpToErrorFileTheHierchyAroundAndAboveThisFile(const FSSpec* file)
{
    if (!file || !file->path[0]) return;
    FSRef container{};
    std::string folder = AliasFolderOf(file->path);
    if (folder.size() >= sizeof container.path) return;
    strcpy(container.path, folder.c_str());
    long visited = 0;
    FSIterateContainer(&container, kAliasTreeSearchLevels, kFSCatInfoNodeFlags, false, false, DumpVisitor, &visited);
}

OSType AliasFileTypeOf(const FSSpec* file)
{
    if (!file || !file->path[0]) return 0;
    OSType type = 0, creator = 0;
    // A stored type wins, unless it is 0, which counts as none.
    if (PlatformGetFileTypeAndCreator(file->path, &type, &creator) && type) return type;
    long kind = 0;
    // kind is tested as well, so a kind reported along with a false answer still counts. Kinds
    // without a case below go on to the database header test.
    if (IsThisVAV_ViewerOrA_DB(file, &kind) || kind) {
        switch (kind) {
        case kDocumentKindWorksheet: return 'BXSS';
        case kDocumentKindViewer:
        case kDocumentKindViewer2008: return GetFileTypeForViewer();
        case kDocumentKindViewerTemplate: return 'BXVT';
        default: break;
        }
    }
    if (FileHasValidHeader(file, "<FileFormat>BX_DB")) return GetFileTypeForDatabase();
    return 0;
}
