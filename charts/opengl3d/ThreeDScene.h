#pragma once
// The state every lit OpenGL chart starts its scene with, in the context current: depth test
// (GL_LESS), counter-clockwise front faces with back faces culled, light 0 on with ambient
// 0.3 and diffuse 0.7 grey, colour material for the front faces' ambient and diffuse
// colour, and the colour (white, alpha 0) and depth buffers cleared.
void BeginTheLitThreeDScene();
