/*
 * Keeps one calculator value of one of four kinds and shows it as the caption of a push button
 * next to a label. The constructors store the value and its bounds, then build() lays out the row
 * and sets the first caption. Every change, from the setters or from the button, goes through
 * update_caption(), and only a change made by the button's dialog or toggle emits value_changed().
 */
#include "calclistrow.h"

#include "ui/design.h"
#include "ui/dynamic_design.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>

calclistrow::calclistrow(const QString& label, double value, double min, double max, const QString& unit,
                         int decimals, bool alternate, bool enabled)
    : m_kind(kind_double)
    , m_dbl(value)
    , m_decimals(decimals)
    , m_dbl_min(min)
    , m_dbl_max(max)
    , m_unit(unit)
{
    build(label, alternate, enabled);
}

calclistrow::calclistrow(const QString& label, int value, int min, int max, const QString& unit, bool alternate,
                         bool enabled)
    : m_kind(kind_int)
    , m_int(value)
    , m_int_min(min)
    , m_int_max(max)
    , m_unit(unit)
{
    build(label, alternate, enabled);
}

void calclistrow::build(const QString& label, bool alternate, bool enabled)
{
    // Only the Window brush changes; everything else comes from the base palette.
    QPalette pal = design::basePalette();
    pal.setBrush(QPalette::Window, alternate ? design::color_datalist_row_bg_alt : design::color_datalist_row_bg);
    setPalette(pal);
    setAutoFillBackground(true);

    m_button = dynamic_design::mkPushButton(dyn_btn_s, false, QString(), QString());
    connect(m_button, &QAbstractButton::released, this, &calclistrow::onBtnPushed);

    m_label = new QLabel(label);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setFont(dynamic_design::get_font(dyn_fontsize(1)));

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_label, 1, Qt::AlignLeft);
    // Label and button get equal stretch, so each takes half of the row's spare width.
    layout->addWidget(m_button, 1);

    // A disabled button never emits released, so the row cannot be edited and only shows its
    // value.
    if (!enabled) {
        m_button->setEnabled(false);
        QPalette bpal = m_button->palette();
        bpal.setBrush(QPalette::Disabled, QPalette::Button, design::color_btngrey);
        m_button->setPalette(bpal);
        m_button->setAutoFillBackground(true);
        // the button's style sheet paints the background, so the grey goes there too
        m_button->setStyleSheet(m_button->styleSheet() + QStringLiteral(" QPushButton:disabled { background-color: ")
                                + design::rgb(design::color_btngrey) + QStringLiteral("; }"));
    }
    update_caption();
}

void calclistrow::set_value_int(int value)
{
    m_int = value;
    update_caption();
}

void calclistrow::set_value_dbl(double value)
{
    m_dbl = value;
    update_caption();
}

void calclistrow::set_value_str(const QString& value)
{
    m_str = value;
    update_caption();
}

void calclistrow::set_value_bool(bool value)
{
    m_bool = value;
    update_caption();
}

QString calclistrow::value_text() const
{
    switch (m_kind) {
    case kind_int:
        return QString::number(m_int);
    case kind_double:
        // Fixed notation with the row's decimals, so 2.5 with 2 decimals reads "2.50".
        return QString::number(m_dbl, 'f', m_decimals);
    case kind_text:
        return m_str.trimmed();
    default:
        break;
    }
    // The on/off kind reaches this point and shows Enabled or Disabled.
    if (m_bool) {
        //% "Enabled"
        return qtTrId("brivapp_calc_status_enabled");
    }
    //% "Disabled"
    return qtTrId("brivapp_calc_status_disabled");
}

void calclistrow::update_caption()
{
    const QString text = value_text();
    // With unit "kg" the caption is "2.50 kg"; an empty unit adds no blank.
    m_button->setText(m_unit.isEmpty() ? text : text + QLatin1Char(' ') + m_unit);
}

void calclistrow::onBtnPushed()
{
    //% "Enter new Value"
    const QString prompt = qtTrId("brivapp_dialog_enter_new_value");
    const Qt::WindowFlags flags = Qt::WindowFlags(dynamic_design::popupType());
    bool ok = false;
    switch (m_kind) {
    case kind_int: {
        // The dialog keeps the entry within the row's bounds and steps by 1; a cancelled dialog
        // leaves ok false and the value unchanged.
        const int v = QInputDialog::getInt(this, QString(), prompt, m_int, m_int_min, m_int_max, 1, &ok, flags);
        if (ok)
            m_int = v;
        break;
    }
    case kind_double: {
        // The dialog accepts at most m_decimals decimal places, the same count the caption shows.
        const double v =
            QInputDialog::getDouble(this, QString(), prompt, m_dbl, m_dbl_min, m_dbl_max, m_decimals, &ok, flags);
        if (ok)
            m_dbl = v;
        break;
    }
    case kind_text: {
        const QString v = QInputDialog::getText(this, QString(), prompt, QLineEdit::Normal, m_str, &ok, flags);
        if (ok)
            m_str = v.trimmed();
        break;
    }
    default:
        // An on/off row needs no dialog: each press flips the value and always counts as a change.
        m_bool = !m_bool;
        ok = true;
        break;
    }
    // Cancelling skips both the caption refresh and value_changed().
    if (!ok)
        return;
    update_caption();
    emit value_changed();
}
