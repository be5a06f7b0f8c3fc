#pragma once

#include "ui/uifragment.h"

class QAbstractButton;
class QLabel;
class QWidget;
class cst_combobox;
class cst_dblspinbox;
class cst_lineedit;
class q_wtp;

// Creates, edits and deletes one water-treatment product: its method group,
// name, effect, form and dosage rule ("so much of the product changes the
// value by so much in so much water"), with the rule written out as a
// sentence. Save, delete and close return to the product list.
class fragwtpdetail : public uifragment
{
    Q_OBJECT
public:
    fragwtpdetail(QWidget* parent, fragmentcontroller* controller);

    // id: the product to edit; 0 (or an id no product has) for a new one
    void onView(unsigned int id, void*) override;
    void onHide() override {}
    short nav_level() override { return 3; }
    void onTitleBtnPressed() override;

    // refills the unit list and selects this unit (else the first)
    void setupCBUnit(int unit);
    void updateText();

    bool is_new() const { return m_new; }
    bool is_modified() const { return m_modified; }
    cst_combobox* group_list() const { return m_group; }
    cst_lineedit* name_field() const { return m_name; }
    cst_combobox* effect_list() const { return m_effect; }
    cst_combobox* type_list() const { return m_type; }
    cst_dblspinbox* amount_box() const { return m_amount; }
    cst_combobox* unit_list() const { return m_unit; }
    QLabel* sentence() const { return m_sentence; }
    cst_dblspinbox* change_box() const { return m_change; }
    cst_dblspinbox* volume_box() const { return m_volume; }
    cst_combobox* volume_unit_list() const { return m_volume_unit; }
    QAbstractButton* save_button() const { return m_save; }
    QAbstractButton* close_button() const { return m_close; }
    QWidget* delete_button() const { return m_delete; }

public slots:
    void onValueChanged();
    void onGroupValueChanged();
    void onTypeChanged();
    void onSaveClick();
    void onCloseClick();

private:
    void onDeleteClick();
    void show_list();
    void load(const q_wtp* product);
    void prepare_new();
    // the inputs written onto the product
    void store_fields(q_wtp* product) const;

    int m_edit_id = -1;
    bool m_new = false;
    bool m_modified = false;
    cst_combobox* m_group;
    cst_lineedit* m_name;
    cst_combobox* m_effect;
    cst_combobox* m_type;
    QWidget* m_type_label;
    cst_dblspinbox* m_amount;
    cst_combobox* m_unit;
    QLabel* m_sentence;
    cst_dblspinbox* m_change;
    cst_dblspinbox* m_volume;
    cst_combobox* m_volume_unit;
    QAbstractButton* m_save;
    QAbstractButton* m_close;
    QWidget* m_delete;
};
