#pragma once
// Column widths that hold their texts. A result table is built with the widths its
// analysis gives each column, which a heading or a source name in the screen's fonts can
// outgrow; before the table goes on a page each column is widened as far as its texts need.
class BXTableObjects;
class GraphicsPort;

// Widens every column to the widest text drawn within its cells (clipped cells, and cells
// whose text would run over a neighbour that holds text of its own), measured in the
// cell's font, size and style on a copy of port (a port of its own when null) at
// magnification 1, with the margin the drawing leaves at each side; a left-justified text
// running over empty cells to the table's right edge widens the last column as far as it
// would run past it. Straddled cells and texts placed across the whole table are left to
// run as they do. With widest above 0 the growth stops where the table would pass that
// width (a column already wider keeps its width; a long name in a clipped cell is then cut
// at the cell's edge, as before any growth). Columns only grow; answers how many grew.
int WidenTheColumnsToTheirTexts(BXTableObjects* table, GraphicsPort* port, long widest = 0);
