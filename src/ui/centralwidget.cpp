/*
 * Shows a start picture until init() replaces it with a left pane and a main pane, which are
 * handed to a fragmentcontroller. prepare_start_picture() can read the picture ahead on a pool
 * thread. The constructor takes that result when it is pending, or else reads the picture itself.
 * drop_start_picture() waits for a pending read and discards it.
 */
#include "centralwidget.h"

#include "app/hostinfo.h"
#include "common/logcategories.h"
#include "ui/design.h"

#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QThreadPool>
#include <QVBoxLayout>

#include <future>
#include <memory>
#include <utility>

namespace {

// Returns a null image when the resource cannot be read; otherwise the picture is scaled to fit
// 256 by 256, keeping its proportions.
QImage read_start_picture()
{
    QImage image(QStringLiteral(":/images/start_screen.png"));
    if (image.isNull())
        return image;
    // The smooth scaling works on premultiplied pixels: converted in place, the
    // picture is not copied once more for it.
    image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return image.scaled(256, 256, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

std::future<QImage>& prepared_picture()
{
    // Shared by the three functions below. valid() is true only between prepare_start_picture()
    // and the first get(), since get() leaves the future empty.
    static std::future<QImage> picture;
    return picture;
}

} // namespace

void centralwidget::prepare_start_picture()
{
    if (prepared_picture().valid())
        return;
    // Read on a thread of Qt's global pool: a conversion that QImage runs
    // there stays on that thread, where elsewhere it would start a pooled
    // thread per 64 KB of the picture (ten threads for this one).
    auto task = std::make_shared<std::packaged_task<QImage()>>(read_start_picture);
    prepared_picture() = task->get_future();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
}

void centralwidget::drop_start_picture()
{
    // get() waits for a read still running, so the pool thread has finished before the result is
    // discarded.
    if (prepared_picture().valid())
        prepared_picture().get();
}

centralwidget::centralwidget(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlag(Qt::MaximizeUsingFullscreenGeometryHint);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setPalette(design::basePalette());
    setAutoFillBackground(true);

    m_start_label = new QLabel();
    std::future<QImage>& prepared = prepared_picture();
    // Takes the prepared picture, waiting if it is still being read, or reads it here. Since get()
    // empties the future, a second centralwidget reads the picture again.
    m_start_label->setPixmap(QPixmap::fromImage(prepared.valid() ? prepared.get() : read_start_picture()));
    m_start_layout = new QVBoxLayout(this);
    m_start_layout->addWidget(m_start_label, 0, Qt::AlignHCenter | Qt::AlignVCenter);
}

void centralwidget::init()
{
    m_start_label->hide();
    delete m_start_label;
    m_start_label = nullptr;
    // Both the label and its layout are deleted, since a widget takes only one layout and the new
    // one below must be set on this widget.
    delete m_start_layout;
    m_start_layout = nullptr;

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop);

    const hostinfo host;
    m_leftpane = new QWidget();
    // Device class 3 gets a fixed left pane 250 pixels wide that is always shown.
    if (host.deviceclass == 3)
        m_leftpane->setFixedWidth(250);
    else
        m_leftpane->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_leftlayout = new QVBoxLayout(m_leftpane);
    m_leftlayout->setContentsMargins(0, 0, 0, 0);

    fragmentcontroller::viewmode mode;
    if (host.deviceclass == 3) {
        m_leftpane->setVisible(true);
        mode = fragmentcontroller::vm_dual;
    } else if (host.deviceclass == 2 && host.screentype == 3) {
        mode = fragmentcontroller::vm_dual_orientation;
        const QScreen* s = QGuiApplication::primaryScreen();
        const QRect avail = s ? s->availableGeometry() : QRect();
        m_leftpane->setVisible(avail.width() > avail.height());
    } else {
        m_leftpane->setVisible(false);
        mode = fragmentcontroller::vm_single;
    }

    m_mainpane = new QWidget();
    m_mainpane->setWindowFlag(Qt::MaximizeUsingFullscreenGeometryHint);
    m_mainpane->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_mainlayout = new QVBoxLayout(m_mainpane);
    m_mainlayout->setContentsMargins(0, 0, 0, 0);

    layout->addWidget(m_leftpane);
    layout->addWidget(m_mainpane);

    qCDebug(lc_ui) << "++++++++++++++++++++++++++++";
    qCDebug(lc_ui) << "Creating fragments........";
    // The controller receives both panes and their layouts, and fills them in init_ui().
    m_controller = new fragmentcontroller(this, mode, m_mainpane, m_mainlayout, m_leftpane, m_leftlayout);
    m_controller->init_ui();
    qCDebug(lc_ui) << "done!";
    qCDebug(lc_ui) << "++++++++++++++++++++++++++++";
}
