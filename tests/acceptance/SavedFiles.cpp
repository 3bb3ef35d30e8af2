/*
 * Turns files on disk into plain values that a test can compare. The worksheet and block checks
 * first load the whole file through Slurp, while the PNG check needs just the leading 24 bytes and
 * the PDF check goes through the platform's page functions. Worksheet parsing runs through Reader,
 * whose bounds-checked reads let offsets taken from the file be followed without trusting them.
 * The readers that take an error pointer return false and put a message naming the path there; the
 * two stat helpers answer -1 instead.
 */
#include "tests/acceptance/SavedFiles.h"

#include "platform/testing/PdfPageCount.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

bool Slurp(const std::string& path, std::vector<unsigned char>* bytes, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    // Stream buffer iterators take raw bytes; formatted extraction would skip bytes that look like
    // white space.
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Big-endian fields at checked offsets: every read fails once past the end.
class Reader {
public:
    // Keeps a reference, so the vector must outlive the Reader and stay unchanged while it is in
    // use.
    explicit Reader(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}
    // Subtracting from the size, rather than adding at and length, keeps a huge offset from
    // wrapping round to a small sum that would pass.
    bool Fits(uint64_t at, uint64_t length) const { return at <= bytes_.size() && length <= bytes_.size() - at; }
    bool U(uint64_t at, int width, uint64_t* value) const
    {
        if (!Fits(at, static_cast<uint64_t>(width))) return false;
        uint64_t v = 0;
        // Bytes 00 00 01 2C give 1, then 1 * 256 + 44 = 300, whatever the byte order of the host.
        for (int i = 0; i < width; ++i) v = v << 8 | bytes_[at + i];
        *value = v;
        return true;
    }
    bool I32(uint64_t at, int32_t* value) const
    {
        uint64_t v = 0;
        if (!U(at, 4, &v)) return false;
        *value = static_cast<int32_t>(static_cast<uint32_t>(v));
        return true;
    }
    bool F64(uint64_t at, double* value) const
    {
        uint64_t v = 0;
        if (!U(at, 8, &v)) return false;
        // U has already put the bytes in host order, so copying the bit pattern gives the double;
        // a numeric cast would convert the integer instead.
        std::memcpy(value, &v, sizeof v);
        return true;
    }
    // Makes no check of its own: callers must have proved with Fits or U that the range lies in
    // the file.
    std::string Text(uint64_t at, uint64_t length) const
    {
        return std::string(reinterpret_cast<const char*>(bytes_.data() + at), length);
    }

private:
    const std::vector<unsigned char>& bytes_;
};

std::string Trimmed(std::string s)
{
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    return s;
}

} // namespace

// Fills columns in file order. They are cleared once the counts are accepted, so a failure before
// that leaves the caller's old content and a later one leaves the columns read so far; use them
// only after true.
bool ReadWorksheetFile(const std::string& path, std::vector<WorksheetColumn>* columns, std::string* error)
{
    std::vector<unsigned char> bytes;
    if (!Slurp(path, &bytes, error)) return false;
    const Reader r(bytes);
    const std::string header = "<FileFormat>BX_WS_MAC_2004</FileFormat>";
    // The minimum of 413 bytes covers the header comparison and both counts, which is why the
    // results of the two I32 calls below can be ignored. The header text is 39 bytes long, so the
    // counts follow it directly.
    if (bytes.size() < 413 || std::memcmp(bytes.data(), header.data(), header.size()) != 0) {
        *error = path + " is no worksheet file of the current version (" + std::to_string(bytes.size()) + " bytes)";
        return false;
    }
    int32_t n = 0, m = 0;
    r.I32(39, &n);
    r.I32(43, &m);
    // Three tables of n offsets and one of m, 8 bytes each. The sign tests come first because a
    // negative count would become a huge unsigned number in the sum.
    if (n < 0 || m < 0 || !r.Fits(413, 24ull * n + 8ull * m)) {
        *error = path + ": impossible counts of " + std::to_string(n) + " variables and " + std::to_string(m) + " objects";
        return false;
    }
    // Finds entry i of a table, both counted from 0. With n = 2, the name of the first variable is
    // at 413 + 8 * (1 * 2 + 0) = 429. The Fits test above covers these reads, so the result of U
    // is not looked at.
    auto offset = [&](int table, int i) {
        uint64_t v = 0;
        r.U(413 + 8ull * (static_cast<uint64_t>(table) * n + i), 8, &v);
        return v;
    };
    columns->clear();
    for (int i = 0; i < n; ++i) {
        WorksheetColumn c;
        const uint64_t data = offset(0, i), name = offset(1, i), description = offset(2, i);
        int32_t k = 0;
        // I32 succeeding proves that name + 4 is within the file, so the sum cannot wrap when Fits
        // uses it.
        if (!r.I32(name, &k) || k < 0 || !r.Fits(name + 4, static_cast<uint64_t>(k))) {
            *error = path + ": the name of variable " + std::to_string(i + 1) + " lies outside the file";
            return false;
        }
        c.name = Trimmed(r.Text(name + 4, static_cast<uint64_t>(k)));
        uint64_t code = 0, storage = 0;
        // A length of at least 2 is needed for the type code and storage byte to belong to this
        // packet.
        if (!r.I32(description, &k) || k < 2 || !r.U(description + 4, 1, &code) || !r.U(description + 5, 1, &storage)) {
            *error = path + ": the description of " + c.name + " lies outside the file";
            return false;
        }
        c.mainType = static_cast<int>(code);
        c.storage = static_cast<int>(storage);
        int32_t block = 0, count = 0;
        // The block length includes its own count field, hence at least 4. Three doubles make a
        // block of 4 + 24 = 28 bytes.
        if (!r.I32(data, &block) || block < 4 || !r.Fits(data + 4, static_cast<uint64_t>(block)) ||
            !r.I32(data + 4, &count) || count < 0) {
            *error = path + ": the values of " + c.name + " lie outside the file";
            return false;
        }
        uint64_t at = data + 8;
        // For that block of 28, end is data + 32 and the values start at data + 8, leaving exactly
        // 24 bytes. Values are held to this end, not just to the end of the file, so a wrong count
        // cannot run into the next packet.
        const uint64_t end = data + 4 + static_cast<uint64_t>(block);
        for (int32_t v = 0; v < count; ++v) {
            // Storage 0 fills numbers; any other kind is read as length-prefixed texts.
            if (c.storage == 0) {
                double value = 0;
                if (at + 8 > end || !r.F64(at, &value)) {
                    *error = path + ": value " + std::to_string(v + 1) + " of " + c.name + " runs past its block";
                    return false;
                }
                c.numbers.push_back(value);
                at += 8;
            } else {
                uint64_t length = 0;
                if (at + 2 > end || !r.U(at, 2, &length) || at + 2 + length > end) {
                    *error = path + ": text " + std::to_string(v + 1) + " of " + c.name + " runs past its block";
                    return false;
                }
                c.texts.push_back(r.Text(at + 2, length));
                at += 2 + length;
            }
        }
        columns->push_back(c);
    }
    return true;
}

bool BlockFileIsWhole(const std::string& path, std::string* error)
{
    std::vector<unsigned char> bytes;
    if (!Slurp(path, &bytes, error)) return false;
    static const char kStart[] = "<FileFormat>";
    // 20 is the 12 bytes of the start tag plus the 8 of the end mark, so the two cannot overlap
    // and size() - 8 below cannot wrap. The - 1 leaves out the string's closing zero.
    if (bytes.size() < 20 || std::memcmp(bytes.data(), kStart, sizeof kStart - 1) != 0) {
        *error = path + " does not start as a block file (" + std::to_string(bytes.size()) + " bytes)";
        return false;
    }
    for (size_t i = bytes.size() - 8; i < bytes.size(); ++i)
        if (bytes[i] != 0xFF) {
            *error = path + " lacks the end mark of a whole block file (" + std::to_string(bytes.size()) + " bytes)";
            return false;
        }
    return true;
}

bool ReadPNGSize(const std::string& path, int* width, int* height, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    // A file that cannot be opened fails here too, with the same message as a short one.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) {
        *error = path + " is shorter than a PNG header";
        return false;
    }
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // After the 8 signature bytes come a 4-byte chunk length and the chunk type at 12, which puts
    // width at 16 and height at 20.
    if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) {
        *error = path + " is no PNG file";
        return false;
    }
    auto u32 = [&](int at) {
        // The top byte is widened to unsigned before its shift, since shifting a promoted int by
        // 24 could reach the sign bit. Bytes 00 00 02 80 give 640.
        return static_cast<int>(static_cast<uint32_t>(head[at]) << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]);
    };
    *width = u32(16);
    *height = u32(20);
    return true;
}

bool ReadPDFPages(const std::string& path, int* pages, double* width, double* height, std::string* error)
{
    *pages = PDFFilePageCount(path.c_str());
    if (*pages < 0) {
        *error = path + " is no PDF file that poppler reads";
        return false;
    }
    *width = *height = 0;
    // A document without pages succeeds with a size of 0 by 0, because there is no page 0 to ask
    // about.
    if (*pages > 0 && !PDFFilePageSize(path.c_str(), 0, width, height)) {
        *error = path + ": the size of its first page cannot be read";
        return false;
    }
    return true;
}

long long FileSize(const std::string& path)
{
    struct stat s;
    // Any failure of stat gives -1, not just a missing file; an existing empty file gives 0.
    return stat(path.c_str(), &s) == 0 ? static_cast<long long>(s.st_size) : -1;
}

double FileChangeTime(const std::string& path)
{
    struct stat s;
    if (stat(path.c_str(), &s) != 0) return -1;
    // 10 s and 500000000 ns give 10.5. At present-day epoch values a double resolves about a
    // quarter of a microsecond, so changes closer together than that may compare equal.
    return static_cast<double>(s.st_mtim.tv_sec) + s.st_mtim.tv_nsec / 1e9;
}
