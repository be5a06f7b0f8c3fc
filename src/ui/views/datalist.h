#pragma once

#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class dataitem;

// A minimal list of data rows. It keeps the rows it is given and deletes them
// on clear(); placing them in a layout is left to its user.
class datalist : public QWidget
{
    Q_OBJECT
public:
    explicit datalist(QWidget* parent);

    // keeps the row; it is neither placed nor connected
    void addItem(dataitem* item);
    // the rows still alive, in the order they were added
    QList<dataitem*> items() const;

signals:
    void item_button_clicked(QVariant itemdata);

public slots:
    // deletes every row at once and empties the list
    void clear();

private:
    // a row deleted elsewhere (its user gave it a parent that went) drops out
    QList<QPointer<dataitem>> m_items;
};
