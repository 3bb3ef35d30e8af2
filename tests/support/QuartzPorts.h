#pragma once
// Ports that draw in Quartz mode for benchmarks and fuzz targets, each made and released as
// one object, so that what is made is released in the reverse order on every path.
//
// CairoQuartzPort: a GraphicsPort in Quartz mode over a Cairo surface (an image, a PDF stream, a recording), as
// a printed page's port draws. The object takes over the surface, makes its Cairo context, the
// Quartz context over it (`flipped` as CGContextCreateForCairo takes it: a print page or a
// screen image has y down, a PDF page made for a file y up) and a port of width x height
// device pixels with that context handed to it; the port's world stays the caller's to set.
// It releases them in reverse: the port lets go of the context and goes, then the contexts,
// then the surface, whose last reference finishes it (a PDF stream writes its last bytes).
// What is still batched in the port is the caller's to flush before the object goes.
//
// OffscreenQuartzPort: a 32-bit offscreen GraphicsPort of width x height drawing into its own
// pixels between BeginDrawing and EndDrawing, in Quartz mode (a context over its pixels handed
// to it) or, when asked for none or none can be made, in QuickDraw mode. When the port itself
// cannot be made, Made() is false and nothing else is done.
#include "graphics/port/GraphicsPort.h"
#include "platform/draw/QuickDraw.h"
#include "platform/draw/Quartz.h"

#include <cairo.h>
#include <memory>
#include <type_traits>

class CairoQuartzPort {
public:
    // `reference` is the screen reference rectangle handed with the context (null: the port's
    // whole rectangle).
    CairoQuartzPort(cairo_surface_t* surface, int width, int height, bool flipped, const longRect* reference = nullptr)
        : surface_(surface), cairo_(cairo_create(surface)),
          context_(CGContextCreateForCairo(cairo_.get(), height, flipped)), port_(longRect{0, height, 0, width})
    {
        longRect handed = reference ? *reference : longRect{0, height, 0, width};
        port_.ProvideCGContextForScreenDrawingOnlyForReference(context_.get(), &handed);
    }
    ~CairoQuartzPort() { port_.ProvideCGContextForScreenDrawingOnlyForReference(nullptr, nullptr); }
    CairoQuartzPort(const CairoQuartzPort&) = delete;
    CairoQuartzPort& operator=(const CairoQuartzPort&) = delete;

    GraphicsPort& Port() { return port_; }
    cairo_t* Cairo() { return cairo_.get(); }
    CGContextRef Context() { return context_.get(); }

private:
    struct Release {
        void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
        void operator()(cairo_t* cr) const { cairo_destroy(cr); }
        void operator()(CGContextRef context) const { CGContextRelease(context); }
    };
    // Made in this order, released in the reverse one.
    std::unique_ptr<cairo_surface_t, Release> surface_;
    std::unique_ptr<cairo_t, Release> cairo_;
    std::unique_ptr<std::remove_pointer_t<CGContextRef>, Release> context_;
    GraphicsPort port_;
};

class OffscreenQuartzPort {
public:
    OffscreenQuartzPort(int width, int height, bool quartz = true) : port_(longRect{0, height, 0, width}, 32, &made_)
    {
        if (!made_) return;
        port_.BeginDrawing(nullptr, 1);
        if (quartz && CreateCGContextForPort(port_.GetOffscreenGWorld(), &context_) == noErr) {
            longRect whole{0, height, 0, width};
            port_.ProvideCGContextForScreenDrawingOnlyForReference(context_, &whole);
        } else {
            context_ = nullptr;
        }
    }
    ~OffscreenQuartzPort()
    {
        if (!made_) return;
        if (context_) {
            port_.ProvideCGContextForScreenDrawingOnlyForReference(nullptr, nullptr);
            CGContextRelease(context_);
        }
        port_.EndDrawing();
        SetGWorld(nullptr, nullptr);
    }
    OffscreenQuartzPort(const OffscreenQuartzPort&) = delete;
    OffscreenQuartzPort& operator=(const OffscreenQuartzPort&) = delete;

    bool Made() const { return made_ != 0; }
    GraphicsPort& Port() { return port_; }
    CGContextRef Context() { return context_; }   // null in QuickDraw mode

private:
    int made_ = 0;   // before the port, which reports into it
    GraphicsPort port_;
    CGContextRef context_ = nullptr;
};
