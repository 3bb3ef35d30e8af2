#pragma once
// A picture of the whole X screen and the few ways the acceptance suite reads it as a user
// reads a screen: where the lines of text of a menu or a menu bar lie, whether a box is
// ticked, where dark marks stand on a page, how much of a region changed, and where an
// icon of the application's resources is shown.
// Pixels are 0xRRGGBB; "dark" means a luma (0 to 255, Rec. 601 weights) below a bound.
#include <cstdint>
#include <string>
#include <vector>

// A small picture with transparency (0xAARRGGBB), such as an icon of the bundle.
struct IconPicture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    int Right() const { return x + width; }     // one past the last column
    int Bottom() const { return y + height; }   // one past the last row
    int MiddleX() const { return x + width / 2; }
    int MiddleY() const { return y + height / 2; }
    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(int px, int py) const { return px >= x && py >= y && px < Right() && py < Bottom(); }
    Box Inset(int by) const { return Box{x + by, y + by, width - 2 * by, height - 2 * by}; }
    Box Intersect(const Box& other) const;
    std::string Text() const;   // "WxH+X+Y"
    bool operator==(const Box&) const = default;
};

// A run of rows or columns [first, last] that hold dark pixels, with the darkest luma seen.
struct Span {
    int first = 0, last = 0;
    int darkest = 255;
    int Middle() const { return (first + last) / 2; }
    int Length() const { return last - first + 1; }
};

// A connected patch of dark pixels.
struct Blob {
    Box box;
    long pixels = 0;
};

class ScreenPicture {
public:
    ScreenPicture() = default;
    ScreenPicture(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    Box Whole() const { return Box{0, 0, width_, height_}; }
    uint32_t Pixel(int x, int y) const;   // 0 outside the picture
    void SetPixel(int x, int y, uint32_t rgb) { pixels_[static_cast<size_t>(y) * width_ + x] = rgb; }
    // Row y's pixels, Width() of them, for filling a picture a row at a time.
    uint32_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    // Paints a box in one colour (to leave out what lies over a region being read).
    void Fill(const Box& box, uint32_t rgb);
    int Luma(int x, int y) const;

    bool WritePNG(const std::string& path, std::string* error) const;
    // The part of the picture inside `box` (clipped to the picture).
    ScreenPicture Crop(const Box& box) const;

    // Rows (or columns) of `area` holding a pixel darker than `darkBelow`, merged into spans
    // across gaps of at most `mergeGap` empty rows (columns).
    std::vector<Span> DarkRows(const Box& area, int darkBelow, int mergeGap) const { return DarkLines(area, darkBelow, mergeGap, true); }
    std::vector<Span> DarkColumns(const Box& area, int darkBelow, int mergeGap) const { return DarkLines(area, darkBelow, mergeGap, false); }
    // Pixels of `area` darker than `darkBelow`.
    long CountDark(const Box& area, int darkBelow) const;
    // Pixels of `area` of a saturated blue (a ticked GTK check box, a selected row).
    long CountBlue(const Box& area) const;
    // The 8-connected patches of pixels darker than `darkBelow` inside `area`.
    std::vector<Blob> DarkBlobs(const Box& area, int darkBelow) const;
    // The marks of data points in a chart inside `area`: the small patches of dark pixels
    // inside its plot frame (the innermost large dark outline there; the page's own outline
    // lies around it), where no axis label stands. Without a frame, every small, nearly
    // square patch.
    std::vector<Blob> PlotMarks(const Box& area, int darkBelow) const;
    // The share (0 to 1) of pixels that differ by more than `tolerance` in any channel between
    // `mine` here and the box of the same size at (otherX, otherY) in `other`.
    double ShareDifferent(const Box& mine, const ScreenPicture& other, int otherX, int otherY, int tolerance) const;

    // Where the icon's opaque pixels are shown inside `area`, each channel within
    // `tolerance`; false when nowhere.
    bool Find(const IconPicture& icon, const Box& area, int tolerance, int* x, int* y) const;

private:
    std::vector<Span> DarkLines(const Box& area, int darkBelow, int mergeGap, bool rows) const;

    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
};
