#pragma once
// An older output layer beside the port: DXFfile writes line drawings as the ENTITIES
// section of an ASCII DXF file; GraphicsDevice stands for an output device (a plain window
// or a DXF file) with a unit and a resolution; MetaFile records what is drawn in the current
// port into a picture and draws it again elsewhere.
//
// The file is written as a whole when the writer closes, through a temporary file renamed
// over the target, so a failed write never leaves a half file; a write that fails answers 0
// from then on and Close reports it.
#include "graphics/port/GraphicsPort.h"
#include "platform/core/MacTypes.h"

#include <string>

class DXFfile {
public:
    // Writes "temp.dxf" in the private temporary folder; *ok receives Open's result.
    explicit DXFfile(int* ok);
    // Writes the given path.
    DXFfile(const char* path, int* ok);
    ~DXFfile();
    DXFfile(const DXFfile&) = delete;
    DXFfile& operator=(const DXFfile&) = delete;

    int Open();
    [[nodiscard]] int Close();
    int Head();
    int Tail();
    int SetCurrentLayer(const char* name);   // at most 83 bytes are kept
    int WriteCurrentLayer();
    const char* GetPath() const { return path.c_str(); }

    int Line2D(double x1, double y1, double x2, double y2);
    int Line2DWithLayer(double x1, double y1, double x2, double y2);
    int Line3D(double x1, double y1, double z1, double x2, double y2, double z2);
    int Line3DWithLayer(double x1, double y1, double z1, double x2, double y2, double z2);
    int Release9onlyLine3D(double x1, double y1, double z1, double x2, double y2, double z2);
    int Release9onlyLine3DWithLayer(double x1, double y1, double z1, double x2, double y2, double z2);
    int Point2D(double x, double y);
    int Point2DWithLayer(double x, double y);
    int Point3D(double x, double y, double z);
    int Point3DWithLayer(double x, double y, double z);
    int Circle2D(double x, double y, double radius);
    int Circle2DWithLayer(double x, double y, double radius);
    int Circle3D(double x, double y, double z, double radius, double ex, double ey, double ez);
    int Circle3DWithLayer(double x, double y, double z, double radius, double ex, double ey, double ez);
    int Arc2D(double x, double y, double radius, double start, double end);
    int Arc2DWithLayer(double x, double y, double radius, double start, double end);
    int Arc3D(double x, double y, double z, double radius, double start, double end, double ex, double ey, double ez);
    int Arc3DWithLayer(double x, double y, double z, double radius, double start, double end, double ex, double ey, double ez);
    int Text2D(double x, double y, double height, double angle, const char* text);
    int Text2DWithLayer(double x, double y, double height, double angle, const char* text);
    int Text3D(double x, double y, double z, double height, double angle, const char* text, double ex, double ey, double ez);
    int Text3DWithLayer(double x, double y, double z, double height, double angle, const char* text, double ex, double ey, double ez);
    // Corners at elements 1 to 4 (element 0 is not read).
    int Trace2D(const double* xs, const double* ys);
    int Trace2DWithLayer(const double* xs, const double* ys);
    int Face3D(const double* xs, const double* ys, const double* zs);
    int Face3DWithLayer(const double* xs, const double* ys, const double* zs);
    int Polyline2D(const double* xs, const double* ys, int count, int flags);
    int Polyline2DWithLayer(const double* xs, const double* ys, int count, int flags);
    int Polyline3D(const double* xs, const double* ys, const double* zs, int count, int flags);
    int Polyline3DWithLayer(const double* xs, const double* ys, const double* zs, int count, int flags);

private:
    int Group(int code, const char* value);
    int Real(int code, double value);
    int Integer(int code, int value);
    int Layer(int useCurrent);
    int Entity(const char* name, int useCurrent);
    int Line(const char* name, int useCurrent, const double* values, int count);
    int Polyline(const double* xs, const double* ys, const double* zs, int count, int flags, int useCurrent);
    int Text(double x, double y, const double* z, double height, double angle, const char* text, const double* extrusion, int useCurrent);

    std::string path;
    std::string content;   // what the file will hold
    int open = 0;
    int failed = 0;
    char layerName[84] = {};
};

typedef int DeviceUnitType;
struct OpaqueWindowPtr;

class GraphicsDevice {
public:
    GraphicsDevice(DeviceType type, long left, long top, long right, long bottom);
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    OpaqueWindowPtr* GetWindowPtr() { return window; }
    void SetUnit(DeviceUnitType u) { unit = u; }
    DeviceUnitType GetUnit() { return unit; }
    DeviceType GetDeviceType() { return deviceType; }
    double GetPixelsPrUnitX() { return pixelsPerUnitX; }
    double GetPixelsPrUnitY() { return pixelsPerUnitY; }
    DXFfile* GetDXFfile() { return dxf; }
    void Go();
    void Sleep();
    void Erase();

private:
    DeviceType deviceType;
    DeviceUnitType unit = 0;
    double pixelsPerUnitX = 72.0, pixelsPerUnitY = 72.0;
    double extent[4];   // left, right, top, bottom
    Rect windowBounds = {};
    OpaqueWindowPtr* window = nullptr;
    CGrafPtr savedPort = nullptr;
    DXFfile* dxf = nullptr;
};

class MetaFile {
public:
    // Starts recording in the current port a picture of the frame (left, top, right, bottom)
    // and clips the port to the frame; everything drawn there until Close is recorded.
    MetaFile(long left, long top, long right, long bottom);
    ~MetaFile();
    MetaFile(const MetaFile&) = delete;
    MetaFile& operator=(const MetaFile&) = delete;

    void Close();
    // Draws the recorded picture into the destination (left, top, right, bottom) of the
    // current port.
    void Draw(long left, long top, long right, long bottom);
    // The picture reaches no clipboard: 1 and nothing else.
    int CopyMetaFileToClipboard() { return 1; }
    PicHandle GetPicture() { return picture; }
    const Rect& GetFrame() const { return frame; }

private:
    PicHandle picture = nullptr;
    Rect frame = {};
    Rect destination = {};
    bool recording = false;
};
