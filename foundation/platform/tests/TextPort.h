#pragma once
// A 32-bit offscreen world as the current port, for measuring and drawing text in the
// system font at 12 points; the previous port comes back when it goes.
#include "platform/draw/QuickDraw.h"

class TextPort {
public:
    TextPort(int width = 400, int height = 100)
    {
        Rect r{0, 0, height, width};
        GetGWorld(&savedPort_, &savedDevice_);
        NewGWorld(&world_, 32, &r, nullptr, nullptr, kNativeEndianPixMap);
        if (world_) SetGWorld(world_, nullptr);
        TextFont(systemFont);
        TextSize(12);
        TextFace(normal);
    }
    ~TextPort()
    {
        SetGWorld(savedPort_, savedDevice_);
        if (world_) DisposeGWorld(world_);
    }
    TextPort(const TextPort&) = delete;
    TextPort& operator=(const TextPort&) = delete;
    GWorldPtr world() const { return world_; }

private:
    GWorldPtr world_ = nullptr;
    CGrafPtr savedPort_ = nullptr;
    GDHandle savedDevice_ = nullptr;
};
