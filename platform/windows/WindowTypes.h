#pragma once
// The opaque window reference that the event, window and control modules pass around.
// The record behind it lives in platform/windows/Windows.cpp; other modules see only the
// pointer, so a disposed window can stay a tombstone that every call recognises.

struct OpaqueWindowPtr;
typedef OpaqueWindowPtr* WindowRef;
typedef WindowRef WindowPtr;
