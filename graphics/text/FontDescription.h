#pragma once
// BxFontDescription: the value type of a font that charts, axes and legends keep and save.
// A family name (or a QuickDraw family number when there is no name), a style code, a
// point size, a colour and a shown flag. Three saved forms: a tagged block in block
// container files, a tagged form on a FileObject (older viewer files) and an untagged form
// at the mark of an open file (preference files). Numbers of the two untagged forms are in
// the machine's byte order, as the files that embed them have always had them.
#include "foundation/text/LabelTextCodes.h"
#include "platform/core/MacTypes.h"

#include <cstddef>
#include <cstdint>

class BxFile_Handler;
class FileObject;

class BxFontDescription {
public:
    BxFontDescription();
    BxFontDescription(const char* name, BXFontStyle style, int size, const RGBColor* colour);
    ~BxFontDescription();
    BxFontDescription(const BxFontDescription&) = delete;
    BxFontDescription& operator=(const BxFontDescription&) = delete;

    void ChangeFontDescription(const char* name);
    void ChangeFontDescription(const char* name, BXFontStyle style, int size, const RGBColor* colour);
    void ChangeFontDescription(BXFontStyle style);
    void ChangeFontDescription(int size);
    void ChangeFontDescription(const RGBColor* colour);
    int CloneFromThis(const BxFontDescription* source);

    int Save(BxFile_Handler* file);
    int Read(BxFile_Handler* file);
    int Save(FileObject* file, long* position);
    int Read(FileObject* file, long* position);
    int Save(short refNum);
    int Read(short refNum);

    const char* GetFamilyName() const { return familyName; }
    int16_t GetFamilyNumber() const { return familyNumber; }
    void SetFamilyNumber(int16_t number) { familyNumber = number; }
    BXFontStyle GetStyle() const { return (BXFontStyle)style; }
    int32_t GetSize() const { return size; }
    const RGBColor* GetColour() const { return &colour; }
    uint8_t GetShown() const { return shown; }
    void SetShown(uint8_t on) { shown = on; }

private:
    void SetName(const char* name);
    // Takes the fields of an untagged form read from a file: the name ("Helvetica" when
    // there is none, then the system's number for the family when it knows it), the style,
    // size, colour and shown flag as they were saved.
    void AdoptReadFields(char* name, int16_t savedNumber, int32_t savedStyle, int32_t savedSize, const RGBColor& savedColour,
                         uint8_t savedShown);

    char* familyName = nullptr;
    int16_t familyNumber = 0;
    int32_t style = 0;
    int32_t size = 9;
    RGBColor colour = {0, 0, 0};
    uint8_t shown = 1;
};
