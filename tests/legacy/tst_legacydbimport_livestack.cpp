// A customer database written by this stack is the older database that the
// live user database imports: every account, measurement, product and chosen
// option arrives as written, and no secret is in either file.
#include "cloud/credentialstore.h"
#include "legacy/account.h"
#include "legacy/dbinterface.h"
#include "legacy/dbworker.h"
#include "legacy/measurement.h"
#include "legacy/user_chemical.h"
#include "legacyfixture.h"
#include "model/mdl_base.h"
#include "support/memorycredentialstore.h"
#include "support/queuedspy.h"
#include "support/udbworkerfixture.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/q_wtp.h"
#include "userdb/ucontroller.h"
#include "userdb/udbbackend.h"
#include "userdb/udbproxy.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <memory>

using namespace legacy;

namespace {

const QString proxy_password = QStringLiteral("pr0xy-s3cret");
const QString cloud_password = QStringLiteral("cl0ud-s3cret");

// account columns of this stack and the fields of the live records they become
const QList<QPair<QString, QString>> account_fields = {
    {QStringLiteral("forename"), QStringLiteral("forename")}, {QStringLiteral("surname"), QStringLiteral("surname")},
    {QStringLiteral("street"), QStringLiteral("street")},     {QStringLiteral("zipcode"), QStringLiteral("zipcode")},
    {QStringLiteral("city"), QStringLiteral("city")},         {QStringLiteral("customer_id"), QStringLiteral("customerid")},
    {QStringLiteral("phone1"), QStringLiteral("phone1")},     {QStringLiteral("phone2"), QStringLiteral("phone2")},
    {QStringLiteral("fax"), QStringLiteral("fax")},           {QStringLiteral("email"), QStringLiteral("email")},
    {QStringLiteral("country"), QStringLiteral("country")},   {QStringLiteral("canton"), QStringLiteral("canton")},
    {QStringLiteral("notes"), QStringLiteral("notes")},       {QStringLiteral("poolsize"), QStringLiteral("volume")},
    {QStringLiteral("poolnotes"), QStringLiteral("pooltext")}, {QStringLiteral("gps"), QStringLiteral("gps")},
};

// With Qt::ISODate and no offset in the text, the result is a local time in the zone set by
// initTestCase, so the July dates fall in summer time and the January dates in winter time.
QDateTime local(const QString& iso)
{
    return QDateTime::fromString(iso, Qt::ISODate);
}

// Runs f on the legacy worker's thread and blocks until it returns, so ids the worker writes into
// the shared records are visible right after the call; calling it from that thread itself would
// deadlock, as any Qt blocking queued call does.
void on_worker(const std::function<void(dbworker*)>& f)
{
    dbworker* w = dbinterface::instance()->worker();
    QMetaObject::invokeMethod(w, [f, w] { f(w); }, Qt::BlockingQueuedConnection);
}

std::shared_ptr<account> make_account(const QString& forename, const QString& surname, const QString& street,
                                      const QString& city, double poolsize)
{
    auto a = std::make_shared<account>();
    a->forename = forename;
    a->surname = surname;
    a->street = street;
    a->zipcode = QStringLiteral("1204");
    a->city = city;
    a->customer_id = QStringLiteral("K-") + forename;
    a->phone1 = QStringLiteral("+41 22 123");
    a->phone2 = QStringLiteral("079 1");
    a->fax = QStringLiteral("022 9");
    a->email = forename.toLower() + QStringLiteral("@example.org");
    a->country = QStringLiteral("Suisse");
    a->canton = QStringLiteral("GE");
    a->notes = QStringLiteral("Chlor & pH, l'eau");
    a->poolsize = poolsize;
    a->poolnotes = QStringLiteral("Außenbecken");
    a->gps = QStringLiteral("46.2/6.1");
    return a;
}

// Only the owner, the two times, the comment and the upper ideal bound vary; the comment is the
// key the live side is later searched by, so each measurement here needs a distinct one.
std::shared_ptr<measurement> make_measurement(quint32 account_id, const QString& comment, const QDateTime& taken,
                                              const QDateTime& edited, double ideal_high)
{
    auto m = std::make_shared<measurement>();
    m->account_id = account_id;
    m->timestamp = taken;
    m->last_edited = edited;
    m->dev_serial = QStringLiteral("0000000000000000A12");
    m->scenario_id = 10;
    m->parameter_id = 7;
    m->value = 0.62;
    m->ideal_low = 0.3;
    m->ideal_high = ideal_high;
    m->operator_app = QStringLiteral("Zoë d'Arc");
    m->comment = comment;
    return m;
}

} // namespace

// Writes a customer database through the legacy worker, then lets the live proxy import a copy of
// that file and compares what arrives with what was written.
class tst_legacydbimport_livestack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void live_stack_reads_this_stacks_file();
};

// tzset makes the C library read the new TZ, so both stacks convert the same local date-times with
// the same offsets.
void tst_legacydbimport_livestack::initTestCase()
{
    // local times are written and read in a zone with summer time
    qputenv("TZ", "Europe/Berlin");
    tzset();
}

void tst_legacydbimport_livestack::live_stack_reads_this_stacks_file()
{
    // The store is installed only while the legacy stack writes, and it is uninstalled before the
    // live proxy loads.
    auto store = std::make_shared<memorycredentialstore>();
    credentialstore::install(store);
    udbworkerfixture f;
    // The copy goes next to the live database file under a fixed name; QFile::copy returns false
    // if that name already exists.
    const QString written = QFileInfo(f.path()).absolutePath() + QStringLiteral("/userdata.sqlite");

    QList<std::shared_ptr<account>> accounts;
    QList<std::shared_ptr<measurement>> measurements;
    auto product = std::make_shared<user_chemical>();
    {
        // The fixture lives only in this block, so the legacy stack is torn down before the live
        // import runs.
        legacyfixture fx;
        QVERIFY(fx.isValid());
        accounts << make_account(QStringLiteral("Zoë"), QStringLiteral("O'Connor"),
                                 QStringLiteral("Rue de l'Église 5"), QStringLiteral("Genève"), 42.5)
                 << make_account(QStringLiteral("Jörg"), QStringLiteral("Groß"), QStringLiteral("Hauptstraße 1"),
                                 QStringLiteral("Zürich"), 0);
        on_worker([&](dbworker* w) {
            for (const auto& a : accounts)
                w->addAccount(a);
        });
        // addAccount writes the new id back into each shared account; the measurements below need
        // these ids, and the check requires them to increase in insertion order.
        QVERIFY(accounts[0]->id > 0 && accounts[1]->id > accounts[0]->id);
        // edited a day after it was taken, in summer time; then one in winter
        measurements << make_measurement(accounts[0]->id, QStringLiteral("nach Regen"),
                                         local(QStringLiteral("2024-07-01T10:15:00")),
                                         local(QStringLiteral("2024-07-02T09:00:00")),
                                         std::numeric_limits<double>::infinity())
                     << make_measurement(accounts[1]->id, QStringLiteral("Winter's end"),
                                         local(QStringLiteral("2024-01-15T08:00:00")),
                                         local(QStringLiteral("2024-01-15T08:00:00")), 0.6);
        product->group_id = 2;
        product->effect = 1;
        product->name = QStringLiteral("Chlor-Granulat 'schnell'");
        product->amount = 1.5;
        product->unit = 3;
        product->type = 4;
        product->change = 0.25;
        on_worker([&](dbworker* w) {
            for (const auto& m : measurements)
                w->addMeasure(m);
            w->addUserchem(product);
            w->set_option(QStringLiteral("proxyuser"), QStringLiteral("proxy-user"));
            w->set_option(QStringLiteral("proxypasswd"), proxy_password);
            w->set_var_cloud_passwd(dbworker::sha256_hex(cloud_password));
        });
        dbinterface::instance()->set_operator_name(QStringLiteral("Zoë d'Arc"));
        dbinterface::instance()->set_application_language(2u);
        // The customer database is closed before the copy is made, so the worker no longer has the
        // copied file open.
        dbinterface::instance()->close_database(QStringLiteral("customer"));
        QVERIFY(QFile::copy(fx.customer_path(), written));
    }
    credentialstore::install(nullptr);

    QVERIFY(f.load_main_proxy());
    udbproxy* p = UDB();
    // The spy is attached before the import starts so the single commit cannot be missed; the wait
    // needs exactly one update and the proxy back in its ready state.
    queuedspy commits(f.backend(), &udbbackend::database_updated);
    p->import_dovra2DB(written);
    QVERIFY(wait_until([&] { return commits.size() == 1 && p->state() == udbproxy::ups_ready; }));

    QCOMPARE(p->get_accounts().size(), accounts.size());
    for (const auto& a : accounts) {
        // The two forenames differ, so each lookup finds its own record; each mapped column is
        // then compared as text on both sides, so poolsize 42.5 and 0 must arrive as the same
        // numbers.
        q_account* q = p->find_account({{QStringLiteral("forename"), a->forename}});
        QVERIFY2(q, qPrintable(a->forename));
        for (const auto& [ours, live] : account_fields)
            QCOMPARE(q->get_data()->getC(live).toString(), a->get(ours).toString());
    }

    // Counting through the accounts proves each measurement was attached to an account and not
    // merely stored.
    int shown = 0;
    for (const auto& a : p->get_accounts())
        shown += a->get_measurements().size();
    QCOMPARE(shown, measurements.size());
    for (const auto& m : measurements) {
        q_measurement* q = p->find_measurement({{QStringLiteral("comment_text"), m->comment}});
        QVERIFY2(q, qPrintable(m->comment));
        // Compared in seconds since the epoch, so writing and reading must agree on the local
        // offset: two hours for the July time, one for the January time.
        QCOMPARE(q->get_timestamp(), m->timestamp.toSecsSinceEpoch());
        // The owner is looked up by the id stored at write time, and the imported measurement must
        // point to the live account with the same forename.
        const auto owner = std::find_if(accounts.begin(), accounts.end(), [&](const auto& a) { return a->id == m->account_id; });
        QCOMPARE(p->get_account(q->get_account_id())->get_forename(), (*owner)->forename);
        QCOMPARE(q->get_device_serial(), m->dev_serial);
        QCOMPARE(q->get_scenario_id(), int(m->scenario_id));
        QCOMPARE(q->get_parameter_id(), int(m->parameter_id));
        QCOMPARE(q->get_value(), m->value);
        QCOMPARE(q->get_idealrange_low(), m->ideal_low);
        QCOMPARE(q->get_idealrange_high(), m->ideal_high);
        QCOMPARE(q->get_operator_name(), m->operator_app);
        // an edit after the measurement is its newest revision, made at the edit
        const bool edited = m->last_edited > m->timestamp;
        QCOMPARE(p->get_measurement_history(q).size(), edited ? 2 : 1);
        if (edited)
            QCOMPARE(q->get_revision_time(), m->last_edited.toSecsSinceEpoch());
    }
    // The infinite upper bound is checked as infinite in its own right, beyond comparing equal to
    // the value written.
    QVERIFY(std::isinf(p->find_measurement({{QStringLiteral("comment_text"), QStringLiteral("nach Regen")}})
                           ->get_idealrange_high()));

    // The one product written as a user chemical becomes the only wtp record, with each field
    // carried as written.
    QCOMPARE(p->get_wtps().size(), 1);
    q_wtp* w = p->get_wtps().first();
    QCOMPARE(w->get_product_name(), product->name);
    QCOMPARE(w->get_group_id(), int(product->group_id));
    QCOMPARE(w->get_product_effect(), int(product->effect));
    QCOMPARE(w->get_product_amount(), product->amount);
    QCOMPARE(w->get_unit_id(), int(product->unit));
    QCOMPARE(w->get_product_type(), int(product->type));
    QCOMPARE(w->get_product_change(), product->change);

    QCOMPARE(p->get_operator_name(), QStringLiteral("Zoë d'Arc"));
    QCOMPARE(p->get_application_language(), 2);
    QCOMPARE(p->get_options(QStringLiteral("proxyuser"), QString()), QStringLiteral("proxy-user"));

    f.on_worker([] {});
    // Scans the raw bytes of both files for the UTF-8 form of each secret; a hit fails with that
    // file's path in the message.
    for (const QString& file : {written, f.path()}) {
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        for (const QString& secret : {proxy_password, cloud_password, dbworker::sha256_hex(cloud_password)})
            QVERIFY2(!bytes.contains(secret.toUtf8()), qPrintable(file + QStringLiteral(" holds a secret")));
    }
}

QTEST_MAIN(tst_legacydbimport_livestack)
#include "tst_legacydbimport_livestack.moc"
