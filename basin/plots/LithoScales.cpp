// The present-day layers of a built section as coloured lithology columns: one column in
// true depth with the names beside it, the layers cut into columns of 1000 m side by side
// with a depth ruler and the selected layer's details, the hit test that rebuilds that
// layout, and the layer boxes of one time step clipped to a depth range.
#include "basin/data/Formation.h"
#include "basin/section/Section.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/port/GraphicsPort.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

struct LithoLayer {
    double top, bottom;
};

LithoLayer LithoTopAndBottom(const Formation* f)
{
    LithoLayer l;
    f->GetFormationTopAndBottom(&l.top, &l.bottom);
    return l;
}

std::string LithoName(const Formation* f)
{
    char name[kFormationNameSize] = {};
    f->GetFormationName(name);
    name[kFormationNameSize - 1] = 0;
    return name;
}

void LithoOutline(GraphicsPort* port, double left, double top, double right, double bottom)
{
    port->PortMoveto(left, top);
    port->Drawto(left, bottom);
    port->Drawto(right, bottom);
    port->Drawto(right, top);
    port->Drawto(left, top);
    port->FlushPort();
}

// The layout of the depth columns: n columns of 1000 m below sea level, each in a slot of
// width s with a bar b wide.
struct DepthColumns {
    int n;
    double s, b;
};

DepthColumns LayOutDepthColumns(double depth, double x1, double x2)
{
    DepthColumns c;
    const double columns = depth / 1000;
    // A column count beyond any real section (or from a depth that is not a number) stays
    // bounded; the pieces below never pass the last column anyway.
    c.n = columns >= 0 && columns < 1e6 ? (int)columns + 1 : 1;
    c.s = (x2 - x1) / c.n;
    c.b = c.s / 10;
    return c;
}

// Each piece of every present-day layer from the top down: a layer crossing a column's base
// continues at the top of the next column. `visit(layer, left, top, right, bottom, W, X)`
// gets the piece in the column's world (0 at its top, 1000 at its base) and the layer's
// top and base below sea level; it answers false to stop.
template <typename Visit>
void ForEachLithoPiece(Formation* topFormation, double w0, double x1, const DepthColumns& columns, Visit visit)
{
    int c = 1;
    for (Formation* layer = topFormation; layer;) {
        const LithoLayer l = LithoTopAndBottom(layer);
        const double W = w0 + l.top, X = w0 + l.bottom;
        const double left = x1 + (c - 1) * columns.s, right = left + columns.b;
        const double top = std::max(W - (c - 1) * 1000.0, 0.0);
        double bottom;
        Formation* next = layer;
        if (X > c * 1000.0 && c <= columns.n) {
            bottom = 1000;
            ++c;
        } else {
            bottom = X - (c - 1) * 1000.0;
            next = layer->GetTheNeighbourFormation(Below);
        }
        if (!visit(layer, left, top, right, bottom, W, X)) return;
        layer = next;
    }
}

}  // namespace

void Section::DrawColorLithoScale(double x1, double x2, double y1, double y2, GraphicsPort* port)
{
    DrawColorLithoScaleAt(x1, x2, y1, y2, port, x2 + (x2 - x1) / 2);
}

void Section::DrawColorLithoScale2(double x1, double x2, double y1, double y2, GraphicsPort* port)
{
    DrawColorLithoScaleAt(x1, x2, y1, y2, port, x2 + (x2 - x1) / 3);
}

void Section::DrawColorLithoScaleAt(double x1, double x2, double y1, double y2, GraphicsPort* port, double labelX)
{
    if (!port) return;
    RGBColMod black(0, 0, 0);
    port->RGBPencolor(&black);
    port->ApplicationTextSetup();
    const double w0 = WaterDepthAt(0);
    for (Formation* layer = topFormation_; layer; layer = layer->GetTheNeighbourFormation(Below)) {
        const LithoLayer l = LithoTopAndBottom(layer);
        port->RGBPencolor(layer->FormationColor());
        port->FillSquare(x1, w0 + l.top, x2, w0 + l.bottom);
        port->PortMoveto(labelX, w0 + (l.top + l.bottom) / 2);
        port->RGBPencolor(&black);
        port->DrawCharStr(LithoName(layer).c_str());
    }
    LithoOutline(port, x1, y1, x2, y2);
    port->SystemTextSetup();
}

void Section::DrawColorLithoScaleNew(double x1, double x2, GraphicsPort* port, char* selected, int compact)
{
    if (!port) return;
    const double w0 = WaterDepthAt(0);
    const double depth = w0 + (bottomFormation_ ? LithoTopAndBottom(bottomFormation_).bottom : 0);
    const DepthColumns columns = LayOutDepthColumns(depth, x1, x2);
    const double t = columns.b / 2.5, g = 2 * t;
    RGBColMod black(0, 0, 0), red(65000, 0, 0), grey(30000, 30000, 30000), lightGrey(55000, 55000, 55000);
    port->RGBPencolor(&black);
    port->ApplicationTextSetup();
    // The ruler on both sides and the lines across the scale.
    port->RGBPencolor(&grey);
    for (const double x : {x2 + t, x1 - t})
        for (const double y : {0.0, 250.0, 500.0, 750.0, 1000.0}) {
            port->PortMoveto(x, y);
            port->Drawto(x == x1 - t ? x1 : x2, y);
        }
    port->RGBPencolor(&lightGrey);
    for (const double y : {100.0, 200.0, 300.0, 400.0, 600.0, 700.0, 800.0, 900.0}) {
        port->PortMoveto(x2 + t, y);
        port->Drawto(x1 - t, y);
    }
    port->PortMoveto(x2, 500);
    port->Drawto(x1, 500);
    port->RGBPencolor(&black);
    const char* ruler[3] = {"250", "500", "750"};
    for (int i = 0; i < 3; ++i) {
        port->PortMoveto(x1 - g, 250.0 * (i + 1));
        port->moveR(0, port->GetStringWidth(ruler[i]) / 2);
        port->DrawCharStr(ruler[i], 900);
    }
    if (!compact) {
        const char* title = "Depth (m TVD)";
        port->PortMoveto(x1 - g, 500);
        port->moveR(-2 * port->GetStringHeight("500"), port->GetStringWidth(title) / 2);
        port->DrawCharStr(title, 900);
    }
    for (int i = 0; i < 3; ++i) {
        port->PortMoveto(x2 + g, 250.0 * (i + 1));
        port->moveR(0, -port->GetStringWidth(ruler[i]) / 2);
        port->DrawCharStr(ruler[i], 2700);
    }
    // The depths at the top and base of each of the first ten columns.
    auto depthText = [port](double x, double y, int metres, bool base, int height) {
        char text[32];
        std::snprintf(text, sizeof text, "%dm", metres);
        const int h = port->GetStringHeight(text);
        port->PortMoveto(x, y);
        port->moveR(0, base ? (long)(1.5 * height) : -(h / 3));
        port->DrawCharStr(text);
        return h;
    };
    int h = depthText(x1, 0, 0, false, 0);
    depthText(x1, 1000, 1000, true, h);
    for (int k = 1; k <= 9 && columns.n > k; ++k) {
        h = depthText(x1 + k * columns.s, 0, k * 1000, false, 0);
        depthText(x1 + k * columns.s, 1000, (k + 1) * 1000, true, h);
    }
    // The layer pieces, the selected one outlined in red with its details.
    ForEachLithoPiece(topFormation_, w0, x1, columns, [&](Formation* layer, double left, double top, double right,
                                                          double bottom, double W, double X) {
        std::string name = LithoName(layer);
        port->RGBPencolor(layer->FormationColor());
        port->FillSquare(left, top, right, bottom);
        const double m = (top + bottom) / 2;
        port->PortMoveto(right, m);
        port->Drawto(right + columns.b / 5, m);
        port->RGBPencolor(&black);
        if (m > 20) {
            port->PortMoveto(right + columns.b / 5, m);
            port->DrawCharStr((compact && name.size() >= 10 ? name.substr(0, 9) : name).c_str());
        }
        LithoOutline(port, left, top, right, bottom);
        if (!selected || strcmpUpper(name.c_str(), selected) != 0) return true;
        port->RGBPencolor(&red);
        port->PenThickness(3, 3);
        LithoOutline(port, left, top, right, bottom);
        port->PenThickness(1, 1);
        port->RGBPencolor(&black);
        if (compact) return true;
        // Composition, one end member a line, then the summary to the right of it.
        port->PortMoveto(x1, 0);
        port->moveR((long)-(2 * h + g), (long)(-3.5 * h));
        int widest = 0;
        for (int j = 0; j < layer->GetNumberOfEndMembers(); ++j) {
            char member[kFormationNameSize] = {};
            double proportion = 0;
            if (!layer->GetLithoNameAndProportion(j, member, &proportion)) continue;
            member[kFormationNameSize - 1] = 0;
            char percent[64];
            realtostr(percent, sizeof percent, (int)(proportion * 1000) / 10.0);
            const std::string line = std::string(member) + " " + percent + "%";
            port->DrawCharStr(line.c_str());
            const int width = port->GetStringWidth(line.c_str());
            widest = std::max(widest, width);
            port->moveR(-width, (long)(0.8 * h));
        }
        port->PortMoveto(x1, 0);
        port->moveR((long)(widest - g), -3 * h);
        double ageTop, ageBase;
        layer->GetFormationAgeTopAndBottom(&ageTop, &ageBase);
        std::string summary = name;
        char number[64];
        for (const auto& [label, value] : {std::pair<const char*, double>{" Top: ", W}, {" Bottom: ", X},
                                           {" Deposited from: ", ageBase}, {" to: ", ageTop}}) {
            realtostr(number, sizeof number, value);
            summary += label;
            summary += number;
        }
        summary += " My b.p ";
        port->DrawCharStr(summary.c_str());
        return true;
    });
    port->RGBPencolor(&black);
    LithoOutline(port, x1, 0, x2, 1000);
    port->SystemTextSetup();
}

int Section::WhichFormationWasClicked(double x1, double x2, GraphicsPort* port, int x, int y, char* name, int* left,
                                      int* top, int* right, int* bottom)
{
    *left = *top = *right = *bottom = 0;
    if (!port) return 0;
    const double w0 = WaterDepthAt(0);
    const double depth = w0 + (bottomFormation_ ? LithoTopAndBottom(bottomFormation_).bottom : 0);
    int hit = 0;
    ForEachLithoPiece(topFormation_, w0, x1, LayOutDepthColumns(depth, x1, x2),
                      [&](Formation* layer, double l, double t, double r, double b, double, double) {
                          int h1, v1, h2, v2;
                          port->GetIntegerCoordinates(l, t, &h1, &v1);
                          port->GetIntegerCoordinates(r, b, &h2, &v2);
                          if (h1 > h2) std::swap(h1, h2);
                          if (v1 > v2) std::swap(v1, v2);
                          if (x < h1 || x > h2 || y < v1 || y > v2) return true;
                          if (name) {
                              char found[kFormationNameSize] = {};
                              layer->GetFormationName(found);
                              found[kFormationNameSize - 1] = 0;
                              std::snprintf(name, kFormationNameSize, "%s", found);
                          }
                          *left = h1;
                          *top = v1;
                          *right = h2;
                          *bottom = v2;
                          hit = 1;
                          return false;
                      });
    return hit;
}

void Section::DrawFormationsFromTo(GraphicsPort* port, Formation* first, Formation* last, double shallowest,
                                   double deepest, double right, double width)
{
    if (!port || !first) return;
    RGBColMod black(0, 0, 0), lightYellow(65000, 65000, 50000);
    const double left = right - width, w = WaterDepthAt(first->GetTime());
    for (Formation* node = first; node; node = node->GetTheNeighbourFormation(Below)) {
        const LithoLayer l = LithoTopAndBottom(node);
        const double top = std::max(w + l.top, shallowest), bottom = std::min(w + l.bottom, deepest);
        // A layer wholly outside the depth range shows nothing (its clipped box would turn
        // round and cover depths it does not reach).
        if (top < bottom) {
            port->RGBPencolor(node->FormationColor());
            port->FillSquare(left, top, right, bottom);
            port->RGBPencolor(&black);
            port->PortMoveto(left, top);
            port->Drawto(right, top);
            port->Drawto(right, bottom);
            port->Drawto(left, bottom);
            port->Drawto(left, top);
            port->FlushPort();
            if (node == first) {
                char name[kSectionNameSize] = {};
                GetSectionName(name);
                name[kSectionNameSize - 1] = 0;
                const double py0 = top + (bottom - top) / 2;
                int px, py;
                port->GetIntegerCoordinates(left - width, py0, &px, &py);
                const int wn = port->GetStringWidth(name), hn = port->GetStringHeight(name);
                port->RGBPencolor(&lightYellow);
                port->FillSquareDirect(px - wn, py - hn, px, py);
                port->RGBPencolor(&black);
                port->PortMoveto(left - width, py0);
                port->moveR(-wn, 0);
                port->DrawCharStr(name);
            }
        }
        if (node == last) break;
    }
    port->RGBPencolor(&black);
}
