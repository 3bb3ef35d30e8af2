// The PDF of a rich-text frame: a one-page document as large as the frame's one-to-one
// rectangle, made in memory, with the frame's RTF text laid out in the frame's width and
// drawn through the port's text calls.
//
// Layout: paragraphs in order from the top; each is cut into words, spaces, tabs and line
// breaks at run boundaries; words fill a line until the next would pass the width (a word
// wider than the frame stands alone and is clipped); a paragraph's alignment places each of
// its lines, and full alignment spreads the spare width over the spaces of every line but
// its last. Line heights follow the largest size on the line and the paragraph's spacing.
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "foundation/text/RichTextFormat.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/core/Memory.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Font metrics as fractions of the size: close to the pinned families, and the same on
// every machine so that a frame lays out alike wherever it is drawn.
constexpr double kAscent = 0.91;
constexpr double kDescent = 0.22;
constexpr double kTabStop = 36.0;   // points

enum PieceKind { kWord, kSpace, kTab, kBreak };

struct Piece {
    PieceKind kind;
    size_t start, end;   // bytes of the text
    const StyledTextStyle* style;
    double width = 0;
};

struct TextLine {
    std::vector<Piece> pieces;
    double ascent = 0, descent = 0;
    bool endsParagraph = false;
    bool forcedBreak = false;   // ended by a line break inside the paragraph
};

double Points(const StyledTextStyle& s) { return std::max(1, s.halfPoints / 2); }

BXFontStyle FaceOf(const StyledTextStyle& s)
{
    if (s.bold && s.italic && s.underline) return kBXBoldItalicUnderline;
    if (s.bold && s.italic) return kBXBoldItalic;
    if (s.bold && s.underline) return kBXBoldUnderline;
    if (s.italic && s.underline) return kBXItalicUnderline;
    if (s.bold) return kBXBold;
    if (s.italic) return kBXItalic;
    if (s.underline) return kBXUnderline;
    return kBXPlain;
}

void UseStyle(GraphicsPort* port, const StyledTextStyle& s)
{
    port->SetFont(s.family.empty() ? kStyledTextDefaultFamily : s.family.c_str());
    port->SetFontStyle(FaceOf(s));
    port->SetTextSizeUnscaled(static_cast<int>(Points(s)));
}

// The pieces of one paragraph [from, to) of the text.
std::vector<Piece> PiecesOf(const StyledText& styled, size_t from, size_t to)
{
    std::vector<Piece> pieces;
    const std::string& text = styled.text;
    for (const StyledTextRun& r : styled.runs) {
        size_t at = std::max(from, r.start);
        const size_t end = std::min(to, r.start + r.length);
        while (at < end) {
            PieceKind kind = kWord;
            size_t next = at;
            if (text[at] == ' ') {
                kind = kSpace;
                while (next < end && text[next] == ' ') ++next;
            } else if (text[at] == '\t') {
                kind = kTab;
                next = at + 1;
            } else if (text.compare(at, 3, "\xE2\x80\xA8") == 0) {
                kind = kBreak;
                next = at + 3;
            } else {
                while (next < end && text[next] != ' ' && text[next] != '\t' && text.compare(next, 3, "\xE2\x80\xA8") != 0)
                    ++next;
            }
            pieces.push_back({kind, at, std::min(next, end), &r.style});
            at = std::min(next, end);
        }
    }
    return pieces;
}

// Lays one paragraph out in lines of at most `width`.
void LayOutParagraph(GraphicsPort* port, const StyledText& styled, size_t from, size_t to, double width,
                     std::vector<TextLine>* lines)
{
    std::vector<Piece> pieces = PiecesOf(styled, from, to);
    for (Piece& p : pieces) {
        if (p.kind == kBreak || p.kind == kTab) continue;
        UseStyle(port, *p.style);
        const std::string text = styled.text.substr(p.start, p.end - p.start);
        // Blanks measure as the room they make between two letters.
        p.width = p.kind == kSpace ? port->GetStringWidth(("a" + text + "a").c_str()) - port->GetStringWidth("aa")
                                   : port->GetStringWidth(text.c_str());
    }
    TextLine line;
    double x = 0;
    auto grow = [&](const Piece& p) {
        line.ascent = std::max(line.ascent, Points(*p.style) * kAscent + std::max(0, p.style->riseHalfPoints) / 2.0);
        line.descent = std::max(line.descent, Points(*p.style) * kDescent - std::min(0, p.style->riseHalfPoints) / 2.0);
    };
    auto finish = [&](bool last, bool forced) {
        if (line.pieces.empty()) {
            // An empty line is as high as the style it starts with.
            StyledTextStyle s = StyledTextStyleAt(styled, from);
            line.ascent = std::max(line.ascent, Points(s) * kAscent);
            line.descent = std::max(line.descent, Points(s) * kDescent);
        }
        while (!line.pieces.empty() && line.pieces.back().kind == kSpace) line.pieces.pop_back();
        line.endsParagraph = last;
        line.forcedBreak = forced;
        lines->push_back(line);
        line = TextLine{};
        x = 0;
    };
    for (size_t k = 0; k < pieces.size(); ++k) {
        Piece p = pieces[k];
        if (p.kind == kBreak) {
            grow(p);
            finish(false, true);
            continue;
        }
        if (p.kind == kTab) {
            p.width = (std::floor(x / kTabStop) + 1) * kTabStop - x;
        } else if (p.kind == kWord) {
            // The whole word (its pieces up to the next space) must fit, unless it is alone.
            double word = 0;
            for (size_t j = k; j < pieces.size() && pieces[j].kind == kWord; ++j) word += pieces[j].width;
            const bool startsWord = k == 0 || pieces[k - 1].kind != kWord;
            if (startsWord && x + word > width && !line.pieces.empty()) finish(false, false);
        } else if (line.pieces.empty() && !lines->empty() && !lines->back().endsParagraph &&
                   !lines->back().forcedBreak) {
            continue;   // spaces at the start of a wrapped line
        }
        grow(p);
        line.pieces.push_back(p);
        x += p.width;
    }
    finish(true, false);
}

void DrawLines(GraphicsPort* port, const StyledText& styled, const std::vector<TextLine>& lines,
               const std::vector<int32_t>& alignments, const std::vector<int32_t>& spacings, double width,
               const RGBColor* theme)
{
    double top = 0;
    size_t paragraph = 0;
    for (const TextLine& line : lines) {
        const int32_t alignment = paragraph < alignments.size() ? alignments[paragraph] : kStyledTextAlignLeft;
        const int32_t spacing = paragraph < spacings.size() ? spacings[paragraph] : 0;
        double height = line.ascent + line.descent;
        if (spacing > 0) height = std::max(height, spacing / 20.0);
        if (spacing < 0) height = -spacing / 20.0;
        const double baseline = top + height - line.descent;
        double used = 0;
        int spaces = 0;
        for (const Piece& p : line.pieces) {
            used += p.width;
            if (p.kind == kSpace) ++spaces;
        }
        const double spare = std::max(0.0, width - used);
        double x = alignment == kStyledTextAlignCentre ? spare / 2 : alignment == kStyledTextAlignRight ? spare : 0;
        // A paragraph's last line and lines ended by a break are not spread.
        const double stretch =
            alignment == kStyledTextAlignFull && !line.endsParagraph && !line.forcedBreak && spaces ? spare / spaces : 0;
        for (const Piece& p : line.pieces) {
            if (p.kind == kWord) {
                UseStyle(port, *p.style);
                const RGBColor black{0, 0, 0};
                port->RGBTextColor(theme ? theme : p.style->hasColour ? &p.style->colour : &black);
                port->MoveTo(static_cast<int>(std::lround(x)),
                             static_cast<int>(std::lround(baseline - p.style->riseHalfPoints / 2.0)));
                port->DrawCharStrOutPut(styled.text.substr(p.start, p.end - p.start).c_str());
            }
            x += p.width + (p.kind == kSpace ? stretch : 0);
        }
        top += height;
        if (line.endsParagraph) ++paragraph;
    }
}

} // namespace

Handle BXOtherPlotObjects::CreatePDFHandleForRTFObject(void* rtf, long length, longRect* oneToOne, RGBColor* colour,
                                                        float* opacity)
{
    if (!oneToOne) return nullptr;
    const double width = static_cast<double>(oneToOne->right) - oneToOne->left;
    const double height = static_cast<double>(oneToOne->bottom) - oneToOne->top;
    CGRect page = CGRectMake(0, 0, width, height);
    CGDataConsumerRef consumer = CGDataConsumerCreateInMemory();
    CGContextRef pdf = consumer ? CGPDFContextCreate(consumer, &page, nullptr) : nullptr;
    if (!pdf) {
        if (consumer) CGDataConsumerRelease(consumer);
        SendCharMessage("@ rtf pdf 1");
        return nullptr;
    }
    bx_CGContextBeginPage(112, pdf, &page);
    CGContextClipToRect(pdf, page);
    StyledText styled;
    if (rtf && length > 0 &&
        ReadRichTextFormat(rtf, static_cast<size_t>(length), &styled) == kRichTextFormatRead && !styled.text.empty()) {
        float alpha = opacity && *opacity >= 0.0f && *opacity <= 1.0f ? *opacity : 1.0f;
        Bx_CGContextSaveGState(pdf);
        // The port draws in page pixels with v growing downward.
        CGContextTranslateCTM(pdf, 0, height);
        CGContextScaleCTM(pdf, 1, -1);
        longRect rect{0, static_cast<int32_t>(std::ceil(height)), 0, static_cast<int32_t>(std::ceil(width))};
        GraphicsPort port(rect);
        port.ProvideCGContextForScreenDrawingOnlyForReference(pdf, &rect);
        port.SetPortOpaqueness(alpha, alpha, alpha);
        std::vector<TextLine> lines;
        std::vector<int32_t> alignments, spacings;
        size_t from = 0;
        for (const StyledParagraph& p : styled.paragraphs) {
            size_t to = styled.text.find('\n', from);
            if (to == std::string::npos) to = styled.text.size();
            LayOutParagraph(&port, styled, from, to, width, &lines);
            alignments.push_back(p.alignment);
            spacings.push_back(p.lineSpacingTwips);
            from = to + 1;
            if (from > styled.text.size()) break;
        }
        DrawLines(&port, styled, lines, alignments, spacings, width, colour);
        port.ProvideCGContextForScreenDrawingOnlyForReference(nullptr, &rect);
        Bx_CGContextRestoreGState(pdf);
    } else if (rtf && length > 0) {
        SendCharMessage("@ rtf pdf 2");   // unreadable RTF: the page stays empty
    }
    bx_CGContextEndPage(112, pdf);
    CGContextRelease(pdf);
    size_t size = 0;
    const void* bytes = CGDataConsumerGetBytes(consumer, &size);
    Handle result = nullptr;
    if (size == 0 || PtrToHand(bytes, &result, static_cast<long>(size)) != noErr) result = nullptr;
    CGDataConsumerRelease(consumer);
    return result;
}
