#pragma once

#include <QLabel>

// A label that shows "caption<tab>value" as plain text, with its value in one
// column with the values of the other caption labels beside it (the caption
// labels of the same parent widget): the tab stops past the widest caption of
// them all, whatever the language makes the captions' widths.
class cst_captionlabel : public QLabel
{
public:
    cst_captionlabel();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // where the values start, in pixels from the caption's side
    int tab_stop() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
