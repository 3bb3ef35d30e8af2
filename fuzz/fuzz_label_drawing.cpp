// Labels come from documents and imported files: drawn with their style tokens (the run
// splitter) and measured with the tokens removed (the token stripper) whatever the bytes,
// long or odd, in both modes and at any angle. The first byte picks mode and angle.
#include "foundation/globals/GlobalFlags.h"
#include "graphics/port/GraphicsPort.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct LabelPort {
    GraphicsPort* port = nullptr;
    CGContextRef context = nullptr;
};

// The port every input draws on, made once: 200 by 60 pixels, with a Quartz context for the
// inputs that draw through one.
const LabelPort& TheLabelPort()
{
    static const LabelPort made = [] {
        LabelPort p;
        if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
        int ok = 0;
        auto* port = new GraphicsPort(longRect{0, 60, 0, 200}, 32, &ok);
        if (!ok) return p;
        port->BeginDrawing(nullptr, 1);
        port->World(0, 0, 200, 60);
        CGContextRef context = nullptr;
        if (CreateCGContextForPort(port->GetOffscreenGWorld(), &context) != noErr) return p;
        CGContextTranslateCTM(context, 0, 60);
        CGContextScaleCTM(context, 1, -1);
        p.port = port;
        p.context = context;
        return p;
    }();
    return made;
}

const double kLabelAngles[] = {0, 90, 270, 33.3};

// The port in the mode and at the angle the low three bits of a choice pick.
void UseModeAndAngle(const LabelPort& p, int choice)
{
    GraphicsPort* port = p.port;
    longRect r{0, 60, 0, 200};
    port->ProvideCGContextForScreenDrawingOnlyForReference((choice & 1) ? p.context : nullptr, &r);
    if (!(choice & 1)) port->SetPortATSUMode(0);
    port->SetTextRotationAngle(kLabelAngles[(choice >> 1) & 3]);
}

// One label as an input draws it: the first byte picks mode and angle.
void DrawTheLabel(const LabelPort& p, int choice, const std::string& text)
{
    GraphicsPort* port = p.port;
    longRect r{0, 60, 0, 200};
    UseModeAndAngle(p, choice);
    port->MoveTo(5, 40);
    port->DrawCharStr(text.c_str());
    port->GetStringWidth(text.c_str());
    port->GetStringWidth2(text.c_str());
    port->GetStringAscent(text.c_str());
    if (choice & 8) port->DrawPotentiallyCRSeparatedStringsAt90DegreesAtPosition(100, 30, text.c_str(), choice & 16);
    if (choice & 32) port->DrawCharStrAngleCenterReturnSW(text.c_str(), 45, 0.5);
    if (choice & 64) {
        // Rotated text into a recorded picture goes in as an offscreen image.
        port->ProvideCGContextForScreenDrawingOnlyForReference(nullptr, &r);
        SetGWorld(port->GetOffscreenGWorld(), nullptr);
        // The picture is clipped to its frame, so that its rotated labels' images are made of
        // the part the frame shows (a whole one is up to four million pixels).
        Rect frame{0, 0, 60, 200};
        RgnHandle kept = NewRgn();
        if (kept) GetClip(kept);
        ClipRect(&frame);
        if (PicHandle picture = OpenPicture(&frame)) {
            port->SetTextRotationAngle(kLabelAngles[(choice >> 1) & 3] + 1);
            port->MoveTo(20, 50);
            port->DrawCharStr(text.c_str());
            ClosePicture();
            KillPicture(picture);
        }
        if (kept) {
            SetClip(kept);
            DisposeRgn(kept);
        }
    }
    port->SetTextRotationAngle(0);
}

}  // namespace

#ifndef LLVMFuzzerTestOneInput
// Pango, fontconfig and Cairo keep what they learn of a font and its glyphs for the life of
// the process, so the first input to draw a character in a run kind, a mode or at an angle
// ends with more allocations than it began with, and libFuzzer runs every such input again
// for its leak check (a third of all runs). Before the first input every character is drawn
// once in every run kind (plain, the style, sub- and superscript and Greek tokens), in both
// modes and at every angle the inputs pick. Only libFuzzer calls this: the corpus replay
// of the test command names each target's entry otherwise and runs no warm-up.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const LabelPort& p = TheLabelPort();
    if (!p.port) return 0;
    std::string every;
    for (int c = 1; c < 256; ++c)
        if (c != '!' && c != ';') every.push_back(static_cast<char>(c));
    std::vector<std::string> labels{every + "!;"};
    for (const char* letters : {" sSgAG", "PRHb@k", "IVKdum", "BTJctl", "UWLevn", "CXMfwo", "FaQjzr", "EZOiyq", "DYNhxp"})
        for (const char* l = letters; *l; ++l) labels.push_back(std::string("a!") + *l + every + ";");
    // Each mode and angle (the low three bits) with every further form, the 90-degree one
    // with and without its flag (the flag changes nothing else an input draws, so the
    // flagged form alone is drawn again).
    for (int base = 0; base < 8; ++base)
        for (const std::string& label : labels) {
            DrawTheLabel(p, base | 0x68, label);
            UseModeAndAngle(p, base);
            p.port->DrawPotentiallyCRSeparatedStringsAt90DegreesAtPosition(100, 30, label.c_str(), 1);
            p.port->SetTextRotationAngle(0);
        }
    return 0;
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A label of a thousand characters already reaches the limit on rotated text images and
    // breaks into many runs; longer ones only make each input slower (shaping and drawing cost
    // about a quarter of a millisecond a byte here, four kilobytes a second and more). Half
    // that reaches every path too (the image limit with wide characters, the runs), and a
    // rotated label's image grows with the square of its length: the label is the first 511
    // bytes after the choice, so that the longer inputs of the corpus still draw theirs. A
    // replay of the grown corpus took 6.0 ms an input instead of 8.6 and reached as much code;
    // 300 bytes reached less.
    if (size < 1 || size > 1024) return 0;
    const LabelPort& p = TheLabelPort();
    if (!p.port) return 0;
    const size_t label = std::min<size_t>(size - 1, 511);
    DrawTheLabel(p, data[0], std::string(reinterpret_cast<const char*>(data + 1), label));
    return 0;
}
