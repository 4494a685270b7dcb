// The window's service of opening a determinant in a worksheet of its own, for the inverse rules.
#pragma once

class Node_Object;

// Implemented by the main window; the simplifier reaches it through the one
// installed instance (none in a program without windows, and then the
// offer is not made).
class DeterminantWorksheet
{
public:
    virtual ~DeterminantWorksheet() = default;
    // Opens a new worksheet, makes it current and gives its first line the
    // determinant as its root; takes determinant, which belongs to no line.
    virtual void OpenWithDeterminant(Node_Object *determinant) = 0;

    // The installed instance, or null.
    static DeterminantWorksheet *Installed();
    // Installs service (null removes it); the caller keeps ownership.
    static void Install(DeterminantWorksheet *service);
};
