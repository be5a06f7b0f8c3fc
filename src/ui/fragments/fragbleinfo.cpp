#include "fragbleinfo.h"

#include "common/logcategories.h"
#include "devices/brivola/ble_device.h"
#include "devices/brivola/brivola_info.h"
#include "ui/cst_captionlabel.h"
#include "ui/design.h"
#include "ui/devicestatus.h"
#include "ui/failurebox.h"
#include "ui/pagedrows.h"
#include "ui/rowfiller.h"
#include "ui/views/accselitem.h"
#include "userdb/q_account.h"
#include "userdb/ucontroller.h"
#include "userdb/udbenums.h"
#include "userdb/udbproxy.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

// what the device holds at most
const QString memory_capacity = QStringLiteral(" / 250");
// the device's own address in its metadata names devices above this version
constexpr quint16 serial_from_metadata_above = 21;
// versions up to this one show as the first release
constexpr quint16 first_release = 11;
// the wait between the import-complete box and the update question (a wait the user sees)
constexpr int update_question_delay_ms = 2000;

const char* const import_account_option = "var_account_import_id";

QLabel* info_label()
{
    // device texts are shown as they stand, never as markup; the values line
    // up in one column whatever the captions' widths
    auto* label = new cst_captionlabel();
    if (design::font_text)
        label->setFont(*design::font_text);
    return label;
}

QString caption_line(const QString& caption, const QString& value)
{
    return caption + QLatin1Char('\t') + value;
}

} // namespace

fragbleinfo::fragbleinfo(QWidget* parent, fragmentcontroller* controller)
    //% "Your Device"
    : uifragment(parent, controller, fc_bleinfo, qtTrId("brivapp_text_yourdev"))
    , m_filler(new rowfiller(this))
    , m_update_timer(new QTimer(this))
{
    auto* body = static_cast<QVBoxLayout*>(getBody()->layout());

    auto* info = new QVBoxLayout();
    info->setContentsMargins(8, 8, 8, 8);
    m_labels.name = info_label();
    m_labels.serial = info_label();
    m_labels.firmware = info_label();
    m_labels.memory = info_label();
    m_labels.time = info_label();
    for (QLabel* l : {m_labels.name, m_labels.serial, m_labels.firmware, m_labels.memory, m_labels.time})
        info->addWidget(l);
    body->addLayout(info);

    m_chooser = new QWidget();
    m_chooser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* chooser = new QVBoxLayout(m_chooser);
    chooser->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    //% "Select Account:"
    auto* select = new QLabel(qtTrId("brivapp_text_selectacc"));
    chooser->addWidget(select, 0, Qt::AlignTop | Qt::AlignHCenter);
    m_chooser->hide();
    body->addWidget(m_chooser);

    m_update_panel = new QWidget();
    auto* panel = new QVBoxLayout(m_update_panel);
    //% "Firmware Update in progress..."
    panel->addWidget(new QLabel(qtTrId("brivapp_OTA_in_progress")));
    m_bar = new QProgressBar();
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    panel->addWidget(m_bar);
    //% "This process can take up to 10 minutes, please be patient. Do not close the App and do not lock your phones screen until the process is complete."
    auto* patience = new QLabel(qtTrId("brivapp_OTA_please_be_patient"));
    patience->setWordWrap(true);
    // the text is centred, the label spans the panel: a wrapped label placed
    // by alignment would keep its one-line height and cut the text
    patience->setAlignment(Qt::AlignHCenter);
    panel->addWidget(patience);
    m_update_panel->hide();
    body->addWidget(m_update_panel);

    body->addStretch(1);

    //% "Disconnect"
    m_disconnect = new QPushButton(qtTrId("brivapp_btn_disconnect"));
    if (design::font_text_big)
        m_disconnect->setFont(*design::font_text_big);
    m_disconnect->setMinimumHeight(64);
    auto* row = new QHBoxLayout();
    row->addWidget(m_disconnect);
    body->addLayout(row);
    connect(m_disconnect, &QPushButton::released, this, &fragbleinfo::ondisc);

    m_update_timer->setSingleShot(true);
    m_update_timer->setInterval(update_question_delay_ms);
    connect(m_update_timer, &QTimer::timeout, this, [this] {
        if (isVisible())
            ask_OTA();
    });

    devicestatus::connect_brivola_connected(this, &fragbleinfo::device_connected);
    devicestatus::connect_brivola(&brivolamgr::device_measures_imported, this, &fragbleinfo::device_import_complete);
    devicestatus::connect_brivola(&brivolamgr::device_import_failed, this, &fragbleinfo::device_import_failed);
    devicestatus::connect_brivola(&brivolamgr::device_OTA_progress, this, &fragbleinfo::device_OTA_progress);
    devicestatus::connect_brivola(&brivolamgr::device_OTA_bootldrmode, this,
                                  &fragbleinfo::device_connected_to_OTA_mode);
    devicestatus::connect_brivola(&brivolamgr::device_OEM_id_set, this, &fragbleinfo::device_OEM_active_ID_set);
    devicestatus::connect_brivola(&brivolamgr::device_OTA_failed, this, &fragbleinfo::device_OTA_error);

    // the chooser's rows hold no account object, but a fill under way does:
    // a refresh of the accounts frees them, so the fill starts again
    connect(UDB(), &udbproxy::database_updated, this, [this](int mask) {
        if ((mask & rm_accounts) && !m_filler->done() && m_chooser->isVisible())
            onimport();
    });
}

void fragbleinfo::go(fragclass target)
{
    if (fragmentcontroller* c = m_controller ? m_controller : fragmentcontroller::instance())
        c->showfragment(target, 0, nullptr);
}

void fragbleinfo::onView(unsigned int, void*)
{
    m_update_timer->stop();
    drop_rows();
    m_chooser->hide();
    // an update that ended without its completion left it disabled
    m_disconnect->setEnabled(true);

    ble_device* device = devicestatus::brivola_device();
    if (!device) {
        go(fc_blescan);
        return;
    }
    if (devicestatus::brivola_updating()) {
        m_update_panel->show();
        return;
    }
    m_update_panel->hide();
    if (!devicestatus::brivola_connected()) {
        go(fc_blescan);
        return;
    }
    const ble_metadata* md = device->get_md();
    if (!md) {
        QMessageBox::information(this,
                                 //% "Error"
                                 qtTrId("brivapp_title_error"),
                                 //% "Protocol error!"
                                 qtTrId("brivapp_text_proderror"));
        devicestatus::brivola_disconnect();
        go(fc_blescan);
        return;
    }

    const brivola_info* info = device->get_info();
    const QString serial = md->MV > serial_from_metadata_above
        ? info->brivola_info_serial()
        : device->get_device_info().address().toString().toUpper().mid(8).remove(QLatin1Char(':'));
    const QString firmware
        = QStringLiteral("1.0.") + QString::number(md->MV > first_release ? md->MV : first_release);
    const quint32 records = info->msaved;

    //% "Device Name:"
    m_labels.name->setText(caption_line(qtTrId("brivapp_text_devn"), QStringLiteral("Brivola_") + serial));
    //% "Serial Number:"
    m_labels.serial->setText(caption_line(qtTrId("brivapp_text_sern"), serial));
    //% "Firmware:"
    m_labels.firmware->setText(caption_line(qtTrId("brivapp_text_firm"), firmware));
    //% "Memory:"
    m_labels.memory->setText(caption_line(qtTrId("brivapp_text_mem"), QString::number(records) + memory_capacity));
    //% "Device Time:"
    m_labels.time->setText(caption_line(qtTrId("brivapp_text_time"),
                                        QDateTime::currentDateTime().toString(QStringLiteral("HH:mm dd.MM.yyyy"))));

    ota_after_import = false;
    bool importing = false;
    if (records > 0) {
        //% "Import %a test results from the Brivola?"
        QString text = qtTrId("brivapp_import_measurements_dialog_body");
        text.replace(QStringLiteral("%a"), QString::number(records));
        //% "Import Measurements"
        if (QMessageBox::question(this, qtTrId("brivapp_import_measurements_dialog_head"), text,
                                  QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes) {
            onimport();
            importing = true;
        }
    }
    if (devicestatus::brivola_update_available()) {
        if (importing)
            ota_after_import = true;
        else
            ask_OTA();
    }
}

void fragbleinfo::onHide() {}

QList<accselitem*> fragbleinfo::account_rows() const
{
    return m_rowbox ? m_rowbox->rows<accselitem>() : QList<accselitem*>();
}

bool fragbleinfo::chooser_filled() const
{
    return m_rowbox && m_filler->done() && !m_rowbox->showing();
}

bool fragbleinfo::update_question_pending() const
{
    return m_update_timer->isActive();
}

void fragbleinfo::drop_rows()
{
    m_filler->stop();
    m_accounts.clear();
    // hidden and out of the chooser at once, deleted over the next turns of
    // the event loop (a clicked row is still handling its press)
    if (m_rowbox)
        m_rowbox->retire();
    m_rowbox = nullptr;
}

void fragbleinfo::onimport()
{
    drop_rows();
    m_accounts = UDB()->get_accounts(ds_fullname);
    m_rowbox = new pagedrows();
    m_chooser->layout()->addWidget(m_rowbox);
    m_chooser->show();
    m_filler->start(
        m_accounts.size(), [this](int i) { make_row(i); }, [this] { m_rowbox->show_added(); });
}

void fragbleinfo::make_row(int index)
{
    auto* row = new accselitem(this, m_accounts.at(index));
    connect(row, &accselitem::acc_selected, this, &fragbleinfo::acc_selected);
    m_rowbox->add(row);
}

void fragbleinfo::acc_selected(int accid)
{
    UDB()->set_option(QString::fromLatin1(import_account_option), QVariant(accid));
    drop_rows();
    m_chooser->hide();
    // The pressed row is still handling its press: an import that ends at once
    // (refused write, nothing new to store) leaves its box for later, as the
    // box's event loop would delete the retired rows under the press.
    const QScopedValueRollback<bool> choosing(m_in_row_press, true);
    devicestatus::brivola_import();
}

void fragbleinfo::after_row_press(const std::function<void()>& step)
{
    if (m_in_row_press)
        QTimer::singleShot(0, this, step);
    else
        step();
}

void fragbleinfo::device_import_complete()
{
    if (!isVisible())
        return;
    after_row_press([this] {
        QMessageBox::information(this,
                                 //% "Import complete"
                                 qtTrId("brivapp_text_importcomp"),
                                 //% "All saved measurements were imported and removed from the Brivola."
                                 qtTrId("brivapp_text_measimpoandrem"));
        if (ota_after_import) {
            ota_after_import = false;
            m_update_timer->start();
        }
    });
}

void fragbleinfo::device_import_failed(const QString& message)
{
    // the records stay on the device; no update follows an import that failed
    ota_after_import = false;
    if (!isVisible())
        return;
    after_row_press([this, message] {
        //% "Import failed"
        failurebox::plain_box(this, QMessageBox::Warning, qtTrId("brivapp_import_failed_title"), message);
    });
}

bool fragbleinfo::update_wanted()
{
    return QMessageBox::question(this,
                                 //% "Update Brivola"
                                 qtTrId("brivapp_OTA_dialog_title"),
                                 //% "An update for your Brivola device is available. Update now?"
                                 qtTrId("brivapp_OTA_dialog_body"), QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

void fragbleinfo::show_update_started()
{
    // an update whose firmware file did not load has already ended and been told
    if (devicestatus::brivola_updating())
        m_update_panel->show();
}

// The bar starts from 0 before the update does: the update's first report
// (1) comes from within the start, and the bar never moves back.
void fragbleinfo::ask_OTA()
{
    if (!update_wanted())
        return;
    m_bar->setValue(0);
    devicestatus::brivola_start_update();
    show_update_started();
}

void fragbleinfo::device_connected_to_OTA_mode()
{
    if (!update_wanted())
        return;
    qCDebug(lc_ui) << "starting OTA";
    m_bar->setValue(0);
    devicestatus::brivola_start_update_bootloader();
    show_update_started();
}

void fragbleinfo::device_OTA_progress(uint percent)
{
    qCDebug(lc_ui).noquote() << QStringLiteral("OTA progress: %1%").arg(percent);
    m_update_panel->show();
    if (m_bar->value() < int(percent))
        m_bar->setValue(int(qMin(percent, 100u)));
    if (percent == 100) {
        m_update_panel->hide();
        m_bar->setValue(0);
        QMessageBox::information(this,
                                 //% "Update complete"
                                 qtTrId("brivapp_OTA_update_complete_title"),
                                 //% "Your Brivola was successfully updated!"
                                 qtTrId("brivapp_OTA_update_complete_body"));
        m_disconnect->setEnabled(true);
    } else {
        m_disconnect->setEnabled(false);
    }
}

void fragbleinfo::device_OTA_error(model_exception_type me_type, QString)
{
    // the manager has logged the link's own text; the box names the kind
    QMessageBox::critical(
        this,
        //% "Update failed"
        qtTrId("brivapp_OTA_error_dialog_title"),
        //% "An error occurred during the update. Check if the batteries are charged and the device is in close proximity, restart the Brivola and try again. Error Code:"
        qtTrId("brivapp_OTA_error_dialog_general_message") + QStringLiteral("0x0A0")
            + QString::number(int(me_type), 16).toUpper());
    m_update_panel->hide();
    m_bar->setValue(0);
}

void fragbleinfo::device_OEM_active_ID_set()
{
    // fixed in three languages: the device speaks to whoever holds it
    const QString text = QStringLiteral(
        "Your device has been reset to factory defaults.\n\nIhr Ger\u00e4t wurde auf Werkseinstellungen "
        "zur\u00fcckgesetzt.\n\nEl dispositivo se ha restablecido a los valores predeterminados de f\u00e1brica.\n");
    QMessageBox::information(this, QString(), text, QMessageBox::Ok, QMessageBox::Ok);
}

void fragbleinfo::device_connected(bool status)
{
    if (status)
        return;
    m_disconnect->setEnabled(true);
    if (isVisible())
        go(fc_blescan);
}

void fragbleinfo::ondisc()
{
    devicestatus::brivola_disconnect();
}
