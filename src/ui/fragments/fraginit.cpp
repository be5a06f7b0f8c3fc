#include "fraginit.h"

#include "app/hostapi.h"
#include "app/hostinfo.h"
#include "app/zarp.h"
#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "common/logcategories.h"
#include "ui/cst_busybox.h"
#include "ui/cst_formwidget.h"
#include "ui/cst_toolbutton.h"
#include "ui/dynamic_design.h"
#include "userdb/dovra2result.h"
#include "userdb/udb_exception.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

#include <exception>
#include <memory>

namespace {

const char* const prompted_option = "var_legacy_import_prompted";

// the boxes of the import carry this fixed title
QString import_title()
{
    return QStringLiteral("Import Database");
}

// a box whose text is shown as plain text: causes and counts come from the file
void show_box(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, import_title(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

fraginit::fraginit(QWidget* parent, fragmentcontroller* controller)
    : uifragment(parent, controller, fc_init, QString())
{
    setTitle(QString());
    if (const dynamic_design* dd = dynamic_design::instance())
        dynamic_design::setLabelImageScaleW(titleLabel(), QStringLiteral(":/images/menu_banner.png"),
                                            unsigned(qMax(0, dd->ds_sz_header_banner().width())));
    setTitleIcon(QStringLiteral(":/images/menu.png"));

    auto* body = static_cast<QVBoxLayout*>(getBody()->layout());
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addSpacing(12);

    //% "Software version: "
    m_sw_caption = new QLabel(qtTrId("desktop_ui_fragment_welcome_software_version"));
    m_sw_value = new QLabel(zarp::sw_version().toString() + QStringLiteral("-macOS-BETA"));
    m_sw_row = version_row(m_sw_caption, m_sw_value);
    body->addLayout(m_sw_row);

    //% "Database version:"
    m_db_caption = new QLabel(qtTrId("desktop_ui_fragment_welcome_database_version"));
    m_db_value = new QLabel(CDB()->get_db_version_str());
    m_db_row = version_row(m_db_caption, m_db_value);
    body->addLayout(m_db_row);

    body->addSpacing(12);

    m_image = new QLabel();
    const int side = int(qMin(get_screen_sizeX(), get_screen_sizeY())) - 128;
    dynamic_design::setLabelImageScaleSquare(m_image, QStringLiteral(":/images/start_screen.png"),
                                             unsigned(qMax(0, side)));
    body->addWidget(m_image, 0, Qt::AlignHCenter);
    m_image->hide();

    //% "Starting Application..."
    m_busy = new cst_busybox(getBody(), qtTrId("desktop_sw_fraginit_starting_dotdotdot"));
    body->addWidget(m_busy, 0);
    m_busy->start();

    body->addStretch(1);
}

QHBoxLayout* fraginit::version_row(QLabel* caption, QLabel* value)
{
    caption->setTextFormat(Qt::PlainText);
    value->setTextFormat(Qt::PlainText);
    // Caption and value meet in the middle. A label aligns its text by the
    // text's own direction, which would send a right-to-left caption to the
    // far edge: the sides are fixed by the window's direction instead.
    const bool ltr = QGuiApplication::layoutDirection() == Qt::LeftToRight;
    caption->setAlignment(Qt::AlignAbsolute | (ltr ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    value->setAlignment(Qt::AlignAbsolute | (ltr ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    auto* row = new QHBoxLayout();
    row->addWidget(caption, 1);
    row->addSpacing(4);
    row->addWidget(value, 1);
    return row;
}

void fraginit::onView(unsigned int, void*)
{
    // the controller shows the title bar before every onView; a desktop host
    // never shows it on this screen
    if (hostinfo().deviceclass == 3)
        showTitleBar(false);
}

void fraginit::onHide() {}

void fraginit::last_frag_loaded()
{
    if (m_busy) {
        m_busy->hide();
        delete m_busy;
    }
    m_image->show();
    if (UDB()->get_option(QString::fromLatin1(prompted_option), QVariant()).isNull())
        import_legacy_db();
}

void fraginit::import_legacy_db()
{
    const QString path = hostapi::get_dir_path(hostapi::dir_userdata) + QStringLiteral("/userdata.sqlite");
    qCDebug(lc_ui) << path;
    if (!QFileInfo::exists(path))
        return;

    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, import_title(), QStringLiteral("Import your data from Brivola or Corbinel App?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    when_writeable([this, path, answer] { store_import_answer(path, answer == QMessageBox::Yes); });
}

void fraginit::when_writeable(const std::function<void()>& write)
{
    // The screens store their first options while the question is open: until
    // the worker has taken them back, the proxy refuses writes. The answer is
    // stored, and the import run, once it takes writes again.
    udbproxy* udb = UDB();
    if (udb->writeable() || udb->error()) {
        write();
        return;
    }
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(udb, &udbproxy::state_changed, this, [udb, write, connection] {
        if (!udb->writeable() && !udb->error())
            return;
        disconnect(*connection);
        write();
    });
}

void fraginit::store_import_answer(const QString& path, bool import)
{
    // A file that cannot be read leaves nothing queued; the start goes on and
    // the user learns why nothing was imported.
    QString failure;
    try {
        UDB()->set_option(QString::fromLatin1(prompted_option), 1);
        if (!import)
            return;
        report_skipped(UDB()->import_dovra2DB(path));
        return;
    } catch (const udb_exception& e) {
        failure = e.message();
    } catch (const std::exception& e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    //% "The older database could not be imported."
    show_box(this, QMessageBox::Warning, qtTrId("desktop_sw_fraginit_import_failed") + QStringLiteral("\n\n") + failure);
}

void fraginit::report_skipped(const dovra2result& result)
{
    if (result.skipped() == 0)
        return;
    struct reason
    {
        int count;
        QString text;
    };
    const reason reasons[] = {
        //% "without a time: %1"
        {result.time_missing, qtTrId("desktop_sw_fraginit_skipped_time_missing")},
        //% "with a number where the time belongs: %1"
        {result.time_integer, qtTrId("desktop_sw_fraginit_skipped_time_integer")},
        //% "with a time that cannot be read: %1"
        {result.time_unreadable, qtTrId("desktop_sw_fraginit_skipped_time_unreadable")},
        //% "with a date or time that does not exist: %1"
        {result.time_impossible, qtTrId("desktop_sw_fraginit_skipped_time_impossible")},
        //% "whose account, parameter or method is missing: %1"
        {result.reference_missing, qtTrId("desktop_sw_fraginit_skipped_reference_missing")},
    };
    //% "%n measurements of the older database were not imported:"
    QString text = qtTrId("desktop_sw_fraginit_skipped", result.skipped());
    for (const reason& r : reasons) {
        if (r.count > 0)
            text += QStringLiteral("\n- ") + r.text.arg(r.count);
    }
    show_box(this, QMessageBox::Information, text);
}

void fraginit::fix_delete_states() {}

void fraginit::setup_debug_ctrl()
{
    auto* box = new cst_formwidget(getBody(), QStringLiteral("Debug Controls"), false);
    cst_toolbutton* add = box->addDetailContent(QStringLiteral("Offline Measurement Test 1"), QStringLiteral("Test 1"),
                                                QStringLiteral("Add"), QStringLiteral(":/images/wtp_increase.png"));
    connect(add, &cst_toolbutton::released, this, [] {});
    getBody()->layout()->addWidget(box);
}
