#pragma once
// The four legend records of a chart and the application's global flags as named blocks of
// the tagged block file. A viewer file and a viewer template hold the legend blocks in the
// order standard, bubble, colour bar, vector; each reader takes exactly the block its writer
// writes (names, leaf types and item counts), no other form.
//
// Answers: 1 when the whole block was written or read, 0 at the first failing operation.
// A failed reader leaves the fields read before the failure with their new values and the
// others as they were. Text fields are written at their full width with zeros behind the
// text; a text read from a file always ends within its field.
class BxFile_Handler;
struct ViewerStandardLegendProperty;
struct ViewerBubbleLegendProperty;
struct ViewerColorLegendProperty;
struct ViewerVectorLegendProperty;
struct GlobalApplicationFlags;

int Save_ViewerStandardLegendProperty(BxFile_Handler* file, ViewerStandardLegendProperty* record);
int Save_ViewerBubbleLegendProperty(BxFile_Handler* file, ViewerBubbleLegendProperty* record);
int Save_ViewerColorLegendProperty(BxFile_Handler* file, ViewerColorLegendProperty* record);
int Save_ViewerVectorLegendProperty(BxFile_Handler* file, ViewerVectorLegendProperty* record);
int Read_ViewerStandardLegendProperty(BxFile_Handler* file, ViewerStandardLegendProperty* record);
int Read_ViewerBubbleLegendProperty(BxFile_Handler* file, ViewerBubbleLegendProperty* record);
int Read_ViewerColorLegendProperty(BxFile_Handler* file, ViewerColorLegendProperty* record);
int Read_ViewerVectorLegendProperty(BxFile_Handler* file, ViewerVectorLegendProperty* record);

// Block "GlobalApplicationFlagsA". The date form is stored as a code with 1 and 2
// exchanged; a stored code other than 0, 1 or 2 leaves the setting as it was.
int Save_GlobalApplicationFlags(BxFile_Handler* file, GlobalApplicationFlags* record);
int Read_GlobalApplicationFlags(BxFile_Handler* file, GlobalApplicationFlags* record);
