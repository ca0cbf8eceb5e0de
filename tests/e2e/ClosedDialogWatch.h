#pragma once
// The screen where a dialog of the program stood, watched from the moment the dialog closes until
// the program shows its next window (the message that ends a wait) or the watch is told to stop
// (SIGTERM). The watch is one process that is already connected and has the picture of the
// screen before the dialog opened when the dialog closes, so a sample costs a read of the screen
// and never a process start: on a busy machine it still samples inside a wait of a few seconds.
#include <QImage>
#include <QRect>

#include <string>

struct ClosedDialogSamples {
    QRect area;              // the dialog's place on the screen
    int samples = 0;         // reads of the screen after the dialog closed, before the next window
    int mapBackAfter = -1;   // ms from the close to the first sample that showed the map again
    int worstAfterBack = 0;  // the most pixels that differed from the map in a sample after that one
    int firstDiffering = -1; // the pixels that differed in the first sample
    int waited = -1;         // ms from the close to the next window (-1 when told to stop first)
    std::string end;         // "window", "stopped" or "timeout"
};

// A sample shows the map when no more pixels of the area than this differ from the picture
// before the dialog opened (a stray pixel or two where the pointer stood).
int strayPixels(const QRect& area);

// Watches `dialog`, a viewable window of process `pid`: prints "ready" on standard output once set
// up, waits for the dialog to close, then samples the screen in its place against `before` (the
// whole screen as it was before the dialog opened) until the end, at most `seconds`.
// False when the watch could not start (no X server, the dialog not on screen).
bool watchClosedDialog(unsigned long pid, unsigned long dialog, const QImage& before, int seconds,
                       ClosedDialogSamples& result);
