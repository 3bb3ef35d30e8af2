// Services of later parts of the application that the commands and the document opener
// call, in the least form that keeps every command sound until those parts land.
#include "app/application/GlobalApplicationClass.h"

// Does nothing, by design.
void GlobalApplicationClass::ToggleViewerPaneErrorMessagesState() {}

