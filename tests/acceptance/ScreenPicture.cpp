/*
 * Measures and searches a picture held as one row-major array of pixels. The reading methods
 * mostly clip their area to the picture first, then go through Pixel or Luma, so results stay in
 * picture coordinates. Row and column spans come from a per-line darkest value merged by
 * MergeMarks; chart marks are picked out of the patches found by DarkBlobs. ShareDifferent is the
 * exception to clipping and relies on Pixel answering 0 outside.
 */
#include "tests/acceptance/ScreenPicture.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>


Box Box::Intersect(const Box& other) const
{
    const int left = std::max(x, other.x), top = std::max(y, other.y);
    const int right = std::min(Right(), other.Right()), bottom = std::min(Bottom(), other.Bottom());
    // Boxes that merely touch share no pixel, so they count as apart. The zero size makes loops up
    // to Right() and Bottom() run no times.
    if (right <= left || bottom <= top) return Box{left, top, 0, 0};
    return Box{left, top, right - left, bottom - top};
}

std::string Box::Text() const
{
    return std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(x) + "+" + std::to_string(y);
}

uint32_t ScreenPicture::Pixel(int x, int y) const
{
    // The 0 given outside is also black, which Luma reports as darkest; code looking for dark
    // pixels must therefore clip first.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void ScreenPicture::Fill(const Box& box, uint32_t rgb)
{
    // SetPixel checks no bounds, so this clipping is what keeps the writes inside the array.
    const Box b = box.Intersect(Whole());
    for (int y = b.y; y < b.Bottom(); ++y)
        for (int x = b.x; x < b.Right(); ++x) SetPixel(x, y, rgb);
}

int ScreenPicture::Luma(int x, int y) const
{
    const uint32_t p = Pixel(x, y);
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    // The weights add up to 1000, so white gives exactly 255. Division rounds down: pure blue is
    // 114 * 255 / 1000 = 29 and so counts as dark for any bound above 29.
    return (299 * r + 587 * g + 114 * b) / 1000;
}

bool ScreenPicture::WritePNG(const std::string& path, std::string* error) const
{
    if (Empty()) {
        *error = "no picture to write";
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
    // Cairo requires a flush before its pixels are touched directly and mark_dirty afterwards.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height_; ++y) {
        // The stride is in bytes and may exceed four times the width, so each row's start is
        // computed from it. RGB24 keeps a pixel in a native 32-bit word with the top byte unused,
        // which lets the values be copied as they are.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width_; ++x) row[x] = pixels_[static_cast<size_t>(y) * width_ + x];
    }
    cairo_surface_mark_dirty(surface);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    // Destroyed before the status is looked at, so the failure path frees the surface as well.
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        *error = std::string("could not write ") + path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

namespace {

std::vector<Span> MergeMarks(const std::vector<int>& darkest, int offset, int mergeGap)
{
    std::vector<Span> spans;
    int gap = 0;
    for (int i = 0; i < static_cast<int>(darkest.size()); ++i) {
        // 256 is above any luma and stands for a line without a dark pixel.
        if (darkest[i] > 255) {
            ++gap;
            continue;
        }
        if (!spans.empty() && gap <= mergeGap && spans.back().last == offset + i - gap - 1) {
            spans.back().last = offset + i;
            spans.back().darkest = std::min(spans.back().darkest, darkest[i]);
        } else {
            spans.push_back(Span{offset + i, offset + i, darkest[i]});
        }
        gap = 0;
    }
    return spans;
}

} // namespace

std::vector<Span> ScreenPicture::DarkLines(const Box& area, int darkBelow, int mergeGap, bool rows) const
{
    const Box a = area.Intersect(Whole());
    // One entry per row or column of the clipped area, counted from its own edge; MergeMarks adds
    // that edge back.
    std::vector<int> darkest(static_cast<size_t>(std::max(rows ? a.height : a.width, 0)), 256);
    for (int y = a.y; y < a.Bottom(); ++y)
        for (int x = a.x; x < a.Right(); ++x) {
            const int l = Luma(x, y);
            int& d = darkest[static_cast<size_t>(rows ? y - a.y : x - a.x)];
            if (l < darkBelow) d = std::min(d, l);
        }
    return MergeMarks(darkest, rows ? a.y : a.x, mergeGap);
}

long ScreenPicture::CountDark(const Box& area, int darkBelow) const
{
    const Box a = area.Intersect(Whole());
    long n = 0;
    for (int y = a.y; y < a.Bottom(); ++y)
        for (int x = a.x; x < a.Right(); ++x) n += Luma(x, y) < darkBelow;
    return n;
}

long ScreenPicture::CountBlue(const Box& area) const
{
    const Box a = area.Intersect(Whole());
    long n = 0;
    for (int y = a.y; y < a.Bottom(); ++y)
        for (int x = a.x; x < a.Right(); ++x) {
            const uint32_t p = Pixel(x, y);
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Blue must be bright and clearly lead both other channels: 0x3584E4 (53, 132, 228)
            // counts, while white fails on b - r = 0 and cyan on b - g = 0.
            n += b > 150 && b - r > 70 && b - g > 20;
        }
    return n;
}

// Flood-fills from each unseen dark pixel in row order, using its own stack so that a large patch
// cannot exhaust the call stack. A patch that crosses the area's edge is cut there, in box and
// count alike.
std::vector<Blob> ScreenPicture::DarkBlobs(const Box& area, int darkBelow) const
{
    const Box a = area.Intersect(Whole());
    std::vector<Blob> blobs;
    if (a.Empty()) return blobs;
    std::vector<char> seen(static_cast<size_t>(a.width) * a.height, 0);
    std::vector<std::pair<int, int>> stack;
    for (int y = a.y; y < a.Bottom(); ++y)
        for (int x = a.x; x < a.Right(); ++x) {
            const size_t at = static_cast<size_t>(y - a.y) * a.width + (x - a.x);
            if (seen[at] || Luma(x, y) >= darkBelow) continue;
            seen[at] = 1;
            int left = x, right = x, top = y, bottom = y;
            long count = 0;
            stack.assign(1, {x, y});
            while (!stack.empty()) {
                auto [px, py] = stack.back();
                stack.pop_back();
                ++count;
                left = std::min(left, px), right = std::max(right, px);
                top = std::min(top, py), bottom = std::max(bottom, py);
                // Diagonal neighbours count, so dark pixels at (3,3) and (4,4) form one blob with
                // a 2x2 box and a count of 2.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx, ny = py + dy;
                        // Must come before the index is computed, because seen covers the area
                        // alone.
                        if (!a.Contains(nx, ny)) continue;
                        const size_t n = static_cast<size_t>(ny - a.y) * a.width + (nx - a.x);
                        if (seen[n] || Luma(nx, ny) >= darkBelow) continue;
                        // Marked when pushed, not when popped; otherwise several neighbours could
                        // push the same pixel and it would be counted more than once.
                        seen[n] = 1;
                        stack.push_back({nx, ny});
                    }
            }
            blobs.push_back(Blob{Box{left, top, right - left + 1, bottom - top + 1}, count});
        }
    return blobs;
}

std::vector<Blob> ScreenPicture::PlotMarks(const Box& area, int darkBelow) const
{
    const std::vector<Blob> blobs = DarkBlobs(area, darkBelow);
    const Blob* frame = nullptr;
    // Of the patches over 60 pixels both ways, the one with the smallest bounding box is the
    // frame. The pointer leads into blobs, which must not change while it is used.
    for (const Blob& b : blobs)
        if (b.box.width > 60 && b.box.height > 60 && (!frame || b.box.width * b.box.height < frame->box.width * frame->box.height))
            frame = &b;
    std::vector<Blob> marks;
    for (const Blob& b : blobs) {
        const int w = b.box.width, h = b.box.height;
        if (&b == frame || w < 2 || h < 2 || w > 16 || h > 16) continue;
        if (frame) {
            // Both corners must lie at least 2 pixels in from the frame's outer edge. Right() and
            // Bottom() are one past the end, hence the - 1. A mark touching the frame is part of
            // the frame's own patch and is not reported.
            const Box inside = frame->box.Inset(2);
            if (!inside.Contains(b.box.x, b.box.y) || !inside.Contains(b.box.Right() - 1, b.box.Bottom() - 1)) continue;
        } else if (std::abs(w - h) > 2 || b.pixels * 2 < static_cast<long>(w) * h) {
            continue;
        }
        marks.push_back(b);
    }
    return marks;
}

double ScreenPicture::ShareDifferent(const Box& mine, const ScreenPicture& other, int otherX, int otherY,
                                     int tolerance) const
{
    // An empty box counts as no difference, which also avoids dividing by zero.
    if (mine.Empty()) return 0;
    long differ = 0;
    for (int y = 0; y < mine.height; ++y)
        for (int x = 0; x < mine.width; ++x) {
            const uint32_t a = Pixel(mine.x + x, mine.y + y), b = other.Pixel(otherX + x, otherY + y);
            for (int shift = 0; shift <= 16; shift += 8) {
                // The channels are made signed first, as an unsigned difference would wrap when b
                // is the larger.
                if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance) {
                    ++differ;
                    // One channel is enough, so a pixel adds at most 1 to the count; 5 such pixels
                    // in a 10x10 box give 0.05.
                    break;
                }
            }
        }
    return static_cast<double>(differ) / (static_cast<double>(mine.width) * mine.height);
}

// Tries each position from the top row down and left to right, and gives the first match. When
// nothing matches, x and y are left as they were.
bool ScreenPicture::Find(const IconPicture& icon, const Box& area, int tolerance, int* x, int* y) const
{
    const Box a = area.Intersect(Whole());
    // The <= lets the icon lie flush with the edge: in an area 20 wide, a 16-wide icon has the
    // five positions 0 to 4.
    for (int top = a.y; top + icon.height <= a.Bottom(); ++top)
        for (int left = a.x; left + icon.width <= a.Right(); ++left) {
            bool same = true;
            for (int j = 0; j < icon.height && same; ++j)
                for (int i = 0; i < icon.width && same; ++i) {
                    const uint32_t want = icon.pixels[static_cast<size_t>(j) * icon.width + i];
                    // Pixels that are even partly transparent are skipped, since what shows there
                    // depends on the background.
                    if ((want >> 24) != 0xFF) continue;
                    const uint32_t got = Pixel(left + i, top + j);
                    for (int shift = 0; shift <= 16 && same; shift += 8)
                        same = std::abs(static_cast<int>((want >> shift) & 0xFF) - static_cast<int>((got >> shift) & 0xFF)) <=
                               tolerance;
                }
            if (same) {
                *x = left;
                *y = top;
                return true;
            }
        }
    return false;
}

ScreenPicture ScreenPicture::Crop(const Box& box) const
{
    // The result's origin is the clipped corner: a box from x = -5 with width 20 gives a picture
    // 15 wide whose column 0 is column 0 here.
    const Box b = box.Intersect(Whole());
    if (b.Empty()) return ScreenPicture();
    ScreenPicture part(b.width, b.height);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) part.SetPixel(x, y, Pixel(b.x + x, b.y + y));
    return part;
}
