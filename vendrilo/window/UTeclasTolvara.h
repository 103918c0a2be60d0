#pragma once

#include <QHash>
#include <QSet>

#include <optional>

class QKeyEvent;

// Tells a key's own press from the repeats of a key held down, so that one
// physical press acts once.
//
// When something takes over the input (a move starts or ends, a box opens or
// closes) the keys held down at that moment, and a key whose release is
// being handled (it may be a repeat's), are held back: their repeats and
// their release are dropped, wherever they go, until the key is pressed
// again. A repeat is recognised however the window system reports it:
// flagged as one, or as a press with the time of the release just before it
// (how X sends repeats, mostly unflagged). Any other press is the key's own,
// also when its release was never seen (a release sent to a window that a
// box had just blocked is lost). Events without a time (0) are judged by the
// flag alone.
class TPulsaciones {
public:
    /// The keys held down now act no more until pressed again.
    void RetenerPulsadas();
    /// Follows a key press, release or shortcut check; true when the event
    /// belongs to a held-back key and is to be dropped.
    bool Descartar(const QKeyEvent& evento);

private:
    QSet<int> pulsadas_;
    // Keys whose last event was a release, with its time.
    QHash<int, quint64> soltadas_;
    // Held-back keys, with the time of their last release, if any.
    QHash<int, std::optional<quint64>> retenidas_;
};
