#pragma once
// OpenGL for tests on Mesa's software rasteriser: the same pixels on every machine, with no
// GPU and no display. SoftwareGLContext sets the environment Mesa reads when it opens its
// display, makes an offscreen context, and on leaving destroys the context and puts each
// variable back as it found it: the cases of one program share a process, and a variable
// left set would change how every later case and the program's exit run. A case that fails
// half-way still leaves nothing behind, because the object owns both.
//
// DriverAllocationsIgnored keeps the driver's own buffers (immediate and feedback mode, kept
// past the end of a context) out of the leak check while a case draws, and turns the check
// back on however the case ends.
#include "platform/gl/GLContext.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/core/AddressSanitizer.h"
#if QUOREL_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

class SoftwareGLContext {
public:
    explicit SoftwareGLContext(int kind = kGLContextOffscreen)
    {
        Set(0, "LIBGL_ALWAYS_SOFTWARE", "1");
        Set(1, "EGL_PLATFORM", "surfaceless");
        Set(2, "LP_NUM_THREADS", "0");  // the rasteriser draws on the calling thread
        GLGetError();
        context_ = GLCreateContext(kind);
        if (!context_) error_ = GLGetError();
    }
    ~SoftwareGLContext()
    {
        if (context_) GLDestroyContext(context_);
        for (int i = 0; i < kVariables; ++i) {
            if (saved_[i]) setenv(names_[i], saved_[i]->c_str(), 1);
            else unsetenv(names_[i]);
        }
    }
    SoftwareGLContext(const SoftwareGLContext&) = delete;
    SoftwareGLContext& operator=(const SoftwareGLContext&) = delete;

    // Null when no OpenGL is to be had; Error() then says why.
    GLContextRef Get() const { return context_; }
    int32_t Error() const { return error_; }

private:
    static constexpr int kVariables = 3;
    void Set(int i, const char* name, const char* value)
    {
        names_[i] = name;
        if (const char* old = std::getenv(name)) saved_[i] = old;
        setenv(name, value, 1);
    }
    const char* names_[kVariables] = {};
    std::optional<std::string> saved_[kVariables];
    GLContextRef context_ = nullptr;
    int32_t error_ = AGL_NO_ERROR;
};

class DriverAllocationsIgnored {
public:
#if QUOREL_ADDRESS_SANITIZER
    DriverAllocationsIgnored() { __lsan_disable(); }
    ~DriverAllocationsIgnored() { __lsan_enable(); }
#endif
};
