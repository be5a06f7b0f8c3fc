#include "zarp.h"

#include "app/hostapi.h"
#include "app/linksettings.h"
#include "app/metatypes.h"
#include "chemdb/ccontroller.h"
#include "chemdb/cdb_exception.h"
#include "chemdb/cdbproxy.h"
#include "cloud/cloudsettings.h"
#include "cloud/credentialstore.h"
#include "cloud/keychaincredentialstore.h"
#include "common/helpers.h"
#include "common/logcategories.h"
#include "common/timestamp.h"
#include "devices/brivola/ble_device.h"
#include "devices/brivola/brivolamgr.h"
#include "devices/vexamet/vexamet_manager.h"
#include "legacy/dbinterface.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"
#include "ui/centralwidget.h"
#include "ui/mainwindow.h"
#include "userdb/ucontroller.h"
#include "userdb/udb_exception.h"
#include "userdb/udbbackend.h"
#include "userdb/udbproxy.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QInputMethod>
#include <QLocale>
#include <QMessageBox>
#include <QMetaEnum>
#include <QResource>
#include <QSaveFile>
#include <QSettings>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <exception>
#include <future>
#include <memory>
#include <utility>

namespace {

// A font stored uncompressed in the binary is handed to the font database in
// place. Given its path, Qt would copy the whole file out of the binary when it
// is added and again when the first text is drawn.
int add_embedded_font(const QString& path)
{
    const QResource font(path);
    if (font.isValid() && font.compressionAlgorithm() == QResource::NoCompression && font.size() > 0) {
        return QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), int(font.size())));
    }
    return QFontDatabase::addApplicationFont(path);
}

// What the start reads and writes beside the style and fonts.
struct start_files
{
    int language_id = 0;
    std::unique_ptr<QSaveFile> chemistry; // complete, not yet in place
};

} // namespace

zarp* zarp::s_instance = nullptr;
std::function<void(int)> zarp::s_exit_hook;

zarp::zarp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    s_instance = this;
    setObjectName(QStringLiteral("Tellamo"));
    model_started = false;
    connect(this, &QCoreApplication::aboutToQuit, this, &zarp::deinit);
    connect(this, &QGuiApplication::applicationStateChanged, this, &zarp::app_state_changed);
    hostapi::initialize(this);
}

zarp::~zarp()
{
    if (s_instance == this)
        s_instance = nullptr;
}

int zarp::run(int argc, char** argv)
{
    if (s_instance) {
        qCritical() << "QApplication REINSTANTIATED!!";
        return -1;
    }
    qCDebug(lc_app).noquote() << "Running QApplication from tid: " + QString::number(quintptr(QThread::currentThreadId()));
    // QApplication keeps a reference to argc for its whole life
    static int s_argc;
    s_argc = argc;
    auto* app = new zarp(s_argc, argv);
    app->model_armed = true;
    setApplicationName(QStringLiteral("Tellamo"));
    setOrganizationName(QStringLiteral("Tellamo"));
    setApplicationVersion(sw_version().toString());
    meta_init();
    // Some platforms (xcb without focus, offscreen) report no active state
    // before a window exists, and no window exists before the model start:
    // the first turn of the event loop starts it as well (init() is guarded).
    QTimer::singleShot(0, app, &zarp::init);
    const int code = exec();
    delete app->m_mainwindow;
    app->m_mainwindow = nullptr;
    // the chemistry loader thread must end before the application object goes
    ccontroller::shutdown();
    delete app;
    return code;
}

void zarp::meta_init()
{
    register_metatypes();
}

zarp* zarp::instance()
{
    return s_instance;
}

versioncode zarp::sw_version()
{
    return versioncode(1, 3, 38, 0);
}

void zarp::request_keyboard(bool onoff)
{
    if (s_instance)
        QMetaObject::invokeMethod(s_instance, "request_keyboard_", Qt::QueuedConnection, Q_ARG(bool, onoff));
}

void zarp::request_keyboard_(bool onoff)
{
    if (onoff)
        QGuiApplication::inputMethod()->show();
    else
        QGuiApplication::inputMethod()->hide();
}

void zarp::permission_callback(bool result)
{
    if (s_instance)
        QMetaObject::invokeMethod(s_instance, "permission_callback_", Qt::QueuedConnection, Q_ARG(bool, result));
}

void zarp::permission_callback_(bool result)
{
    if (!result) {
        //% "Not all required permissions were granted, the application will now close. Restart the application if you change your mind."
        critical_error_(qtTrId("brivapp_application_startup_error_permissions_declined"));
        return;
    }
    init();
}

void zarp::critical_error(const QString& msg)
{
    if (s_instance)
        s_instance->critical_error_(msg);
}

void zarp::critical_error_(const QString& msg)
{
    qCritical().noquote() << "CRITICAL ERROR! Message: " + msg;
    //% "Critical Error"
    QMessageBox::critical(nullptr, qtTrId("shell_critical_error_title"), msg, QMessageBox::Ok);
    QCoreApplication::exit(1);
}

void zarp::model_db_loaded(const QString& dbname, const QString& dblocation)
{
    qCDebug(lc_app) << "loaded" << dbname << "from" << dblocation;
}

void zarp::gen_sha256()
{
}

void zarp::request_exit(int retcode)
{
    if (s_exit_hook)
        s_exit_hook(retcode);
    else if (s_instance)
        s_instance->exit_app(retcode);
    else
        qWarning() << "zarp: end requested without an application object";
}

void zarp::set_exit_hook(std::function<void(int)> hook)
{
    s_exit_hook = std::move(hook);
}

void zarp::exit_app(int)
{
    // The Vexamet thread holds a user-database proxy of its own: the managers
    // end first, so that no proxy refreshes from the worker while it is stopped.
    vexamet_manager::deinit();
    brivolamgr::deinit();
    // Changes stored just before (a language change asks for a restart right
    // after storing it) must reach the file before the worker's thread ends.
    ucontroller::flush_and_stop();
    udb_stopped = true;
    QTimer::singleShot(100, this, &QCoreApplication::quit);
}

void zarp::app_state_changed(Qt::ApplicationState newstate)
{
    qCDebug(lc_app).noquote() << timestamp() + QStringLiteral("[QAPP] new Application state:")
                       << QMetaEnum::fromType<Qt::ApplicationState>().valueToKey(newstate);
    if (newstate == Qt::ApplicationActive)
        init();
}

void zarp::init()
{
    // Only the process start (run) brings up the services; an application
    // object made elsewhere (screen tests) sets up its own.
    if (!model_armed || model_started)
        return;
    model_started = true;
    init_model();
}

void zarp::init_model()
{
    const QString folder = hostapi::get_dir_path(hostapi::dir_userdata);
    const QString cdb_path = folder + QStringLiteral("/cdb.sqlite");
    const QString udb_path = folder + QStringLiteral("/udb.sqlite");

    // a fresh account may have no Documents folder yet: make the parents too
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        // the translations come later in the start: without them the box
        // would show bare identifiers
        _init_i18n(1);
        //% "Failed to load application. Make sure the app has the correct permissions and your storage is not full."
        critical_error_(qtTrId("brivapp_application_startup_error_permissions"));
        return;
    }

    // The saved language is read and the chemistry database written out on a
    // thread of their own, and an existing user database is loaded by its
    // worker, while the style and fonts are set up here. The chemistry database
    // goes in place only once the user database proved readable.
    const bool udb_exists = QFileInfo::exists(udb_path);
    centralwidget::prepare_start_picture();
    QThread* const gui = thread();
    std::future<start_files> reading = std::async(std::launch::async, [=] {
        start_files files;
        if (udb_exists)
            files.language_id =
                ucontroller::get_saved_option(udb_path, QStringLiteral("var_application_language")).toInt();
        files.chemistry = ccontroller::stage_database(cdb_path);
        if (files.chemistry)
            files.chemistry->moveToThread(gui);
        return files;
    });
    if (udb_exists)
        start_udb(udb_path, true);
    init_ui();

    start_files files;
    try {
        files = reading.get();
    } catch (const udb_exception& e) {
        // a folder in its place, a file the user may not read: nothing
        // can start on it, so the start ends here with a box that says why
        qWarning().noquote() << "[QAPP] user database unusable:" << e.message();
        stop_udb_reports();
        _init_i18n(1);
        critical_error_(udb_unusable_text(udb_path, true));
        return;
    } catch (...) {
        stop_udb_reports();
        critical_error_(QStringLiteral("failed to install model, errcode 0x0012"));
        return;
    }

    const int language_id = files.language_id > 0 ? files.language_id : 1;
    if (files.chemistry && QFile::exists(cdb_path)) {
        qCDebug(lc_app) << "removing previous database";
        QFile old(cdb_path);
        if (!old.remove())
            qWarning() << old.errorString();
    }
    if (!files.chemistry || !ccontroller::commit_database(*files.chemistry)) {
        stop_udb_reports();
        _init_i18n(language_id);
        //% "Failed to read/write the program database. Make sure the application has permission to access the shared directory."
        critical_error_(qtTrId("brivapp_application_startup_error_file_permissions"));
        return;
    }

    ccontroller::initialize();
    CDB()->proxy_init(language_id);
    CDB()->source_sqlite(cdb_path);

    if (!udb_exists)
        start_udb(udb_path, false);

    _init_i18n(language_id);

    // The photometer managers start without touching the Bluetooth stack; a
    // machine without an adapter finds out only when a scan or connection starts.
    try {
        ble_device::set_adapter_hook(&hostapi::set_bluetoothadapter);
        vexamet_manager::initialize(this);
        brivolamgr::init(this);
    } catch (...) {
        critical_error_(QStringLiteral("failed to init ble model, errcode 0x0091"));
    }
}

void zarp::start_udb(const QString& path, bool exists)
{
    // the cloud client reads both on the worker thread
    credentialstore::install(std::make_shared<keychaincredentialstore>());
    cloudsettings::set_current(cloudsettings::load(QSettings()));
    linksettings::set_current(linksettings::load(QSettings()));

    ucontroller::initialize();
    udbproxy* proxy = ucontroller::udb();
    connect(proxy, &udbproxy::proxy_ready_signal, this, &zarp::model_ready_slot);
    connect(proxy, &udbproxy::state_changed, this, &zarp::udb_state_changed);
    UDB()->proxy_init();
    m_udb_existed = exists;
    if (exists)
        UDB()->source_sqlite(path);
    else
        UDB()->create_database(path);
}

void zarp::stop_udb_reports()
{
    // The start ends with a box of its own: a user database loading meanwhile
    // neither opens the window nor adds a second box behind it.
    if (ucontroller::get_backend())
        disconnect(ucontroller::udb(), nullptr, this, nullptr);
}

void zarp::udb_state_changed()
{
    udbproxy* proxy = UDB();
    if (!proxy->error())
        return;
    // The window waits only for the first stage of the load; the measurements
    // follow, and a failure to read them still ends the start.
    const udbbackend* worker = ucontroller::get_backend();
    const bool load_failed = worker && worker->measurements_failed();
    if (m_mainwindow && !load_failed)
        return;
    // Without a ready user database no window would ever appear: end the
    // start with the worker's own text instead of leaving a windowless process.
    disconnect(proxy, &udbproxy::state_changed, this, &zarp::udb_state_changed);
    const udb_exception e = proxy->state() == udbproxy::ups_backend_error ? proxy->get_backend_error()
                                                                          : proxy->get_proxy_error();
    // the worker's text (SQL included) is for the log; the box says it plainly
    qWarning().noquote() << "[QAPP] user database unusable:" << e.message();
    const QString path = hostapi::get_dir_path(hostapi::dir_userdata) + QStringLiteral("/udb.sqlite");
    const QString text = udb_unusable_text(path, m_udb_existed);
    m_udb_failure_reported = true;
    // a screen's read may have found the failure: the box follows that read
    if (m_mainwindow)
        QMetaObject::invokeMethod(this, "critical_error_", Qt::QueuedConnection, Q_ARG(QString, text));
    else
        critical_error_(text);
}

bool zarp::udb_failure_reported()
{
    return s_instance && s_instance->m_udb_failure_reported;
}

QString zarp::udb_unusable_text(const QString& path, bool existed)
{
    const QFileInfo file(path);
    const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
    if (!existed) {
        //% "Tellamo cannot create its database file %a. Make sure that you may write to this folder and that the storage is not full, then start Tellamo again."
        return qtTrId("shell_udb_not_created_body").replace(QLatin1String("%a"), shown);
    }
    if (file.isDir()) {
        //% "In place of the database file %a there is a folder. Move or rename that folder, then start Tellamo again."
        return qtTrId("shell_udb_is_folder_body").replace(QLatin1String("%a"), shown);
    }
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) {
        //% "Tellamo may not read its database file %a: it belongs to another user or its permissions forbid it. Give your user access to the file, or move it away to start with an empty database, then start Tellamo again."
        return qtTrId("shell_udb_no_access_body").replace(QLatin1String("%a"), shown);
    }
    //% "The database file %a is damaged or is no Tellamo database. Move it away (Tellamo then starts with an empty database) or put a backup in its place, then start Tellamo again."
    return qtTrId("shell_udb_damaged_body").replace(QLatin1String("%a"), shown);
}

bool zarp::_init_i18n(int language_id)
{
    const QString code = ucontroller::get_language_code(language_id);
    const QLocale locale(code);
    qCDebug(lc_app) << code << QLocale::languageToString(locale.language()) << locale.bcp47Name() << locale.name();

    m_translator_sw = new QTranslator(this);
    if (!m_translator_sw->load(locale, QStringLiteral("sw"), QStringLiteral("."), QStringLiteral(":/i18n"),
                               QStringLiteral(".qm"))) {
        qWarning().noquote() << "SW i18n for " + code + " not found, loading fallback (en)";
        delete m_translator_sw;
        m_translator_sw = new QTranslator(this);
        if (!m_translator_sw->load(QStringLiteral("sw.en"), QStringLiteral(":/i18n")))
            qCritical() << "Software i18n could not be loaded (fallback failed)";
    }

    bool qt_english = code == QLatin1String("en");
    m_translator_qt = new QTranslator(this);
    if (!m_translator_qt->load(locale, QStringLiteral("qt"), QStringLiteral("_"), QStringLiteral(":/i18n"),
                               QStringLiteral(".qm"))) {
        qWarning().noquote() << "QT i18n for " + code + " not found, using hardcoded fallback (en)";
        delete m_translator_qt;
        m_translator_qt = new QTranslator(this);
        m_translator_qt->load(QStringLiteral("qt_en"), QStringLiteral(":/i18n"));
        qt_english = true;
    }

    if (!installTranslator(m_translator_sw))
        qCritical() << "Translator failed to install [SW]";
    // Qt's own texts are English: its English catalogue holds no message, and
    // QCoreApplication refuses to install an empty translator. Nothing is
    // missing then, so the English one is installed only when it has messages.
    if (!(qt_english && m_translator_qt->isEmpty()) && !installTranslator(m_translator_qt))
        qCritical() << "Translator failed to load [QT]";
    return true;
}

void zarp::model_ready_slot()
{
    run_ui();
}

void zarp::init_ui()
{
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QString family;
    const int sans = add_embedded_font(QStringLiteral(":/fonts/NotoSans-Regular.ttf"));
    if (sans >= 0 && QFontDatabase::applicationFontFamilies(sans).size() == 1)
        family = QStringLiteral("Noto Sans");
    if (family.isEmpty()) {
        qCritical() << "Failed to load Noto Sans, using Helvetica fallback.";
        family = QStringLiteral("Helvetica");
    }
    if (add_embedded_font(QStringLiteral(":/fonts/NotoMono-Regular.ttf")) < 0)
        qWarning() << "Failed to load Noto Mono";
    if (add_embedded_font(QStringLiteral(":/fonts/NotoEmoji-Regular.ttf")) < 0)
        qWarning() << "Failed to load Noto Emoji";

    design::fontInit(family);
    setFont(*design::font_text);
    setPalette(design::basePalette());
}

void zarp::run_ui()
{
    m_mainwindow = new mainwindow();
    m_mainwindow->show();
    m_design = new dynamic_design(m_mainwindow, this);
    QTimer::singleShot(100, m_mainwindow, &mainwindow::init);
}

void zarp::deinit()
{
    // The managers go first: a connected Vexamet is disconnected and its
    // thread ended, and whatever either manager stored is then committed below.
    vexamet_manager::deinit();
    brivolamgr::deinit();
    // a start that ended before its window leaves the picture's reader running
    centralwidget::drop_start_picture();
    // Closing the last window ends the loop without exit_app: commit what is
    // pending and stop the worker here, so nothing is lost and no thread is
    // left running when the application object goes.
    if (!udb_stopped && ucontroller::get_backend()) {
        ucontroller::flush_and_stop();
        udb_stopped = true;
    }
    legacy::dbinterface::deinit();
    hostapi::deinit();
}
