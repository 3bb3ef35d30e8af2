/*
 * Packs what is known of a file or folder into a flat big-endian record and unpacks such records
 * again, along with foreign layouts that tell less. On the way out a path is examined with stat,
 * the findings go into a QuorelAliasInfo, and its bytes end up in a new handle. On the way in the
 * layouts are tried in turn until one fits. The readers fill a local value first and hand it over
 * at the end, so a record refused halfway leaves the caller's info as it was.
 */
#include "foundation/aliases/AliasRecord.h"

#include "platform/core/Memory.h"
#include "platform/core/TextConversion.h"

#include <sys/stat.h>

#include <cstring>
#include <vector>

namespace {

void Put16(std::string* b, uint16_t v)
{
    b->push_back(static_cast<char>(v >> 8));
    b->push_back(static_cast<char>(v & 0xFF));
}

void Put32(std::string* b, uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8) b->push_back(static_cast<char>((v >> s) & 0xFF));
}

void Put64(std::string* b, uint64_t v)
{
    for (int s = 56; s >= 0; s -= 8) b->push_back(static_cast<char>((v >> s) & 0xFF));
}

void PutText(std::string* b, const std::string& t)
{
    // The length counts bytes, not characters, and no terminator is stored: "abc" becomes 00 00 00
    // 03 61 62 63.
    Put32(b, static_cast<uint32_t>(t.size()));
    *b += t;
}

// A cursor over outside bytes: every read checks what is left first.
struct Reader {
    const uint8_t* p;
    size_t left;
    bool Take(size_t n, const uint8_t** out)
    {
        // Comparing the count with what is left, instead of adding it to the pointer, keeps a huge
        // count from wrapping around. A refused read moves nothing.
        if (n > left) return false;
        *out = p;
        p += n;
        left -= n;
        return true;
    }
    bool U8(uint8_t* v)
    {
        const uint8_t* q;
        if (!Take(1, &q)) return false;
        *v = q[0];
        return true;
    }
    bool U16(uint16_t* v)
    {
        const uint8_t* q;
        if (!Take(2, &q)) return false;
        *v = static_cast<uint16_t>((q[0] << 8) | q[1]);
        return true;
    }
    bool U32(uint32_t* v)
    {
        const uint8_t* q;
        if (!Take(4, &q)) return false;
        *v = (uint32_t(q[0]) << 24) | (uint32_t(q[1]) << 16) | (uint32_t(q[2]) << 8) | q[3];
        return true;
    }
    bool U64(uint64_t* v)
    {
        uint32_t hi, lo;
        if (!U32(&hi) || !U32(&lo)) return false;
        *v = (uint64_t(hi) << 32) | lo;
        return true;
    }
    bool Text(std::string* t)
    {
        uint32_t n;
        const uint8_t* q;
        // A length of 0 is accepted and gives an empty text. The length is tested before any byte
        // is copied, so a false count cannot cause a large allocation.
        if (!U32(&n) || n >= kQuorelAliasTextLimit || !Take(n, &q)) return false;
        t->assign(reinterpret_cast<const char*>(q), n);
        return IsValidUTF8(*t) && t->find('\0') == std::string::npos;
    }
};

// Names are later joined to a folder with a slash, so one that holds a slash, or is "..", could
// lead out of that folder.
bool GoodName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos && IsValidUTF8(name);
}

// The extra data of a Mac record: tagged, each a 16-bit tag, a 16-bit length and the
// bytes padded to an even count; tag 0xFFFF ends. Tag 14 is the Unicode name (a 16-bit
// count of UTF-16BE units), tag 18 the POSIX path.
void ReadMacExtras(const uint8_t* bytes, size_t size, size_t at, std::string* unicodeName, std::string* posixPath)
{
    Reader r{bytes + at, at <= size ? size - at : 0};
    for (int guard = 0; guard < 256; ++guard) {
        uint16_t tag, len;
        if (!r.U16(&tag) || !r.U16(&len) || tag == 0xFFFF) return;
        const uint8_t* data;
        if (!r.Take(len, &data)) return;
        // An entry of 5 bytes takes 6 in the record. Without the skip the next tag would be read
        // one byte too early.
        if (len & 1) {
            const uint8_t* pad;
            if (!r.Take(1, &pad)) return;
        }
        if (tag == 14 && len >= 2) {
            size_t count = (size_t(data[0]) << 8) | data[1];
            // The count must fit the entry: 10 bytes hold up to 4 units (2 + 2 * 4), and a count
            // of 5 drops this entry while the later ones are still read.
            if (2 + 2 * count > len) continue;
            std::u16string units;
            for (size_t i = 0; i < count; ++i) units.push_back(char16_t((data[2 + 2 * i] << 8) | data[3 + 2 * i]));
            std::string utf8;
            if (UTF16ToUTF8(units, &utf8)) *unicodeName = utf8;
        } else if (tag == 18) {
            posixPath->assign(reinterpret_cast<const char*>(data), len);
            size_t nul = posixPath->find('\0');
            if (nul != std::string::npos) posixPath->resize(nul);
        }
    }
}

} // namespace

std::string AliasLeafOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string MakeQuorelAliasBytes(const QuorelAliasInfo& info)
{
    std::string b = "QALI";
    // The order of the fields from here on is the order ReadQuorelAliasBytes reads them in. With
    // three empty texts the record is 43 bytes long: 7 up to the kind, 12 for the text lengths and
    // 24 for the numbers.
    Put16(&b, kQuorelAliasVersion);
    b.push_back(static_cast<char>(info.kind ? 1 : 0));
    PutText(&b, info.name);
    PutText(&b, info.relativePath);
    PutText(&b, info.absolutePath);
    Put64(&b, info.device);
    Put64(&b, info.inode);
    Put64(&b, info.fileNumber);
    return b;
}

int ReadQuorelAliasBytes(const uint8_t* bytes, size_t size, QuorelAliasInfo* info)
{
    if (!bytes || !info || size < 4 || memcmp(bytes, "QALI", 4) != 0) return 0;
    Reader r{bytes + 4, size - 4};
    QuorelAliasInfo got;
    uint16_t version;
    if (!r.U16(&version) || version < 1 || version > kQuorelAliasVersion || !r.U8(&got.kind) || got.kind > 1)
        return 0;
    if (!r.Text(&got.name) || !r.Text(&got.relativePath) || !r.Text(&got.absolutePath)) return 0;
    if (!r.U64(&got.device) || !r.U64(&got.inode)) return 0;
    if (version >= 2 && !r.U64(&got.fileNumber)) return 0;
    // Bytes left over also make the record invalid, so a version 1 record with 8 more bytes at its
    // end is refused.
    if (r.left != 0) return 0;
    if (!GoodName(got.name)) return 0;
    // Zeros in both fields mean that no identity was recorded; SameIdentity then matches nothing
    // instead of comparing zeros with real files.
    got.hasIdentity = got.inode != 0 || got.fileNumber != 0;
    *info = got;
    return 1;
}

int ReadMacAliasTargetName(const uint8_t* bytes, size_t size, std::string* name)
{
    if (!bytes || !name) return 0;
    Reader r{bytes, size};
    uint32_t userType;
    uint16_t recordSize, version;
    if (!r.U32(&userType) || !r.U16(&recordSize) || !r.U16(&version)) return 0;
    if (recordSize < 8 || recordSize > size) return 0;
    size = recordSize;  // nothing past the stated record is read
    std::string fixedName, unicodeName, posixPath;
    if (version == 2) {
        // Fixed part: the file name is a length byte and 63 bytes at offset 50; the
        // extra data starts at 150.
        if (size >= 114) {
            // The field ends at 50 + 1 + 63 = 114, which is what the size test asks for. A length
            // of 0 or above 63 leaves this name empty, and another source has to supply it.
            size_t n = bytes[50];
            if (n > 0 && n <= 63) fixedName = MacRomanToUTF8(std::string_view(reinterpret_cast<const char*>(bytes + 51), n));
        }
        ReadMacExtras(bytes, size, 150, &unicodeName, &posixPath);
    } else if (version == 3) {
        ReadMacExtras(bytes, size, 58, &unicodeName, &posixPath);
    } else {
        return 0;
    }
    std::string pick = !unicodeName.empty() ? unicodeName : !fixedName.empty() ? fixedName : AliasLeafOf(posixPath);
    // A Mac name may hold '/', shown as ':' by the POSIX side.
    for (char& c : pick)
        if (c == '/') c = ':';
    // Tested after the exchange above, since a slash would fail here: "A/B" has become "A:B" and
    // passes.
    if (!GoodName(pick)) return 0;
    *name = pick;
    return 1;
}

int ReadAnyAliasRecord(const uint8_t* bytes, size_t size, QuorelAliasInfo* info)
{
    if (!bytes || !info) return 0;
    if (ReadQuorelAliasBytes(bytes, size, info)) return 1;
    QuorelAliasInfo got;
    // A Mac record fills in the name alone; kind, paths and identity keep their defaults, so the
    // target has to be found by name.
    if (ReadMacAliasTargetName(bytes, size, &got.name)) {
        *info = got;
        return 1;
    }
    return 0;
}

int ReadAnyAliasRecord(AliasHandle alias, QuorelAliasInfo* info)
{
    if (!alias || !*alias || !info || !PlatformIsValidHandle(reinterpret_cast<Handle>(alias))) return 0;
    Size size = GetHandleSize(reinterpret_cast<Handle>(alias));
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(*alias);
    if (ReadAnyAliasRecord(bytes, static_cast<size_t>(size), info)) return 1;
    // The platform's own path record.
    QuorelAliasInfo got;
    if (!PlatformGetAliasPaths(alias, &got.absolutePath, &got.relativePath)) return 0;
    got.name = AliasLeafOf(got.absolutePath);
    if (!GoodName(got.name)) return 0;
    *info = got;
    return 1;
}

OSErr DescribeAliasTarget(const char* fromPath, const char* targetPath, QuorelAliasInfo* info)
{
    if (!targetPath || !targetPath[0] || !info) return paramErr;
    struct stat st;
    // stat follows a symbolic link, so the kind, device and inode are those of the file behind it,
    // while the name stays the link's own.
    if (stat(targetPath, &st) != 0) return fnfErr;
    QuorelAliasInfo got;
    got.absolutePath = targetPath;
    got.name = AliasLeafOf(got.absolutePath);
    if (!GoodName(got.name) || got.absolutePath.size() >= kQuorelAliasTextLimit) return paramErr;
    got.kind = S_ISDIR(st.st_mode) ? 1 : 0;
    if (fromPath && fromPath[0]) got.relativePath = AliasRelativePath(AliasFolderOf(fromPath), got.absolutePath);
    got.device = static_cast<uint64_t>(st.st_dev);
    got.inode = static_cast<uint64_t>(st.st_ino);
    if (got.kind == 0) got.fileNumber = PlatformEnsureFileNumber(targetPath);
    got.hasIdentity = true;
    *info = got;
    return noErr;
}

namespace {

// After any failure past the first test *alias is null; on success it holds a new handle that
// belongs to the caller.
OSErr MakeHandle(const char* fromPath, const char* targetPath, AliasHandle* alias)
{
    if (!alias) return paramErr;
    *alias = nullptr;
    QuorelAliasInfo info;
    OSErr e = DescribeAliasTarget(fromPath, targetPath, &info);
    if (e != noErr) return e;
    std::string b = MakeQuorelAliasBytes(info);
    Handle h = nullptr;
    e = PtrToHand(b.data(), &h, static_cast<long>(b.size()));
    if (e != noErr) return e;
    *alias = reinterpret_cast<AliasHandle>(h);
    return noErr;
}

} // namespace

OSErr QuorelNewAlias(const FSSpec* fromFile, const FSSpec* target, AliasHandle* alias)
{
    return MakeHandle(fromFile ? fromFile->path : nullptr, target ? target->path : nullptr, alias);
}

OSErr QuorelFSNewAlias(const FSRef* fromFile, const FSRef* target, AliasHandle* alias)
{
    return MakeHandle(fromFile ? fromFile->path : nullptr, target ? target->path : nullptr, alias);
}

OSErr QuorelUpdateAlias(const FSSpec* fromFile, const FSSpec* target, AliasHandle alias, Boolean* wasChanged)
{
    if (wasChanged) *wasChanged = false;
    if (!alias || !target || !PlatformIsValidHandle(reinterpret_cast<Handle>(alias))) return paramErr;
    AliasHandle fresh = nullptr;
    // The new record is built in full first; if that fails, the old one in the handle is still
    // untouched.
    OSErr e = QuorelNewAlias(fromFile, target, &fresh);
    if (e != noErr) return e;
    return PlatformReplaceAliasRecord(alias, fresh, wasChanged);
}
