// The DXF writer (golden files of its entities), the graphics device's DXF form, the viewing
// transforms, the meta file's recorded picture and the contour-interval menu table.
#include "graphics/port/DXFFile.h"
#include "graphics/port/ViewingTransforms.h"
#include "platform/draw/QuickDraw.h"
#include "platform/files/Files.h"

#include <cairo.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

// Binary mode keeps every byte as written, so the golden comparisons cover line ends too. A file
// that cannot be opened reads as an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class DXFTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quorel-dxf-XXXXXX";
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array.
        // If it fails, the assertion leaves SetUp and gtest skips the test body, but TearDown
        // still runs.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        path = folder + "/out.dxf";
    }
    void TearDown() override { (void)std::system(("rm -rf '" + folder + "'").c_str()); }
    std::string folder, path;
};

// DXF is a sequence of line pairs, a group code padded to three characters and then its value.
// Each golden body stands between these two parts.
const std::string kStart = "  0\nSECTION\n  2\nENTITIES\n", kEnd = "  0\nENDSEC\n  0\nEOF\n";

// The lambdas capture nothing, so they convert to the plain function pointer in Case. All cases
// write to the same path, so each new writer has to replace the previous file's content.
TEST_F(DXFTest, GoldenFiles) {
    struct Case {
        const char* what;
        int (*write)(DXFfile&);
        std::string body;
    } cases[] = {
        {"empty", [](DXFfile&) { return 1; }, ""},
        {"line", [](DXFfile& f) { return f.Line2D(0, 0, 1, 2.5); },
         "  0\nLINE\n  8\n0\n 10\n0.000000\n 20\n0.000000\n 11\n1.000000\n 21\n2.500000\n"},
        {"3-D polyline",
         [](DXFfile& f) {
             // Two vertices, closed: flag 70 is 9, that is 8 for a 3-D polyline plus 1 for closed,
             // and each vertex carries 32. The blanks before the value of group 66 count as well:
             // five here, six in the 2-D case.
             double xs[] = {1, 2}, ys[] = {3, 4}, zs[] = {5, 6};
             return f.Polyline3D(xs, ys, zs, 2, 1);
         },
         "  0\nPOLYLINE\n  8\n0\n 66\n     1\n 70\n9\n"
         "  0\nVERTEX\n  8\n0\n 10\n1.000000\n 20\n3.000000\n 30\n5.000000\n 70\n32\n"
         "  0\nVERTEX\n  8\n0\n 10\n2.000000\n 20\n4.000000\n 30\n6.000000\n 70\n32\n"
         "  0\nSEQEND\n  8\n0\n"},
        {"empty 2-D polyline", [](DXFfile& f) { return f.Polyline2D(nullptr, nullptr, 0, 0); },
         "  0\nPOLYLINE\n  8\n0\n 66\n      1\n 70\n0\n  0\nSEQEND\n  8\n0\n"},
        {"text on a layer",
         [](DXFfile& f) -> int { return f.SetCurrentLayer("Contours") && f.Text2DWithLayer(1, 2, 3, 45, "label"); },
         "  0\nTEXT\n  8\nContours\n 10\n1.000000\n 20\n2.000000\n 40\n3.000000\n  1\nlabel\n 50\n45.000000\n"},
        {"trace corners 1 to 4",
         [](DXFfile& f) {
             // The corners are read from index 1, so the arrays need five elements. The 99 at
             // index 0 must not turn up in the file.
             double xs[] = {99, 1, 2, 3, 4}, ys[] = {99, 5, 6, 7, 8};
             return f.Trace2D(xs, ys);
         },
         "  0\nTRACE\n  8\n0\n 10\n1.000000\n 20\n5.000000\n 11\n2.000000\n 21\n6.000000\n 12\n3.000000\n 22\n7.000000\n 13\n4.000000\n 23\n8.000000\n"},
        {"3-D circle", [](DXFfile& f) { return f.Circle3D(1, 2, 3, 4, 0, 0, 1); },
         "  0\nCIRCLE\n  8\n0\n 10\n1.000000\n 20\n2.000000\n 30\n3.000000\n 40\n4.000000\n210\n0.000000\n220\n0.000000\n230\n1.000000\n"},
    };
    for (const Case& c : cases) {
        {
            // The writer lives in this inner block because its destructor has to write the closing
            // part and release the file before ReadAll looks at it; no case calls Close itself.
            int ok = 0;
            DXFfile file(path.c_str(), &ok);
            ASSERT_EQ(ok, 1);
            EXPECT_EQ(c.write(file), 1) << c.what;
        }
        EXPECT_EQ(ReadAll(path), kStart + c.body + kEnd) << c.what;
    }
}

TEST_F(DXFTest, LayersFolderAndFailures) {
    int ok = 0;
    {
        DXFfile file(path.c_str(), &ok);
        // A layer name is cut to 83 characters. The first search wants exactly 83 L's between line
        // ends after group 8, the second makes sure that no run of 84 exists anywhere.
        std::string longName(100, 'L');
        file.SetCurrentLayer(longName.c_str());
        file.WriteCurrentLayer();
    }
    EXPECT_NE(ReadAll(path).find("  8\n" + std::string(83, 'L') + "\n"), std::string::npos);
    EXPECT_EQ(ReadAll(path).find(std::string(84, 'L')), std::string::npos);

    // Without a path: "temp.dxf" in the private temporary folder, never the current folder.
    {
        DXFfile file(&ok);
        ASSERT_EQ(ok, 1);
        EXPECT_EQ(std::string(file.GetPath()), PlatformPrivateTemporaryFolderPath() + "/temp.dxf");
    }
    EXPECT_EQ(ReadAll(PlatformPrivateTemporaryFolderPath() + "/temp.dxf"), kStart + kEnd);

    // A folder that cannot be written: the writer does not open and writes nothing.
    DXFfile bad("/nonexistent-folder/x.dxf", &ok);
    // ok still held 1 from the writer before, so the 0 shows that a failed opening stores its
    // result. Later calls on that writer answer 0 as well.
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(bad.Line2D(0, 0, 1, 1), 0);
    EXPECT_EQ(bad.Close(), 0);

    // Kind 4 gives a device that owns a DXF writer, at 72 pixels a unit. Kind 7 has neither writer
    // nor window, yet it still keeps the unit it is given.
    GraphicsDevice device(4, 0, 0, 100, 100);
    EXPECT_NE(device.GetDXFfile(), nullptr);
    EXPECT_EQ(device.GetPixelsPrUnitX(), 72.0);
    GraphicsDevice none(7, 0, 0, 10, 10);
    EXPECT_EQ(none.GetDXFfile(), nullptr);
    EXPECT_EQ(none.GetWindowPtr(), nullptr);
    none.SetUnit(3);
    EXPECT_EQ(none.GetUnit(), 3);
}

// A meta file records what the port draws inside its frame and draws it again, scaled, into
// another rectangle.
TEST(MetaFileTest, ItRecordsTheFrameAndDrawsItIntoTheDestination) {
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    CGrafPtr port = CreatePortForSurface(scratch, 64, 64, kPortKindGWorld);
    ASSERT_NE(port, nullptr);
    // QuickDraw calls such as PaintRect go to the current port, so one is set before the recording
    // starts, and another before the picture is drawn.
    SetPort(port);
    MetaFile meta(0, 0, 20, 10);   // left, top, right, bottom
    ASSERT_NE(meta.GetPicture(), nullptr);
    EXPECT_EQ(meta.GetFrame().right, 20);
    EXPECT_EQ(meta.GetFrame().bottom, 10);
    RGBColor red{0xFFFF, 0, 0};
    RGBForeColor(&red);
    // A Rect lists top, left, bottom, right, unlike the MetaFile constructor, so this is the whole
    // frame, 20 wide and 10 high.
    Rect all{0, 0, 10, 20};
    PaintRect(&all);
    meta.Close();
    meta.Close();   // once is enough
    EXPECT_EQ(meta.CopyMetaFileToClipboard(), 1);

    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    CGrafPtr other = CreatePortForSurface(target, 64, 64, kPortKindGWorld);
    ASSERT_NE(other, nullptr);
    SetPort(other);
    meta.Draw(20, 20, 60, 40);   // twice the frame's size
    // Cairo wants a flush before the pixels are read directly. The stride is in bytes, hence the
    // division by 4 to step through 32-bit pixels.
    cairo_surface_flush(target);
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(target));
    const int stride = cairo_image_surface_get_stride(target) / 4;
    // Column 40, row 30 is the middle of the destination (20 to 60 across, 20 to 40 down). At (10,
    // 10) the alpha is still 0, as in a new image surface.
    EXPECT_EQ(pixels[30 * stride + 40] & 0xFFFFFF, 0xFF0000u) << "inside the destination";
    EXPECT_EQ(pixels[10 * stride + 10] & 0xFF000000u, 0u) << "outside it nothing";
    // No port is current any more when the two are disposed of, and the surfaces go after the
    // ports that draw on them.
    SetPort(nullptr);
    DisposePort(other);
    DisposePort(port);
    cairo_surface_destroy(target);
    cairo_surface_destroy(scratch);
}

// The eye stands at the origin and looks along world y with z up. At 90 degrees the view reaches
// as far to each side as the depth, which keeps the expected numbers simple.
VG_CAMERA Camera() {
    VG_CAMERA c{};
    c.from = {0, 0, 0};
    c.to = {0, 1, 0};
    c.up = {0, 0, 1};
    c.angleh = c.anglev = 90;
    c.zoom = 1;
    c.front = 1;
    c.back = 100;
    c.projection = 0;
    return c;
}

// Each refused camera is a copy of the valid one with one rule broken: up parallel to the sight,
// no depth between the planes, no sight direction, or too small an opening angle.
TEST(ViewingTransforms, CameraValidation) {
    VG_CAMERA c = Camera();
    EXPECT_EQ(Trans_Initialise(c), 1);
    VG_CAMERA along = c;
    along.up = {0, 5, 0};
    EXPECT_EQ(Trans_Initialise(along), 0);
    VG_CAMERA flat = c;
    flat.front = flat.back = 1;
    EXPECT_EQ(Trans_Initialise(flat), 0);
    VG_CAMERA same = c;
    same.to = same.from;
    EXPECT_EQ(Trans_Initialise(same), 0);
    VG_CAMERA narrow = c;
    narrow.angleh = 0.0001;
    EXPECT_EQ(Trans_Initialise(narrow), 0);
    // A zero vector has no length to divide by and must stay zero rather than become NaN. The
    // vector (3, 0, 4) has length 5, so its z becomes 4 / 5.
    VG_XYZ zero{0, 0, 0};
    Normalise(&zero);
    EXPECT_EQ(zero.x, 0);
    EXPECT_FALSE(std::isnan(zero.y));
    VG_XYZ v{3, 0, 4};
    Normalise(&v);
    EXPECT_DOUBLE_EQ(v.z, 0.8);
}

TEST(ViewingTransforms, PointsAndLines) {
    VG_CAMERA c = Camera();
    ASSERT_EQ(Trans_Initialise(c), 1);
    VG_SCREEN screen{{100, 100}, {200, 200}};
    VG_XYZ n;
    // At depth 2 the view reaches 2 to the side, so x = 1 comes out at half, a hair less in
    // practice, hence the two bounds.
    Trans_Eye2Norm(VG_XYZ{1, 2, 0}, &n, c);
    EXPECT_LT(n.x, 0.5);
    EXPECT_GT(n.x, 0.4999);
    VG_Point s;
    Trans_Norm2Screen(n, &s, screen);
    // The screen's centre is 100 and its half width 100, so a normalised x of about 0.5 lands at
    // 100 - 50: positive x goes left.
    EXPECT_EQ(s.h, 50);
    EXPECT_EQ(s.v, 100);
    // The eye frame here: x right is world -x (up cross sight), depth is world y.
    EXPECT_EQ(Trans_Point(VG_XYZ{0, 1, 0}, &s, screen, c), 1);
    // Depth 1, on the front plane itself, was accepted above; 0.999 lies before that plane and 101
    // behind the back one at 100.
    EXPECT_EQ(Trans_Point(VG_XYZ{0, 0.999, 0}, &s, screen, c), 0);
    EXPECT_EQ(Trans_Point(VG_XYZ{0, 101, 0}, &s, screen, c), 0);
    VG_XYZ a{0, 5, 0}, b{2, 5, 0};
    // Normalised coordinates end at 1, so the end at x = 2 is pulled back to that edge.
    Trans_ClipNorm(&a, &b);
    EXPECT_EQ(b.x, 1);
    VG_XYZ e1{0, 0.5, 0}, e2{0, 10, 0};
    EXPECT_EQ(Trans_ClipEye(&e1, &e2, c), 1);
    EXPECT_EQ(e1.y, 1);
    VG_Point s1, s2;
    // Both ends lie outside the depths 1 to 100, but the line passes through them and counts as
    // visible. The next one ends at 0.5, before the front plane.
    EXPECT_EQ(Trans_Line(VG_XYZ{0, 0.5, 0}, VG_XYZ{0, 200, 0}, &s1, &s2, screen, c), 1);
    EXPECT_EQ(Trans_Line(VG_XYZ{0, 0.1, 0}, VG_XYZ{0, 0.5, 0}, &s1, &s2, screen, c), 0);
    // A segment from the eye itself with the front plane at the eye: defined screen points.
    VG_CAMERA atEye = c;
    atEye.front = 0;
    // A front plane at 0 is accepted as long as the back plane lies elsewhere.
    ASSERT_EQ(Trans_Initialise(atEye), 1);
    Trans_Line(VG_XYZ{1, 0, 0}, VG_XYZ{0, 10, 0}, &s1, &s2, screen, atEye);
}

TEST(ViewingTransforms, ContourIntervalMenus) {
    // Items just outside 1 to 23 fall back to an interval of 16.
    EXPECT_EQ(GetContourIntervalFromMenuValue(0), 16);
    EXPECT_EQ(GetContourIntervalFromMenuValue(24), 16);
    EXPECT_EQ(GetContourIntervalFromMenuValue(1), 1);
    EXPECT_EQ(GetContourIntervalFromMenuValue(23), 64);
    EXPECT_EQ(GetMenuValuefromContourInterval(13), 12);
    EXPECT_EQ(GetMenuValuefromContourInterval(48), 22);
    // The round trip holds only if the 23 intervals all differ: two items with the same interval
    // would get the same number back.
    for (int item = 1; item <= 23; ++item) EXPECT_EQ(GetMenuValuefromContourInterval(GetContourIntervalFromMenuValue(item)), item);
}

}  // namespace
