#pragma once
// Test fixtures written field by field from the published layouts: dBase tables (header,
// descriptors, terminator, records) and shapefile main files (the 100-byte header and
// polygon or polyline records with their boxes, part starts and points).
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace import_fixtures {

// The record count the records give.
constexpr int kCounted = INT32_MIN;

struct FieldSpec {
    std::string name;
    char type;
    int length, decimals;
};

// A table: the header, the descriptors, the terminator and the records (each given with
// its deletion flag as the first byte). headerLength and count override the computed ones.
inline std::vector<uint8_t> Table(const std::vector<FieldSpec>& fields, const std::vector<std::string>& records,
                                  int headerLength = -1, int count = kCounted, uint8_t version = 0x03,
                                  int recordLength = -1)
{
    std::vector<uint8_t> b(32, 0);
    int length = 1;
    for (const FieldSpec& f : fields) length += f.length;
    if (recordLength < 0) recordLength = length;
    if (headerLength < 0) headerLength = 32 + 32 * static_cast<int>(fields.size()) + 1;
    if (count == kCounted) count = static_cast<int>(records.size());
    b[0] = version;
    for (int k = 0; k < 4; ++k) b[4 + k] = static_cast<uint8_t>(static_cast<uint32_t>(count) >> (8 * k));
    b[8] = static_cast<uint8_t>(headerLength);
    b[9] = static_cast<uint8_t>(headerLength >> 8);
    b[10] = static_cast<uint8_t>(recordLength);
    b[11] = static_cast<uint8_t>(recordLength >> 8);
    for (const FieldSpec& f : fields) {
        std::vector<uint8_t> d(32, 0);
        std::memcpy(d.data(), f.name.data(), std::min<size_t>(f.name.size(), 10));
        d[11] = static_cast<uint8_t>(f.type);
        d[16] = static_cast<uint8_t>(f.length);
        d[17] = static_cast<uint8_t>(f.decimals);
        b.insert(b.end(), d.begin(), d.end());
    }
    b.push_back(0x0D);
    for (const std::string& r : records) b.insert(b.end(), r.begin(), r.end());
    return b;
}

// A field's text padded with blanks to its width (numbers go right-aligned).
inline std::string Padded(const std::string& text, size_t width, bool right = false)
{
    std::string t = text.substr(0, width);
    const std::string blanks(width - t.size(), ' ');
    return right ? blanks + t : t + blanks;
}

using XY = std::pair<double, double>;
using PartPoints = std::vector<XY>;

inline void Big(std::vector<uint8_t>* b, int32_t v)
{
    for (int k = 3; k >= 0; --k) b->push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k)));
}
inline void Little(std::vector<uint8_t>* b, int32_t v)
{
    for (int k = 0; k < 4; ++k) b->push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k)));
}
inline void Double(std::vector<uint8_t>* b, double x)
{
    uint64_t u;
    std::memcpy(&u, &x, 8);
    for (int k = 0; k < 8; ++k) b->push_back(static_cast<uint8_t>(u >> (8 * k)));
}

// The content of a polygon (5) or polyline (3) record with the parts' points; the box is
// the points' box.
inline std::vector<uint8_t> ShapeContent(const std::vector<PartPoints>& parts, int32_t type = 5)
{
    std::vector<uint8_t> c;
    Little(&c, type);
    double box[4] = {1e300, 1e300, -1e300, -1e300};
    int32_t points = 0;
    for (const PartPoints& p : parts)
        for (const XY& xy : p) {
            box[0] = std::min(box[0], xy.first);
            box[1] = std::min(box[1], xy.second);
            box[2] = std::max(box[2], xy.first);
            box[3] = std::max(box[3], xy.second);
            ++points;
        }
    if (points == 0) box[0] = box[1] = box[2] = box[3] = 0;
    for (double v : box) Double(&c, v);
    Little(&c, static_cast<int32_t>(parts.size()));
    Little(&c, points);
    int32_t first = 0;
    for (const PartPoints& p : parts) {
        Little(&c, first);
        first += static_cast<int32_t>(p.size());
    }
    for (const PartPoints& p : parts)
        for (const XY& xy : p) {
            Double(&c, xy.first);
            Double(&c, xy.second);
        }
    return c;
}

// A main file of the records' contents, numbered from 1, with the file length in its header.
inline std::vector<uint8_t> MainFile(const std::vector<std::vector<uint8_t>>& contents, int32_t type = 5)
{
    std::vector<uint8_t> b;
    Big(&b, 9994);
    b.resize(24, 0);
    size_t length = 100;
    for (const auto& c : contents) length += 8 + c.size();
    Big(&b, static_cast<int32_t>(length / 2));
    Little(&b, 1000);
    Little(&b, type);
    b.resize(100, 0);
    int32_t number = 1;
    for (const auto& c : contents) {
        Big(&b, number++);
        Big(&b, static_cast<int32_t>(c.size() / 2));
        b.insert(b.end(), c.begin(), c.end());
    }
    return b;
}

} // namespace import_fixtures
