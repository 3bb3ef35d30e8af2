/*
 * Gives five plain legend records their defaults, reads and changes the packed words of two of
 * them, and converts each record to and from a byte image of fixed size. Each encoder and decoder
 * hands a lambda to one shared frame, EncodeLegendImage or DecodeLegendImage, which checks the
 * arguments before the lambda touches a record. Four of the images begin with the same 172-byte
 * head and two of those continue with the same title block, so an offset changed in a writer must
 * change in its reader too. Nothing is remembered here between calls; only the default colours
 * come from the application object.
 */
#include "graphics/primitives/records/LegendRecords.h"

#include "app/application/ApplicationDrawingResources.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/axes/records/TernaryImageCodec.h"

#include <cstring>

namespace {

// The application's two default colours (foreground and background).
void DefaultColours(RGBColor* black, RGBColor* white)
{
    *black = RGBColor{0, 0, 0};
    *white = RGBColor{65535, 65535, 65535};
    // The fixed colours are already in place, so returning here, or getting a null answer below,
    // still leaves both outputs filled.
    if (!TheGlobalApplicationClass) return;
    if (const RGBColor* c = TheApplicationDrawingResources()->GetDefaultColor(0)) *black = *c;
    if (const RGBColor* c = TheApplicationDrawingResources()->GetDefaultColor(1)) *white = *c;
}

// Clears the whole field before copying, so no remains of a longer earlier text stay behind the
// terminator.
void SetText(char* field, size_t size, const char* text)
{
    std::memset(field, 0, size);
    CopyTextWithinSize(field, size, text);
}

// Fills the ten slots of a bubble or colour legend. Both callers set their count to 2, which
// matches the two texts given here; the other slots stay empty.
void SetManualDefaults(char (*texts)[kLegendLevelTextSize])
{
    for (int i = 0; i < kLegendLevelSlots; ++i) SetText(texts[i], kLegendLevelTextSize, "");
    SetText(texts[0], kLegendLevelTextSize, "1");
    SetText(texts[1], kLegendLevelTextSize, "0");
}

// The fields the standard, vector, bubble and colour records share at the same offsets:
// frame colour 0, thickness 8, fill colour 12, style 20, size 24, text colour 28, font 34,
// frame flag 164, fill flag 168.
struct SharedHead {
    // A colour takes 6 bytes in the image, so bytes 6 and 7 are a gap before the thickness at 8.
    // The same happens after the fill colour, which ends at 18 while the style starts at 20.
    RGBColor frame;
    uint32_t thickness;
    RGBColor fill;
    int32_t style, size;
    RGBColor text;
    // Borrowed from the record being encoded; the head lives only for the WriteHead call, so
    // nothing is copied or freed.
    const char* font;
    uint32_t flags;
    int32_t fillBackground;
};

// Writes the first 172 bytes of an image. The font covers 34 to 161, two bytes stay unused, and
// the last field ends at 168 + 4 = 172. Unsigned words go through a signed cast only because the
// writer takes 32-bit signed values.
void WriteHead(axis_image::Writer& w, const SharedHead& h)
{
    w.Colour(0, h.frame);
    w.I32(8, (int32_t)h.thickness);
    w.Colour(12, h.fill);
    w.I32(20, h.style);
    w.I32(24, h.size);
    w.Colour(28, h.text);
    w.Text(34, h.font, kLegendFontNameSize);
    w.I32(164, (int32_t)h.flags);
    w.I32(168, h.fillBackground);
}

// Reads the shared head into the given fields.
template <class Thickness, class Flags>
void ReadHead(const axis_image::Reader& d, RGBColor* frame, Thickness* thickness, RGBColor* fill, int32_t* style,
              int32_t* size, RGBColor* text, char* font, Flags* flags, int32_t* fillBackground)
{
    *frame = d.Colour(0);
    *thickness = (Thickness)d.I32(8);
    *fill = d.Colour(12);
    *style = d.I32(20);
    *size = d.I32(24);
    *text = d.Colour(28);
    // The array has decayed to a pointer, so its size is not checked here: the caller's buffer
    // must hold kLegendFontNameSize bytes.
    d.Text(34, font, kLegendFontNameSize);
    *flags = (Flags)d.I32(164);
    *fillBackground = d.I32(168);
}

// The title block shared by the bubble and colour records: title 172, show flag 428, style
// 432, size 436, colour 440, font 446, kind 576.
void WriteTitle(axis_image::Writer& w, const char* title, int32_t show, int32_t style, int32_t size,
                const RGBColor& colour, const char* font, int32_t kind)
{
    // Starts directly behind the head and ends at 172 + 256 = 428, where the show flag follows
    // without a gap.
    w.Text(172, title, kLegendTitleSize);
    w.I32(428, show);
    w.I32(432, style);
    w.I32(436, size);
    w.Colour(440, colour);
    // The font ends at 446 + 128 = 574; two unused bytes bring the kind to 576, and the fields of
    // the particular record begin at 580.
    w.Text(446, font, kLegendFontNameSize);
    w.I32(576, kind);
}

// Reverses WriteTitle offset by offset. Both text buffers must have the full sizes named here,
// since only pointers arrive.
void ReadTitle(const axis_image::Reader& d, char* title, int32_t* show, int32_t* style, int32_t* size, RGBColor* colour,
               char* font, int32_t* kind)
{
    d.Text(172, title, kLegendTitleSize);
    *show = d.I32(428);
    *style = d.I32(432);
    *size = d.I32(436);
    *colour = d.Colour(440);
    d.Text(446, font, kLegendFontNameSize);
    *kind = d.I32(576);
}

// Answers true when the call must stop. A buffer larger than needed is accepted, so an image may
// lie at the start of a longer block.
bool Refused(const void* record, const void* bytes, size_t size, size_t need, const char* what)
{
    if (record && bytes && size >= need) return false;
    SendCharMessage(what);
    return true;
}

// The label and title defaults the bubble and colour legends share; only the title's size
// differs.
template <class Legend>
void InitLabelsAndTitle(Legend* r, const RGBColor& black, int32_t titleSize)
{
    // Relies on the caller having zeroed the record: the label and title styles and the title text
    // are not set here and stay 0 or empty.
    r->labelSize = 9;
    r->labelColour = black;
    SetText(r->labelFont, sizeof r->labelFont, "Helvetica");
    r->showTitle = 1;
    r->titleSize = titleSize;
    r->titleColour = black;
    SetText(r->titleFont, sizeof r->titleFont, "Helvetica");
    // Kind 1 is the automatic form, so the manual texts are prepared but not yet selected.
    r->kind = 1;
}

// The frame every image shares: the record and the room checked (a refusal logged), the
// image zeroed, then the record's own fields written.
template <class Record, class Fields>
int EncodeLegendImage(const Record* r, uint8_t* bytes, size_t size, size_t imageSize, const char* refusal, Fields fields)
{
    // Must come before the lambda runs: the lambdas read through r without a check of their own.
    if (Refused(r, bytes, size, imageSize, refusal)) return 0;
    // Gives the gaps between fields a fixed value, so they never carry old buffer contents. Bytes
    // past imageSize are left alone.
    std::memset(bytes, 0, imageSize);
    axis_image::Writer w(bytes);
    fields(w);
    return 1;
}

// Read back: a zeroed record filled from the image, handed over whole.
template <class Record, class Fields>
int DecodeLegendImage(Record* record, const uint8_t* bytes, size_t size, size_t imageSize, const char* refusal,
                      Fields fields)
{
    // A refusal returns before the record is touched, so the caller keeps its previous values.
    if (Refused(record, bytes, size, imageSize, refusal)) return 0;
    Record r;
    // Clearing and assigning the record as raw bytes is allowed because the record types are
    // trivially copyable, which the header asserts.
    std::memset(&r, 0, sizeof r);
    axis_image::Reader d(bytes);
    fields(d, r);
    *record = r;
    return 1;
}

} // namespace

// ---- initialisers ---------------------------------------------------------------------------

void InitViewerStandardLegendProperty(ViewerStandardLegendProperty* r)
{
    // A null record is ignored without a message, as in the other initialisers.
    if (!r) return;
    RGBColor black, white;
    DefaultColours(&black, &white);
    // Has to precede the two thickness setters, because each keeps the other half of the word and
    // would otherwise preserve uninitialised bits.
    std::memset(r, 0, sizeof *r);
    r->frameColour = black;
    r->textColour = black;
    r->fillColour = white;
    SetFrameLineThickness(r, 1);
    // After both setters the word is 0x00FF0001: outline code 255 in the high half, frame code 1
    // in the low half.
    SetItemOutlineLineThickness(r, 255);
    r->textStyle = 0;
    r->textSize = 9;
    SetText(r->fontName, sizeof r->fontName, "Helvetica");
    r->flags = 0;
    r->fillBackground = 0;
}

void InitViewerVectorLegendProperty(ViewerVectorLegendProperty* r)
{
    if (!r) return;
    RGBColor black, white;
    DefaultColours(&black, &white);
    // Leaves the text style, the frame switch and the background switch at 0, so a new vector
    // legend has neither frame nor fill.
    std::memset(r, 0, sizeof *r);
    r->frameColour = black;
    r->textColour = black;
    r->fillColour = white;
    r->frameThickness = 1;
    r->textSize = 9;
    SetText(r->fontName, sizeof r->fontName, "Helvetica");
}

void InitViewerBubbleLegendProperty(ViewerBubbleLegendProperty* r)
{
    if (!r) return;
    RGBColor black, white;
    DefaultColours(&black, &white);
    std::memset(r, 0, sizeof *r);
    r->frameColour = black;
    r->frameWidth = 1;
    r->backgroundColour = white;
    InitLabelsAndTitle(r, black, 9);
    // The limits are crossed on purpose: the minimum starts at the upper bound and the maximum at
    // the lower one, which marks the range as not set until a drawing writes it. The radii follow
    // the same pattern.
    r->dataMinimum = UNSET_MAXIMUM;
    r->dataMaximum = UNSET_MINIMUM;
    r->smallestRadius = UNSET_MAXIMUM;
    r->largestRadius = UNSET_MINIMUM;
    r->outlineBubbles = 1;
    r->fillBubbles = 1;
    r->bubbleOutlineWidth = 1;
    r->bubbleOutlineColour = black;
    r->bubbleFillColour = white;
    r->manualCount = 2;
    SetManualDefaults(r->manualTexts);
}

void InitViewerColorLegendProperty(ViewerColorLegendProperty* r)
{
    if (!r) return;
    RGBColor black, white;
    DefaultColours(&black, &white);
    std::memset(r, 0, sizeof *r);
    r->frameColour = black;
    // Sets the whole word, so the frame half is 255 and the outline half 0, which
    // GetItemOutlineLineThicknessCL reads as 1. The swatch pen has a field of its own below.
    r->lineThickness = 255;
    r->fillColour = white;
    InitLabelsAndTitle(r, black, 10);
    r->orientation = 1;
    // Crossed bounds again, meaning that no bar has been drawn yet.
    r->barStart = UNSET_MAXIMUM;
    r->barEnd = UNSET_MINIMUM;
    // A factor of 1 leaves the bar unstretched; the 0 left by the clearing would not be neutral.
    r->lengthFactor = 1.0;
    r->swatchOutlineWidth = 255;
    r->swatchOutlineColour = black;
    r->levelCount = 2;
    SetManualDefaults(r->levelTexts);
}

void InitViewerColorLegendPropertyExtrasForVersion2(ViewerColorLegendPropertyExtrasForVersion2* r)
{
    if (!r) return;
    std::memset(r, 0, sizeof *r);
    // Zero is a possible limit, label or class width, so these nine doubles need the undefined
    // mark instead of the 0 left by the clearing. The reserved doubles do stay 0.
    for (double* v : {&r->rangeMinimum, &r->firstLabel, &r->labelStep, &r->lastLabel, &r->rangeMaximum, &r->dataMinimum,
                      &r->dataMaximum, &r->classStart, &r->classWidth})
        *v = UNDEFINED_VALUE;
    r->columns = 1;
    r->rowWiseOrder = 1;
    r->numberFormat = 1;
    r->decimals = 2;
    r->ownNumberFormat = 0;
    r->openEndedClasses = 0;
    r->noSwatchOutlines = 1;
    // DefaultColours always writes both colours, so both variables are needed although only black
    // is used here.
    RGBColor black, white;
    DefaultColours(&black, &white);
    for (RGBColor& c : r->reservedColours) c = black;
}

// ---- accessors ------------------------------------------------------------------------------

int EffectiveFrameThickness(uint32_t lineThickness)
{
    // Taken as unsigned, unlike the outline half: 0xFFFF is 65535 here and ends as 255. A word of
    // 0x00FF0000 has a low half of 0 and gives 1.
    int t = (int)(lineThickness & 0xFFFFu);
    if (t == 0) return 1;
    return t > 255 ? 255 : t;
}

// Makes a stored count fit for looping over the ten text slots: -3 becomes 0, 2 stays 2 and 12
// becomes 10.
int ClampedLevelCount(int32_t count) { return count < 0 ? 0 : count > kLegendLevelSlots ? kLegendLevelSlots : count; }

// Keeps two forms of the text: typed holds it with its blanks, while compact is only for the
// number test, so "1 000" is tested as "1000". The value is written only on success; on a 0 answer
// the caller's double is unchanged, though typed has been filled.
int ReadLegendLevelText(const char* field, char (&typed)[kLegendLevelTextSize], double* value)
{
    // Copies all 64 bytes whatever the text length, so field must point to a complete slot and not
    // to a shorter string.
    std::memcpy(typed, field, sizeof typed);
    // Guarantees that the loop below ends, even if the slot came without a terminator.
    typed[sizeof typed - 1] = 0;
    if (!typed[0]) return 0;
    char compact[kLegendLevelTextSize];
    size_t n = 0;
    for (const char* c = typed; *c; ++c)
        if (*c != ' ') compact[n++] = *c;
    // Always fits: typed holds at most 63 characters and compact can only be shorter or equal.
    compact[n] = 0;
    double v = UNDEFINED_VALUE;
    // The result goes to a local first, so a rejected text cannot leave a partial value with the
    // caller.
    if (!LegalFloatingPointValue(compact, &v)) return 0;
    *value = v;
    return 1;
}

// The && binds before the ?:, so a null record answers 0.
int ShouldWeDrawFrame(const ViewerStandardLegendProperty* r) { return r && (r->flags & 1u) ? 1 : 0; }

// The bit is stored in the negative sense, so a cleared flags word means outlines are drawn. A
// null record still answers 0.
int ShouldWeDrawItemOutlines(const ViewerStandardLegendProperty* r) { return r && !(r->flags & 2u) ? 1 : 0; }

// A null record gives 1, the same answer as a stored thickness of 0.
int GetFrameLineThickness(const ViewerStandardLegendProperty* r) { return r ? EffectiveFrameThickness(r->lineThickness) : 1; }

int GetItemOutlineLineThickness(const ViewerStandardLegendProperty* r)
{
    if (!r) return 255;
    // The cast makes the upper half signed: 0xFFFF becomes -1 and so reads as 255, while 0x0003
    // stays 3.
    int t = (int16_t)(r->lineThickness >> 16);
    return t <= 0 || t > 255 ? 255 : t;
}

// The value is ORed in whole, so pass 1 to touch the frame bit alone. Clearing keeps the outline
// bit: flags of 3 become 2.
int SetStandardLegendPropertyUseFrame(ViewerStandardLegendProperty* r, int value)
{
    if (!r) return 0;
    if (value)
        r->flags |= (uint32_t)value;
    else
        r->flags &= 0xFFFEu;
    return 1;
}

// Unlike the frame setter, it reduces a non-zero value to bit 1, so 1 and 7 have the same effect.
// Clearing turns flags of 3 into 1 and keeps the frame bit.
int SetStandardLegendPropertySkipItemOutline(ViewerStandardLegendProperty* r, int value)
{
    if (!r) return 0;
    if (value)
        r->flags |= 2u;
    else
        r->flags &= 0xFFFDu;
    return 1;
}

// The code is masked to 16 bits so that a negative one cannot spill into the outline half. With
// 0x00FF0001 and code 3 the word becomes 0x00FF0003.
void SetFrameLineThickness(ViewerStandardLegendProperty* r, int code)
{
    if (r) r->lineThickness = (r->lineThickness & 0xFFFF0000u) | ((uint32_t)code & 0xFFFFu);
}

// Masks before shifting; a code of -1 is stored as 0xFFFF and read back by
// GetItemOutlineLineThickness as 255.
void SetItemOutlineLineThickness(ViewerStandardLegendProperty* r, int code)
{
    if (r) r->lineThickness = (r->lineThickness & 0xFFFFu) | (((uint32_t)code & 0xFFFFu) << 16);
}

int GetFrameLineThicknessCL(const ViewerColorLegendProperty* r) { return r ? EffectiveFrameThickness(r->lineThickness) : 1; }

// Differs from the standard record in its fallback: null, 0 and negative halves give 1 here, not
// 255.
int GetItemOutlineLineThicknessCL(const ViewerColorLegendProperty* r)
{
    if (!r) return 1;
    int t = (int16_t)(r->lineThickness >> 16);
    return t <= 0 ? 1 : t > 255 ? 255 : t;
}

void SetFrameLineThicknessCL(ViewerColorLegendProperty* r, int code)
{
    if (r) r->lineThickness = (r->lineThickness & 0xFFFF0000u) + (uint32_t)code;
}

void SetItemOutlineLineThicknessCL(ViewerColorLegendProperty* r, int code)
{
    if (r) r->lineThickness = (r->lineThickness & 0xFFFFu) + ((uint32_t)code << 16);
}

// ---- byte images ----------------------------------------------------------------------------

int EncodeViewerStandardLegendPropertyImage(const ViewerStandardLegendProperty* r, uint8_t* bytes, size_t size)
{
    return EncodeLegendImage(r, bytes, size, kViewerStandardLegendPropertyImageSize,
                             "EncodeViewerStandardLegendPropertyImage: no record or buffer too small",
                             [&](axis_image::Writer& w) {
        // The braces fill a SharedHead by position, so this list must follow the declaration order
        // of that struct. The thickness word goes out whole, carrying both of its halves.
        WriteHead(w, {r->frameColour, r->lineThickness, r->fillColour, r->textStyle, r->textSize, r->textColour, r->fontName,
                      r->flags, r->fillBackground});
    });
}

int DecodeViewerStandardLegendPropertyImage(const uint8_t* bytes, size_t size, ViewerStandardLegendProperty* record)
{
    return DecodeLegendImage(record, bytes, size, kViewerStandardLegendPropertyImageSize,
                             "DecodeViewerStandardLegendPropertyImage: no record or image too short",
                             [](const axis_image::Reader& d, ViewerStandardLegendProperty& r) {
        // The thickness and flags types are deduced from the record, here unsigned, so one reader
        // serves signed and unsigned fields.
        ReadHead(d, &r.frameColour, &r.lineThickness, &r.fillColour, &r.textStyle, &r.textSize,
                                               &r.textColour, r.fontName, &r.flags, &r.fillBackground);
    });
}

int EncodeViewerVectorLegendPropertyImage(const ViewerVectorLegendProperty* r, uint8_t* bytes, size_t size)
{
    return EncodeLegendImage(r, bytes, size, kViewerVectorLegendPropertyImageSize,
                             "EncodeViewerVectorLegendPropertyImage: no record or buffer too small",
                             [&](axis_image::Writer& w) {
        // The casts only suit the unsigned members of SharedHead; WriteHead casts back, so the 32
        // bits arrive unchanged. The frame switch takes the place of the flags word.
        WriteHead(w, {r->frameColour, (uint32_t)r->frameThickness, r->fillColour, r->textStyle, r->textSize, r->textColour,
                      r->fontName, (uint32_t)r->drawFrame, r->fillBackground});
    });
}

int DecodeViewerVectorLegendPropertyImage(const uint8_t* bytes, size_t size, ViewerVectorLegendProperty* record)
{
    return DecodeLegendImage(record, bytes, size, kViewerVectorLegendPropertyImageSize,
                             "DecodeViewerVectorLegendPropertyImage: no record or image too short",
                             [](const axis_image::Reader& d, ViewerVectorLegendProperty& r) {
        // Here the thickness and frame switch are signed, which gives a second instance of
        // ReadHead over the same offsets.
        ReadHead(d, &r.frameColour, &r.frameThickness, &r.fillColour, &r.textStyle, &r.textSize,
                                             &r.textColour, r.fontName, &r.drawFrame, &r.fillBackground);
    });
}

int EncodeViewerBubbleLegendPropertyImage(const ViewerBubbleLegendProperty* r, uint8_t* bytes, size_t size)
{
    return EncodeLegendImage(r, bytes, size, kViewerBubbleLegendPropertyImageSize,
                             "EncodeViewerBubbleLegendPropertyImage: no record or buffer too small",
                             [&](axis_image::Writer& w) {
        // The names differ but the slots are the shared ones: the background colour goes where the
        // fill colour belongs, and the label fields where the text fields belong.
        WriteHead(w, {r->frameColour, (uint32_t)r->frameWidth, r->backgroundColour, r->labelStyle, r->labelSize, r->labelColour,
                      r->labelFont, (uint32_t)r->drawFrame, r->fillBackground});
        WriteTitle(w, r->title, r->showTitle, r->titleStyle, r->titleSize, r->titleColour, r->titleFont, r->kind);
        // 580 is a multiple of 4 but not of 8, so these doubles must be written one by one;
        // copying the struct's memory could shift them where doubles are aligned to 8 bytes.
        w.F64(580, r->dataMinimum);
        w.F64(588, r->dataMaximum);
        w.F64(596, r->smallestRadius);
        w.F64(604, r->largestRadius);
        w.I32(612, r->squareBubbles);
        w.I32(616, r->outlineBubbles);
        w.I32(620, r->fillBubbles);
        w.I32(624, r->bubbleOutlineWidth);
        w.Colour(628, r->bubbleOutlineColour);
        // Two colours of 6 bytes run from 628 to 640 without a gap, so the count follows directly.
        w.Colour(634, r->bubbleFillColour);
        w.I32(640, r->manualCount);
        // Writes the ten slots whatever the count says, which keeps the size fixed: the last one
        // starts at 644 + 9 * 64 = 1220 and ends at 1284, the image size.
        for (int i = 0; i < kLegendLevelSlots; ++i)
            w.Text(644 + (size_t)i * kLegendLevelTextSize, r->manualTexts[i], kLegendLevelTextSize);
    });
}

int DecodeViewerBubbleLegendPropertyImage(const uint8_t* bytes, size_t size, ViewerBubbleLegendProperty* record)
{
    return DecodeLegendImage(record, bytes, size, kViewerBubbleLegendPropertyImageSize,
                             "DecodeViewerBubbleLegendPropertyImage: no record or image too short",
                             [](const axis_image::Reader& d, ViewerBubbleLegendProperty& r) {
        ReadHead(d, &r.frameColour, &r.frameWidth, &r.backgroundColour, &r.labelStyle,
                                             &r.labelSize, &r.labelColour, r.labelFont, &r.drawFrame, &r.fillBackground);
        ReadTitle(d, r.title, &r.showTitle, &r.titleStyle, &r.titleSize, &r.titleColour, r.titleFont, &r.kind);
        r.dataMinimum = d.F64(580);
        r.dataMaximum = d.F64(588);
        r.smallestRadius = d.F64(596);
        r.largestRadius = d.F64(604);
        r.squareBubbles = d.I32(612);
        r.outlineBubbles = d.I32(616);
        r.fillBubbles = d.I32(620);
        r.bubbleOutlineWidth = d.I32(624);
        r.bubbleOutlineColour = d.Colour(628);
        r.bubbleFillColour = d.Colour(634);
        // Taken as stored, without a range check; ClampedLevelCount is what brings such a count
        // into 0 to 10.
        r.manualCount = d.I32(640);
        for (int i = 0; i < kLegendLevelSlots; ++i)
            d.Text(644 + (size_t)i * kLegendLevelTextSize, r.manualTexts[i], kLegendLevelTextSize);
    });
}

int EncodeViewerColorLegendPropertyImage(const ViewerColorLegendProperty* r, uint8_t* bytes, size_t size)
{
    return EncodeLegendImage(r, bytes, size, kViewerColorLegendPropertyImageSize,
                             "EncodeViewerColorLegendPropertyImage: no record or buffer too small",
                             [&](axis_image::Writer& w) {
        WriteHead(w, {r->frameColour, r->lineThickness, r->fillColour, r->labelStyle, r->labelSize, r->labelColour, r->labelFont,
                      (uint32_t)r->drawFrame, r->fillBackground});
        WriteTitle(w, r->title, r->showTitle, r->titleStyle, r->titleSize, r->titleColour, r->titleFont, r->kind);
        // The orientation comes before the bar values, so from here on the offsets differ from
        // those of the bubble image.
        w.I32(580, r->orientation);
        w.F64(584, r->barStart);
        w.F64(592, r->barEnd);
        w.F64(600, r->lengthFactor);
        w.I32(608, r->swatchOutlineWidth);
        // The colour ends at 618, and two zero bytes bring the level count to 620.
        w.Colour(612, r->swatchOutlineColour);
        w.I32(620, r->levelCount);
        // The last slot starts at 624 + 9 * 64 = 1200 and ends at 1264, the image size.
        for (int i = 0; i < kLegendLevelSlots; ++i)
            w.Text(624 + (size_t)i * kLegendLevelTextSize, r->levelTexts[i], kLegendLevelTextSize);
    });
}

int DecodeViewerColorLegendPropertyImage(const uint8_t* bytes, size_t size, ViewerColorLegendProperty* record)
{
    return DecodeLegendImage(record, bytes, size, kViewerColorLegendPropertyImageSize,
                             "DecodeViewerColorLegendPropertyImage: no record or image too short",
                             [](const axis_image::Reader& d, ViewerColorLegendProperty& r) {
        ReadHead(d, &r.frameColour, &r.lineThickness, &r.fillColour, &r.labelStyle, &r.labelSize,
                                            &r.labelColour, r.labelFont, &r.drawFrame, &r.fillBackground);
        ReadTitle(d, r.title, &r.showTitle, &r.titleStyle, &r.titleSize, &r.titleColour, r.titleFont, &r.kind);
        // The offsets repeat those of the encoder, including the doubles at 584, 592 and 600.
        r.orientation = d.I32(580);
        r.barStart = d.F64(584);
        r.barEnd = d.F64(592);
        r.lengthFactor = d.F64(600);
        r.swatchOutlineWidth = d.I32(608);
        r.swatchOutlineColour = d.Colour(612);
        r.levelCount = d.I32(620);
        for (int i = 0; i < kLegendLevelSlots; ++i)
            d.Text(624 + (size_t)i * kLegendLevelTextSize, r.levelTexts[i], kLegendLevelTextSize);
    });
}

int EncodeViewerColorLegendPropertyExtrasImage(const ViewerColorLegendPropertyExtrasForVersion2* r, uint8_t* bytes,
                                               size_t size)
{
    return EncodeLegendImage(r, bytes, size, kViewerColorLegendPropertyExtrasImageSize,
                             "EncodeViewerColorLegendPropertyExtrasImage: no record or buffer too small",
                             [&](axis_image::Writer& w) {
        // This image has neither head nor title; the nine doubles fill bytes 0 to 71. Their order
        // in this array is the stored order and must match the pointer list in the decoder.
        const double leading[9] = {r->rangeMinimum, r->firstLabel, r->labelStep,  r->lastLabel, r->rangeMaximum,
                                   r->dataMinimum,  r->dataMaximum, r->classStart, r->classWidth};
        for (int i = 0; i < 9; ++i) w.F64((size_t)i * 8, leading[i]);
        w.I32(72, r->columns);
        w.I32(76, r->rowWiseOrder);
        w.I32(80, r->numberFormat);
        w.I32(84, r->decimals);
        w.I32(88, r->ownNumberFormat);
        w.I32(92, r->openEndedClasses);
        // Reserved values are carried along, so a decode followed by an encode keeps what an image
        // held there. They run from 96 to 143 and the three integers from 144 to 155.
        for (int i = 0; i < 6; ++i) w.F64(96 + (size_t)i * 8, r->reservedDoubles[i]);
        for (int i = 0; i < 3; ++i) w.I32(144 + (size_t)i * 4, r->reservedIntegers[i]);
        w.I32(156, r->noSwatchOutlines);
        // Four colours of 6 bytes lie packed from 160 and end at 184, the image size.
        for (int i = 0; i < 4; ++i) w.Colour(160 + (size_t)i * 6, r->reservedColours[i]);
    });
}

int DecodeViewerColorLegendPropertyExtrasImage(const uint8_t* bytes, size_t size,
                                               ViewerColorLegendPropertyExtrasForVersion2* record)
{
    return DecodeLegendImage(record, bytes, size, kViewerColorLegendPropertyExtrasImageSize,
                             "DecodeViewerColorLegendPropertyExtrasImage: no record or image too short",
                             [](const axis_image::Reader& d, ViewerColorLegendPropertyExtrasForVersion2& r) {
        // Pointers into the local record let one loop fill the nine fields; swapping two entries
        // would exchange their values without any error.
        double* leading[9] = {&r.rangeMinimum, &r.firstLabel, &r.labelStep,  &r.lastLabel, &r.rangeMaximum,
                              &r.dataMinimum,  &r.dataMaximum, &r.classStart, &r.classWidth};
        for (int i = 0; i < 9; ++i) *leading[i] = d.F64((size_t)i * 8);
        r.columns = d.I32(72);
        r.rowWiseOrder = d.I32(76);
        r.numberFormat = d.I32(80);
        r.decimals = d.I32(84);
        r.ownNumberFormat = d.I32(88);
        r.openEndedClasses = d.I32(92);
        // Restores the reserved fields too, since the record was zeroed before the lambda and
        // would otherwise lose them.
        for (int i = 0; i < 6; ++i) r.reservedDoubles[i] = d.F64(96 + (size_t)i * 8);
        for (int i = 0; i < 3; ++i) r.reservedIntegers[i] = d.I32(144 + (size_t)i * 4);
        r.noSwatchOutlines = d.I32(156);
        for (int i = 0; i < 4; ++i) r.reservedColours[i] = d.Colour(160 + (size_t)i * 6);
    });
}
