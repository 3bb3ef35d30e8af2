#pragma once
// The source choosers: movable-modal dialogs that list candidate source windows and let
// the user pick those a new viewer (the viewer version) or another kind of user draws
// from. The application keeps the chooser until it closes.
#include "app/window/BaseWindow.h"

class VoidPointerStack;

class UserWindowSourceListGenerator : public BaseWindow {
public:
    // The list holds the candidate source windows; the chooser owns it.
    UserWindowSourceListGenerator(char* title, VoidPointerStack* sources);
    ~UserWindowSourceListGenerator() override;

    virtual int DidTheUserClickOK();
    // A new array of the chosen windows, owned by the caller (delete[]); null when none.
    virtual BaseWindow** CreateAndGiveMeAListOfAllTheSelectedWindows(long* count);

protected:
    VoidPointerStack* sourceList;
};

class UserWindowSourceListGeneratorViewerVersion : public UserWindowSourceListGenerator {
public:
    UserWindowSourceListGeneratorViewerVersion(char* title, VoidPointerStack* sources);
    ~UserWindowSourceListGeneratorViewerVersion() override;
};

// The chooser of the sources of a new chart in a viewer.
class UserWindowSourceListGeneratorForViewer : public UserWindowSourceListGenerator {
public:
    UserWindowSourceListGeneratorForViewer(char* title, VoidPointerStack* sources);
    ~UserWindowSourceListGeneratorForViewer() override;
};
