// Keeps a problem's page busy for a stretch of work and gives it back the busy flag it had.
#pragma once

class Data;

// Made on the stack by every command that raises the page's busy flag, so
// that every way out of the command (an early end, an exception) leaves
// the flag as it was found. A problem without a page is left alone.
class BusyGuard
{
public:
    // Saves the page's flag; with raise the page is busy from now on. The
    // saved flag goes back at the end whatever happened to it meanwhile.
    BusyGuard(Data &problem, bool raise);
    ~BusyGuard();
    BusyGuard(const BusyGuard &) = delete;
    BusyGuard &operator=(const BusyGuard &) = delete;

    // Busy again (after Restore, or when made without raising).
    void Raise();
    // The saved flag goes back now (a report that must be seen follows);
    // the destructor then leaves the flag alone unless Raise comes again.
    void Restore();
    // The flag the page had when the guard was made.
    bool Saved() const;

private:
    Data &problem;
    bool saved;
    bool armed = true; // the saved flag is still to go back
};
