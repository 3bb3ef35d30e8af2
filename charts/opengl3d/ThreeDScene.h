#pragma once
// The state every lit OpenGL chart starts its scene with, in the context current: depth test
// (GL_LESS), counter-clockwise front faces with back faces culled, light 0 on with ambient
// 0.3 and diffuse 0.7 grey, colour material for the front faces' ambient and diffuse
// colour, and the colour (white, alpha 0) and depth buffers cleared.
void BeginTheLitThreeDScene();
// The view of a scene: the projection and model-view matrices reset, then the scene turned
// back by the elevation about X (when not zero), by 270 degrees and the azimuth about Y, and
// by the roll about Z (when not zero).
void LoadTheThreeDViewRotation(double elevation, double azimuth, double roll);

struct ChartContext;
class GraphicsPort;
struct ThreeDAxisProperty;

// The text set-up the 3-D charts share over their image: the port in its world with a
// font, then the 3-D axis record's label or title font.
void BeginTheWallText(ChartContext& context, GraphicsPort* port, const char* font, int style, int size);
void UseTheWallLabelFont(GraphicsPort* port, ThreeDAxisProperty* R);
void UseTheWallTitleFont(GraphicsPort* port, ThreeDAxisProperty* R);
