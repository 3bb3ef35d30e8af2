// The database file ("BX_DB_MAC_0002"): the root's settings, one record per folder, one
// record per member file with an alias to its worksheet file, and the page format of the
// database window, written and read field by field, big-endian. Reading rebuilds the tree
// and reads every member worksheet into its node.
#include "app/application/ApplicationProgress.h"
#include "app/window/BaseWindow.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/files/FileNameText.h"
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "model/database/BXDataBaseNode.h"
#include "model/files/DatabaseFileRecords.h"
#include "model/files/WorksheetPackets.h"
#include "model/worksheet/BigEndianBuffer.h"
#include "model/worksheet/DataSheet.h"
#include "platform/core/Memory.h"
#include "platform/core/TextConversion.h"
#include "platform/files/Alias.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

namespace {
constexpr char kOpenTag[] = "<FileFormat>";
constexpr char kCloseTag[] = "</FileFormat>";
constexpr char kVersion1[] = "BX_DB_MAC_0001";
constexpr char kVersion2[] = "BX_DB_MAC_0002";
constexpr size_t kNameFieldSize = 256;
constexpr size_t kRecordHeaderSize = 44;
// Node names taken from a file keep at most this many bytes.
constexpr size_t kNodeNameLimit = 510;
// Folders nested deeper than this are not rebuilt (their records stay unhandled): every
// walk of the tree recurses once per level.
constexpr int kFolderDepthLimit = 256;

int64_t DateValue(const LongDateCvt& d)
{
    return static_cast<int64_t>((static_cast<uint64_t>(d.lHigh) << 32) | d.lLow);
}

LongDateCvt DateOf(int64_t v)
{
    const uint64_t u = static_cast<uint64_t>(v);
    return LongDateCvt{static_cast<uint32_t>(u & 0xFFFFFFFFu), static_cast<uint32_t>(u >> 32)};
}

std::string NodeNameFromFile(const char* bytes, size_t k)
{
    std::string raw(bytes, k);
    char cut[kNodeNameLimit + 1];
    CopyTextWithinSize(cut, sizeof cut, raw.c_str());
    return cut;
}

// The 44-byte record header and the name.
int ReadRecordHeaderAndName(BigEndianReader* r, DataBaseFileRecord* rec)
{
    int32_t k = 0;
    if (r->Left() < kRecordHeaderSize) return 0;
    r->I32(&rec->linkState);
    r->I32(&rec->selectedState);
    r->I64(&rec->created);
    r->I64(&rec->modified);
    r->I32(&rec->colorIndex);
    r->I32(&rec->markerNumber);
    r->I32(&rec->uniqueID);
    r->I32(&rec->parentID);
    r->I32(&k);
    if (r->Failed() || k < 0 || static_cast<size_t>(k) > r->Left()) return 0;
    const uint8_t* name = r->Span(static_cast<size_t>(k));
    if (!name) return 0;
    rec->name = NodeNameFromFile(reinterpret_cast<const char*>(name), static_cast<size_t>(k));
    return 1;
}

int ReadTheFolders(BigEndianReader* r, int32_t count, DataBaseFileRecords* out)
{
    out->items.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        DataBaseFileRecord rec;
        if (!ReadRecordHeaderAndName(r, &rec)) {
            SendCharMessage("@ ReadFolders 89jk m", static_cast<long>(i));
            return 0;
        }
        out->items.push_back(std::move(rec));
    }
    out->Index();
    return 1;
}

int ReadTheFiles(BigEndianReader* r, int32_t count, DataBaseFileRecords* out)
{
    out->items.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        DataBaseFileRecord rec;
        int32_t a = 0;
        if (!ReadRecordHeaderAndName(r, &rec) || !r->I32(&a) || a < 0 || static_cast<size_t>(a) > r->Left())
            return 0;
        const uint8_t* alias = r->Span(static_cast<size_t>(a));
        if (!alias) return 0;
        rec.alias.assign(reinterpret_cast<const char*>(alias), static_cast<size_t>(a));
        out->items.push_back(std::move(rec));
    }
    out->Index();
    return 1;
}

// The header of a record as a node writes it.
void WriteRecordHeader(BigEndianWriter* w, int32_t link, int32_t selected, const LongDateCvt& created,
                       const LongDateCvt& modified, int32_t color, int32_t marker, int32_t id, int32_t parentID,
                       int32_t k)
{
    w->I32(link);
    w->I32(selected);
    w->I64(DateValue(created));
    w->I64(DateValue(modified));
    w->I32(color);
    w->I32(marker);
    w->I32(id);
    w->I32(parentID);
    w->I32(k);
}

// A new node of the record under parent; 0 when it cannot be made or attached.
BXDataBaseNode* MakeNodeOfRecord(DataBaseFileRecord* rec, BXDataBaseNode* parent, NodeType type)
{
    int ok = 0;
    auto* node = new (std::nothrow) BXDataBaseNode(rec->name.c_str(), parent, &ok, rec->uniqueID);
    if (!node || !ok) {
        SendCharMessage("Mem db f cre");
        delete node;
        return nullptr;
    }
    node->SetNodeType(type);
    if (type == kNodeFolder) node->SetNodesColorAndMarkerNums(rec->colorIndex, rec->markerNumber, 0);
    LongDateCvt created = DateOf(rec->created), modified = DateOf(rec->modified);
    node->SetCreatedModifiedAndLinkState(&created, &modified, rec->linkState);
    if (!parent->AddNewChild(node)) {
        SendCharMessage("Mem db f cre 2");
        delete node;
        return nullptr;
    }
    rec->handled = 1;
    rec->node = node;
    return node;
}

// The alias bytes of a record in a handle of their own; null without memory.
AliasHandle AliasHandleOf(const std::string& bytes)
{
    Handle h = NewHandle(static_cast<Size>(bytes.size()));
    if (!h) return nullptr;
    if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
    return reinterpret_cast<AliasHandle>(h);
}

// The format's tag at the head of the file: the version it names (1 or 2), 0 without the
// tag, -1 for a version this system does not know. The reader of the whole file and the
// look at the head before the file is read both go by it.
constexpr size_t kTagBytes = 12 + 14 + 13;
int DataBaseFileTagVersion(BigEndianReader* r)
{
    char tag[14];
    const uint8_t* open = r->Span(12);
    if (!open || std::memcmp(open, kOpenTag, 12) != 0 || !r->Bytes(tag, 14)) return 0;
    const int version = std::memcmp(tag, kVersion2, 14) == 0 ? 2 : std::memcmp(tag, kVersion1, 14) == 0 ? 1 : 0;
    const uint8_t* close = r->Span(13);
    return version && close && std::memcmp(close, kCloseTag, 13) == 0 ? version : -1;
}
} // namespace

// ---- the file as records -------------------------------------------------------------------------

std::string DataBaseFileHeader(uint8_t exportState, int32_t colorIndex, int32_t markerNumber, const char* name,
                               int32_t uniqueID, int32_t folders, int32_t files)
{
    std::vector<char> head(12 + 14 + 13 + 1 + 4 + 4 + kNameFieldSize + 4 + 4 + 4);
    BigEndianWriter w(head.data(), head.size());
    w.Bytes(kOpenTag, 12);
    w.Bytes(kVersion2, 14);
    w.Bytes(kCloseTag, 13);
    w.U8(exportState);
    w.I32(colorIndex);
    w.I32(markerNumber);
    // The name field: the name (cut at a character boundary), a zero byte, '-' fill.
    char field[kNameFieldSize];
    std::memset(field, '-', sizeof field);
    const size_t k = UTF8CutLength(std::string_view(name, std::strlen(name)), kNameFieldSize - 1);
    std::memcpy(field, name, k);
    field[k] = 0;
    w.Bytes(field, sizeof field);
    w.I32(uniqueID);
    w.I32(folders);
    w.I32(files);
    return std::string(head.data(), head.size());
}

int ReadDataBaseFileRecords(const uint8_t* bytes, size_t size, DataBaseFileContents* c, std::string* error)
{
    std::string scratch;
    if (!error) error = &scratch;
    auto fail = [error](const char* what) {
        *error = what;
        return 0;
    };
    BigEndianReader r(bytes, bytes ? size : 0);
    const int version = DataBaseFileTagVersion(&r);
    c->version = version > 0 ? version : 0;
    if (version == 0) return fail("no database file tag");
    if (version < 0) return fail("an unknown database file version");
    if (c->version == 2 && !r.U8(&c->exportState)) return fail("the file ends in its header");
    int32_t F = 0, G = 0;
    r.I32(&c->colorIndex);
    r.I32(&c->markerNumber);
    const uint8_t* field = r.Span(kNameFieldSize);
    r.I32(&c->uniqueID);
    r.I32(&F);
    r.I32(&G);
    if (r.Failed() || !field) return fail("the file ends in its header");
    c->name = std::memchr(field, 0, kNameFieldSize) ? reinterpret_cast<const char*>(field) : "No Name";
    // Every record needs its header, and each file record its alias length, before the
    // page-format length: counts that the bytes left cannot hold are refused at once.
    if (F < 0 || G < 0 ||
        static_cast<unsigned long long>(F) * kRecordHeaderSize +
                static_cast<unsigned long long>(G) * (kRecordHeaderSize + 4) + 4 >
            r.Left())
        return fail("more folders and files than the file holds");
    if (F > 0 && !ReadTheFolders(&r, F, &c->folders)) return fail("a folder record");
    if (G > 0 && !ReadTheFiles(&r, G, &c->files)) return fail("a file record");
    int32_t p = 0;
    if (!r.I32(&p) || p < 0 || static_cast<size_t>(p) > r.Left()) return fail("the page format");
    c->pageFormat.resize(static_cast<size_t>(p));
    if (p > 0 && !r.Bytes(c->pageFormat.data(), static_cast<size_t>(p))) return fail("the page format");
    return 1;
}

std::string WriteDataBaseFileRecords(const DataBaseFileContents& c)
{
    std::string bytes = DataBaseFileHeader(c.exportState, c.colorIndex, c.markerNumber, c.name.c_str(), c.uniqueID,
                                           static_cast<int32_t>(c.folders.items.size()),
                                           static_cast<int32_t>(c.files.items.size()));
    for (const DataBaseFileRecords* list : {&c.folders, &c.files})
        for (const DataBaseFileRecord& rec : list->items) {
            const bool file = list == &c.files;
            std::vector<char> record(kRecordHeaderSize + rec.name.size() + (file ? 4 + rec.alias.size() : 0));
            BigEndianWriter w(record.data(), record.size());
            WriteRecordHeader(&w, rec.linkState, rec.selectedState, DateOf(rec.created), DateOf(rec.modified),
                              rec.colorIndex, rec.markerNumber, rec.uniqueID, rec.parentID,
                              static_cast<int32_t>(rec.name.size()));
            w.Bytes(rec.name.data(), rec.name.size());
            if (file) {
                w.I32(static_cast<int32_t>(rec.alias.size()));
                w.Bytes(rec.alias.data(), rec.alias.size());
            }
            bytes.append(record.data(), record.size());
        }
    char length[4];
    BigEndianWriter lw(length, sizeof length);
    lw.I32(static_cast<int32_t>(c.pageFormat.size()));
    bytes.append(length, sizeof length);
    bytes.append(reinterpret_cast<const char*>(c.pageFormat.data()), c.pageFormat.size());
    return bytes;
}

// ---- writing ------------------------------------------------------------------------------------

int BXDataBaseMainContainer::MakeLiveFileObjectFromRefnum(int refNum)
{
    auto* made = new (std::nothrow) FileObject(refNum);
    if (!made) return 0;
    delete fileObject;
    fileObject = made;
    return 1;
}

int BXDataBaseMainContainer::SaveDataBase(int refNum, ComRecordBetweenWindowAndData* windowState)
{
    // The object on the caller's reference lives only for this save: afterwards the root
    // has its own file object again, not one over a file the caller closes.
    FileObject* own = fileObject;
    fileObject = nullptr;
    if (!MakeLiveFileObjectFromRefnum(refNum)) {
        fileObject = own;
        return 0;
    }
    int result = Save(windowState);
    delete fileObject;
    fileObject = own;
    return result;
}

int BXDataBaseNode::SaveTheFolderSpec(std::string* out)
{
    if (!parent) return 0;
    const size_t k = std::strlen(name);
    std::vector<char> bytes(kRecordHeaderSize + k);
    BigEndianWriter w(bytes.data(), bytes.size());
    WriteRecordHeader(&w, linkState, selectedState, created, modified, colorNumber, markerNumber, uniqueID,
                      static_cast<int32_t>(parent->GetUniqueID()), static_cast<int32_t>(k));
    w.Bytes(name, k);
    if (w.Failed()) return 0;
    out->append(bytes.data(), bytes.size());
    return 1;
}

int BXDataBaseNode::SaveTheFileSpec(std::string* out, FSSpec* databaseFile)
{
    if (!parent || !alias) return 0;
    // A member that cannot be found now (a volume away, say) keeps the alias it had: it
    // still names the file, and the database can still be saved.
    if (!MakeAlias(databaseFile, nullptr)) SendCharMessage("@ alias kept as it was: ", name);
    const Size a = GetHandleSize(reinterpret_cast<Handle>(alias));
    if (a < 0 || a > INT32_MAX) return 0;
    const size_t k = std::strlen(name);
    std::vector<char> bytes(kRecordHeaderSize + k + 4 + static_cast<size_t>(a));
    BigEndianWriter w(bytes.data(), bytes.size());
    WriteRecordHeader(&w, linkState, selectedState, created, modified, colorNumber, markerNumber, uniqueID,
                      static_cast<int32_t>(parent->GetUniqueID()), static_cast<int32_t>(k));
    w.Bytes(name, k);
    w.I32(static_cast<int32_t>(a));
    w.Bytes(*reinterpret_cast<Handle>(alias), static_cast<size_t>(a));
    if (w.Failed()) return 0;
    out->append(bytes.data(), bytes.size());
    return 1;
}

// Folders in pre-order. Every record must be written: the counts in the file's header
// are those of the whole tree, so one missing record would make the file unreadable.
int BXDataBaseNode::SaveFolderSpecsFromNode(std::string* out)
{
    for (long i = 0; i < GetNumberOfChildNodes(); ++i) {
        BXDataBaseNode* c = GetChildNodeNumber(i);
        if (!c || c->TypeOfNode() != kNodeFolder) continue;
        if (!c->SaveTheFolderSpec(out) || !c->SaveFolderSpecsFromNode(out)) return 0;
    }
    return 1;
}

int BXDataBaseNode::SaveFileSpecsFromNode(std::string* out, FSSpec* databaseFile)
{
    for (long i = 0; i < GetNumberOfChildNodes(); ++i) {
        BXDataBaseNode* c = GetChildNodeNumber(i);
        if (!c) continue;
        if (c->TypeOfNode() == kNodeWorksheetFile) {
            if (!c->SaveTheFileSpec(out, databaseFile)) return 0;
        } else if (c->TypeOfNode() == kNodeFolder) {
            if (!c->SaveFileSpecsFromNode(out, databaseFile)) return 0;
        }
    }
    return 1;
}

int BXDataBaseMainContainer::Save(ComRecordBetweenWindowAndData* windowState)
{
    if (!fileObject) return 0;
    ComRecordBetweenWindowAndData empty;
    InitComRecord(&empty);
    if (!windowState) windowState = &empty;
    int result = 0;
    do {
        // The whole file is made before anything is written, so a record that cannot be
        // made leaves the file as it was.
        std::string bytes = DataBaseFileHeader(exportState, windowState->colorIndex, windowState->markerNumber, name,
                                               uniqueID, static_cast<int32_t>(GetTotalNumberOfFoldersFromNode()),
                                               static_cast<int32_t>(GetTotalNumberOfFilesFromNode()));
        if (!SaveFolderSpecsFromNode(&bytes)) break;
        if (!hasFile) SendCharMessage("@ 6666665go0");
        if (!SaveFileSpecsFromNode(&bytes, hasFile ? &fileSpec : nullptr)) break;
        Handle page = windowState->pageFormat;
        const Size p = page ? GetHandleSize(page) : 0;
        if (p < 0 || p > INT32_MAX) break;
        char length[4];
        BigEndianWriter lw(length, sizeof length);
        lw.I32(static_cast<int32_t>(p));
        bytes.append(length, sizeof length);
        if (p) bytes.append(*page, static_cast<size_t>(p));

        if (!fileObject->OpenBinaryFileForWrite()) break;
        // Written in place: a longer file that was there loses its tail.
        int written = fileObject->WriteBufferToFileNew(0, bytes.data(), bytes.size()) && fileObject->EndFileAt(bytes.size());
        int closed = fileObject->CloseFile();
        result = written && closed ? 1 : 0;
    } while (false);
    if (result != 1) SendCharMessage("write errr");
    return result;
}

// ---- reading ------------------------------------------------------------------------------------

int BXDataBaseMainContainer::Read(ComRecordBetweenWindowAndData* windowState)
{
    if (!fileObject || !windowState) return 0;
    windowState->pageFormat = nullptr;
    windowState->colorIndex = 0;
    windowState->markerNumber = 0;
    windowState->markerSize = 0;
    if (!fileObject->OpenBinaryFileForRead()) return 0;
    // The whole file is read at once (a database file holds only the tree); without the
    // memory for it the read fails. Its tag is looked at first: a file of another kind,
    // however large, is refused having read its head.
    const long total = fileObject->NumberOfBytesInFile();
    uint8_t head[kTagBytes] = {};
    const size_t headBytes = total > 0 ? std::min(static_cast<size_t>(total), sizeof head) : 0;
    BigEndianReader tag(head, headBytes);
    if (headBytes < sizeof head || !fileObject->FillBufferFromFile(0, static_cast<long>(headBytes), head) ||
        DataBaseFileTagVersion(&tag) <= 0) {
        fileObject->CloseFile();
        return 0;
    }
    std::unique_ptr<char[]> bytes(total > 0 ? new (std::nothrow) char[static_cast<size_t>(total)] : nullptr);
    int readOk = total == 0 || (total > 0 && bytes && fileObject->FillBufferFromFile(0, total, bytes.get()));
    if (!fileObject->CloseFile() || !readOk) return 0;

    DataBaseFileContents contents;
    std::string error;
    if (!ReadDataBaseFileRecords(reinterpret_cast<const uint8_t*>(bytes.get()), total > 0 ? static_cast<size_t>(total) : 0,
                                 &contents, &error)) {
        if (error == "more folders and files than the file holds" || error == "a folder record")
            SendCharMessage("@ Failed to Read Database Folders");
        else if (error == "a file record")
            SendCharMessage("@ Failed to Read Database Files");
        return 0;
    }
    if (contents.version == 2) exportState = contents.exportState;
    windowState->colorIndex = contents.colorIndex;
    windowState->markerNumber = contents.markerNumber;
    ChangeName(contents.name.c_str());
    uniqueID = contents.uniqueID;
    if (!contents.pageFormat.empty()) {
        Handle page = NewHandle(static_cast<Size>(contents.pageFormat.size()));
        if (!page) {
            SendCharMessage("Failed to obtain Pageformat record");
            return 0;
        }
        std::memcpy(*page, contents.pageFormat.data(), contents.pageFormat.size());
        windowState->pageFormat = page;
    }
    DataBaseFileRecords& folders = contents.folders;
    DataBaseFileRecords& files = contents.files;
    int result = BuildTheDataBaseFromFolderAndFileLists(&folders, &files);
    for (const DataBaseFileRecord& rec : folders.items)
        if (!rec.handled) SendCharMessage("Folder not handled");
    for (const DataBaseFileRecord& rec : files.items)
        if (!rec.handled) SendCharMessage("File not handled");
    CheckdataBaseStructureIntegrity();
    return result;
}

int BXDataBaseMainContainer::BuildTheDataBaseFromFolderAndFileLists(DataBaseFileRecords* folders,
                                                                   DataBaseFileRecords* files)
{
    long attached = 0;
    if (const std::vector<size_t>* top = folders->Children(uniqueID)) {
        for (size_t i : *top) {
            if (!MakeNodeOfRecord(&folders->items[i], this, kNodeFolder)) return 0;
            ++attached;
        }
    }
    if (attached < static_cast<long>(folders->items.size())) {
        if (GetNumberOfChildNodes() == 0) {
            SendCharMessage("There are folders but none was added !");
            return 0;
        }
        if (!BuildRemainingFolderHierarchy(folders)) return 0;
    }
    int read = 1;
    if (!files->items.empty()) {
        if (!InsertUnpopulatedFiles(files, 0)) return 0;
        read = InitialReadForAllFiles(files);
        if (!read) return 0;
        if (read == 2 && ownerWindow) ownerWindow->SetWindowHasUnsavedChanges(1);
    }
    InsertTheDataBaseRecordOfTheColorOrMarker(files);
    ResetAllUniqueIDToRunSpecificIDs();
    CheckdataBaseStructureIntegrity();
    return read;
}

// Attaches the folder records below the root's children: each record under the node
// whose ID its parent ID names, children in file order, so the tree comes back whatever
// the order of the records.
int BXDataBaseNode::BuildRemainingFolderHierarchy(DataBaseFileRecords* folders)
{
    struct Pending {
        BXDataBaseNode* node;
        int depth;
    };
    std::vector<Pending> stack;
    for (long i = GetNumberOfChildNodes() - 1; i >= 0; --i)
        if (BXDataBaseNode* c = GetChildNodeNumber(i); c && c->TypeOfNode() == kNodeFolder) stack.push_back({c, 1});
    while (!stack.empty()) {
        Pending at = stack.back();
        stack.pop_back();
        if (at.depth >= kFolderDepthLimit) continue;
        const std::vector<size_t>* below = folders->Children(static_cast<int32_t>(at.node->GetUniqueID()));
        if (!below) continue;
        std::vector<BXDataBaseNode*> made;
        for (size_t i : *below) {
            DataBaseFileRecord& rec = folders->items[i];
            if (rec.handled) continue;
            BXDataBaseNode* node = MakeNodeOfRecord(&rec, at.node, kNodeFolder);
            if (!node) return 0;
            made.push_back(node);
        }
        for (auto m = made.rbegin(); m != made.rend(); ++m) stack.push_back({*m, at.depth + 1});
    }
    return 1;
}

int BXDataBaseNode::InsertUnpopulatedFiles(DataBaseFileRecords* files, int depth)
{
    if (const std::vector<size_t>* below = files->Children(uniqueID)) {
        for (size_t i : *below) {
            DataBaseFileRecord& rec = files->items[i];
            if (!rec.handled && !MakeNodeOfRecord(&rec, this, kNodeWorksheetFile)) return 0;
        }
    }
    if (depth >= kFolderDepthLimit) return 1;
    for (long i = 0; i < GetNumberOfChildNodes(); ++i) {
        BXDataBaseNode* c = GetChildNodeNumber(i);
        if (c && c->TypeOfNode() == kNodeFolder && !c->InsertUnpopulatedFiles(files, depth + 1)) return 0;
    }
    return 1;
}

int BXDataBaseMainContainer::InitialReadForAllFiles(DataBaseFileRecords* files)
{
    if (!hasFile) {
        SendCharMessage("@ jjoq56g7h7h");
        return 0;
    }
    ApplicationProgress* app = TheApplicationProgress();
    if (app) app->CreateAndDisplayProgressDialog(nullptr, const_cast<char*>("Loading File"), 0);
    const double step = files->items.empty() ? 0 : 100.0 / static_cast<double>(files->items.size());
    double done = 0;
    int updated = 0;
    long number = 0;
    for (DataBaseFileRecord& rec : files->items) {
        // A record whose folder is not in the tree has no node: it is skipped and
        // reported when the records are freed.
        if (!rec.node) continue;
        ++number;
        if (app) {
            std::string text = "Loading File: " + std::to_string(number);
            app->SetProgressDialogProgress(static_cast<int>(std::lround(done)), text.data());
        }
        done += step;
        AliasHandle handle = AliasHandleOf(rec.alias);
        int searched = 0;
        int resolved = handle && rec.node->InitializeDataNodeFromAliasHandle(&fileSpec, handle, &searched);
        if (handle) DisposeHandle(reinterpret_cast<Handle>(handle));
        if (!resolved) {
            SendCharMessage("Could not resolve alias during open db");
            BXDataBaseNode* gone = rec.node;
            rec.node = nullptr;
            if (gone->GetParent()) gone->GetParent()->ForgetChildNode(gone);
            delete gone;
            continue;
        }
        if (searched) updated = 1;
    }
    if (app) app->CloseDownProgressDialogProgress();
    return updated ? 2 : 1;
}

void BXDataBaseMainContainer::InsertTheDataBaseRecordOfTheColorOrMarker(DataBaseFileRecords* files)
{
    for (DataBaseFileRecord& rec : files->items) {
        if (!rec.handled) continue;
        if (!rec.node) {
            SendCharMessage("Unable to find node by unique &&&", static_cast<long>(rec.uniqueID));
            continue;
        }
        rec.node->SetNodesColorAndMarkerNums(rec.colorIndex, rec.markerNumber, 0);
    }
}

void BXDataBaseNode::ResetAllUniqueIDToRunSpecificIDs()
{
    if (nodeType == kNodeWorksheetFile) {
        SendCharMessage("@ $$$$67");
        return;
    }
    ApplicationProgress* app = TheApplicationProgress();
    if (!app) return;
    uniqueID = static_cast<int32_t>(app->GetNewUniqueID());
    for (long i = 0; i < GetNumberOfChildNodes(); ++i) {
        BXDataBaseNode* c = GetChildNodeNumber(i);
        if (!c) continue;
        if (c->TypeOfNode() == kNodeFolder)
            c->ResetAllUniqueIDToRunSpecificIDs();
        else
            c->SetUniqueID(app->GetNewUniqueID());
    }
}

int BXDataBaseNode::InitializeDataNodeFromAliasHandle(FSSpec* databaseFile, AliasRecord** aliasRecord, int* updated)
{
    if (updated) *updated = 0;
    FSSpec found;
    Boolean searched = false;
    if (!aliasRecord || ResolveWorksheetAlias(databaseFile, aliasRecord, &found, &searched) != noErr) return 0;
    if (updated) *updated = searched ? 1 : 0;
    if (!InitializeDataNodeFromFile(databaseFile, &found)) {
        char text[kNodeNameLimit + 1];
        if (!FillInFileNameAsUTF8(&found, text, sizeof text)) CopyTextWithinSize(text, sizeof text, found.path);
        AlertTheUserWithThisMessage("Unable to read file:", text);
    }
    return 1;
}

int BXDataBaseMainContainer::CheckdataBaseStructureIntegrity()
{
    const size_t n = std::strlen(name);
    if (n < 1 || n > 254) SendCharMessage("@ name", static_cast<long>(n));
    if (parent) SendCharMessage("Par nod ! nil root");
    if (nodeType != kNodeFolder) SendCharMessage("Root not cont");
    if (alias) SendCharMessage("Alias on root");
    if (colorNumber < 0 || colorNumber > 255) SendCharMessage("Col out &&");
    if (markerNumber < 0 || markerNumber > 63) SendCharMessage("Mar out &&");
    if (!variableList) SendCharMessage("No var &&");
    if (objectList) SendCharMessage("Ob not nilr &&");
    return 1;
}

// ---- member worksheets ------------------------------------------------------------------------------

void BXDataBaseNode::TakeReadLists(SearchableBxNamedObjectList* variables, SearchableBxNamedObjectList* objects,
                                   int keep)
{
    variableList = variables;
    objectList = objects;
    if (keep) return;
    // A failed read leaves what it made: free it as the node frees its own lists.
    if (variableList) {
        for (int32_t i = 0; i < variableList->Howmany(); ++i)
            delete static_cast<BXSheetVariableObject*>(variableList->GetPointerToDataAbsolutePos(i));
        delete variableList;
        variableList = nullptr;
    }
    if (objectList) {
        for (int32_t i = 0; i < objectList->Howmany(); ++i)
            delete static_cast<ObjectParameters*>(objectList->GetPointerToDataAbsolutePos(i));
        delete objectList;
        objectList = nullptr;
    }
}

void BXDataBaseNode::TakeWindowState(ComRecordBetweenWindowAndData* state)
{
    colorNumber = state->colorIndex;
    markerNumber = state->markerNumber;
    markerSize = state->markerSize;
    if (state->pageFormat) {
        if (pageFormat) DisposeHandle(pageFormat);
        pageFormat = state->pageFormat;
        state->pageFormat = nullptr;
    }
    if (state->infoText) {
        if (notebook) DisposeHandle(notebook);
        notebook = state->infoText;
        state->infoText = nullptr;
    }
}

int BXDataBaseNode::InitialRead()
{
    if (nodeType != kNodeWorksheetFile || !fileObject || variableList || objectList) return 0;
    colorNumber = 0;
    markerNumber = 0;
    if (!fileObject->OpenBinaryFileForRead()) return 0;
    char head[39];
    int readOk = fileObject->NumberOfBytesInFile() >= static_cast<long>(sizeof head) &&
                 fileObject->FillBufferFromFile(0, sizeof head, head);
    if (!fileObject->CloseFile() || !readOk) return 0;
    if (std::memcmp(head, kOpenTag, 12) != 0 || std::memcmp(head + 26, kCloseTag, 13) != 0) return 0;
    char tag[15] = {};
    std::memcpy(tag, head + 12, 14);
    int version = 0;
    if (std::strcmp(tag, "BX_WS_MAC_0001") == 0) {
        version = 1;
    } else if (std::strcmp(tag, "BX_WS_MAC_0002") == 0) {
        version = 2;
    } else {
        tag[11] = '0';
        if (std::strcmp(tag, "BX_WS_MAC_1004") == 0 || std::strcmp(tag, "BX_WS_MAC_2004") == 0) version = 3;
    }
    if (!version) return 0;
    if (version == 3) return InitialReadForVersion2_0AndAbove();

    return ReadMemberWithWorksheetReader(version);
}

int BXDataBaseNode::InitialReadForVersion2_0AndAbove()
{
    if (nodeType != kNodeWorksheetFile || !fileObject || variableList || objectList) return 0;
    if (!ReadMemberWithWorksheetReader(3)) return 0;
    char text[kNodeNameLimit + 1];
    if (FillInFileNameAsUTF8(&fileSpec, text, sizeof text)) ChangeName(text);
    return 1;
}

// The worksheet reader of the version (1, 2, or 3 for the current one) over the node's
// file object, into lists the node then keeps, without the reader's own progress.
int BXDataBaseNode::ReadMemberWithWorksheetReader(int version)
{
    QuietWorksheetReading quiet;
    int ok = 0;
    BXDataSheet sheet(name, nullptr, nullptr, fileObject, &fileSpec, &ok);
    if (!ok) return 0;
    ComRecordBetweenWindowAndData state;
    InitComRecord(&state);
    int read = version == 1 ? sheet.ReadWorkSheet1(&state)
               : version == 2 ? sheet.ReadWorkSheet2(&state)
                              : sheet.ReadWorkSheet2_Version2(&state);
    int result = read == 1 ? 1 : 0;
    TakeReadLists(sheet.GetPointerToSheetsVariableList(), sheet.GetPointerToSheetsObjectList(), result);
    if (result) {
        // The older versions store no marker size.
        if (version != 3) state.markerSize = 0;
        TakeWindowState(&state);
    }
    DisposeComRecordContents(&state);
    return result;
}
