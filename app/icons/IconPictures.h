#pragma once
// The pictures of the application's icons, drawn with Cairo from the icons' names: each
// chart type's icon is a small chart of a fixed data set, each tool a drawing of what it
// does, each document a page with its kind's mark. quorel-make-icons writes the bundle's
// icon files from these drawings, and the tests redraw them to prove the files are what
// the code draws. Every icon is designed on a 16-unit grid and drawn for a given pixel
// side: small sides get fewer, heavier marks, so a 16-pixel icon stays legible.
// Names are icon file names without folder and extension ("Series3", "Lasso"), or the
// names ColourIconPictureName gives the colour icons.
#include <string>

typedef struct _cairo cairo_t;

// Draws the named picture into the square (0, 0, side, side) of the context's user space,
// designed for `side` pixels. Answers 1, or 0 when the name has no picture (nothing drawn).
int DrawIconPicture(cairo_t* cr, const std::string& name, int side);

// A new image surface of side * scale pixels with the picture designed for `side` drawn
// `scale` times as large (2 gives the double-density form), or null for a name with no
// picture or an absurd size. The caller destroys it.
typedef struct _cairo_surface cairo_surface_t;
cairo_surface_t* NewIconPictureSurface(const std::string& name, int side, int scale);

// Whether the name has a picture of its own (DrawIconPicture answers 1 for it).
bool HasIconPicture(const std::string& name);

// The picture name of an icon-table path (":Resources:Viewer_Icons:Menu_1:Series3.icns"
// gives "Series3").
std::string IconPictureNameOfPath(const char* path);

// The picture name of colour icon `id` ('cicn'), by what the icon's users show with it;
// an icon no user names gets the neutral "MenuGlyph".
std::string ColourIconPictureName(int id);

// The picture name of icon family `id` ('icns' 256 to 264: the documents), or "" for
// another number.
std::string IconFamilyPictureName(int id);

// The desktop icon theme's name for an icon-table file that stands for a generic action
// (zoom, text, visible, lock ...), or null where our own drawing serves. The picture of
// the file stays the fallback where the theme lacks the name or there is no display.
const char* ThemeIconNameOfIconFile(const char* path);
