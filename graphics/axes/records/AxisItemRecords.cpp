// The flat forms of an axis item: the record of older viewer files (on a FileObject at an
// explicit position, between a begin tag and an end tag) and the record of the axis
// preference file (at the mark of an open file, after a version number). Both hold the same
// elements, written field by field in little-endian order.
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/TernaryImageCodec.h"
#include "platform/core/TextConversion.h"
#include "platform/files/Files.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr int32_t kLongestText = 255;
constexpr size_t kBaseFixedSize = 30 + 8 + 12 + 56 + 20 + 12;
constexpr size_t kExtension1FirstSize = 10 + 6;
constexpr size_t kExtension1LastSize = 2 + 16;
constexpr size_t kExtension2Size = 4 + 16 + 6 + 256 + 11;

enum RecordVersion { kBaseOnly = 0, kVersion1_1 = 1, kVersion1_55 = 2 };

// Appends little-endian fields to a growing byte buffer.
class Sink {
public:
    std::vector<uint8_t> bytes;
    axis_image::Writer Reserve(size_t n)
    {
        const size_t at = bytes.size();
        bytes.resize(at + n, 0);
        return axis_image::Writer(bytes.data() + at);
    }
    // A text element: 32-bit length and the bytes, no terminator. Texts over 255 bytes are
    // cut at a character boundary so that every reader can take them back.
    void Text(const char* text)
    {
        const size_t n = text == nullptr ? 0 : UTF8CutLength(text, kLongestText);
        axis_image::Writer w = Reserve(4 + n);
        w.I32(0, static_cast<int32_t>(n));
        if (n > 0) std::memcpy(bytes.data() + bytes.size() - n, text, n);
    }
};

// Where a record is read from: a FileObject at a position, or an open file at its mark.
class Source {
public:
    virtual ~Source() = default;
    // Exactly n bytes, or 0.
    virtual int Bytes(void* dst, long n) = 0;
    // Bytes left behind the current place; negative when unknown.
    virtual long Left() = 0;
    virtual int Skip(long n) = 0;

    int I32(int32_t* v)
    {
        uint8_t b[4];
        if (!Bytes(b, 4)) return 0;
        *v = axis_image::Reader(b).I32(0);
        return 1;
    }
    // A text element. Answers 0 when the element is broken (short, negative length or one
    // that runs past the data); otherwise 1 with *text the new text, or null for a length
    // of 0 and for an over-long text, whose bytes are passed over so later fields stay in
    // step.
    int Text(std::unique_ptr<char[]>* text)
    {
        text->reset();
        int32_t length = 0;
        if (!I32(&length) || length < 0) return 0;
        if (length == 0) return 1;
        const long left = Left();
        if (left < 0 || length > left) return 0;
        if (length > kLongestText) return Skip(length);
        text->reset(new (std::nothrow) char[static_cast<size_t>(length) + 1]);
        if (!*text) return 0;
        if (!Bytes(text->get(), length)) return 0;
        (*text)[length] = 0;
        return 1;
    }
};

class FileObjectSource : public Source {
public:
    FileObjectSource(FileObject* file, long start) : file_(file), position(start) {}
    int Bytes(void* dst, long n) override
    {
        if (n > Left()) return 0;
        if (!file_->FillBufferFromFile(position, n, dst)) return 0;
        position += n;
        return 1;
    }
    long Left() override { return file_->NumberOfBytesInFile() - position; }
    int Skip(long n) override
    {
        if (n > Left()) return 0;
        position += n;
        return 1;
    }

private:
    FileObject* file_;

public:
    long position;
};

class OpenFileSource : public Source {
public:
    explicit OpenFileSource(short refNum) : ref_(refNum) {}
    int Bytes(void* dst, long n) override
    {
        if (n == 0) return 1;
        long count = n;
        return FSRead(ref_, &count, dst) == noErr && count == n;
    }
    long Left() override
    {
        long end = 0, mark = 0;
        if (GetEOF(ref_, &end) != noErr || GetFPos(ref_, &mark) != noErr) return -1;
        return end - mark;
    }
    int Skip(long n) override
    {
        long mark = 0;
        if (GetFPos(ref_, &mark) != noErr) return 0;
        return SetFPos(ref_, fsFromStart, mark + n) == noErr;
    }

private:
    short ref_;
};

int ReadFixed(Source* in, std::vector<uint8_t>* bytes, size_t n)
{
    bytes->assign(n, 0);
    return in->Bytes(bytes->data(), static_cast<long>(n));
}

const char kBeginBase[] = "<AxispropertyItem Begin>";
const char kBegin1_1[] = "<AxispropertyItem 1.1 Begin>";
const char kBegin1_55[] = "<AxispropertyItem 1.55 Begin>";
const char kEndTag[] = "<AxispropertyItem End>";

} // namespace

// Reaches the item's fields for the two flat forms.
struct AxisItemFlatAccess {
    static void Write(const AxisPropertyItem& r, Sink* s);
    static int Read(AxisPropertyItem* r, Source* in, int version);
};

void AxisItemFlatAccess::Write(const AxisPropertyItem& r, Sink* s)
{
    s->Text(r.title);
    s->Text(r.titleFontName);
    s->Text(r.labelFontName);

    axis_image::Writer w = s->Reserve(kBaseFixedSize);
    const RGBColor colours[5] = {r.majorColor, r.minorColor, r.labelColor, r.titleColor, r.axisColor};
    for (int i = 0; i < 5; ++i) w.Colour(6 * i, colours[i]);
    w.I32(30, r.titleStyle);
    w.I32(34, r.labelStyle);
    const uint8_t small[12] = {r.axisLinePen,   r.majorTickPen,   r.majorGridPen,       r.minorTickPen,
                               r.minorGridPen,  r.titlePointSize, r.labelPointSize,     r.numberOfMinorTicks,
                               r.labelState,    r.titleState,     r.axisState,          r.reversed};
    for (int i = 0; i < 12; ++i) w.U8(38 + i, small[i]);
    const double doubles[7] = {r.maximum,    r.minimum,         r.step,           r.titleAngle,
                               r.labelAngle, r.majorTickLength, r.minorTickLength};
    for (int i = 0; i < 7; ++i) w.F64(50 + 8 * i, doubles[i]);
    const int32_t codes[5] = {r.scale, r.majorTickType, r.minorTickType, r.majorGridType, r.minorGridType};
    for (int i = 0; i < 5; ++i) w.I32(106 + 4 * i, codes[i]);
    // The three bytes after the flag byte carry nothing and are written as zeros.
    w.U8(126, r.labelFormat.formatFlags);
    w.I32(130, r.labelFormat.decimals);
    w.I32(134, r.labelFormat.kind);

    w = s->Reserve(kExtension1FirstSize);
    const int16_t offsets[5] = {r.axisOffset, r.titleOffsetX, r.titleOffsetY, r.labelOffsetX, r.labelOffsetY};
    for (int i = 0; i < 5; ++i) w.I16(2 * i, offsets[i]);
    const int8_t flags[6] = {r.standardScientificFormat, r.formatSetByUser, r.synchronized,
                             r.leadingZero,              r.prefixFlag,      r.suffixFlag};
    for (int i = 0; i < 6; ++i) w.U8(10 + i, static_cast<uint8_t>(flags[i]));
    s->Text(r.labelPrefix);
    s->Text(r.labelSuffix);
    w = s->Reserve(kExtension1LastSize);
    w.U8(0, static_cast<uint8_t>(r.titleDefinedByUser));
    w.U8(1, static_cast<uint8_t>(r.rangeDefinedByUser));
    w.F64(2, r.minimumStart);
    w.F64(10, r.maximumStop);

    w = s->Reserve(kExtension2Size);
    w.I32(0, r.whichAxis);
    w.F64(4, r.shadowTransparency);
    w.F64(12, r.axisFixedPosition);
    w.Colour(20, r.shadowColor);
    w.Text(26, r.customDateFormat, sizeof r.customDateFormat);
    const uint8_t last[11] = {r.titleShadow,     r.labelShadow,         r.shadowPosition, r.alternateLabelPosition,
                              r.skipThousandSeparator, r.dateTimeFormatNumber, r.skipEveryWhichLabel,
                              r.mainAxisType,    r.lineFlags,           r.logLabelBehaviour, r.gridToEdges};
    for (int i = 0; i < 11; ++i) w.U8(282 + i, last[i]);
}

// Reads elements 1 to 20 (those of the version) into r, a fresh scratch item whose fields
// of missing sections keep the values of a new item.
int AxisItemFlatAccess::Read(AxisPropertyItem* r, Source* in, int version)
{
    std::unique_ptr<char[]> texts[3];
    for (auto& text : texts)
        if (!in->Text(&text)) return 0;
    const char* fallback[3] = {"", "Helvetica", "Helvetica"};
    char** slots[3] = {&r->title, &r->titleFontName, &r->labelFontName};
    for (int i = 0; i < 3; ++i) {
        // A stored text that starts with a terminator is empty, as one of length 0 is: both
        // take the fallback, so that an empty font name written back reads as it did.
        const bool empty = !texts[i] || !texts[i][0];
        AxisPropertyItem::ReplaceOwnText(slots[i], empty ? fallback[i] : texts[i].get());
        if (*slots[i] == nullptr) {
            SendCharMessage("@ ff44rrtt55");
            return 0;
        }
    }

    std::vector<uint8_t> bytes;
    if (!ReadFixed(in, &bytes, kBaseFixedSize)) return 0;
    axis_image::Reader d(bytes.data());
    RGBColor* colours[5] = {&r->majorColor, &r->minorColor, &r->labelColor, &r->titleColor, &r->axisColor};
    for (int i = 0; i < 5; ++i) *colours[i] = d.Colour(6 * i);
    r->titleStyle = d.I32(30);
    r->labelStyle = d.I32(34);
    uint8_t* small[12] = {&r->axisLinePen,    &r->majorTickPen,   &r->majorGridPen,   &r->minorTickPen,
                          &r->minorGridPen,   &r->titlePointSize, &r->labelPointSize, &r->numberOfMinorTicks,
                          &r->labelState,     &r->titleState,     &r->axisState,      &r->reversed};
    for (int i = 0; i < 12; ++i) *small[i] = d.U8(38 + i);
    double* doubles[7] = {&r->maximum,    &r->minimum,         &r->step,           &r->titleAngle,
                          &r->labelAngle, &r->majorTickLength, &r->minorTickLength};
    for (int i = 0; i < 7; ++i) *doubles[i] = d.F64(50 + 8 * i);
    r->scale = static_cast<AxisScale>(d.I32(106));
    r->majorTickType = static_cast<AxisTickType>(d.I32(110));
    r->minorTickType = static_cast<AxisTickType>(d.I32(114));
    r->majorGridType = d.I32(118);
    r->minorGridType = d.I32(122);
    r->labelFormat.formatFlags = d.U8(126);
    r->labelFormat.decimals = d.I32(130);
    r->labelFormat.kind = d.I32(134);

    if (version == kBaseOnly) {
        // Without the first extension the record holds no label start and stop: the range
        // itself stands for them.
        r->minimumStart = r->minimum;
        r->maximumStop = r->maximum;
        return 1;
    }
    if (!ReadFixed(in, &bytes, kExtension1FirstSize)) return 0;
    d = axis_image::Reader(bytes.data());
    int16_t* offsets[5] = {&r->axisOffset, &r->titleOffsetX, &r->titleOffsetY, &r->labelOffsetX, &r->labelOffsetY};
    for (int i = 0; i < 5; ++i) *offsets[i] = d.I16(2 * i);
    int8_t* flags[6] = {&r->standardScientificFormat, &r->formatSetByUser, &r->synchronized,
                        &r->leadingZero,              &r->prefixFlag,      &r->suffixFlag};
    for (int i = 0; i < 6; ++i) *flags[i] = static_cast<int8_t>(d.U8(10 + i));
    std::unique_ptr<char[]> prefix, suffix;
    if (!in->Text(&prefix) || !in->Text(&suffix)) return 0;
    // No text leaves none.
    r->SetAxisLabelPrefix(prefix.get());
    r->SetAxisLabelSuffix(suffix.get());
    if (!ReadFixed(in, &bytes, kExtension1LastSize)) return 0;
    d = axis_image::Reader(bytes.data());
    r->titleDefinedByUser = static_cast<int8_t>(d.U8(0));
    r->rangeDefinedByUser = static_cast<int8_t>(d.U8(1));
    r->minimumStart = d.F64(2);
    r->maximumStop = d.F64(10);
    if (version == kVersion1_1) return 1;

    if (!ReadFixed(in, &bytes, kExtension2Size)) return 0;
    d = axis_image::Reader(bytes.data());
    r->whichAxis = static_cast<WhichAxisAreWeGoingToDraw>(d.I32(0));
    r->shadowTransparency = d.F64(4);
    r->axisFixedPosition = d.F64(12);
    r->shadowColor = d.Colour(20);
    d.Text(26, r->customDateFormat, sizeof r->customDateFormat);
    uint8_t* last[11] = {&r->titleShadow,  &r->labelShadow,         &r->shadowPosition, &r->alternateLabelPosition,
                         &r->skipThousandSeparator, &r->dateTimeFormatNumber, &r->skipEveryWhichLabel,
                         &r->mainAxisType, &r->lineFlags,           &r->logLabelBehaviour, &r->gridToEdges};
    for (int i = 0; i < 11; ++i) *last[i] = d.U8(282 + i);
    return 1;
}

AxisPropertyItem* AxisPropertyItem::MakeFlatReadScratch() const
{
    // The scratch starts as a new item; fields neither flat form stores keep this item's.
    AxisPropertyItem* scratch = new (std::nothrow) AxisPropertyItem;
    if (scratch != nullptr) {
        scratch->largerFillColor = largerFillColor;
        scratch->smallerFillColor = smallerFillColor;
        scratch->onlyPositiveValuesOnLabels = onlyPositiveValuesOnLabels;
    }
    return scratch;
}

int AxisPropertyItem::Save(FileObject* file, long* position)
{
    if (file == nullptr || position == nullptr) return 0;
    Sink s;
    AxisItemFlatAccess::Write(*this, &s);
    if (!file->WriteBufferToFile(*position, s.bytes.data(), static_cast<long>(s.bytes.size()))) return 0;
    *position += static_cast<long>(s.bytes.size());
    return 1;
}

int AxisPropertyItem::ReadAxisPropertyItem(FileObject* file, long* position, long* absent)
{
    if (file == nullptr || position == nullptr || absent == nullptr) return 0;
    FileObjectSource in(file, *position);
    int32_t first = 0;
    if (!in.I32(&first)) {
        SendCharMessage("@ rrrlx5");
        return 0;
    }
    if (first == 0) {
        *absent = 1;
        *position = in.position;
        return 1;
    }
    *absent = 0;
    in.position -= 4;

    std::unique_ptr<char[]> tag;
    if (!in.Text(&tag) || !tag) {
        SendCharMessage("@ rrrlx5");
        return 0;
    }
    int version;
    if (std::strcmp(tag.get(), kBegin1_55) == 0)
        version = kVersion1_55;
    else if (std::strcmp(tag.get(), kBegin1_1) == 0)
        version = kVersion1_1;
    else if (std::strcmp(tag.get(), kBeginBase) == 0)
        version = kBaseOnly;
    else {
        SendCharMessage("@ AsrrQrlx5");
        return 0;
    }
    std::unique_ptr<AxisPropertyItem> read(MakeFlatReadScratch());
    if (!read || !AxisItemFlatAccess::Read(read.get(), &in, version)) return 0;
    if (!in.Text(&tag) || !tag || std::strcmp(tag.get(), kEndTag) != 0) {
        SendCharMessage("@ rrrlx5");
        return 0;
    }
    AdoptReadItem(read.get());
    *position = in.position;
    return 1;
}

int AxisPropertyItem::Save(short refNum)
{
    Sink s;
    axis_image::Writer w = s.Reserve(4);
    w.I32(0, 2);
    AxisItemFlatAccess::Write(*this, &s);
    long count = static_cast<long>(s.bytes.size());
    return FSWrite(refNum, &count, s.bytes.data()) == noErr && count == static_cast<long>(s.bytes.size());
}

int AxisPropertyItem::ReadAxisPropertyItem(short refNum)
{
    OpenFileSource in(refNum);
    int32_t version = 0;   // any value: it is not examined
    if (!in.I32(&version)) return 0;
    std::unique_ptr<AxisPropertyItem> read(MakeFlatReadScratch());
    if (!read || !AxisItemFlatAccess::Read(read.get(), &in, kVersion1_55)) return 0;
    AdoptReadItem(read.get());
    return 1;
}
