// The DXF writer and the graphics device.
#include "graphics/port/DXFFile.h"

#include "foundation/log/ErrorLog.h"
#include "platform/core/CFString.h"
#include "platform/draw/QuickDraw.h"
#include "platform/files/Files.h"
#include "platform/windows/Windows.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <unistd.h>

namespace {
// Builds a DXF drawing as text in memory and writes it to disk in one go, and wraps a window, a
// DXF file or a recorded picture as a drawing target. Open checks the folder and starts the
// content, the entity methods append to it through Group, and Close adds the tail and replaces the
// file. Entities are refused before a successful Open and after Close. GraphicsDevice owns its
// window or DXFfile, and MetaFile owns its picture, which can be drawn once recording has ended.
const char kFileStart[] = "  0\nSECTION\n  2\nENTITIES\n";
const char kFileEnd[] = "  0\nENDSEC\n  0\nEOF\n";
}  // namespace

// Without a temporary folder the path is left unset and Open reports the failure through ok. The
// file name is fixed, so a later drawing made this way replaces the earlier one.
DXFfile::DXFfile(int* ok) {
    std::string folder = PlatformPrivateTemporaryFolderPath();
    if (!folder.empty()) path = folder + "/temp.dxf";
    int r = Open();
    if (ok) *ok = r;
}

DXFfile::DXFfile(const char* p, int* ok) {
    if (p) path = p;
    int r = Open();
    if (ok) *ok = r;
}

// A file still open is written now; Close logs its own failure, and a destructor has no one
// else to tell.
DXFfile::~DXFfile() { static_cast<void>(Close()); }

int DXFfile::Open() {
    // The file is only written at Close; its folder must be writable now.
    std::string folder = path.empty() ? std::string() : path.substr(0, path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/'));
    // For "out/a.dxf" the folder tested is "out", for a bare "a.dxf" the current directory. The
    // target file itself is not touched here.
    if (path.empty() || (!folder.empty() && ::access(folder.c_str(), W_OK) != 0) || (folder.empty() && ::access(".", W_OK) != 0)) {
        SendCharMessage("Error trying to open output file#");
        open = 0;
        return 0;
    }
    open = 1;
    failed = 0;
    // Opening again drops whatever was collected before and starts a new drawing.
    content.clear();
    return Head();
}

int DXFfile::Head() {
    if (!open || failed) return 0;
    content += kFileStart;
    return 1;
}

int DXFfile::Tail() {
    if (!open || failed) return 0;
    content += kFileEnd;
    return 1;
}

int DXFfile::Close() {
    if (!open) return 0;
    // The tail must go in while open is still set, because Tail refuses a closed file. Clearing
    // open next makes a second Close, such as the one from the destructor, return 0 without
    // writing.
    Tail();
    open = 0;
    if (failed) {
        SendCharMessage("Error writing output file#");
        return 0;
    }
    const std::string bytes = content;
    OSErr err = SafeReplaceFile(path.c_str(), [&](int refNum) {
        long n = (long)bytes.size();
        // FSWrite puts the number of bytes written into n, so a short write counts as a failure
        // too.
        return FSWrite(refNum, &n, bytes.data()) == noErr && n == (long)bytes.size() ? 1 : 0;
    });
    // The text is dropped whether or not the write succeeded, so a failed Close can't be repeated
    // to save the drawing.
    content.clear();
    if (err != noErr) {
        SendCharMessage("Error writing output file#", (long)err);
        failed = 1;
        return 0;
    }
    return 1;
}

// Affects entities written afterwards, and only those that ask for the current layer. It works on
// a closed file too, and null gives an empty name.
int DXFfile::SetCurrentLayer(const char* name) {
    // The layer field holds 83 bytes and the terminating zero.
    std::snprintf(layerName, sizeof layerName, "%s", name ? name : "");
    return 1;
}

// Each item of the file passes through here as two lines, the code padded to three places and then
// the value: code 8 with "0" becomes "  8" and "0". A null value gives an empty line.
int DXFfile::Group(int code, const char* value) {
    if (!open || failed) return 0;
    char head[16];
    std::snprintf(head, sizeof head, "%3d\n", code);
    content += head;
    content += value ? value : "";
    content += "\n";
    return 1;
}

int DXFfile::Real(int code, double value) {
    // The largest double needs 317 characters with sign, point and six decimals, so the text is
    // not cut off.
    char text[400];
    std::snprintf(text, sizeof text, "%f", value);
    return Group(code, text);
}

int DXFfile::Integer(int code, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return Group(code, text);
}

int DXFfile::WriteCurrentLayer() { return Group(8, layerName); }
// Without the current layer the entity goes on layer "0", whatever SetCurrentLayer was given.
int DXFfile::Layer(int useCurrent) { return useCurrent ? Group(8, layerName) : Group(8, "0"); }
// Begins an entity: group 0 with the type must come first, since it ends the entity before it.
// Group refuses only when the file is closed or failed, which does not change during an entity, so
// a refusal here leaves nothing half written.
int DXFfile::Entity(const char* name, int useCurrent) { return Group(0, name) && Layer(useCurrent); }

// The values in v must follow the order of the codes: x, y and, for six values, z of the first
// end, then the same for the second. A count of 4 selects the flat form and 6 the spatial one.
int DXFfile::Line(const char* name, int useCurrent, const double* v, int count) {
    static const int codes2[] = {10, 20, 11, 21};
    static const int codes3[] = {10, 20, 30, 11, 21, 31};
    const int* codes = count == 4 ? codes2 : codes3;
    if (!Entity(name, useCurrent)) return 0;
    for (int i = 0; i < count; ++i)
        if (!Real(codes[i], v[i])) return 0;
    return 1;
}

int DXFfile::Line2D(double x1, double y1, double x2, double y2) {
    const double v[] = {x1, y1, x2, y2};
    return Line("LINE", 0, v, 4);
}
int DXFfile::Line2DWithLayer(double x1, double y1, double x2, double y2) {
    const double v[] = {x1, y1, x2, y2};
    return Line("LINE", 1, v, 4);
}
int DXFfile::Line3D(double x1, double y1, double z1, double x2, double y2, double z2) {
    const double v[] = {x1, y1, z1, x2, y2, z2};
    return Line("LINE", 0, v, 6);
}
int DXFfile::Line3DWithLayer(double x1, double y1, double z1, double x2, double y2, double z2) {
    const double v[] = {x1, y1, z1, x2, y2, z2};
    return Line("LINE", 1, v, 6);
}
// Same groups as Line3D, but under the entity name 3DLINE.
int DXFfile::Release9onlyLine3D(double x1, double y1, double z1, double x2, double y2, double z2) {
    const double v[] = {x1, y1, z1, x2, y2, z2};
    return Line("3DLINE", 0, v, 6);
}
int DXFfile::Release9onlyLine3DWithLayer(double x1, double y1, double z1, double x2, double y2, double z2) {
    const double v[] = {x1, y1, z1, x2, y2, z2};
    return Line("3DLINE", 1, v, 6);
}

int DXFfile::Point2D(double x, double y) { return Entity("POINT", 0) && Real(10, x) && Real(20, y); }
int DXFfile::Point2DWithLayer(double x, double y) { return Entity("POINT", 1) && Real(10, x) && Real(20, y); }
int DXFfile::Point3D(double x, double y, double z) { return Entity("POINT", 0) && Real(10, x) && Real(20, y) && Real(30, z); }
int DXFfile::Point3DWithLayer(double x, double y, double z) { return Entity("POINT", 1) && Real(10, x) && Real(20, y) && Real(30, z); }

int DXFfile::Circle2D(double x, double y, double r) { return Entity("CIRCLE", 0) && Real(10, x) && Real(20, y) && Real(40, r); }
int DXFfile::Circle2DWithLayer(double x, double y, double r) { return Entity("CIRCLE", 1) && Real(10, x) && Real(20, y) && Real(40, r); }
// Groups 210, 220 and 230 carry the extrusion direction, which sets the plane the circle lies in.
int DXFfile::Circle3D(double x, double y, double z, double r, double ex, double ey, double ez) {
    return Entity("CIRCLE", 0) && Real(10, x) && Real(20, y) && Real(30, z) && Real(40, r) && Real(210, ex) && Real(220, ey) && Real(230, ez);
}
int DXFfile::Circle3DWithLayer(double x, double y, double z, double r, double ex, double ey, double ez) {
    return Entity("CIRCLE", 1) && Real(10, x) && Real(20, y) && Real(30, z) && Real(40, r) && Real(210, ex) && Real(220, ey) && Real(230, ez);
}

// In DXF the angles s and e are in degrees and the arc runs counterclockwise from s to e.
int DXFfile::Arc2D(double x, double y, double r, double s, double e) {
    return Entity("ARC", 0) && Real(10, x) && Real(20, y) && Real(40, r) && Real(50, s) && Real(51, e);
}
int DXFfile::Arc2DWithLayer(double x, double y, double r, double s, double e) {
    return Entity("ARC", 1) && Real(10, x) && Real(20, y) && Real(40, r) && Real(50, s) && Real(51, e);
}
int DXFfile::Arc3D(double x, double y, double z, double r, double s, double e, double ex, double ey, double ez) {
    return Entity("ARC", 0) && Real(10, x) && Real(20, y) && Real(30, z) && Real(40, r) && Real(50, s) && Real(51, e) && Real(210, ex) &&
           Real(220, ey) && Real(230, ez);
}
int DXFfile::Arc3DWithLayer(double x, double y, double z, double r, double s, double e, double ex, double ey, double ez) {
    return Entity("ARC", 1) && Real(10, x) && Real(20, y) && Real(30, z) && Real(40, r) && Real(50, s) && Real(51, e) && Real(210, ex) &&
           Real(220, ey) && Real(230, ez);
}

// Shared by the four text methods. A null z leaves out group 30 and a null e leaves out the
// extrusion direction; the 2D forms pass null for both.
int DXFfile::Text(double x, double y, const double* z, double height, double angle, const char* text, const double* e, int useCurrent) {
    if (!Entity("TEXT", useCurrent) || !Real(10, x) || !Real(20, y)) return 0;
    if (z && !Real(30, *z)) return 0;
    if (!Real(40, height) || !Group(1, text) || !Real(50, angle)) return 0;
    if (e) return Real(210, e[0]) && Real(220, e[1]) && Real(230, e[2]);
    return 1;
}
int DXFfile::Text2D(double x, double y, double h, double a, const char* t) { return Text(x, y, nullptr, h, a, t, nullptr, 0); }
int DXFfile::Text2DWithLayer(double x, double y, double h, double a, const char* t) { return Text(x, y, nullptr, h, a, t, nullptr, 1); }
int DXFfile::Text3D(double x, double y, double z, double h, double a, const char* t, double ex, double ey, double ez) {
    const double e[3] = {ex, ey, ez};
    return Text(x, y, &z, h, a, t, e, 0);
}
int DXFfile::Text3DWithLayer(double x, double y, double z, double h, double a, const char* t, double ex, double ey, double ez) {
    const double e[3] = {ex, ey, ez};
    return Text(x, y, &z, h, a, t, e, 1);
}

// The arrays are read from index 1 to 4, so they need five elements and element 0 is ignored. Null
// arrays are refused before anything is written.
int DXFfile::Trace2D(const double* xs, const double* ys) {
    if (!xs || !ys || !Entity("TRACE", 0)) return 0;
    // Corner i gets codes 9 + i and 19 + i, so corner 1 has 10 and 20 and corner 4 has 13 and 23.
    for (int i = 1; i <= 4; ++i)
        if (!Real(9 + i, xs[i]) || !Real(19 + i, ys[i])) return 0;
    return 1;
}
int DXFfile::Trace2DWithLayer(const double* xs, const double* ys) {
    if (!xs || !ys || !Entity("TRACE", 1)) return 0;
    for (int i = 1; i <= 4; ++i)
        if (!Real(9 + i, xs[i]) || !Real(19 + i, ys[i])) return 0;
    return 1;
}
// Takes its corners from index 1 to 4 like Trace2D, with z in codes 30 to 33.
int DXFfile::Face3D(const double* xs, const double* ys, const double* zs) {
    if (!xs || !ys || !zs || !Entity("3DFACE", 0)) return 0;
    for (int i = 1; i <= 4; ++i)
        if (!Real(9 + i, xs[i]) || !Real(19 + i, ys[i]) || !Real(29 + i, zs[i])) return 0;
    return 1;
}
int DXFfile::Face3DWithLayer(const double* xs, const double* ys, const double* zs) {
    if (!xs || !ys || !zs || !Entity("3DFACE", 1)) return 0;
    for (int i = 1; i <= 4; ++i)
        if (!Real(9 + i, xs[i]) || !Real(19 + i, ys[i]) || !Real(29 + i, zs[i])) return 0;
    return 1;
}

// Writes a header, one VERTEX per point and a closing SEQEND. Unlike the trace and face methods,
// it reads the arrays from index 0. A count of 0 gives a header and SEQEND alone.
int DXFfile::Polyline(const double* xs, const double* ys, const double* zs, int count, int flags, int useCurrent) {
    if (count > 0 && (!xs || !ys)) return 0;
    if (!Entity("POLYLINE", useCurrent)) return 0;
    // The vertices-follow flag, written with the widths it has always had.
    if (!Group(66, zs ? "     1" : "      1")) return 0;
    // A non-null zs makes it a 3D polyline, marked by 8 in the flags: a closed one, flag 1, is
    // written as 9. The 8 is added, so the caller passes flags without it.
    if (!Integer(70, zs ? flags + 8 : flags)) return 0;
    for (int i = 0; i < count; ++i) {
        if (!Entity("VERTEX", useCurrent) || !Real(10, xs[i]) || !Real(20, ys[i])) return 0;
        // The 32 marks the vertex as belonging to a 3D polyline and has to match the 8 in the
        // header.
        if (zs && (!Real(30, zs[i]) || !Integer(70, 32))) return 0;
    }
    return Entity("SEQEND", useCurrent);
}
int DXFfile::Polyline2D(const double* xs, const double* ys, int count, int flags) { return Polyline(xs, ys, nullptr, count, flags, 0); }
int DXFfile::Polyline2DWithLayer(const double* xs, const double* ys, int count, int flags) { return Polyline(xs, ys, nullptr, count, flags, 1); }
int DXFfile::Polyline3D(const double* xs, const double* ys, const double* zs, int count, int flags) {
    if (!zs && count > 0) return 0;
    // Polyline tells 3D from 2D by a non-null zs, so an empty 3D polyline passes this stand-by
    // value. With count 0 it is not read.
    static const double none = 0;
    return Polyline(xs, ys, zs ? zs : &none, count, flags, 0);
}
int DXFfile::Polyline3DWithLayer(const double* xs, const double* ys, const double* zs, int count, int flags) {
    if (!zs && count > 0) return 0;
    static const double none = 0;
    return Polyline(xs, ys, zs ? zs : &none, count, flags, 1);
}

// ---------------------------------------------------------------------------------------
// Graphics device

GraphicsDevice::GraphicsDevice(DeviceType type, long left, long top, long right, long bottom) : deviceType(type) {
    // The order here is left, right, top, bottom, whereas a Rect takes top, left, bottom, right.
    extent[0] = (double)left;
    extent[1] = (double)right;
    extent[2] = (double)top;
    extent[3] = (double)bottom;
    // Type 1 opens a window and type 4 a DXF file; other types just keep the extent.
    if (type == 1) {
        windowBounds = Rect{(int32_t)top, (int32_t)left, (int32_t)bottom, (int32_t)right};
        GetPort(&savedPort);
        WindowRef w = nullptr;
        if (CreateNewWindow(kDocumentWindowClass, kWindowCloseBoxAttribute, &windowBounds, &w) == noErr && w) {
            CFStringRef title = CFStringCreateWithCString(nullptr, "Window Device", kCFStringEncodingUTF8);
            if (title) {
                SetWindowTitleWithCFString(w, title);
                // The title came from a Create call, so it is released here once the window has
                // been given it.
                CFRelease(title);
            }
            SetWRefCon(w, 1);
            ShowWindow(w);
            SelectWindow(w);
            SetPort(GetWindowPort(w));
            window = w;
        }
        // Creating the device leaves the caller's port current, whether or not the window could be
        // made.
        SetPort(savedPort);
    } else if (type == 4) {
        int ok = 0;
        dxf = new (std::nothrow) DXFfile(&ok);
        // A file that did not open is dropped, so a non-null dxf is one that opened successfully.
        // Deleting it writes nothing, because Close returns at once when the file is not open.
        if (dxf && !ok) {
            SendCharMessage("Could not open DXF file#");
            delete dxf;
            dxf = nullptr;
        }
    }
}

GraphicsDevice::~GraphicsDevice() {
    // This is also what saves the drawing: the DXFfile destructor closes a file that is still
    // open.
    delete dxf;
    if (window) DisposeWindow(window);
}

// Makes the window the current port until Sleep puts the former one back. savedPort holds a single
// port, so the pairs do not nest.
void GraphicsDevice::Go() {
    if (deviceType != 1 || !window) return;
    GetPort(&savedPort);
    SetPort(GetWindowPort(window));
}

void GraphicsDevice::Sleep() {
    if (deviceType != 1 || !window) return;
    SetPort(savedPort);
}

// Switches ports and back by itself, so it needs no Go before it. It uses the same savedPort as
// Go.
void GraphicsDevice::Erase() {
    if (deviceType != 1 || !window) return;
    GetPort(&savedPort);
    SetPort(GetWindowPort(window));
    EraseRect(&windowBounds);
    SetPort(savedPort);
}

// ---------------------------------------------------------------------------------------
// Meta file

MetaFile::MetaFile(long left, long top, long right, long bottom)
    : frame{static_cast<int32_t>(top), static_cast<int32_t>(left), static_cast<int32_t>(bottom), static_cast<int32_t>(right)}
{
    // From here QuickDraw records what is drawn in the current port, so that port must stay
    // current until Close.
    picture = OpenPicture(&frame);
    recording = picture != nullptr;
    // Set after OpenPicture so that the clip becomes part of the picture.
    ClipRect(&frame);
}

MetaFile::~MetaFile()
{
    // A picture still recording is closed first, so the port records nothing more.
    if (recording) ClosePicture();
    if (picture) KillPicture(picture);
}

// Ends the recording and may be called more than once. The picture is kept for Draw and is freed
// by the destructor.
void MetaFile::Close()
{
    if (!recording) return;
    ClosePicture();
    recording = false;
}

void MetaFile::Draw(long left, long top, long right, long bottom)
{
    // The destination is remembered even when nothing is drawn.
    destination = Rect{static_cast<int32_t>(top), static_cast<int32_t>(left), static_cast<int32_t>(bottom),
                       static_cast<int32_t>(right)};
    // An open picture is not drawn, so Close must come first. DrawPicture scales the frame to the
    // destination: a frame 100 wide drawn into 200 comes out twice as wide.
    if (picture && !recording) DrawPicture(picture, &destination);
}
