// Options through the proxy with the real worker: change detection, typed
// getters and their write-back, the language and operator settings, ideal
// ranges, and password values kept out of the log.
#include "support/udbworkerfixture.h"

#include "support/logcapture.h"
#include "support/queuedspy.h"

#include "userdb/d_option.h"
#include "userdb/sc_idealrange.h"
#include "userdb/ucontroller.h"
#include "userdb/udbbackend.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QSemaphore>
#include <QTest>

#include <cmath>
#include <memory>

using namespace udbrecords;

namespace {

// Marker text used in the data rows for a key with no row in the file: the optionsdb constructor
// skips such entries, and saved_text returns the marker when the file holds no value, so expected
// absence can be compared as plain text.
const QString absent = QStringLiteral("<absent>");

// every log line of the whole test, from every thread
std::unique_ptr<logcapture> run_log;

// A database file with the given options (as text, as every value reads after
// a load), the main proxy loaded from it and a count of the worker's commits.
class optionsdb
{
public:
    // Writes one option row for each entry not marked absent, writes the file, loads the main
    // proxy from it, and only then starts counting the backend's database_updated signals, so the
    // count covers commits that follow the load.
    explicit optionsdb(const QMap<QString, QString>& options = {})
    {
        udbcontainer c;
        for (auto it = options.cbegin(); it != options.cend(); ++it) {
            // A key marked absent gets no row at all, which differs from a row holding an empty
            // text.
            if (it.value() != absent)
                c.mdl_options << option(it.key(), it.value());
        }
        f.write_file(&c);
        // Records whether the load succeeded; each test checks it before touching the proxy.
        loaded = f.load_main_proxy();
        commits = std::make_unique<queuedspy>(f.backend(), &udbbackend::database_updated);
    }

    udbproxy* proxy() const { return UDB(); }
    // the next commit is stored and the proxy has refreshed
    bool committed()
    {
        // Succeeds only when exactly one commit has been counted and the proxy is back in
        // ups_ready. A second commit makes the count 2 and the wait fails, so each caller expects
        // one commit since counting began or since commits was cleared.
        return wait_until([this] { return commits->size() == 1 && proxy()->state() == udbproxy::ups_ready; });
    }
    // no hand-over follows
    bool quiet()
    {
        // A fixed wait, because the absence of a commit can only be checked once time has passed.
        // A proxy still buffering or handed over fails the state check even if nothing has been
        // counted yet.
        QTest::qWait(150);
        return commits->isEmpty() && proxy()->state() == udbproxy::ups_ready;
    }
    // the value in the file, invalid when the key is absent
    QVariant saved(const QString& key) const { return ucontroller::get_saved_option(f.path(), key); }
    QString saved_text(const QString& key) const
    {
        const QVariant v = saved(key);
        // Maps an invalid value to the absent marker so the result compares directly with the text
        // columns of the data rows.
        return v.isValid() ? v.toString() : absent;
    }

    udbworkerfixture f;
    bool loaded = false;
    // Created in the constructor after the load; tests may clear it to count from a later point.
    std::unique_ptr<queuedspy> commits;
};

// Dispatches on a getter code: "s" for text, "d" for double, "i64" for 64-bit, and anything else
// for int. Numbers are turned into text with QString::number so one expected column serves every
// getter; for example, stored "7.60" read as double becomes 7.6 and prints as "7.6".
QString typed_read(udbproxy* p, const QString& getter, const QString& key, const QVariant& def)
{
    if (getter == QLatin1String("s"))
        return p->get_options(key, def);
    if (getter == QLatin1String("d"))
        return QString::number(p->get_optiond(key, def));
    if (getter == QLatin1String("i64"))
        return QString::number(p->get_optioni64(key, def));
    return QString::number(p->get_optioni(key, def));
}

} // namespace

// Each slot ending in _data feeds rows to the test slot of the same name.
class tst_udboptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void set_option_compares_by_value_data();
    void set_option_compares_by_value();
    void typed_getters_convert_without_check_data();
    void typed_getters_convert_without_check();
    void default_written_back_only_while_writeable_data();
    void default_written_back_only_while_writeable();
    void application_language_data();
    void application_language();
    void language_and_operator_setters();
    void later_set_replaces_pending_value();
    void load_ideal_range_data();
    void load_ideal_range();
    void save_ideal_range_data();
    void save_ideal_range();
    void ideal_ranges_need_a_loaded_proxy();
    void password_values_stay_out_of_log();
};

void tst_udboptions::initTestCase()
{
    // Created before any test runs so the capture covers every line logged during the whole run.
    run_log = std::make_unique<logcapture>();
}

void tst_udboptions::cleanupTestCase()
{
    // The text is read before the capture is reset. The run must have logged at least one
    // "setting" line, and no line may contain "s3cret", the prefix of every password value written
    // in password_values_stay_out_of_log.
    const QString all = run_log->all();
    run_log.reset();
    QVERIFY(all.contains(QLatin1String("setting")));
    QVERIFY2(!all.contains(QLatin1String("s3cret")), "a password value was logged");
}

// Each row gives the text stored before the test, the value passed to set_option, the text
// expected in the file afterwards, and whether a commit must follow. Values compare by value: int
// 5 against stored "5" counts as unchanged, so nothing is queued.
void tst_udboptions::set_option_compares_by_value_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected"); // in the file afterwards
    QTest::addColumn<bool>("queued");
    QTest::newRow("text 5, int 5") << "5" << QVariant(5) << "5" << false;
    QTest::newRow("text 7.2, double 7.2") << "7.2" << QVariant(7.2) << "7.2" << false;
    QTest::newRow("same text") << "abc" << QVariant(QStringLiteral("abc")) << "abc" << false;
    QTest::newRow("text 5, int 6") << "5" << QVariant(6) << "6" << true;
    // An absent option is not equal to int 0, so a row holding "0" is written; a bool true is
    // stored as "1".
    QTest::newRow("absent, int 0") << absent << QVariant(0) << "0" << true;
    QTest::newRow("absent, bool") << absent << QVariant(true) << "1" << true;
    // an absent option reads as an empty text already: no empty row is made
    QTest::newRow("absent, empty text") << absent << QVariant(QStringLiteral("")) << absent << false;
    // the value column takes no null: a null clears the option instead
    QTest::newRow("text, null") << "Bob" << QVariant() << "" << true;
    // A null QString behaves like a null QVariant and clears the stored text to empty.
    QTest::newRow("text, null text") << "Bob" << QVariant(QString()) << "" << true;
    // With no row and a null value there is nothing to clear, so no commit follows and the key
    // stays absent.
    QTest::newRow("absent, null") << absent << QVariant() << absent << false;
}

void tst_udboptions::set_option_compares_by_value()
{
    QFETCH(QString, stored);
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    QFETCH(bool, queued);
    const QString key = QStringLiteral("var_rsi_phvalue");
    optionsdb db({{key, stored}});
    QVERIFY(db.loaded);
    // set_option returns true in every row, including those where the value is unchanged and
    // nothing is queued.
    QVERIFY(db.proxy()->set_option(key, value));
    if (!queued) {
        QVERIFY(db.quiet());
    } else {
        // A queued write leaves the proxy in ups_buffering as soon as the call returns, before any
        // hand-over.
        QCOMPARE(db.proxy()->state(), udbproxy::ups_buffering);
        QVERIFY(db.committed());
        // The worker must not have entered its error state; in the null rows this shows the clear
        // was accepted rather than failing the commit.
        QVERIFY(db.f.backend()->get_state() != udbbackend::ubs_error);
    }
    QCOMPARE(db.saved_text(key), expected);
}

// The getters convert stored text without checking it. "abc", "" and "2.5" read as int all give 0,
// and "7,6" read as double gives 0 because the comma is not taken as a decimal point. The fallback
// is used only when the key is absent, and it is written back only when it is neither null nor
// empty.
void tst_udboptions::typed_getters_convert_without_check_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QVariant>("fallback");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("written_back");
    QTest::newRow("abc as int") << "abc" << "i" << QVariant(7) << "0" << false;
    QTest::newRow("empty as int") << "" << "i" << QVariant(7) << "0" << false;
    QTest::newRow("2.5 as int") << "2.5" << "i" << QVariant(7) << "0" << false;
    QTest::newRow("5 as int") << "5" << "i" << QVariant(7) << "5" << false;
    QTest::newRow("7.60 as double") << "7.60" << "d" << QVariant(1.0) << "7.6" << false;
    QTest::newRow("comma as double") << "7,6" << "d" << QVariant(1.0) << "0" << false;
    QTest::newRow("64-bit") << "1700000000123" << "i64" << QVariant(0) << "1700000000123" << false;
    QTest::newRow("text") << "Bob" << "s" << QVariant(QStringLiteral("x")) << "Bob" << false;
    QTest::newRow("absent int, default 7") << absent << "i" << QVariant(7) << "7" << true;
    QTest::newRow("absent double, default 7.5") << absent << "d" << QVariant(7.5) << "7.5" << true;
    // A null default reads as 0 for an int and is not written back.
    QTest::newRow("absent, null default") << absent << "i" << QVariant() << "0" << false;
    // An empty text default reads as "" and creates no row.
    QTest::newRow("absent, empty default") << absent << "s" << QVariant(QStringLiteral("")) << "" << false;
}

void tst_udboptions::typed_getters_convert_without_check()
{
    QFETCH(QString, stored);
    QFETCH(QString, getter);
    QFETCH(QVariant, fallback);
    QFETCH(QString, expected);
    QFETCH(bool, written_back);
    const QString key = QStringLiteral("var_rsi_temperature");
    optionsdb db({{key, stored}});
    QVERIFY(db.loaded);
    // The read itself may start a write: a default used for an absent key is queued.
    QCOMPARE(typed_read(db.proxy(), getter, key, fallback), expected);
    if (written_back) {
        // Straight after a read that wrote back, the proxy is already buffering.
        QCOMPARE(db.proxy()->state(), udbproxy::ups_buffering);
        QVERIFY(db.committed());
        QCOMPARE(db.saved_text(key), expected);
    } else {
        QVERIFY(db.quiet());
        // Without a write-back the file keeps exactly the stored text, including the absent
        // marker.
        QCOMPARE(db.saved_text(key), stored);
    }
}

// Each row gives the proxy state under test, the value get_optioni returns for default 7, and
// whether the default ends up stored. In ups_unloaded the getter returns 0 instead of the default
// and nothing is stored.
void tst_udboptions::default_written_back_only_while_writeable_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("read");
    QTest::addColumn<bool>("stored");
    QTest::newRow("ready") << int(udbproxy::ups_ready) << 7 << true;
    QTest::newRow("handed over") << int(udbproxy::ups_handed_over) << 7 << true;
    QTest::newRow("unloaded") << int(udbproxy::ups_unloaded) << 0 << false;
}

void tst_udboptions::default_written_back_only_while_writeable()
{
    QFETCH(int, state);
    QFETCH(int, read);
    QFETCH(bool, stored);
    const QString key = QStringLiteral("selected_scenario_id");
    udbworkerfixture f;
    udbproxy* p = UDB();
    // Blocks the worker thread so that a hand-over cannot be committed while the read is made.
    QSemaphore hold;
    if (state == udbproxy::ups_unloaded) {
        // proxy_init without a load leaves the proxy in ups_unloaded.
        p->proxy_init();
    } else {
        QVERIFY(f.load_main_proxy());
    }
    if (state == udbproxy::ups_handed_over) {
        // Queues a lambda on the backend that waits on hold. Until the test releases it, the
        // worker commits nothing, so the proxy stays in ups_handed_over after the write that
        // follows.
        QMetaObject::invokeMethod(f.backend(), [&] { hold.acquire(); }, Qt::QueuedConnection);
        QVERIFY(p->set_option(QStringLiteral("var_rsi_hardness"), 300));
        QVERIFY(wait_until([p] { return p->state() == udbproxy::ups_handed_over; }));
        // collected behind the hand-over
        QVERIFY(p->start_buffer());
        QVERIFY(p->set_option(QStringLiteral("var_rsi_hardness"), 301));
    }
    QCOMPARE(int(p->state()), state);
    // The read with default 7 is made in the state the row names.
    QCOMPARE(p->get_optioni(key, 7), read);
    // Releasing in every row does no harm where nothing waits: it only raises the semaphore's
    // count.
    hold.release();
    if (state == udbproxy::ups_unloaded)
        return;
    QVERIFY(wait_until([p] { return p->state() == udbproxy::ups_ready; }));
    // The extra wait gives any commit caused by the write-back time to run; the proxy must still
    // be ready afterwards.
    QTest::qWait(100);
    QCOMPARE(p->state(), udbproxy::ups_ready);
    // The default must appear both in the file and in the proxy's own view, or in neither.
    QCOMPARE(ucontroller::get_saved_option(f.path(), key).isValid(), stored);
    QCOMPARE(p->get_option(key, QVariant()).isValid(), stored);
}

// The language falls back to 1 for absent, empty, non-numeric or non-integer text. A stored "0"
// reads as 0, so 0 is a real value and not the fallback.
void tst_udboptions::application_language_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("absent") << absent << 1;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("not a number") << "abc" << 1;
    QTest::newRow("not an int") << "2.5" << 1;
    QTest::newRow("4") << "4" << 4;
    QTest::newRow("0") << "0" << 0;
}

void tst_udboptions::application_language()
{
    QFETCH(QString, stored);
    QFETCH(int, expected);
    optionsdb db({{QStringLiteral("var_application_language"), stored}});
    QVERIFY(db.loaded);
    QCOMPARE(db.proxy()->get_application_language(), expected);
    QVERIFY(db.quiet()); // read without a default: nothing written back
}

void tst_udboptions::language_and_operator_setters()
{
    optionsdb db({{QStringLiteral("var_operator_user_name"), QStringLiteral("Bob")}});
    QVERIFY(db.loaded);
    udbproxy* p = db.proxy();
    QCOMPARE(p->get_operator_name(), QStringLiteral("Bob"));
    // Both getters below reflect the new values at once, before any commit.
    p->set_application_language(3);
    p->set_operator_name(QStringLiteral("Eve"));
    QCOMPARE(p->get_application_language(), 3);
    QCOMPARE(p->get_operator_name(), QStringLiteral("Eve"));
    QVERIFY(db.committed()); // both writes in one commit
    QTest::qWait(100);
    // After a further 100 ms there is still one commit, so both setter calls went into a single
    // hand-over.
    QCOMPARE(db.commits->size(), 1);
    QCOMPARE(db.saved_text(QStringLiteral("var_application_language")), QStringLiteral("3"));
    QCOMPARE(db.saved_text(QStringLiteral("var_operator_user_name")), QStringLiteral("Eve"));

    // a null name clears it instead of failing the commit
    db.commits->clear();
    // A null operator name is written as empty text and leaves the worker in ubs_loaded.
    p->set_operator_name(QString());
    QVERIFY(db.committed());
    QCOMPARE(db.f.backend()->get_state(), udbbackend::ubs_loaded);
    QCOMPARE(p->get_operator_name(), QString());
    // The file holds an empty row, not an absent key.
    QCOMPARE(db.saved_text(QStringLiteral("var_operator_user_name")), QString(""));
}

void tst_udboptions::later_set_replaces_pending_value()
{
    const QString key = QStringLiteral("opt_datetime_format");
    optionsdb db;
    QVERIFY(db.loaded);
    udbproxy* p = db.proxy();
    // Three writes before any commit, with an unrelated key between the two writes of the same
    // key.
    QVERIFY(p->set_option(key, QStringLiteral("dd.MM.yyyy")));
    QVERIFY(p->set_option(QStringLiteral("cloud_host"), QStringLiteral("example.org")));
    QVERIFY(p->set_option(key, QStringLiteral("yyyy-MM-dd")));
    // a second pending record for the key would hide the later value
    QCOMPARE(p->get_options(key, QVariant()), QStringLiteral("yyyy-MM-dd"));
    QVERIFY(db.committed());
    QCOMPARE(db.saved_text(key), QStringLiteral("yyyy-MM-dd"));
    // The backend's data is read from the test thread only between lock_copy and unlock_copy.
    db.f.backend()->lock_copy();
    int records = 0;
    for (d_option* o : db.f.backend()->get_data()->mdl_options)
        records += o->get_string(QStringLiteral("key")) == key;
    db.f.backend()->unlock_copy();
    QCOMPARE(records, 1);
}

// The stored text is "low;high". Two numeric parts enable the range, even with blanks around them
// or with low above high, and the file is left as it is. One or three parts disable the range and
// clear the file text to "". Two non-numeric parts disable the range with limits 0 and 1000 but
// keep the text. An empty text gives no write, and an absent key creates no row.
void tst_udboptions::load_ideal_range_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("after");
    QTest::newRow("two limits") << "7.20;7.60" << true << 7.2 << 7.6 << "7.20;7.60";
    QTest::newRow("blanks around") << " 7.20;7.60 " << true << 7.2 << 7.6 << " 7.20;7.60 ";
    QTest::newRow("low above high") << "8.00;7.00" << true << 8.0 << 7.0 << "8.00;7.00";
    QTest::newRow("one part: cleared") << "7.2" << false << 0.0 << 1000.0 << "";
    QTest::newRow("not numbers: kept") << "a;b" << false << 0.0 << 1000.0 << "a;b";
    QTest::newRow("three parts: cleared") << "1;2;3" << false << 0.0 << 1000.0 << "";
    QTest::newRow("empty") << "" << false << 0.0 << 1000.0 << "";
    QTest::newRow("absent") << absent << false << 0.0 << 1000.0 << absent;
}

void tst_udboptions::load_ideal_range()
{
    QFETCH(QString, stored);
    QFETCH(bool, enabled);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QString, after);
    const QString key = sc_idealrange::option_key(421);
    optionsdb db({{key, stored}});
    QVERIFY(db.loaded);
    // Starts from sentinel values (id 5, enabled, -1, -2), so every field checked below must have
    // been set by the load.
    sc_idealrange range(5, true, -1.0, -2.0);
    db.proxy()->load_scenario_idealranges(421, &range);
    // The scenario id is taken from the argument, 421, not kept from the object.
    QCOMPARE(range.scenario_id, 421);
    QCOMPARE(range.enabled, enabled);
    QCOMPARE(range.low, low);
    QCOMPARE(range.high, high);
    // A commit is expected exactly when the file text changes, as in the cleared rows.
    if (after == stored) {
        QVERIFY(db.quiet());
    } else {
        QVERIFY(db.committed());
    }
    QCOMPARE(db.saved_text(key), after);
}

// A range is saved as "low;high" with two decimals, e.g. 0.5 and 1.25 give "0.50;1.25". Equal
// limits, high below low, a disabled range or a NaN limit save "". For id 1000 the file keeps its
// seeded "1.00;2.00", although the range is enabled and valid.
void tst_udboptions::save_ideal_range_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("expected");
    QTest::newRow("range") << 421 << true << 7.2 << 7.6 << "7.20;7.60";
    QTest::newRow("equal limits") << 421 << true << 7.2 << 7.2 << "";
    QTest::newRow("high below low") << 421 << true << 7.6 << 7.2 << "";
    QTest::newRow("disabled") << 421 << false << 7.2 << 7.6 << "";
    QTest::newRow("nan limit") << 421 << true << std::nan("") << 7.6 << "";
    QTest::newRow("id 999") << 999 << true << 0.5 << 1.25 << "0.50;1.25";
    QTest::newRow("id 1000") << 1000 << true << 7.2 << 7.6 << "1.00;2.00";
    QTest::newRow("unchanged") << 421 << true << 1.0 << 2.0 << "1.00;2.00";
}

void tst_udboptions::save_ideal_range()
{
    QFETCH(int, id);
    QFETCH(bool, enabled);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QString, expected);
    const QString key = sc_idealrange::option_key(id);
    // Every row starts from "1.00;2.00" under the key of its own id.
    optionsdb db({{key, QStringLiteral("1.00;2.00")}});
    QVERIFY(db.loaded);
    sc_idealrange range(id, enabled, low, high);
    db.proxy()->save_scenario_idealranges(&range);
    // A result equal to the seed means nothing changed, so no commit may follow.
    if (expected == QLatin1String("1.00;2.00")) {
        QVERIFY(db.quiet());
    } else {
        QVERIFY(db.committed());
    }
    QCOMPARE(db.saved_text(key), expected);
}

void tst_udboptions::ideal_ranges_need_a_loaded_proxy()
{
    udbworkerfixture f;
    udbproxy* p = UDB();
    // proxy_init without a load leaves the proxy in ups_unloaded, the state every call below is
    // made in.
    p->proxy_init();
    QCOMPARE(p->state(), udbproxy::ups_unloaded);
    sc_idealrange range(5, true, 7.2, 7.6);
    // Loading leaves the caller's object untouched in this state.
    p->load_scenario_idealranges(421, &range);
    QCOMPARE(range.scenario_id, 5); // left as the caller had it
    QCOMPARE(range.low, 7.2);
    p->save_scenario_idealranges(&range);
    // Null range pointers are accepted here without a crash.
    p->load_scenario_idealranges(421, nullptr);
    p->save_scenario_idealranges(nullptr);
    // The setter is ignored: the name still reads empty, and the language reads the fallback 1.
    p->set_operator_name(QStringLiteral("Eve"));
    QCOMPARE(p->get_operator_name(), QString());
    QCOMPARE(p->get_application_language(), 1);
    // set_option and start_buffer report the refusal by returning false instead of throwing, and
    // the state stays unloaded.
    QVERIFY(!p->set_option(QStringLiteral("k"), 1));
    QVERIFY(!p->start_buffer());
    QCOMPARE(p->state(), udbproxy::ups_unloaded);
}

void tst_udboptions::password_values_stay_out_of_log()
{
    optionsdb db;
    QVERIFY(db.loaded);
    udbproxy* p = db.proxy();
    // Four password-like keys, each given the value "s3cret-" followed by the key.
    const QStringList secrets = {QStringLiteral("var_cloud_password"), QStringLiteral("proxypasswd"),
                                 QStringLiteral("var_cloud_account_passwd"), QStringLiteral("mail_credential")};
    for (const QString& key : secrets)
        QVERIFY(p->set_option(key, QStringLiteral("s3cret-") + key));
    // The value itself is kept in full by the proxy and, after the commit, in the file.
    QCOMPARE(p->get_options(QStringLiteral("proxypasswd"), QVariant()), QStringLiteral("s3cret-proxypasswd"));
    QVERIFY(db.committed());
    QCOMPARE(db.saved_text(QStringLiteral("proxypasswd")), QStringLiteral("s3cret-proxypasswd"));
    for (const QString& key : secrets) {
        // QStringList::filter matches substrings, so this finds the lines announcing a write of
        // this key.
        const QStringList lines = run_log->lines().filter(QStringLiteral("setting \"%1\"").arg(key));
        QCOMPARE(lines.size(), 1); // the write is logged, its value is not
        QVERIFY(!lines.first().contains(QLatin1String("s3cret")));
    }
}

QTEST_GUILESS_MAIN(tst_udboptions)
#include "tst_udboptions.moc"
