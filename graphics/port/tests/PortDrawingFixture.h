#pragma once
// An offscreen port of the graphics port tests, drawn in QuickDraw mode (its world current)
// or in Quartz mode (a context over the same world, flipped so y grows down), with pixel
// probes and a record of the strokes and fills that reached the surface.
#include "graphics/port/GraphicsPort.h"
#include "platform/draw/DrawTrace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct PortDrawing {
    int width, height;
    GraphicsPort* port = nullptr;
    CGContextRef context = nullptr;

    PortDrawing(int w, int h, bool quartz) : width(w), height(h) {
        int ok = 0;
        port = new GraphicsPort(longRect{0, h, 0, w}, 32, &ok);
        EXPECT_EQ(ok, 1);
        port->BeginDrawing(nullptr, 1);
        port->World(0, 0, w, h);
        if (quartz) {
            EXPECT_EQ(CreateCGContextForPort(port->GetOffscreenGWorld(), &context), noErr);
            CGContextTranslateCTM(context, 0, h);
            CGContextScaleCTM(context, 1, -1);
            longRect r{0, h, 0, w};
            port->ProvideCGContextForScreenDrawingOnlyForReference(context, &r);
        }
    }
    ~PortDrawing() {
        port->FlushPort();
        if (context) CGContextRelease(context);
        port->EndDrawing();
        SetGWorld(nullptr, nullptr);
        delete port;
    }
    // QuickDraw draws on the current port: with two drawings alive, pick this one.
    void MakeCurrent() { SetGWorld(port->GetOffscreenGWorld(), nullptr); }
    // The colour of a pixel; what was drawn so far is painted first.
    RGBColor Colour(int h, int v) {
        if (context) CGContextFlush(context);
        CGrafPtr saved;
        GDHandle device;
        GetGWorld(&saved, &device);
        SetGWorld(port->GetOffscreenGWorld(), nullptr);
        RGBColor c;
        GetCPixel(h, v, &c);
        SetGWorld(saved, device);
        return c;
    }
    // Brightness 0 (black) to 65535 (white) of a pixel.
    int Grey(int h, int v) {
        const RGBColor c = Colour(h, v);
        return (c.red + c.green + c.blue) / 3;
    }
    bool Inked(int h, int v) { return Grey(h, v) < 32768; }
};

// Records the operations of the drawing trace while it lives.
struct TraceRecorder {
    static std::vector<DrawTraceRecord>& Records() {
        static std::vector<DrawTraceRecord> records;
        return records;
    }
    static void Hook(const DrawTraceRecord& r, void*) { Records().push_back(r); }
    TraceRecorder() {
        Records().clear();
        SetDrawTraceHook(Hook, nullptr);
    }
    ~TraceRecorder() { SetDrawTraceHook(nullptr, nullptr); }
    int Count(const char* op) {
        int n = 0;
        for (const DrawTraceRecord& r : Records()) n += std::string(r.operation) == op;
        return n;
    }
    const DrawTraceRecord* Last(const char* op) {
        const DrawTraceRecord* found = nullptr;
        for (const DrawTraceRecord& r : Records())
            if (std::string(r.operation) == op) found = &r;
        return found;
    }
};
