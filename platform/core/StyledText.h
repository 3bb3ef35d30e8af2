#pragma once
// Styled text as the rich-text frames keep it between their stored RTF bytes, the editor's
// text view and the drawing of a frame: UTF-8 text, style runs over it and one record per
// paragraph.
//
// In the text a line feed ends a paragraph, U+2028 (line separator) breaks a line inside
// one and a tab is a tab. Runs are byte ranges of the text, in order, without gaps or
// overlaps; sizes and baseline rises count half points, as RTF does, so that a stored
// size comes back exactly. Paragraph alignments use the editor's numbering.
#include "platform/core/MacTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The family a run without a family of its own is drawn in.
inline constexpr const char* kStyledTextDefaultFamily = "Helvetica";
inline constexpr int32_t kStyledTextDefaultHalfPoints = 24;

struct StyledTextStyle {
    std::string family = kStyledTextDefaultFamily;
    int32_t halfPoints = kStyledTextDefaultHalfPoints;
    uint8_t bold = 0;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t hasColour = 0;        // 0: the default text colour (the theme's when themed)
    RGBColor colour{0, 0, 0};
    int32_t riseHalfPoints = 0;   // baseline shift, up when positive

    bool operator==(const StyledTextStyle& o) const
    {
        return family == o.family && halfPoints == o.halfPoints && bold == o.bold && italic == o.italic &&
               underline == o.underline && hasColour == o.hasColour &&
               (!hasColour || (colour.red == o.colour.red && colour.green == o.colour.green &&
                               colour.blue == o.colour.blue)) &&
               riseHalfPoints == o.riseHalfPoints;
    }
    bool operator!=(const StyledTextStyle& o) const { return !(*this == o); }
};

struct StyledTextRun {
    size_t start = 0;
    size_t length = 0;
    StyledTextStyle style;
};

enum StyledTextAlignment : int32_t {
    kStyledTextAlignLeft = 0,
    kStyledTextAlignCentre = 1,
    kStyledTextAlignFull = 2,
    kStyledTextAlignRight = 3,
};

struct StyledParagraph {
    int32_t alignment = kStyledTextAlignLeft;
    int32_t lineSpacingTwips = 0;   // 0: single; negative: exactly that much

    bool operator==(const StyledParagraph& o) const
    {
        return alignment == o.alignment && lineSpacingTwips == o.lineSpacingTwips;
    }
};

struct StyledText {
    std::string text;
    std::vector<StyledTextRun> runs;
    std::vector<StyledParagraph> paragraphs;
};

// The number of paragraphs of a text: its line feeds plus one.
size_t StyledTextParagraphCount(const std::string& text);

// Brings runs and paragraphs in line with the text: runs clipped to it, empty ones dropped,
// gaps (and a text without runs) given the style before them (or the default), equal
// neighbours merged, runs cut at UTF-8 character boundaries; one paragraph record per
// paragraph (missing ones copy the last, or are the default).
void NormaliseStyledText(StyledText* styled);

// The style at a byte of the text (the last run's at its end; the default without runs).
StyledTextStyle StyledTextStyleAt(const StyledText& styled, size_t at);

// Replaces bytes [from, to) of the text by `insert` (a cut inside a character moves to its
// start). The inserted text takes the style of the character before it (of the one after
// it at the start); later runs move with their text; the paragraphs the range ended give
// way to those the insert starts, which copy the paragraph they begin in.
void ReplaceStyledTextRange(StyledText* styled, size_t from, size_t to, const std::string& insert);
