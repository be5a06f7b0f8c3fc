#pragma once

#include <QList>

class QProgressBar;
class QWidget;

// The centred card shown while a device step runs (connecting a photometer,
// updating a Vexamet): its rows stacked in the middle, the progress bar between
// margins and a button right of centre; card and bar carry the container shadow.
namespace progresscard {

// A progress bar in the design's colours, busy (no range) at first.
QProgressBar* make_bar();

// Lays out `rows` (the bar among them is given its margins and stretch) and
// `button` on a card centred in `host`; returns the card.
QWidget* build(QWidget* host, const QList<QWidget*>& rows, QProgressBar* bar, QWidget* button);

// 0 or less: the busy bar without range; else the value out of 100.
void set_progress(QProgressBar* bar, int val);

} // namespace progresscard
