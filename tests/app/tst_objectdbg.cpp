// The meta-object dump of the object debug aid.
#include "app/objectdbg.h"

#include <QtTest>

// Declares one member of each kind the dump lists, class info, a property, an enum and a slot, so
// their order in the output can be checked.
class dbgprobe : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("author", "lab")
    Q_PROPERTY(int level READ level WRITE setLevel)
public:
    enum mode { off, on };
    Q_ENUM(mode)
    int level() const { return m_level; }
    void setLevel(int l) { m_level = l; }
public slots:
    void poke(int times) { m_level += times; }

private:
    // Starts at 7; the test sets 42, so the dumped value must be read from the object.
    int m_level = 7;
};

// declares nothing of its own but one signal
class dbgbare : public QObject
{
    Q_OBJECT
signals:
    void changed();
};

static QString addr(const QObject* o)
{
    return "0x" + QString::number(quintptr(o), 16);
}

class tst_objectdbg : public QObject
{
    Q_OBJECT
private slots:
    void own_members_in_order();
    void methods_only();
    void null_object();
};

void tst_objectdbg::own_members_in_order()
{
    dbgprobe p;
    p.setLevel(42);
    // The dump appends: the line already in the list stays first.
    QStringList lines{"kept"};
    objectdbg::dump_metaobj(&p, lines);
    // Expected order is the header, class info, properties, enums, then methods; only members the
    // class declares itself appear, none inherited from QObject.
    const QStringList expected{
        "kept",
        "<[      META] @Addr: " + addr(&p) + " Class: 'dbgprobe' >",
        "<[.ClassInfo] Name: 'author' Value: 'lab' >",
        "<[ .Property] Name: 'level' Type: 'int' Value: '42' >",
        "<[     .Enum] Name: 'mode' >",
        "<[   .Method] 'poke(int)' >",
    };
    QCOMPARE(lines, expected);
}

void tst_objectdbg::methods_only()
{
    dbgbare b;
    QStringList lines;
    objectdbg::dump_metaobj(&b, lines);
    // Just the header and the one signal: a class with nothing else yields two lines.
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].startsWith("<[      META] @Addr: 0x"));
    QVERIFY(lines[0].endsWith(" Class: 'dbgbare' >"));
    QCOMPARE(lines[1], QString("<[   .Method] 'changed()' >"));
}

void tst_objectdbg::null_object()
{
    QStringList lines;
    objectdbg::dump_metaobj(nullptr, lines);
    // A null object adds no line.
    QVERIFY(lines.isEmpty());
}

QTEST_GUILESS_MAIN(tst_objectdbg)
#include "tst_objectdbg.moc"
