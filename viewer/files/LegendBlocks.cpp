// The legend blocks and the global flags block: one leaf list per record drives both the
// writer and the reader, so the two cannot drift apart.
#include "viewer/files/LegendBlocks.h"

#include "foundation/globals/GlobalFlags.h"
#include "graphics/primitives/records/LegendRecords.h"
#include "viewer/files/LeafStream.h"

#include <cstdint>

namespace {

// The ten manual entries of the bubble and colour-bar legends, "E0" to "E9".
int EntryLeaves(LeafStream& s, char (&entries)[kLegendLevelSlots][kLegendLevelTextSize])
{
    // The index ties a slot to its leaf name, so entry 3 travels as "E3". If kLegendLevelSlots
    // grew past ten, the missing names would be null pointers, which a LeafStream takes as bare
    // leaves.
    static const char* const kNames[kLegendLevelSlots] = {"E0", "E1", "E2", "E3", "E4",
                                                          "E5", "E6", "E7", "E8", "E9"};
    // Every slot travels, whatever entry count the record holds, so the block's size does not
    // depend on how many entries are in use.
    for (int i = 0; i < kLegendLevelSlots; ++i)
        if (!s.Text(kNames[i], entries[i], kLegendLevelTextSize)) return 0;
    return 1;
}

// The standard and vector legends share one layout; only the font leaf's name differs.
template <class Record>
int BoxLegendBlock(LeafStream& s, const char* block, const char* fontLeaf, Record* r, uint32_t* thickness,
                   uint32_t* flags)
{
    // The array is filled from the record in both directions, and a read then overwrites it. The
    // order here is the order in the file, and the store-back below must use the same indexes.
    int32_t a[5] = {static_cast<int32_t>(*thickness), r->textSize, static_cast<int32_t>(*flags), r->fillBackground,
                    r->textStyle};
    RGBColor b[3] = {r->frameColour, r->fillColour, r->textColour};
    if (!s.Begin(block) || !s.Longs("a", a, 5)) return 0;
    // The integers are stored before the colours are asked for, so a failure at "b" leaves them
    // with their new values.
    if (!s.Writing()) {
        *thickness = static_cast<uint32_t>(a[0]);
        r->textSize = a[1];
        *flags = static_cast<uint32_t>(a[2]);
        r->fillBackground = a[3];
        r->textStyle = a[4];
    }
    if (!s.Colours("b", b, 3)) return 0;
    if (!s.Writing()) {
        r->frameColour = b[0];
        r->fillColour = b[1];
        r->textColour = b[2];
    }
    // The short circuit keeps the end tag from being written after a failed font leaf.
    return s.Text(fontLeaf, r->fontName, kLegendFontNameSize) && s.End(block);
}

int StandardBlock(LeafStream& s, ViewerStandardLegendProperty* r)
{
    return BoxLegendBlock(s, "ViewerStandardLegendPropertyA", "F", r, &r->lineThickness, &r->flags);
}

int VectorBlock(LeafStream& s, ViewerVectorLegendProperty* r)
{
    // This record keeps both values signed, while the shared layout wants unsigned pointers, so
    // locals stand in. The frame switch takes the place that holds the flags in the standard
    // legend.
    uint32_t thickness = static_cast<uint32_t>(r->frameThickness), flags = static_cast<uint32_t>(r->drawFrame);
    const int ok = BoxLegendBlock(s, "ViewerVectorLegendPropertyA", "Ff", r, &thickness, &flags);
    // This runs even when the block failed. If leaf "a" was not read, the locals still hold the
    // record's own values and the store changes nothing; if a later leaf failed, the new integers
    // are kept.
    if (!s.Writing()) {
        // The integers are stored back only once their leaf was read.
        r->frameThickness = static_cast<int32_t>(thickness);
        r->drawFrame = static_cast<int32_t>(flags);
    }
    return ok;
}

int BubbleBlock(LeafStream& s, ViewerBubbleLegendProperty* r)
{
    const char* block = "ViewerBubbleLegendPropertyA";
    // One pointer table serves both gathering and storing back, so the two directions cannot
    // differ in order. Moving an entry changes the file's layout, and adding one also means
    // changing each 14 below.
    int32_t* const ints[14] = {&r->frameWidth,  &r->labelSize,     &r->drawFrame,   &r->fillBackground,
                               &r->labelStyle,  &r->titleStyle,    &r->showTitle,   &r->titleSize,
                               &r->kind,        &r->squareBubbles, &r->outlineBubbles, &r->fillBubbles,
                               &r->bubbleOutlineWidth, &r->manualCount};
    RGBColor* const colours[6] = {&r->frameColour, &r->backgroundColour,    &r->labelColour,
                                  &r->titleColour, &r->bubbleOutlineColour, &r->bubbleFillColour};
    int32_t a[14];
    RGBColor b[6];
    for (int i = 0; i < 14; ++i) a[i] = *ints[i];
    for (int i = 0; i < 6; ++i) b[i] = *colours[i];
    // Reading goes into the local array, so a leaf that fails leaves the record's integers
    // untouched.
    if (!s.Begin(block) || !s.Longs("a", a, 14)) return 0;
    if (!s.Writing())
        for (int i = 0; i < 14; ++i) *ints[i] = a[i];
    if (!s.Colours("b", b, 6)) return 0;
    if (!s.Writing())
        for (int i = 0; i < 6; ++i) *colours[i] = b[i];
    // The doubles are gathered here but travel after the three texts. A read puts the texts
    // straight into the record, so a failure at "c" leaves new texts beside the old numbers.
    double c[4] = {r->dataMinimum, r->dataMaximum, r->smallestRadius, r->largestRadius};
    if (!s.Text("Vn", r->title, kLegendTitleSize) || !s.Text("Ff", r->labelFont, kLegendFontNameSize)
        || !s.Text("Fv", r->titleFont, kLegendFontNameSize) || !s.Doubles("c", c, 4))
        return 0;
    if (!s.Writing()) {
        r->dataMinimum = c[0];
        r->dataMaximum = c[1];
        r->smallestRadius = c[2];
        r->largestRadius = c[3];
    }
    return EntryLeaves(s, r->manualTexts) && s.End(block);
}

int ColourBlock(LeafStream& s, ViewerColorLegendProperty* r)
{
    const char* block = "ViewerColorLegendPropertyA";
    // The record's thickness is unsigned and cannot join the table of int32_t pointers, so this
    // local takes slot 0 for it.
    int32_t thickness = static_cast<int32_t>(r->lineThickness);
    int32_t* const ints[12] = {&thickness,     &r->labelSize, &r->drawFrame,   &r->fillBackground,
                               &r->labelStyle, &r->titleStyle, &r->showTitle,  &r->titleSize,
                               &r->kind,       &r->orientation, &r->swatchOutlineWidth, &r->levelCount};
    RGBColor* const colours[5] = {&r->frameColour, &r->fillColour, &r->labelColour, &r->titleColour,
                                  &r->swatchOutlineColour};
    int32_t a[12];
    RGBColor b[5];
    for (int i = 0; i < 12; ++i) a[i] = *ints[i];
    for (int i = 0; i < 5; ++i) b[i] = *colours[i];
    if (!s.Begin(block) || !s.Longs("a", a, 12)) return 0;
    if (!s.Writing()) {
        for (int i = 0; i < 12; ++i) *ints[i] = a[i];
        // This must follow the loop, which is what puts a[0] into the local.
        r->lineThickness = static_cast<uint32_t>(thickness);
    }
    if (!s.Colours("b", b, 5)) return 0;
    if (!s.Writing())
        for (int i = 0; i < 5; ++i) *colours[i] = b[i];
    double c[3] = {r->barStart, r->barEnd, r->lengthFactor};
    if (!s.Text("Vn", r->title, kLegendTitleSize) || !s.Text("Ff", r->labelFont, kLegendFontNameSize)
        || !s.Text("Fv", r->titleFont, kLegendFontNameSize) || !s.Doubles("c", c, 3))
        return 0;
    if (!s.Writing()) {
        r->barStart = c[0];
        r->barEnd = c[1];
        r->lengthFactor = c[2];
    }
    return EntryLeaves(s, r->levelTexts) && s.End(block);
}

// The date form travels as a code with 1 and 2 exchanged.
uint8_t DateFormCode(uint8_t form) { return form == 1 ? 2 : form == 2 ? 1 : form; }

// The block's twelve colours have no counterpart in the record: written black, read past.
constexpr int kFlagColours = 12;
// The count is handed on with a bare pointer, so greekLetterTable must hold at least this many
// 16-bit items; nothing checks it here.
constexpr int kFlagShorts = 62;

// The leaves of this block are bare, so only their order, type and count tell them apart: 7 bytes,
// two texts, 62 shorts, 16 longs, 18 doubles and 12 colours.
int FlagsBlock(LeafStream& s, GlobalApplicationFlags* r)
{
    const char* block = "GlobalApplicationFlagsA";
    char* const bytes[6] = {&r->decimalSeparator,   &r->groupingCharacter, &r->nameOpeningBracket,
                            &r->nameClosingBracket, &r->styleTokenStart,   &r->styleTokenEnd};
    uint8_t first[7];
    for (int i = 0; i < 6; ++i) first[i] = static_cast<uint8_t>(*bytes[i]);
    // The exchange is its own inverse, so one function serves both directions: form 1 is written
    // as 2, and a stored 2 is read back as 1.
    first[6] = DateFormCode(r->dateForm);
    if (!s.Begin(block) || !s.Bytes(nullptr, first, 7)) return 0;
    if (!s.Writing()) {
        for (int i = 0; i < 6; ++i) *bytes[i] = static_cast<char>(first[i]);
        // A form above 2 is written unchanged but not taken back: a stored 7 leaves the record's
        // form alone while the read goes on.
        if (first[6] <= 2) r->dateForm = DateFormCode(first[6]);
    }
    // The size of each record field is also the width of its leaf. Resizing one changes the file's
    // layout, and files written with the old width no longer match.
    if (!s.Text(nullptr, r->greekFontName, sizeof r->greekFontName)
        || !s.Text(nullptr, r->dateFormatText, sizeof r->dateFormatText)
        || !s.Shorts(nullptr, r->greekLetterTable, kFlagShorts))
        return 0;

    int32_t* const table[12] = {&r->leadingZero,       &r->cellFormatting,     &r->temporaryNameCounter,
                                &r->defaultUnit,       &r->furtherValues[0],   &r->furtherValues[1],
                                &r->furtherValues[2],  &r->furtherValues[3],   &r->quartzStateDepth,
                                &r->secondFormatChoice, &r->formatChoiceSpacer, &r->thirdFormatChoice};
    // The first four values are handled apart from the table because showSeconds is a single byte,
    // which an int32_t pointer cannot address. The table fills slots 4 to 15, so quartzStateDepth,
    // its entry 8, lands in ints[12].
    int32_t ints[16] = {r->aquaMenuLayout, r->showSeconds, r->numberFormatCode, r->numberOfDecimals};
    for (int i = 0; i < 12; ++i) ints[4 + i] = *table[i];
    if (!s.Longs(nullptr, ints, 16)) return 0;
    if (!s.Writing()) {
        r->aquaMenuLayout = ints[0];
        // Only the low byte is kept: a stored 257 reads as 1, a stored 256 as 0.
        r->showSeconds = static_cast<uint8_t>(ints[1] & 0xFF);
        r->numberFormatCode = ints[2];
        r->numberOfDecimals = ints[3];
        for (int i = 0; i < 12; ++i) *table[i] = ints[4 + i];
    }

    double* const six[6] = {&r->machineEpsilon, &r->portCorrectionFactor, &r->subscriptSize,
                            &r->superscriptSize, &r->subscriptOffset, &r->superscriptOffset};
    double doubles[18];
    for (int i = 0; i < 6; ++i) doubles[i] = *six[i];
    // Slots 6 to 17 carry the reserved doubles both ways, so values read from a file are written
    // out again.
    for (int i = 0; i < 12; ++i) doubles[6 + i] = r->reservedDoubles[i];
    if (!s.Doubles(nullptr, doubles, 18)) return 0;
    if (!s.Writing()) {
        for (int i = 0; i < 6; ++i) *six[i] = doubles[i];
        for (int i = 0; i < 12; ++i) r->reservedDoubles[i] = doubles[6 + i];
    }
    // A read still requires this leaf, although its items are dropped. Every record field has been
    // stored by then, so a failure here answers 0 with the record already changed.
    RGBColor colours[kFlagColours] = {};
    return s.Colours(nullptr, colours, kFlagColours) && s.End(block);
}

// Each call gets a fresh stream, so an earlier failure does not carry over. A null file or record
// answers 0 before a block is begun.
template <class Record> int Run(BxFile_Handler* file, Record* record, LeafStream::Direction d, int (*block)(LeafStream&, Record*))
{
    if (!file || !record) return 0;
    LeafStream s(file, d);
    // Good() is asked as well, so a failure the stream recorded gives 0 even if a block function
    // did not pass it on.
    return block(s, record) && s.Good() ? 1 : 0;
}

constexpr auto kW = LeafStream::Direction::kWrite;
constexpr auto kR = LeafStream::Direction::kRead;

}   // namespace

// The writers take a non-const record because they share their block function with the reader;
// those functions assign to the record only when the stream is not writing.
int Save_ViewerStandardLegendProperty(BxFile_Handler* f, ViewerStandardLegendProperty* r) { return Run(f, r, kW, StandardBlock); }
int Save_ViewerBubbleLegendProperty(BxFile_Handler* f, ViewerBubbleLegendProperty* r) { return Run(f, r, kW, BubbleBlock); }
int Save_ViewerColorLegendProperty(BxFile_Handler* f, ViewerColorLegendProperty* r) { return Run(f, r, kW, ColourBlock); }
int Save_ViewerVectorLegendProperty(BxFile_Handler* f, ViewerVectorLegendProperty* r) { return Run(f, r, kW, VectorBlock); }
// Fields are stored leaf by leaf, so a caller that needs the old values after a 0 must keep its
// own copy of the record.
int Read_ViewerStandardLegendProperty(BxFile_Handler* f, ViewerStandardLegendProperty* r) { return Run(f, r, kR, StandardBlock); }
int Read_ViewerBubbleLegendProperty(BxFile_Handler* f, ViewerBubbleLegendProperty* r) { return Run(f, r, kR, BubbleBlock); }
int Read_ViewerColorLegendProperty(BxFile_Handler* f, ViewerColorLegendProperty* r) { return Run(f, r, kR, ColourBlock); }
int Read_ViewerVectorLegendProperty(BxFile_Handler* f, ViewerVectorLegendProperty* r) { return Run(f, r, kR, VectorBlock); }
int Save_GlobalApplicationFlags(BxFile_Handler* f, GlobalApplicationFlags* r) { return Run(f, r, kW, FlagsBlock); }
int Read_GlobalApplicationFlags(BxFile_Handler* f, GlobalApplicationFlags* r) { return Run(f, r, kR, FlagsBlock); }
