// The account picker and its rows: names, the selected highlight, search,
// restriping, the clear button, and choosing for a caller or for itself.
#include "accountsearchcases.h"
#include "screentestkit.h"
#include "support/accountrecords.h"
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "ui/cst_lineedit.h"
#include "ui/design.h"
#include "ui/fragments/fragselectaccount.h"
#include "ui/mainwindow.h"
#include "ui/views/accountselectitem.h"
#include "userdb/q_account.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QAbstractButton>
#include <QToolButton>
#include <QLabel>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The option key the picker reads for the highlight and writes on a choice.
const QString k_option = QStringLiteral("selected_account_id");

// the picker over the realistic accounts and two with long names (ids 31, 32)
struct picker_rig
{
    // Declared before h, so it is destroyed after the harness that holds its address.
    udbcontainer content;
    // Held by pointer so the harness is created only after content is filled.
    std::unique_ptr<screenharness> h;
    fragselectaccount* picker = nullptr;

    // caller is passed to show as the screen argument; selected is written as an option record
    // before the harness is built, and 0 writes none.
    explicit picker_rig(unsigned int caller, int selected = 0)
    {
        accountrecords::add_realistic(content, 0);
        // 32 and 33 characters with the blank
        content.mdl_accounts
            << accountrecords::account(31, {"Maximiliane", "Großkopf-Überbrücken", "", "", "", "", "", ""})
            << accountrecords::account(32, {"Maximiliane", "Großkopf-Überbrückens", "", "", "", "", "", ""});
        if (selected)
            content.mdl_options << udbrecords::option(k_option, selected);
        h.reset(new screenharness(true, &content));
        // picker stays null when the harness is not ready or the show fails; each test checks it.
        // The fill wait's result is ignored here.
        if (h->ready() && h->show(fc_selectaccount, caller)) {
            picker = qobject_cast<fragselectaccount*>(h->controller()->find(fc_selectaccount));
            wait_until([this] { return picker->filled(); }, 30000);
        }
    }
    fragclass current() const { return h->controller()->get_current_fragclass(); }
    // A linear search over the rows; nullptr when the id has no row.
    accountselectitem* row(int id) const
    {
        for (accountselectitem* r : picker->rows()) {
            if (r->account_id() == id)
                return r;
        }
        return nullptr;
    }
    QList<accountselectitem*> visible() const
    {
        QList<accountselectitem*> shown;
        for (accountselectitem* r : picker->rows()) {
            if (!r->isHidden())
                shown << r;
        }
        return shown;
    }
};

QColor bg(const QWidget* w)
{
    // The row's background is its Window palette colour.
    return w->palette().color(QPalette::Window);
}

} // namespace

class tst_fragselectaccount : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void match_filter_data();
    void match_filter();
    void rows_and_highlight();
    void search_restripes();
    void clear_button();
    void choose_for_caller();
    void choose_in_place();
    void screenshot();

private:
    QTranslator m_english;
};

void tst_fragselectaccount::initTestCase()
{
    screentestkit::drop_debug_messages();
    // The English translation is loaded from resources and installed once for the whole run.
    QVERIFY(m_english.load(QStringLiteral("sw.en"), QStringLiteral(":/i18n")));
    QCoreApplication::installTranslator(&m_english);
}

void tst_fragselectaccount::match_filter_data()
{
    // The same shared cases as the account list's tests.
    accountsearchcases::add_rows();
}

// the same cases as the account list's rows
void tst_fragselectaccount::match_filter()
{
    QFETCH(bool, empty_city);
    QFETCH(QString, typed);
    QFETCH(bool, shown);
    screenharness h(false, nullptr, false); // the row reads the option through the proxy
    QVERIFY(h.ready());
    std::unique_ptr<q_account> account(accountsearchcases::make_account(empty_city));
    // A standalone row with no parent; match_filter alone decides the result.
    accountselectitem row(nullptr, account.get(), false);
    QCOMPARE(row.match_filter(typed), shown);
}

void tst_fragselectaccount::rows_and_highlight()
{
    picker_rig rig(fc_newmeasurement, 3);
    QVERIFY(rig.picker);
    fragselectaccount* p = rig.picker;
    QCOMPARE(p->titleLabel()->text(), QStringLiteral("Select Account"));
    // The picker must report level 2 when opened for a caller.
    QCOMPARE(int(p->nav_level()), 2);
    QCOMPARE(p->search_field()->placeholderText(), QStringLiteral("Find account..."));
    QVERIFY(p->search_field()->isClearButtonEnabled());
    QCOMPARE(p->search_field()->maxLength(), 32);
    QVERIFY(p->search_field()->text().isEmpty());

    // Names come from the database, so the sort check is not affected by cut labels.
    QStringList names; // whole, as stored
    for (accountselectitem* r : p->rows()) {
        const q_account* a = UDB()->get_account(r->account_id());
        names << a->get_forename() + QLatin1Char(' ') + a->get_surname();
    }
    // The realistic accounts plus the two long names, 17 in all, sorted case-insensitively by
    // forename, a blank and surname.
    QCOMPARE(names.size(), 17);
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toUpper() < b.toUpper(); });
    QCOMPARE(names, sorted);
    QCOMPARE(rig.row(31)->name_label()->text(), QStringLiteral("Maximiliane Großkopf-Überbrücken"));
    QCOMPARE(rig.row(32)->name_label()->text(), QStringLiteral("Maximiliane Großkopf-Überbrück..."));
    // Plain text, so characters in a name are never read as markup.
    QCOMPARE(rig.row(32)->name_label()->textFormat(), Qt::PlainText);

    // Björn Äkerlund (id 3) is the stored choice
    for (int i = 0; i < p->rows().size(); ++i) {
        accountselectitem* r = p->rows().at(i);
        const QColor expected = r->account_id() == 3 ? design::color_datalist_row_bg_selected
                                : i % 2           ? design::color_datalist_row_bg_alt
                                                  : design::color_datalist_row_bg;
        QCOMPARE(bg(r), expected);
    }
}

void tst_fragselectaccount::search_restripes()
{
    picker_rig rig(fc_newmeasurement, 3);
    QVERIFY(rig.picker);
    screentestkit::type_text(rig.picker->search_field(), QStringLiteral("ö"));
    const QList<accountselectitem*> shown = rig.visible();
    // Only five accounts contain "ö" in a searched field.
    QCOMPARE(shown.size(), 5); // Björn (Göteborg), Jürgen (München), Lena, Sophie, Felix (Österreich)
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(bg(shown.at(i)), i % 2 ? design::color_datalist_row_bg_alt : design::color_datalist_row_bg);
    QCOMPARE(shown.first(), rig.row(3)); // plain now: the highlight is gone

    // the street is not searched; the typed length is limited
    rig.picker->search_field()->clear();
    screentestkit::type_text(rig.picker->search_field(), QStringLiteral("seestrasse"));
    QVERIFY(rig.visible().isEmpty());
    rig.picker->search_field()->clear();
    screentestkit::type_text(rig.picker->search_field(), QString(40, QLatin1Char('a')));
    // 40 characters typed, 32 kept, which matches maxLength.
    QCOMPARE(rig.picker->search_field()->text().size(), 32);
}

void tst_fragselectaccount::clear_button()
{
    picker_rig rig(fc_newmeasurement);
    QVERIFY(rig.picker);
    // With no selected option, "schweiz" shows five rows and the clear button brings back all 17.
    screentestkit::type_text(rig.picker->search_field(), QStringLiteral("schweiz"));
    QCOMPARE(rig.visible().size(), 5);
    // the line edit's own clear button
    QList<QToolButton*> buttons = rig.picker->search_field()->findChildren<QToolButton*>();
    QCOMPARE(buttons.size(), 1);
    buttons.first()->click();
    QVERIFY(rig.picker->search_field()->text().isEmpty());
    QCOMPARE(rig.visible().size(), 17);
}

void tst_fragselectaccount::choose_for_caller()
{
    picker_rig rig(fc_newmeasurement, 3);
    QVERIFY(rig.picker);
    // back: the caller with 0, the option as it was
    rig.picker->onTitleBtnPressed();
    QCOMPARE(rig.current(), fc_newmeasurement);
    QCOMPARE(UDB()->get_option(k_option, QVariant()).toInt(), 3);

    // Reopened and filled again before choosing, because going back left the picker.
    QVERIFY(rig.h->show(fc_selectaccount, fc_newmeasurement));
    QVERIFY(wait_until([&rig] { return rig.picker->filled(); }, 30000));
    rig.row(9)->select_button()->click();
    const QVariant chosen = UDB()->get_option(k_option, QVariant());
    QCOMPARE(chosen.toInt(), 9);
    // The option reads 9 both as a variant and as an int.
    QCOMPARE(UDB()->get_optioni(k_option, QVariant()), 9);
    QCOMPARE(rig.current(), fc_newmeasurement);
}

void tst_fragselectaccount::choose_in_place()
{
    // Caller 0: a choice stays on the picker, which rebuilds its rows.
    picker_rig rig(0, 3);
    QVERIFY(rig.picker);
    // A QPointer becomes null when the old row is deleted, so the rebuild can be checked.
    QPointer<accountselectitem> before = rig.row(9);
    before->select_button()->click();
    QCOMPARE(UDB()->get_optioni(k_option, QVariant()), 9);
    QCOMPARE(rig.current(), fc_selectaccount);
    QVERIFY(wait_until([&rig] { return rig.picker->filled(); }, 30000));
    QVERIFY(!rig.picker->rows().contains(before.data())); // rebuilt
    QTRY_VERIFY(before.isNull());
    // The new row 9 has the highlight and row 3 has lost it.
    QCOMPARE(bg(rig.row(9)), design::color_datalist_row_bg_selected);
    QVERIFY(bg(rig.row(3)) != design::color_datalist_row_bg_selected);
    rig.picker->onTitleBtnPressed();
    // Without a caller, going back leads to fc_init.
    QCOMPARE(rig.current(), fc_init);
}

void tst_fragselectaccount::screenshot()
{
    picker_rig rig(fc_newmeasurement, 5);
    QVERIFY(rig.picker);
    // shoot reports success, so a failed screenshot fails the test.
    QVERIFY(screentestkit::shoot(rig.h->window(), QStringLiteral("account_picker")));
}

QTEST_MAIN(tst_fragselectaccount)
#include "tst_fragselectaccount.moc"
