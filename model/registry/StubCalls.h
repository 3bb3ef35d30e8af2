#pragma once
// What the registry's stand-ins answer where a test needs another answer: the number of
// registered windows with unsaved changes (0 until set).
void SetRegistryStubUnsavedChanges(int count);
// The window the first registrant answers with (null until set).
struct OpaqueWindowPtr;
void SetRegistryStubFirstRegistrantWindow(OpaqueWindowPtr* window);
