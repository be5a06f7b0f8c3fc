#pragma once

#include <QWidget>

class QLabel;
class q_wtp;

// One line of the product list: an icon for the product's effect (raises or
// lowers the value), its name and its method group. A press of any mouse
// button opens the product in the editor. The row does not own the product:
// the list throws its rows away before the user database replaces them.
class wtplistitem : public QWidget
{
    Q_OBJECT
public:
    explicit wtplistitem(q_wtp* product);

    q_wtp* product() const { return m_product; }
    QLabel* effect_icon() const { return m_icon; }
    QLabel* name_label() const { return m_name; }
    QLabel* group_label() const { return m_group; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    q_wtp* m_product;
    QLabel* m_icon;
    QLabel* m_name;
    QLabel* m_group;
};
