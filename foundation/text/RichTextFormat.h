#pragma once
// The small part of RTF in which rich-text frames keep their text: read into styled text
// and written back from it, all in memory.
//
// The reader takes \rtf1, \ansi, \mac, \ansicpg, \deff, the font and colour tables, \f,
// \fs (half points), \b, \i, \ul, \ulnone, \cf, \plain, \pard, \ql, \qc, \qr, \qj, \sl,
// \super, \sub, \nosupersub, \up, \dn, \par, \line, \tab, \'hh (Mac Roman under \mac,
// code page 1252 otherwise), \uN with \ucN, and the escapes \\, \{ and \}. Other control
// words are skipped, and so are {\*...} destinations and the groups of the common
// destinations that hold no text of the document (style sheet, information, pictures,
// headers and footers). It reads exactly the bytes it is given (no terminator is needed)
// and stops at the brace that closes the document.
//
// The writer emits the same subset: a font table of the families used, a colour table of
// the colours used, every paragraph with its alignment and spacing, every run with all of
// its attributes, and text beyond ASCII as \uN? (the writer's output reads back into the
// same styled text).
#include "platform/core/StyledText.h"

#include <cstddef>
#include <string>

inline constexpr int kRichTextFormatMaximumDepth = 64;

// The reader's answers.
enum RichTextFormatReadResult : int {
    kRichTextFormatRead = 1,          // *out holds the text (normalised)
    kRichTextFormatNotRTF = 0,        // the bytes do not open with "{\rtf"
    kRichTextFormatUnbalanced = -1,   // a brace closes no group, or the document never closes
    kRichTextFormatTooDeep = -2,      // groups nest deeper than kRichTextFormatMaximumDepth
};

// Reads length bytes; *out is changed only when the answer is kRichTextFormatRead.
int ReadRichTextFormat(const void* bytes, size_t length, StyledText* out);

// The RTF of the styled text (normalised first).
std::string WriteRichTextFormat(const StyledText& styled);
