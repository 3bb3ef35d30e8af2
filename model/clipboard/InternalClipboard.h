#pragma once
// The application's internal clipboard of worksheet data, and the same class as its undo
// store. Only the role flag exists so far; copying, pasting and the exchange with the
// system clipboard join this class when the clipboard itself is built.
class InternalClipboard {
public:
    InternalClipboard();
    ~InternalClipboard();
    InternalClipboard(const InternalClipboard&) = delete;
    InternalClipboard& operator=(const InternalClipboard&) = delete;

    // 1 marks the undo store, 0 the ordinary clipboard; only the flag is stored.
    void DefineClipboardAsUndoClipboard(int undo) { isUndoClipboard = undo ? 1 : 0; }
    int IsUndoClipboard() const { return isUndoClipboard; }
    // Told when the application comes back to the front, so it can look at the system
    // clipboard again.
    void TheApphasBeenResumedSoCheckIfClipboardhasChanged(int resumed);

private:
    int isUndoClipboard = 0;
};
