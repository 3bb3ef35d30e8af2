#pragma once
// The one-line text dialog of a viewer's text lines: the text, its orientation, font, style,
// size and colour.
//
// Until the dialog is built it is a stand-in (StubbedDialog.h) that keeps what its opener
// handed it and where it was placed, so the viewer's openers can be followed; its results
// are the values handed in.
#include "dialogs/StubbedDialog.h"

#include <string>

enum BXFontStyle : int;

class TextInputGraphicViewerDialog : public StubbedDialog {
public:
    TextInputGraphicViewerDialog(BaseWindow* parent, char* text);
    ~TextInputGraphicViewerDialog() override;
    BaseWindow* GetParentWindow() override { return opener; }

    void PopulateTextInputGraphicViewerDialog(char* text, int orientation, short font, BXFontStyle style, int size,
                                              RGBColor* colour);
    // The text (owned by the dialog), with the other settings filled in.
    char* GetResultsAsTextPointerAndIntFillIn(int* orientation, short* font, BXFontStyle* style, int* size,
                                              RGBColor* colour);

    // What the opener handed over.
    struct Handed {
        std::string text;
        int orientation = 0;
        short font = 0;
        int style = 0;
        int size = 0;
        RGBColor colour{0, 0, 0};
        int populated = 0;
    };
    const Handed& HandedValues() const { return handed; }

private:
    Handed handed;
};
