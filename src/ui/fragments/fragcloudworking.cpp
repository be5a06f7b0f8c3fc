#include "fragcloudworking.h"

#include "reports/clouderrorbox.h"
#include "ui/design.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

QString title_text()
{
    //% "Synchronizing"
    return qtTrId("brivapp_cloud_working_title");
}

} // namespace

fragcloudworking::fragcloudworking(QWidget* parent, fragmentcontroller* controller)
    : uifragment(parent, controller, fc_cloudworking, title_text())
{
    // depth 0: nothing to go back to while an operation runs
    showTitleBtn(false);

    //% "Communicating with the cloud server..."
    auto* text = new QLabel(qtTrId("brivapp_cloud_working_text"));

    // the busy indicator in the main-menu button colour
    QPalette pal = design::basePalette();
    pal.setColor(QPalette::All, QPalette::Highlight, design::color_mainmenu_button);
    pal.setColor(QPalette::Inactive, QPalette::Highlight, design::color_mainmenu_button);

    auto* container = new QWidget(getBody());
    auto* container_layout = new QVBoxLayout(container);
    container_layout->setContentsMargins(16, 0, 16, 0);

    m_progress = new QProgressBar;
    m_progress->setPalette(pal);
    // the container's side margins take 32 pixels of the parent's width
    m_progress->setFixedWidth(qMax(0, (parent ? parent->width() : 0) - 32));
    m_progress->setValue(0);
    m_progress->setRange(0, 0);
    m_progress->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    container_layout->addWidget(m_progress, 0, Qt::AlignHCenter);

    m_counter = new QLabel;
    m_counter->setTextFormat(Qt::PlainText);

    auto* body = static_cast<QVBoxLayout*>(getBody()->layout());
    body->addWidget(text, 0, Qt::AlignTop | Qt::AlignHCenter);
    body->addSpacing(64);
    body->addWidget(container, 0, Qt::AlignHCenter);
    body->addSpacing(16);
    body->addWidget(m_counter, 0, Qt::AlignLeft);
    body->addStretch(1);
    m_counter->hide();
}

void fragcloudworking::onView(unsigned int a, void* d)
{
    m_view_a = a;
    m_view_d = d;
    m_total = 0;
}

void fragcloudworking::on_viewmode_changed(fragmentcontroller::viewmode)
{
    m_progress->setFixedWidth(m_parent ? m_parent->width() : 0);
}

void fragcloudworking::cloud_op_progress(unsigned int bytes_xfered)
{
    m_total += bytes_xfered;
    // fixed English text; the label stays hidden
    m_counter->setText(QStringLiteral("Data transferred: ") + QString::number(m_total) + QStringLiteral(" Byte"));
}

void fragcloudworking::cloud_op_finished(cloud_result c)
{
    if (!isVisible())
        return;
    if (c.result != cloud_result::success)
        helpers::handle_db_exception(getBody(), c.kind);
    // the login screen (also the answer when nothing was saved) is not returned to
    if (m_controller->get_stack_fragclass() == fc_cloud)
        return;
    m_controller->pop_fragment(m_view_a, m_view_d);
}
