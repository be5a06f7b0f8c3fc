/*
 * Edits an existing water-treatment product or creates a new one. onView loads the product with
 * the given id, or prepares blank fields when there is none. Every field edit runs onValueChanged,
 * which marks the form modified, enables Save only when the trimmed name is not empty, and
 * refreshes the result sentence. Save writes a copy through the user database, Close asks before
 * dropping edits to a stored product, and delete removes it; each success returns to the list.
 * m_new and m_modified together decide whether Close has to ask.
 */
#include "fragwtpdetail.h"

#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_group.h"
#include "common/logcategories.h"
#include "reports/valuetexts.h"
#include "ui/cst_combobox.h"
#include "ui/cst_dblspinbox.h"
#include "ui/cst_iconlabel.h"
#include "ui/cst_lineedit.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"
#include "ui/failurebox.h"
#include "userdb/q_wtp.h"
#include "userdb/ucontroller.h"
#include "userdb/udb_exception.h"
#include "userdb/udbproxy.h"

#include <QAbstractButton>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int k_units = 8; // µg, mg, g, kg, µl, ml, l, pieces

cst_dblspinbox* number_box()
{
    // Every number box covers 0 to 1e11, starts at 0 and steps by 1; the amount and change boxes
    // narrow this range below.
    return new cst_dblspinbox(0.0, 1e11, 0.0, 1.0, false, QString(), QString(), QString());
}

QLabel* row_label(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Only the button role of a copied palette is changed, so the other colours stay as they were.
void set_button_colour(QAbstractButton* button, const QColor& colour)
{
    QPalette pal = button->palette();
    pal.setBrush(QPalette::Button, colour);
    button->setPalette(pal);
}

} // namespace

fragwtpdetail::fragwtpdetail(QWidget* parent, fragmentcontroller* controller)
    //% "Details"
    : uifragment(parent, controller, fc_wtpdetail, qtTrId("brivapp_fragment_wtp_detail_title"))
{
    setFont(dynamic_design::get_font(dyn_fontsize(2)));

    m_group = new cst_combobox();
    // Each group entry stores the group id as its data, so load and save look it up by data, not
    // by position.
    for (const cq_group_ptr& g : CDB()->get_groups_sort_i18n())
        m_group->add_obj(cst_combobox_obj(QString(), g->get_name(), g->get_id()));

    //% "my chemical"
    m_name = new cst_lineedit(qtTrId("desktop_ui_wtpdialog_name_placeholder"), false, QString(), 32, true);

    m_effect = new cst_combobox();
    // In the effect and type entries the data equals the index, so loading and saving them by
    // index lines up.
    for (int e = 0; e < 2; ++e)
        m_effect->add_obj(cst_combobox_obj(QString(), helpers::userchem_effect_to_string(e), e));

    m_type = new cst_combobox();
    for (int t = 0; t < 4; ++t)
        m_type->add_obj(cst_combobox_obj(QString(), helpers::userchem_type_to_string(t), t));

    m_amount = number_box();
    // The lower bound of 0.01 means an amount of zero cannot be entered.
    m_amount->setRange(0.01, 100000.0);
    m_unit = new cst_combobox();
    m_sentence = row_label(QString());
    m_change = number_box();
    m_change->setRange(0.01, 100000.0);
    m_volume = number_box();
    // A new product starts at 10 m³, because prepare_new leaves the volume and its unit unchanged.
    m_volume->setValue(10.0);
    m_volume_unit = new cst_combobox();
    m_volume_unit->add_obj(cst_combobox_obj(QString(), QStringLiteral("L"), 0));
    m_volume_unit->add_obj(cst_combobox_obj(QString(), QStringLiteral("m\u00B3"), 1));
    // Index 1 is the m³ entry.
    m_volume_unit->setCurrentIndex(1);

    auto* body = qobject_cast<QVBoxLayout*>(getBody()->layout());
    body->setContentsMargins(0, 0, 0, 0);
    // Each row gives its label and its field equal halves of the width.
    auto add_row = [body](QWidget* label, QWidget* field) {
        auto* row = new QHBoxLayout();
        row->setContentsMargins(4, 4, 4, 4);
        row->addWidget(label, 1);
        row->addWidget(field, 1);
        body->addLayout(row);
    };
    //% "Group"
    add_row(row_label(qtTrId("desktop_ui_wtpdialog_group")), m_group);
    //% "Chemical Name"
    add_row(row_label(qtTrId("desktop_ui_wtpdialog_name")), m_name);
    //% "Effect"
    add_row(row_label(qtTrId("desktop_ui_wtpdialog_effect")), m_effect);
    //% "Type"
    m_type_label = row_label(qtTrId("desktop_ui_wtpdialog_type"));
    add_row(m_type_label, m_type);
    // The type row is hidden, but its index is still loaded and saved.
    m_type_label->hide();
    m_type->hide();
    //% "Amount"
    add_row(row_label(qtTrId("desktop_ui_wtpdialog_amount")), m_amount);
    //% "Unit"
    add_row(row_label(qtTrId("desktop_ui_wtpdialog_unit")), m_unit);
    // The result sentence is the label for the change box.
    add_row(m_sentence, m_change);
    //% "Effected water volume"
    add_row(row_label(qtTrId("desktop_ui_wtpdialog_eff_volume")), m_volume);
    //% "Water volume unit"
    add_row(row_label(qtTrId("desktop_ui_wtpdialog_eff_volume_unit")), m_volume_unit);
    body->addSpacing(32);
    body->addStretch(1);

    auto* bar = new QWidget();
    QPalette pal = design::basePalette();
    pal.setBrush(QPalette::Window, design::color_toolbar_bg);
    bar->setPalette(pal);
    bar->setAutoFillBackground(true);
    auto* bar_layout = new QHBoxLayout(bar);
    bar_layout->setContentsMargins(10, 5, 10, 5);
    bar_layout->setSpacing(10);
    //% "Save"
    m_save = dynamic_design::mkPushButton(dyn_btn_m, true, qtTrId("desktop_ui_wtpdialog_btn_save"),
                                          QStringLiteral("check"));
    // Save starts disabled and grey until a name is typed.
    m_save->setEnabled(false);
    set_button_colour(m_save, design::color_btngrey);
    m_close = dynamic_design::mkIconButton(dyn_btn_m, QStringLiteral("close"), true);
    bar_layout->addWidget(m_save, 1);
    bar_layout->addWidget(m_close, 1);
    body->addWidget(bar);

    m_delete = addTitleMenuItem(QStringLiteral(":/images/trash.png"));
    // The trash item in the title bar is connected through cst_iconlabel's released signal.
    connect(qobject_cast<cst_iconlabel*>(m_delete), &cst_iconlabel::released, this, &fragwtpdetail::onDeleteClick);

    // qOverload picks the int and double overloads of these signals.
    const auto changed = qOverload<int>(&QComboBox::currentIndexChanged);
    const auto number_changed = qOverload<double>(&QDoubleSpinBox::valueChanged);
    connect(m_group, changed, this, &fragwtpdetail::onGroupValueChanged);
    connect(m_name, &QLineEdit::textChanged, this, &fragwtpdetail::onValueChanged);
    connect(m_effect, changed, this, &fragwtpdetail::onValueChanged);
    connect(m_type, changed, this, &fragwtpdetail::onTypeChanged);
    connect(m_amount, number_changed, this, &fragwtpdetail::onValueChanged);
    connect(m_unit, changed, this, &fragwtpdetail::onValueChanged);
    connect(m_change, number_changed, this, &fragwtpdetail::onValueChanged);
    // a changed volume is an edit like any other: it must not be dropped by Close unasked
    connect(m_volume, number_changed, this, &fragwtpdetail::onValueChanged);
    connect(m_volume_unit, changed, this, &fragwtpdetail::onValueChanged);
    connect(m_save, &QAbstractButton::released, this, &fragwtpdetail::onSaveClick);
    connect(m_close, &QAbstractButton::released, this, &fragwtpdetail::onCloseClick);

    // setupCBUnit changes the unit index, which can run onValueChanged. That is why m_modified is
    // set from m_new only afterwards.
    updateText();
    setupCBUnit(0);
    m_modified = m_new;
}

void fragwtpdetail::setupCBUnit(int unit)
{
    // The list is emptied and refilled with all k_units units, then the requested unit is selected
    // by its data. An id that is not found, such as 11, falls back to the first entry.
    m_unit->cleardata();
    for (int u = 0; u < k_units; ++u)
        m_unit->add_obj(cst_combobox_obj(QString(), helpers::userchem_unit_to_string(u, false), u));
    const int index = m_unit->findData(unit);
    m_unit->setCurrentIndex(index < 0 ? 0 : index);
}

void fragwtpdetail::updateText()
{
    //% "%amount %userunit change the parameter by:"
    QString text = qtTrId("desktop_ui_wtpdialog_result_text");
    // The amount is printed with two decimals. Example: 1.5 with unit "ml" gives "1.50 ml change
    // the parameter by:".
    text.replace(QStringLiteral("%amount"), QString::number(m_amount->value(), 'f', 2));
    text.replace(QStringLiteral("%userunit"), m_unit->currentText());
    // The forms in parentheses are removed first; removing the bare placeholder first would leave
    // empty "()" behind.
    for (const char* placeholder : {"(%paramunit)", "( %paramunit)", "( %paramunit )", "(%paramunit )", "%paramunit"})
        text.remove(QLatin1String(placeholder));
    m_sentence->setText(text);
}

void fragwtpdetail::onValueChanged()
{
    m_modified = true;
    const bool named = !m_name->text().trimmed().isEmpty();
    set_button_colour(m_save, named ? design::color_default_btn : design::color_btngrey);
    m_save->setEnabled(named);
    //% "Cancel"
    m_close->setText(qtTrId("desktop_ui_wtpdialog_btn_cancel"));
    updateText();
}

void fragwtpdetail::onGroupValueChanged()
{
    onValueChanged();
}

void fragwtpdetail::onTypeChanged()
{
    qCDebug(lc_ui) << "ontypechanged";
    // The current unit is passed in, so rebuilding the list keeps the selection.
    setupCBUnit(m_unit->currentData().toInt());
    onValueChanged();
}

void fragwtpdetail::onView(unsigned int id, void*)
{
    const q_wtp* product = nullptr;
    // Id 0 means a new product. A non-zero id with no stored product also goes to prepare_new, but
    // m_edit_id keeps that id.
    if (id != 0) {
        m_edit_id = int(id);
        product = UDB()->get_wtp(m_edit_id);
    } else {
        m_edit_id = -1;
    }
    m_new = !product;
    if (product)
        load(product);
    else
        prepare_new();
}

void fragwtpdetail::load(const q_wtp* product)
{
    //% "Edit water treatment chemicals"
    setTitle(qtTrId("desktop_ui_wtpdialog_title_edit"));
    // A group id that is not in the list leaves the current selection unchanged.
    const int group = m_group->findData(product->get_group_id());
    if (group >= 0)
        m_group->setCurrentIndex(group);
    m_name->setText(product->get_product_name());
    m_effect->setCurrentIndex(product->get_product_effect());
    m_type->setCurrentIndex(product->get_product_type());
    m_amount->setValue(product->get_product_amount());
    setupCBUnit(product->get_unit_id());
    m_change->setValue(product->get_product_change());
    // The volume unit is loaded by index and saved by data; the two entries have data equal to
    // their index.
    m_volume_unit->setCurrentIndex(product->get_product_change_unit());
    m_volume->setValue(product->get_product_change_amount());
    //% "Close"
    m_close->setText(qtTrId("desktop_ui_wtpdialog_btn_close"));
    // Every setter above runs onValueChanged, which sets m_modified and turns Close into Cancel.
    // So the Close text and m_modified are set last.
    m_modified = false;
}

void fragwtpdetail::prepare_new()
{
    m_name->setText(QString());
    //% "Add water treatment chemicals"
    setTitle(qtTrId("desktop_ui_wtpdialog_title_new"));
    m_close->setText(qtTrId("desktop_ui_wtpdialog_btn_cancel"));
    setupCBUnit(0);
    // The defaults are the second group and the second effect, with amount and change set to 1.0.
    m_group->setCurrentIndex(1);
    m_effect->setCurrentIndex(1);
    m_change->setValue(1.0);
    m_amount->setValue(1.0);
    m_unit->setCurrentIndex(0);
    m_type->setCurrentIndex(0);
    // the volume and its unit keep what they hold
    m_modified = true;
}

void fragwtpdetail::store_fields(q_wtp* product) const
{
    // Group, unit and volume unit are saved by data, while effect and type are saved by index. The
    // name is trimmed as it is checked.
    product->set_group_id(m_group->currentData().toInt());
    product->set_product_name(m_name->text().trimmed());
    product->set_product_effect(m_effect->currentIndex());
    product->set_product_type(m_type->currentIndex());
    product->set_product_amount(m_amount->value());
    product->set_unit_id(m_unit->currentData().toInt());
    product->set_product_change(m_change->value());
    product->set_product_change_unit(m_volume_unit->currentData().toInt());
    product->set_product_change_amount(m_volume->value());
}

void fragwtpdetail::onSaveClick()
{
    // Repeats the rule that enables Save, so an empty name never reaches the database.
    if (m_name->text().trimmed().isEmpty()) {
        //% "Field invalid"
        const QString title = qtTrId("desktop_ui_wtpdialog_field_invalid_title");
        //% "The chemical name must not be empty."
        const QString text = qtTrId("desktop_ui_wtpdialog_field_invalid_body");
        QMessageBox::warning(this, title, text);
        return;
    }
    // the fields go onto a copy, so a refused write leaves the proxy's product as stored
    q_wtp product;
    if (!m_new) {
        const q_wtp* stored = UDB()->get_wtp(m_edit_id);
        if (!stored)
            return; // deleted meanwhile
        // store_fields sets only the user's fields. The id, revision and state fields are copied
        // from the stored product so the edit refers to the same record.
        product.set_wtp_id(stored->get_wtp_id());
        product.set_revision_id(stored->get_revision_id());
        product.set_revision_comment(stored->get_revision_comment());
        product.set_delete_state(stored->get_delete_state());
        product.set_sync_state(stored->get_sync_state());
    }
    store_fields(&product);
    try {
        // If the write is refused, the error is shown and the screen stays open with the edits
        // intact.
        if (m_new)
            UDB()->add_wtp(&product);
        else
            UDB()->edit_wtp(&product);
    } catch (const udb_exception& e) {
        failurebox::write_refused(this, e);
        return;
    }
    show_list();
}

void fragwtpdetail::onCloseClick()
{
    // A new product closes without asking, even with typed fields, and so does a stored product
    // with no edits.
    if (m_new || !m_modified) {
        show_list();
        return;
    }
    //% "Unsaved changes"
    const QString title = qtTrId("desktop_ui_wtpdialog_close_changed_title");
    //% "You have unsaved changes, are you sure you want to close without saving?"
    const QString text = qtTrId("desktop_ui_wtpdialog_close_changed_body");
    // The default answer is No, so pressing Enter keeps the edits.
    if (QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes)
        show_list();
}

void fragwtpdetail::onTitleBtnPressed()
{
    // The back button behaves exactly like Close.
    onCloseClick();
}

void fragwtpdetail::onDeleteClick()
{
    // A new product has nothing stored, so deleting it just discards the form.
    if (m_new) {
        show_list();
        return;
    }
    //% "Delete product"
    const QString title = qtTrId("desktop_ui_wtp_delete_title");
    //% "Delete this item?"
    const QString text = qtTrId("desktop_ui_wtp_delete_text");
    if (QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // If the product has already gone, nothing is deleted, but the list is still shown.
    if (q_wtp* product = UDB()->get_wtp(m_edit_id)) {
        try {
            UDB()->delete_wtp(product);
        } catch (const udb_exception& e) {
            failurebox::write_refused(this, e);
            return;
        }
    }
    show_list();
}

void fragwtpdetail::show_list()
{
    // There is no fallback to the global controller here; with no controller, nothing happens.
    if (m_controller)
        m_controller->showfragment(fc_wtplist, 0, nullptr);
}
