/*
 * Declares a divider whose one-pixel line takes a colour with an alpha applied, and margins given
 * either as one value or per side.
 */
#pragma once

#include <QColor>
#include <QWidget>

// A one-pixel horizontal line with margins.
class cst_horizdivider : public QWidget
{
    Q_OBJECT
public:
    cst_horizdivider(int margin, int alpha, const QColor& colour);
    cst_horizdivider(int hmargin, int top, int bottom, int alpha, const QColor& colour);

    QWidget* line() const { return m_line; }

private:
    void build(int left, int top, int right, int bottom, int alpha, QColor colour);
    QWidget* m_line = nullptr;
};
