// Review sheet: object labels of types 0 to 18, with and without a fill colour, their
// leader lines and arrow heads, drawn in QuickDraw and Quartz mode and kept as PNG files
// for the developer to look at, and drawn once into a PDF page.
#include "graphics/primitives/labels/ObjectLabels.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class LabelSheet : public PrimitiveTest {};

// Two columns (filled, unfilled) of 19 rows, each object's point 60 pixels in.
template <class Target>
void DrawLabelSheet(Target& target)
{
    GraphicsPort* port = target.port;
    target.Place(longRect{0, 780, 0, 520});
    port->World(0, 0, 520, 780);
    ObjectParameters record;
    SetObjectNameOffsetX(&record, 30);
    SetObjectNameOffsetY(&record, 8);
    SetObjectConnectionThickness(&record, 1);
    SetObjectTextColor(&record, RGBColor{0, 0, 40000});
    SetObjectTextSize(&record, 10);
    RGBColor fill{65535, 62000, 40000};
    for (int type = 0; type <= 18; ++type) {
        for (int column = 0; column < 2; ++column) {
            const long x = 60 + column * 260, y = 30 + type * 40;
            SetObjectConnectionType(&record, (uint8_t)type);
            const std::string text = "Type " + std::to_string(type) + (column ? " unfilled" : "");
            DrawObjectLabel(x, y, text.c_str(), &record, port, column ? nullptr : &fill);
        }
    }
}

TEST_F(LabelSheet, EveryTypeDrawnForReview)
{
    DrawReviewSheetOnScreenAndPdf(520, 780, "object_label_sheet_quickdraw.png", "object_label_sheet_quartz.png",
                                  [](auto& target) { DrawLabelSheet(target); });
}

} // namespace
